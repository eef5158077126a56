#pragma once
// TOLEObject: a box holding an embedded object. This platform has no object servers: the object
// is kept as the opaque bytes of its stream form (in the container, TMFSOle) and written back
// unchanged, and the box shows a placeholder, rendered at every draw into an enhanced metafile
// of four units per millimetre and stretched into the box. A box of a drawing has a container
// (empty until an object is read into it); a ghost has none. A TRectangle otherwise. Owns its
// container and metafile.

#include "model/figures/TMFSOle.h"
#include "model/figures/basic/TRectangle.h"
#include "platform/metafile/TMetafile.h"

#include <memory>

namespace kredix {

class TOLEObject : public TRectangle {
public:
    static constexpr std::uint8_t kTagObject = 150;

    explicit TOLEObject(const TFigureArgs& args) : TRectangle(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TOLEObject> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                              TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush);

    // The container; nullptr without a drawing.
    TMFSOle* GetContainer() const { return FContainer.get(); }
    // The rendering of the last draw.
    const TMetafile& GetMetafile() const { return FMetafile; }

    void Initialize() override;
    // Inserting or opening an object: not available here (the user is told); false.
    bool EditContent() override;
    bool HitTest(double x, double y) const override;
    // The clone of an empty box is an empty box.
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void DrawGuides(TLMDrawEngine& engine) override;
    // Tag 150 only while the container holds an object.
    void SaveToStream(TRecordWriter& writer) const override;
    // Tag 150 (raises EOleError "Invalid stream format" for bytes that are no stream form, its
    // storage running past the end included), and the brush of the rectangle's part.
    void ReadProperty(const TRecordField& field) override;

protected:
    // The object is written only when there is one, so a reload empties the container first.
    void ResetClassProperties() override;

private:
    std::unique_ptr<TMFSOle> FContainer;
    TMetafile FMetafile;
};

} // namespace kredix
