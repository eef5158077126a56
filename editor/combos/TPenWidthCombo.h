#pragma once
// TPenWidthCombo: the pen widths 1 to 10; entry i shows a line of width i + 1 and its number.

#include "editor/combos/TStyleCombo.h"

namespace kredix {

class TPenWidthCombo : public TStyleCombo {
    Q_OBJECT
public:
    static constexpr int kCount = 10;

    explicit TPenWidthCombo(QWidget* parent = nullptr);

    void FillItems() override;
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) const override;
};

} // namespace kredix
