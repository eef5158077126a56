#pragma once
// TRectangle: a four-corner box that keeps its shape under rotation. Points 1 to 4 go round the
// box (1-2 and 3-4 opposite sides, 2-3 and 4-1 the other two). It has eight handles, corners and
// side midpoints; a handle drag resizes it in its own, possibly turned, frame, proportionally at
// the corners while CornerHandlesOnly is set. Box figures of other kinds derive from it and use
// its handle drag through their TRectangle ghosts.
//
// Class tags of the record: 90 the brush style (byte), 20 the brush colour.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"

namespace kredix {

class TRectangle : public TFigure {
public:
    static constexpr std::uint8_t kTagBrushStyle = 90;
    static constexpr std::uint8_t kTagBrushColor = 20;

    using TFigure::TFigure;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    // The box with corners (p1.X, p1.Y), (p3.X, p1.Y), (p3.X, p3.Y), (p1.X, p3.Y).
    static std::unique_ptr<TRectangle> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                              TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush);
    // The same for a box class derived from TRectangle.
    template <class T>
    static std::unique_ptr<T> CreateBox(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                        TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush)
    {
        auto box = Make<T>(layer, real, drawing);
        box->PlaceCorners(p1, p3);
        SetPen(*box, pen);
        SetBrush(*box, brush);
        return box;
    }

    void Initialize() override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void CreateHandles() override;
    void MoveStep(int n, double x, double y) override;
    bool ClickStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    // Resizes the ghost by the handle's figure (the real box), see the .cpp.
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    std::unique_ptr<TFigure> Clone() const override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;
    void GetVectors(TVector& list, TDoublePoint origin) const override;

protected:
    void ResetClassProperties() override;
    // Points 1 to 4, current and unrotated, of the box with corners p1 and p3.
    void PlaceCorners(TDoublePoint p1, TDoublePoint p3);
    // What a clone of a box takes over besides its construction: the second angle, both point
    // lists, the rotation centre and the angle.
    void CopyBoxTo(TRectangle& copy) const;
    // The box outline as a fresh list of the four points.
    void DrawShape(TLMDrawEngine& engine, bool grayed);
};

// The descriptor of TRectangle; box classes derive their descriptors from it.
class TRectangleClass : public TFigureClassOf<TRectangle> {
public:
    TRectangleClass() : TRectangleClass(QStringLiteral("TRectangle")) {}
    explicit TRectangleClass(QString className) : TFigureClassOf(std::move(className)) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skBox; }
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override;
};

// The ghost's four corners after dragging the handle (index 1 to 8) of box to (x, y): box is read,
// only ghost is written. Corner handles 1, 3, 5, 7 move points 1 to 4, side handles 2, 4, 6, 8 the
// sides 1-2, 2-3, 3-4, 4-1; proportional selects the proportional corner drag. A proportional
// drag of a box with a side of length 0 has no proportion to keep and moves freely; any other
// index leaves the ghost alone.
void DragBoxHandle(const TFigure& box, int index, bool proportional, TFigure& ghost, double x, double y);

} // namespace kredix
