#pragma once
// TADimLine: the aligned dimension. Measures the true distance between points 1 and 2 and is
// drawn parallel to them at the offset of point 3, which stays on their perpendicular bisector.
// It turns and mirrors with the selection. Placement: 0 inside, 1 outside left, 2 outside right;
// Flat keeps the label horizontal on a shelf ("Zawsze poziomo").

#include "model/figures/dimensions/TDimLine.h"

namespace kredix {

class TADimLine : public TDimLine {
public:
    static constexpr std::uint8_t kTagFlat = 93;
    static constexpr std::uint8_t kTagTextAlign = 94;
    static constexpr std::uint8_t kTagEndStyle = 95;
    static constexpr std::uint8_t kTagPlacement = 96;

    explicit TADimLine(const TFigureArgs& args) : TDimLine(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    bool GetFlat() const { return FFlat; }
    void SetFlat(bool flat) { FFlat = flat; }

    double MeasuredLength() const override;
    void CentrePoint3(TDoublePoint candidate) override;
    void ClearFlat() override { FFlat = false; }
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;

protected:
    void DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const override;
    void CompleteStyle(TDimensionStyle& style, bool grayed) const override;
    void CopyKindFields(TDimLine& target) const override;
    void SaveKindTags(TRecordWriter& writer) const override;
    void ReadKindTag(const TRecordField& field) override;
    void MenuCommand(int offset) override;

private:
    bool FFlat = false;
};

// Point 3 from a candidate: slid parallel to the line p1-p2 onto its perpendicular bisector, so
// that its distance from the line stays (the aligned and circle dimensions).
TDoublePoint CentredOnBisector(TDoublePoint p1, TDoublePoint p2, TDoublePoint candidate);

} // namespace kredix
