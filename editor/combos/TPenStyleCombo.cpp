#include "editor/combos/TPenStyleCombo.h"

namespace kredix {

TPenStyleCombo::TPenStyleCombo(QWidget* parent) : TStyleCombo(parent)
{
    FillItems();
}

void TPenStyleCombo::FillItems()
{
    clear();
    for (int i = 0; i < kCount; ++i)
        addItem(QString());
    setCurrentIndex(0);
}

void TPenStyleCombo::DrawItem(TCanvas& canvas, int index, const TRect& rect) const
{
    FillItemRect(canvas, rect);
    canvas.SetPen({clBlack, 1, static_cast<TPenStyle>(index)});
    const TRect inner{rect.Left, rect.Top + 3, rect.Right, rect.Bottom - 3};
    const int middle = inner.Top + inner.Height() / 2;
    canvas.MoveTo(inner.Left, middle);
    canvas.LineTo(rect.Right, middle);
    FrameItemRect(canvas, inner);
}

} // namespace kredix
