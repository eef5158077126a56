#pragma once
// Cutting a text for a device into whole commands, so that a sender hands the device's driver
// only commands it has in full and a send that stops leaves no command half sent.

#include <cstddef>
#include <string_view>

namespace kredix {

// The bytes that end a command: HPGL ends each at ";" or at a line's end; a cutter's text
// separates its commands by blanks.
inline constexpr std::string_view kHpglCommandEnds = ";\n";
inline constexpr std::string_view kBlankSeparatedCommands = " ";

// The length of the longest run of whole commands at the start of `text` that is at most `limit`
// bytes long; when the first command alone is longer, that command whole. A command ends with one
// of `ends` or with the text.
std::size_t WholeCommandsLength(std::string_view text, std::size_t limit, std::string_view ends);

} // namespace kredix
