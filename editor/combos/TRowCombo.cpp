#include "editor/combos/TRowCombo.h"

#include <array>

namespace kredix {

namespace {

constexpr int kHeadLength = 10;
constexpr int kHeadHalfWidth = 5;

// The three points of a head whose tip is at (tipX, m), opening towards the side of step.
std::array<QPoint, 3> Head(int tipX, int m, int step)
{
    return {QPoint(tipX + step, m - kHeadHalfWidth), QPoint(tipX, m), QPoint(tipX + step, m + kHeadHalfWidth)};
}

} // namespace

TRowCombo::TRowCombo(QWidget* parent) : TStyleCombo(parent)
{
    FillItems();
}

void TRowCombo::FillItems()
{
    clear();
    for (int i = 0; i < kCount; ++i)
        addItem(QString());
    setCurrentIndex(0);
}

void TRowCombo::DrawItem(TCanvas& canvas, int index, const TRect& rect) const
{
    FillItemRect(canvas, rect);
    canvas.SetPen({clBlack, 1, TPenStyle::psSolid});
    canvas.SetBrush({clBlack, TBrushStyle::bsSolid});
    const int m = (rect.Top + rect.Bottom) / 2;
    canvas.MoveTo(rect.Left, m);
    canvas.LineTo(rect.Right, m);
    const auto right = Head(rect.Right, m, -kHeadLength);
    const auto left = Head(rect.Left, m, kHeadLength);
    const bool filled = index >= 1 && index <= 3;
    const bool atRight = index == 1 || index == 3 || index == 4 || index == 6;
    const bool atLeft = index == 2 || index == 3 || index == 5 || index == 6;
    for (const auto* head : {atRight ? &right : nullptr, atLeft ? &left : nullptr}) {
        if (!head)
            continue;
        if (filled)
            canvas.Polygon(*head);
        else
            canvas.Polyline(*head);
    }
    FrameItemRect(canvas, rect);
}

} // namespace kredix
