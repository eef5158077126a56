#pragma once
// The pen of a canvas: colour, width in pixels (scaled by the canvas's world transform like the
// coordinates; a pen at most 1 pixel wide stays one pixel wide), line style and the raster mode
// that combines it with what is already drawn. Dashed and dotted styles exist only on pens one
// pixel wide; a wider pen of such a style draws solid, as the window system does.

#include "platform/canvas/TColor.h"

#include <cstdint>

namespace kredix {

enum class TPenStyle : std::uint8_t {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6,
};

// Binary raster modes in the window system's order: how pen (and brush) pixels combine with the
// destination. pmXor draws ghosts that a second identical drawing removes.
enum class TPenMode : std::uint8_t {
    pmBlack = 0,
    pmWhite = 1,
    pmNop = 2,
    pmNot = 3,
    pmCopy = 4,
    pmNotCopy = 5,
    pmMergePenNot = 6,
    pmMaskPenNot = 7,
    pmMergeNotPen = 8,
    pmMaskNotPen = 9,
    pmMerge = 10,
    pmNotMerge = 11,
    pmMask = 12,
    pmNotMask = 13,
    pmXor = 14,
    pmNotXor = 15,
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    TPenMode Mode = TPenMode::pmCopy;

    bool IsClear() const { return Style == TPenStyle::psClear; }

    // True when the pen really draws a dash pattern: a broken style on a pen at most 1 pixel wide.
    bool IsDashed() const { return Width <= 1 && Style >= TPenStyle::psDash && Style <= TPenStyle::psDashDotDot; }

    friend bool operator==(const TPen&, const TPen&) = default;
};

} // namespace kredix
