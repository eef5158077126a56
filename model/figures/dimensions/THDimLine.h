#pragma once
// THDimLine: the horizontal dimension. Measures the horizontal distance between points 1 and 2;
// its dimension line lies at the height of point 3, which stays at the middle X of the measured
// points. It stays horizontal: rotating or mirroring a selection leaves it as it is.
//
// Placement: 0 inside between the extension lines, 1 outside left, 2 outside right, 3 and 4 on
// the left with a leader up or down, 5 and 6 on the right with a leader up or down.

#include "model/figures/dimensions/TDimLine.h"

namespace kredix {

class THDimLine : public TDimLine {
public:
    static constexpr std::uint8_t kTagTextAlign = 93;
    static constexpr std::uint8_t kTagEndStyle = 94;
    static constexpr std::uint8_t kTagPlacement = 95;
    // Below this width (millimetres on the page) a dimension being made goes outside.
    static constexpr double kInsideWidth = 10.0;

    explicit THDimLine(const TFigureArgs& args) : TDimLine(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    double MeasuredLength() const override;
    void CentrePoint3(TDoublePoint candidate) override;
    void AutoPlace() override;

    void Rotate(TDoublePoint, double) override {}
    void Mirror(TDoublePoint, TDoublePoint) override {}
    void MoveStep(int n, double x, double y) override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;

protected:
    void DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const override;
    void SaveKindTags(TRecordWriter& writer) const override;
    void ReadKindTag(const TRecordField& field) override;
    void MenuCommand(int offset) override;
};

} // namespace kredix
