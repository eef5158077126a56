#pragma once
// TVDimLine: the vertical dimension. Measures the vertical distance between points 1 and 2; its
// dimension line lies at the abscissa of point 3, which stays at the middle Y of the measured
// points. It stays vertical: rotating or mirroring a selection leaves it as it is.
//
// Placement: 0 inside, 1 outside at the top, 2 outside at the bottom, 3 and 4 at the top with a
// shelf to the left or right, 5 and 6 at the bottom with a shelf to the left or right.

#include "model/figures/dimensions/TDimLine.h"

namespace kredix {

class TVDimLine : public TDimLine {
public:
    static constexpr std::uint8_t kTagTextAlign = 93;
    static constexpr std::uint8_t kTagEndStyle = 94;
    static constexpr std::uint8_t kTagPlacement = 95;
    // Below this height (millimetres on the page) a dimension being made goes outside.
    static constexpr double kInsideHeight = 10.0;

    explicit TVDimLine(const TFigureArgs& args) : TDimLine(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    double MeasuredLength() const override;
    void CentrePoint3(TDoublePoint candidate) override;
    void AutoPlace() override;

    void Rotate(TDoublePoint, double) override {}
    void Mirror(TDoublePoint, TDoublePoint) override {}
    void MoveStep(int n, double x, double y) override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;

protected:
    void DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const override;
    void SaveKindTags(TRecordWriter& writer) const override;
    void ReadKindTag(const TRecordField& field) override;
    void MenuCommand(int offset) override;
};

} // namespace kredix
