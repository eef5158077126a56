#include "editor/combos/TBrushStyleCombo.h"

namespace kredix {

TBrushStyleCombo::TBrushStyleCombo(QWidget* parent) : TStyleCombo(parent)
{
    FillItems();
}

void TBrushStyleCombo::FillItems()
{
    clear();
    for (int i = 0; i < kCount; ++i)
        addItem(QString());
    setCurrentIndex(0);
}

void TBrushStyleCombo::DrawItem(TCanvas& canvas, int index, const TRect& rect) const
{
    FillItemRect(canvas, rect);
    canvas.SetPen({clBlack, 1, TPenStyle::psSolid});
    canvas.SetBrush({clBlack, static_cast<TBrushStyle>(index)});
    canvas.Rectangle(rect.Left, rect.Top, rect.Left + rect.Right, rect.Bottom);
}

} // namespace kredix
