#pragma once
// TPenStyleCombo: the pen styles 0 (solid) to 5 (clear), each drawn as a line in its style.

#include "editor/combos/TStyleCombo.h"

namespace kredix {

class TPenStyleCombo : public TStyleCombo {
    Q_OBJECT
public:
    static constexpr int kCount = 6;

    explicit TPenStyleCombo(QWidget* parent = nullptr);

    // The chosen pen style, -1 when none is chosen.
    int GetPenStyle() const { return currentIndex(); }

    void FillItems() override;
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) const override;
};

} // namespace kredix
