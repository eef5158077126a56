#pragma once
// TRowCombo: the line-end styles 0 to 6: a bare line; a filled arrowhead at the right end, the
// left end or both; an open arrowhead at the right end, the left end or both.

#include "editor/combos/TStyleCombo.h"

namespace kredix {

class TRowCombo : public TStyleCombo {
    Q_OBJECT
public:
    static constexpr int kCount = 7;

    explicit TRowCombo(QWidget* parent = nullptr);

    // The chosen line-end style, -1 when none is chosen.
    int GetRowStyle() const { return currentIndex(); }

    void FillItems() override;
    void DrawItem(TCanvas& canvas, int index, const TRect& rect) const override;
};

} // namespace kredix
