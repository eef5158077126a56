#pragma once
// Enumerations of the ruler panel and the drawing box that files and the macro layer store as
// bytes; their ordinal values are fixed.

#include <cstdint>

namespace kredix {

// Units of the rulers.
enum class TRulerSystem : std::uint8_t { rsMetric = 0, rsWhitworth = 1 };

// The page corner that is the origin of millimetre coordinates.
enum class TVertZero : std::uint8_t { vzBottom = 0, vzTop = 1 };
enum class THorzZero : std::uint8_t { vzLeft = 0, vzRight = 1 };

enum class TScrollBarKind : std::uint8_t { sbHorizontal = 0, sbVertical = 1 };

// What a user action on a scroll bar asks for.
enum class TScrollCode : std::uint8_t {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll,
};

} // namespace kredix
