#pragma once
// TBrushStyleCombo: the brush styles 0 (solid) to 7 (diagonal cross), each drawn as a box filled
// with its brush.

#include "editor/combos/TStyleCombo.h"

namespace kredix {

class TBrushStyleCombo : public TStyleCombo {
    Q_OBJECT
public:
    static constexpr int kCount = 8;

    explicit TBrushStyleCombo(QWidget* parent = nullptr);

    // The chosen brush style, -1 when none is chosen.
    int GetBrushStyle() const { return currentIndex(); }

    void FillItems() override;
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) const override;
};

} // namespace kredix
