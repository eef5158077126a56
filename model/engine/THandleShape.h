#pragma once
// Shapes the draw engine draws for an edit handle (TLMDrawEngine::DrawHandleShape).

#include <cstdint>

namespace kredix {

enum class THandleShape : std::uint8_t {
    hsSquare = 0,   // filled square
    hsCircle = 1,   // filled circle
    hsPlus = 2,     // plus sign
    hsCross = 3,    // diagonal cross
    hsTriangle = 4, // triangle outline pointing right
    hsRing = 5,     // ring around a filled dot
};

} // namespace kredix
