#pragma once
// How a page is cut into printed tiles: per direction the step between tile corners and the
// number of tiles. A tile exactly the page's size gives one tile; any other tile overlaps the next
// by 2 mm, so its step is the tile size less 2 mm and the count (page + step - 1) / step, truncated.
// Tiles of 2 mm or less (no step at all) and plans above kMaxTiles sheets are refused, as are
// pages and tiles that are not positive finite sizes.

#include "document/drawing/TDrawingTypes.h"

#include <optional>

namespace kredix {

struct TTilePlan {
    // The overlap of neighbouring tiles in millimetres.
    static constexpr double kOverlap = 2.0;
    // The most sheets one tiled print may take.
    static constexpr long long kMaxTiles = 10000;

    int Columns = 1;
    int Rows = 1;
    double ColumnStep = 0.0;
    double RowStep = 0.0;

    int Count() const { return Columns * Rows; }
};

// The plan, or nothing with the refusal's reason in tooSmall (true: a tile of 2 mm or less or not
// a size; false: too many sheets or no page).
std::optional<TTilePlan> PlanTiles(const TPageFrame& page, double tileWidth, double tileHeight,
                                   bool* tooSmall = nullptr);

} // namespace kredix
