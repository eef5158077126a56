#pragma once
// Fixed parts of the drawing file layout: the magic that opens every drawing file and the
// names of its sections.

#include <array>
#include <cstdint>

namespace kredix {

constexpr std::array<std::uint8_t, 8> kDrawingFileMagic = {0x7B, 0x7D, 0xD4, 0xEA, 0x4C, 0x41, 0xA9, 0xD6};
constexpr char kPreviewSectionName[] = "Preview";

} // namespace kredix
