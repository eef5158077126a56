#pragma once
// The brush of a canvas: fill colour and style. Hatched styles draw their lines in the brush
// colour on an 8 x 8 pixel grid anchored at the device origin; bsClear fills nothing.

#include "platform/canvas/TColor.h"

#include <cstdint>

namespace kredix {

enum class TBrushStyle : std::uint8_t {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7,
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;

    bool IsClear() const { return Style == TBrushStyle::bsClear; }
    bool IsHatched() const { return Style >= TBrushStyle::bsHorizontal && Style <= TBrushStyle::bsDiagCross; }

    friend bool operator==(const TBrush&, const TBrush&) = default;
};

} // namespace kredix
