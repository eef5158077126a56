#pragma once
// TBMPObject: a raster picture stretched into a four-corner box. The box can be turned (the
// engine draws a turned copy the figure caches), scaled, flipped upside down and mirrored left
// to right (the pixels themselves are turned over), drawn with its transparent colour left out,
// and clipped by the outline of another figure, its clip figure.
//
// Ownership: the picture owns its pixels and its turned copy, and holds its clip figure while one
// is attached (shared, as every holder of a figure; the clip figure is then not in the drawing's
// figure list). The clip region is a copy of the clip figure's hit region after its last draw,
// so it never refers to a region the clip figure has freed. The pixels exist only in a real
// figure; ghosts draw their box.
//
// While a clip figure is attached, the clip mode says what the handles and transforms act on:
// the picture, the clip figure, or both (the group, the mode every new or read picture starts in).

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigure.h"
#include "platform/canvas/DibImage.h"

#include <QImage>

namespace kredix {

enum class TClipMode : std::uint8_t { cpPicture = 0, cpClipFigure = 1, cpBoth = 2 };

class TBMPObject : public TFigure {
public:
    static constexpr std::uint8_t kTagFlipped = 90;
    static constexpr std::uint8_t kTagMirrored = 91;
    static constexpr std::uint8_t kTagTransparent = 92;
    static constexpr std::uint8_t kTagPicture = 150;
    static constexpr std::uint8_t kTagClipFigure = 151;
    static constexpr std::uint8_t kTagFileName = 180;

    // The size a picture's pixels take on the page when it is inserted.
    static constexpr double kPixelsPerInch = 180.0;
    // Clip figures nested deeper than this (a picture clipped by a picture clipped by ...) are
    // not read.
    static constexpr int kMaxClipDepth = 16;

    explicit TBMPObject(const TFigureArgs& args) : TFigure(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    // A picture at (x, y). A real one loads fileName through the image readers and takes the
    // box of its size at kPixelsPerInch, point 4 below point 1 on the page; throws EPictureLoad
    // when the file cannot be read. A temporary one has all four points at (x, y).
    static std::unique_ptr<TBMPObject> Create(const QString& fileName, double x, double y, TLayer* layer,
                                              std::uint8_t real, TFigureHost* drawing);

    const QImage& GetPicture() const { return FPicture; }
    // Replaces the pixels (of a real picture; a ghost keeps none); the resolution stays.
    void SetPicture(const QImage& picture);
    // The resolution the picture's file stated, kept in the stored bitmap; 0 where it stated none.
    TBmpResolution GetResolution() const { return FResolution; }
    const QString& GetFileName() const { return FFileName; }
    bool GetFlipped() const { return FFlipped; }
    bool GetMirrored() const { return FMirrored; }
    bool GetTransparent() const { return FTransparent; }
    TClipMode GetClipMode() const { return FClipMode; }
    void SetClipMode(TClipMode mode) { FClipMode = mode; }
    const TRegion& GetClipRegion() const { return FClipRegion; }
    // Puts back a clip region kept from an earlier draw (a drawing pass onto another canvas
    // leaves the regions of that canvas behind).
    void SetClipRegion(const TRegion& region) { FClipRegion = region; }
    // The picture turned to a rotated box as last drawn; null when the box is not rotated.
    const QImage& GetCachedPicture() const { return FCache.Image; }
    std::shared_ptr<TFigure> GetClipFigure() const override { return FClipFigure; }
    // Holds the figure as the clip figure (letting a previous one go); nullptr detaches it, and
    // the picture draws unclipped.
    void SetClipFigure(std::shared_ptr<TFigure> figure) override;

    // Reverses the pixels' columns (rows) and toggles the flag.
    void MirrorLeftRight();
    void FlipUpsideDown();
    void SetTransparent(bool transparent);
    // Moves the sides of the ghost's box to the dragged handle while a clip figure is attached.
    static void DragBoxGhost(const TModPoint& handle, double x, double y, TFigure& ghost);

    void CreateHandles() override;
    void Initialize() override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    void Move(double dx, double dy) override;
    void Rotate(TDoublePoint centre, double angle) override;
    void Mirror(TDoublePoint a, TDoublePoint b) override;
    void Scale(TDoublePoint centre, double sx, double sy) override;
    bool HitTest(double x, double y) const override;
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void Select() override;
    void Deselect() override;
    void DrawHandles(TLMDrawEngine& engine, bool grayed) override;
    bool ClickStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;
    void PopupCommand(int tag) override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;

protected:
    // Flags, file name, pixels and clip figure are read anew; the clip mode starts again at both.
    void ResetClassProperties() override;

private:
    // A picture with all four points at (x, y) and no pixels.
    static std::unique_ptr<TBMPObject> MakeAt(double x, double y, TLayer* layer, std::uint8_t real,
                                              TFigureHost* drawing);
    // True when a clip figure is attached and the clip mode is not the picture alone.
    bool ActsOnClipFigure() const { return FClipFigure && FClipMode != TClipMode::cpPicture; }
    void DrawBox(TLMDrawEngine& engine, TColor color, bool grayed);
    void DrawClipFigure(TLMDrawEngine& engine, TColor color, bool grayed);
    void ReadClipFigure(QByteArrayView record);
    void SwapPoints(int a, int b);
    // A finished handle drag with a clip figure attached: a scaling from the opposite side.
    void ScaleByHandle(int index, double x, double y);

    QImage FPicture;
    TBmpResolution FResolution;
    TRotatedPicture FCache;
    QString FFileName;
    bool FFlipped = false;
    bool FMirrored = false;
    bool FTransparent = false;
    double FPixelsPerMM = 0.0;
    std::shared_ptr<TFigure> FClipFigure;
    TRegion FClipRegion;
    TClipMode FClipMode = TClipMode::cpBoth;
};

} // namespace kredix
