#include "document/print/TTilePlan.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

struct TTileAxis {
    double Step = 0.0;
    double Count = 0.0; // 0 when the tile has no step
};

TTileAxis PlanAxis(double page, double tile)
{
    if (!std::isfinite(tile) || tile <= 0.0)
        return {};
    if (tile == page)
        return {tile, 1.0};
    const double step = tile - TTilePlan::kOverlap;
    if (step <= 0.0)
        return {};
    return {step, std::max(1.0, std::trunc((page + step - 1.0) / step))};
}

bool IsPage(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

std::optional<TTilePlan> PlanTiles(const TPageFrame& page, double tileWidth, double tileHeight, bool* tooSmall)
{
    const TTileAxis columns = PlanAxis(page.WorkWidth, tileWidth);
    const TTileAxis rows = PlanAxis(page.WorkHeight, tileHeight);
    const bool noStep = columns.Count == 0.0 || rows.Count == 0.0;
    if (tooSmall)
        *tooSmall = noStep;
    if (noStep || !IsPage(page.WorkWidth) || !IsPage(page.WorkHeight)
        || columns.Count * rows.Count > double(TTilePlan::kMaxTiles))
        return std::nullopt;
    return TTilePlan{int(columns.Count), int(rows.Count), columns.Step, rows.Step};
}

} // namespace kredix
