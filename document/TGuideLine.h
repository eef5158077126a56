#pragma once
// A guide of the drawing box: a horizontal line at a millimetre y (kind 1) or a vertical line
// at a millimetre x (kind 0), across the whole surface.

#include <cstdint>

namespace kredix {

constexpr std::uint8_t kGuideVertical = 0;
constexpr std::uint8_t kGuideHorizontal = 1;

struct TGuideLine {
    std::uint8_t Kind = kGuideVertical;
    double Position = 0.0;

    friend bool operator==(const TGuideLine&, const TGuideLine&) = default;
};

} // namespace kredix
