#pragma once
// What opening a drawing file put in place of the drawing: nothing (the file was refused), the
// whole file, or the readable part of a damaged file as an untitled, modified drawing.

#include <cstdint>

namespace kredix {

enum class TDrawingOpened : std::uint8_t { doNothing, doWhole, doReadablePart };

} // namespace kredix
