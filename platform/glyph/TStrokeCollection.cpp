#include "platform/glyph/TStrokeCollection.h"

#include <algorithm>

namespace kredix::glyph {

int TStrokeCollection::ContourCount() const
{
    return FStrokes.empty() ? 0 : FStrokes.back().Contour + 1;
}

bool TStrokeCollection::GetStroke(int index, TStroke& stroke) const
{
    if (index < 0 || index >= Count())
        return false;
    stroke = FStrokes[static_cast<std::size_t>(index)];
    return true;
}

TRect TStrokeCollection::GetBounds() const
{
    if (FStrokes.empty())
        return {};
    const TStroke& first = FStrokes.front();
    TRect box{std::min(first.X1, first.X2), std::min(first.Y1, first.Y2), std::max(first.X1, first.X2),
              std::max(first.Y1, first.Y2)};
    for (const TStroke& s : FStrokes) {
        box.Left = std::min({box.Left, s.X1, s.X2});
        box.Right = std::max({box.Right, s.X1, s.X2});
        box.Top = std::min({box.Top, s.Y1, s.Y2});
        box.Bottom = std::max({box.Bottom, s.Y1, s.Y2});
    }
    return box;
}

} // namespace kredix::glyph
