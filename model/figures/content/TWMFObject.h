#pragma once
// TWMFObject: a Windows metafile (enhanced, or placeable Windows) in a four-corner box, played
// stretched into the box over its brush. It keeps the metafile's file name without its folder
// and the metafile itself, which travels in the record as an enhanced metafile, so a drawing
// does not depend on the source file. Complete at its first click. Owns its metafile (a value).

#include "model/figures/TFigure.h"
#include "platform/metafile/TMetafile.h"
#include "platform/system/Exception.h"

namespace kredix {

// A picture or metafile file that cannot be read; the message names the file and the fault.
class EPictureLoad : public Exception {
public:
    using Exception::Exception;
};

class TWMFObject : public TFigure {
public:
    static constexpr std::uint8_t kTagBrushColor = 20;
    static constexpr std::uint8_t kTagBrushStyle = 90;
    static constexpr std::uint8_t kTagMetafile = 150;
    static constexpr std::uint8_t kTagFileName = 180;

    explicit TWMFObject(const TFigureArgs& args) : TFigure(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    // A metafile box at (x, y). A real one loads the metafile from fileName and takes the box
    // of its frame (hundredths of a millimetre); throws EPictureLoad when the file cannot be
    // read. A temporary one has all four points at (x, y) and no metafile.
    static std::unique_ptr<TWMFObject> Create(const QString& fileName, double x, double y, TLayer* layer,
                                              std::uint8_t real, TFigureHost* drawing);

    const QString& GetFileName() const { return FFileName; }
    const TMetafile& GetMetafile() const { return FMetafile; }
    // Takes the metafile as the figure keeps it: a Windows metafile is converted to an enhanced
    // one (kept as it is when that fails).
    void SetMetafile(const TMetafile& metafile);

    void Initialize() override;
    bool HitTest(double x, double y) const override;
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;

protected:
    void ResetClassProperties() override;

private:
    // A box with all four points at (x, y), nothing loaded.
    static std::unique_ptr<TWMFObject> MakeAt(double x, double y, TLayer* layer, std::uint8_t real,
                                              TFigureHost* drawing);

    QString FFileName;
    TMetafile FMetafile;
};

// The metafile as an enhanced metafile: an enhanced one as it is, a Windows one played into a
// new enhanced metafile of the same frame; an empty value when that cannot be made.
TMetafile EnhancedMetafileOf(const TMetafile& metafile);

} // namespace kredix
