#include "editor/combos/TPenWidthCombo.h"

namespace kredix {

namespace {

// The number stands in the last pixels of the entry.
constexpr int kNumberWidth = 20;

} // namespace

TPenWidthCombo::TPenWidthCombo(QWidget* parent) : TStyleCombo(parent)
{
    FillItems();
}

void TPenWidthCombo::FillItems()
{
    clear();
    for (int i = 1; i <= kCount; ++i)
        addItem(QString::number(i));
    setCurrentIndex(0);
}

void TPenWidthCombo::DrawItem(TCanvas& canvas, int index, const TRect& rect) const
{
    FillItemRect(canvas, rect);
    canvas.SetPen({clBlack, index + 1, TPenStyle::psSolid});
    const TRect inner{rect.Left + 3, rect.Top + 3, rect.Left + rect.Right - 17, rect.Bottom - 3};
    const int middle = inner.Top + inner.Height() / 2;
    canvas.MoveTo(inner.Left + 5, middle);
    canvas.LineTo(inner.Right - 5, middle);
    FrameItemRect(canvas, inner);
    TStyleCombo::DrawItem(canvas, index, {rect.Left + rect.Right - kNumberWidth, rect.Top, rect.Right, rect.Bottom});
}

} // namespace kredix
