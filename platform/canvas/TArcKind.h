#pragma once
// What closes an arc of an ellipse: nothing (an open arc), two radii (a pie) or its chord. The
// values are those an arc figure stores.

#include <cstdint>

namespace kredix {

enum class TArcKind : std::uint8_t { akArc = 0, akPie = 1, akChord = 2 };

} // namespace kredix
