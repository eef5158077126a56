#pragma once
// Arrowhead styles of line ends; stored in files as one byte, so the values are fixed.

#include <cstdint>

namespace kredix {

enum class TRowStyle : std::uint8_t {
    rsNone = 0,
    rsRightSolid = 1,
    rsLeftSolid = 2,
    rsBothSolid = 3,
    rsRightLight = 4,
    rsLeftLight = 5,
    rsBothLight = 6,
};

} // namespace kredix
