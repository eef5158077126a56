#pragma once
// TMathGraph: a box that shows the graph of a formula f(x) (the formula parser's syntax, abscissa
// X) with its two axes, tick marks and number labels. Points 1 to 4 are the box's corners as in
// TRectangle; point 5 is the origin, where the axes cross and x = 0, y = 0. The figure's pen
// draws the curve and its brush fills the box; the frame and the axes have pens of their own,
// and the marks a colour of their own. The origin follows the box's centre while the box is
// resized (OriginCentred), until the user drags the origin's handle; centring it again, or
// reading a record, restores the following. The graph neither rotates nor mirrors.
//
// Class tags of the record, after the rectangle's 90 and 20, in writing order: 90 brush style
// again, 91 axis pen style, 92 frame pen style, 93 scale marks (bytes); 20 brush colour again,
// 21 axis pen colour, 22 frame pen colour, 23 axis pen width, 24 frame pen width (32-bit); 220
// unit length (double); 26 mark colour, 27 label step (32-bit); 180 formula. The reader also
// takes the older 25, the unit length in tenths of a millimetre.

#include "model/figures/basic/TRectangle.h"

#include <QString>

#include <optional>

namespace kredix {

class TMathGraph : public TRectangle {
public:
    static constexpr std::uint8_t kTagAxisPenStyle = 91;
    static constexpr std::uint8_t kTagFramePenStyle = 92;
    static constexpr std::uint8_t kTagScaleMarks = 93;
    static constexpr std::uint8_t kTagAxisPenColor = 21;
    static constexpr std::uint8_t kTagFramePenColor = 22;
    static constexpr std::uint8_t kTagAxisPenWidth = 23;
    static constexpr std::uint8_t kTagFramePenWidth = 24;
    static constexpr std::uint8_t kTagOldUnitLength = 25;
    static constexpr std::uint8_t kTagMarkColor = 26;
    static constexpr std::uint8_t kTagLabelStep = 27;
    static constexpr std::uint8_t kTagUnitLength = 220;
    static constexpr std::uint8_t kTagFormula = 180;

    // Scale marks: tick marks (1), number labels (2), both (3), none (0).
    static constexpr std::uint8_t kMarksTicks = 1;
    static constexpr std::uint8_t kMarksLabels = 2;
    static constexpr std::uint8_t kMarksBoth = 3;

    // The new graph's formula and unit length; what Enlarge adds and Reduce takes away, and the
    // least unit length Reduce leaves.
    static constexpr const char* kDefaultFormula = "Sin(x)";
    static constexpr double kDefaultUnitLength = 8.0;
    static constexpr double kUnitLengthStep = 30.0;
    static constexpr double kLeastReducedUnitLength = 10.0;
    static constexpr int kOriginHandle = 9;

    using TRectangle::TRectangle;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    // The box with corners (p1.X, p1.Y), (p3.X, p1.Y), (p3.X, p3.Y), (p1.X, p3.Y), the pen copied
    // to the frame, the axes and the marks, and the origin at the box's centre.
    static std::unique_ptr<TMathGraph> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                              TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush);

    const QString& GetFormula() const { return FFormula; }
    void SetFormula(const QString& formula) { FFormula = formula; }
    double GetUnitLength() const { return FUnitLength; }
    void SetUnitLength(double length) { FUnitLength = length; }
    const TFigurePen& GetFramePen() const { return FFramePen; }
    void SetFramePen(const TFigurePen& pen) { FFramePen = pen; }
    const TFigurePen& GetAxisPen() const { return FAxisPen; }
    void SetAxisPen(const TFigurePen& pen) { FAxisPen = pen; }
    TColor GetMarkColor() const { return FMarkColor; }
    void SetMarkColor(TColor color) { FMarkColor = color; }
    std::uint8_t GetScaleMarks() const { return FScaleMarks; }
    void SetScaleMarks(std::uint8_t marks) { FScaleMarks = marks; }
    int GetLabelStep() const { return FLabelStep; }
    void SetLabelStep(int step) { FLabelStep = step; }
    bool GetOriginCentred() const { return FOriginCentred; }

    // Moves the origin (both point lists) to the box's centre and follows the centre again.
    void CentreOrigin();
    // The unit length grows by kUnitLengthStep, or shrinks by it to no less than
    // kLeastReducedUnitLength.
    void Enlarge();
    void Reduce();

    void Initialize() override;
    bool EditContent() override;
    void Rotate(TDoublePoint, double) override {}
    void Mirror(TDoublePoint, TDoublePoint) override {}
    bool HitTest(double x, double y) const override;
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void CreateHandles() override;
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
    void ResetClassProperties() override;

private:
    // The class fields as Initialize gives them: the pen copied, the formula, unit, marks and
    // label step of a new graph, the origin following the centre.
    void SetDefaultFields();
    void DrawAxes(TLMDrawEngine& engine, bool grayed);
    void DrawCurve(TLMDrawEngine& engine, bool grayed);
    // A colour of the graph's own as drawn: grey when grayed, else -255 as the layer's pen colour.
    TColor DrawnColor(TColor color, bool grayed) const;

    QString FFormula;
    double FUnitLength = kDefaultUnitLength;
    TFigurePen FFramePen;
    TFigurePen FAxisPen;
    TColor FMarkColor = clBlack;
    std::uint8_t FScaleMarks = kMarksBoth;
    int FLabelStep = 1;
    bool FOriginCentred = true; // not stored
};

// The descriptor of TMathGraph: a box class whose finished ghost becomes a graph.
class TMathGraphClass : public TFigureClassOf<TMathGraph, TRectangleClass> {
public:
    TMathGraphClass() : TFigureClassOf(QStringLiteral("TMathGraph")) {}
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override;
};

} // namespace kredix
