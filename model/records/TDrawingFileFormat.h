#pragma once
// Fixed parts of the drawing file layout: the magic that opens every drawing file, the version it
// carries, the names of its sections, the signature of block files and the tags of the "Joins"
// section.

#include <array>
#include <cstdint>

namespace kredix {

constexpr std::array<std::uint8_t, 8> kDrawingFileMagic = {0x7B, 0x7D, 0xD4, 0xEA, 0x4C, 0x41, 0xA9, 0xD6};
constexpr std::uint16_t kDrawingFileVersion = 26;
constexpr char kPreviewSectionName[] = "Preview";
constexpr char kDocumentSectionName[] = "Document";
constexpr char kLayersSectionName[] = "Layers";
constexpr char kFiguresSectionName[] = "Figures";
constexpr char kJoinsSectionName[] = "Joins";

// A block file is one figure record of this class, so it starts with these bytes.
constexpr char kBlockFileSignature[] = "TBlock";

// Joins: the start and the end of a line, the start and the end of a polyline.
constexpr std::uint8_t kJoinLineStart = 180;
constexpr std::uint8_t kJoinLineEnd = 181;
constexpr std::uint8_t kJoinPolylineStart = 182;
constexpr std::uint8_t kJoinPolylineEnd = 183;

} // namespace kredix
