#pragma once
// What kind of drawing a file to import holds: HPGL plotter commands or DXF. The name tells
// first (".plt" or ".dxf" in any letter case); a file named otherwise (".hpgl", ".hpg", ".txt",
// none) is read by what it holds:
//   DXF   the first group, after comments (code 999), is code 0 with the value "SECTION"
//   HPGL  after blanks, empty instructions (";"), the printer's escape sequences ("ESC E",
//         "ESC %-12345X", "ESC %0B", "ESC .(", "ESC .I81;;17:" and the like) and "@PJL" lines,
//         an HPGL instruction: two letters of the ones
//         plotter files start with, then a number, a sign, a separator, the line's end or the
//         next instruction
// The two never look alike: a DXF file starts with a group code, a number.

#include <QString>

#include <cstdint>
#include <string_view>

namespace kdraw {

enum class TImportKind : std::uint8_t { ikNone = 0, ikPlt = 1, ikDxf = 2 };

// By the extension in any letter case: ".plt", ".dxf", or neither.
TImportKind ImportKindOf(const QString& fileName);

// By what the text holds: ikNone when it looks like neither.
TImportKind ImportKindOfText(std::string_view text);

} // namespace kdraw
