#pragma once
// Reading the fields of one HPGL command line of the converter's dialect. Every function takes
// a view of the line's bytes (ASCII, or UTF-8 beyond it) and never reads outside it. Numbers are read
// as devices read them (platform/device/HpglNumbers.h).

#include "platform/device/ArcReach.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace frezik {

// The text without leading and trailing characters up to and including the blank.
std::string_view TrimBlanks(std::string_view text);

// The coordinate pair of a "PA", "PD" or "PU" line: the line must hold a ";" with a decimal digit
// just before it; X runs from the third character to the separator, Y from the separator to the
// first ";". The separator is the first comma (the first blank when there is none) when
// `commaFirst`, else the first blank (the first comma when there is none).
bool ReadCoordinatePair(std::string_view line, bool commaFirst, double& x, double& y);

// What ReadCoordinateList found on a "PA", "PD" or "PU" line.
enum class TCoordinateList : std::uint8_t {
    clOnePair = 0, // at most two numbers: the line is read with ReadCoordinatePair
    clPairs = 1,   // several pairs, all read
    clFaulty = 2,  // several numbers that are no list of pairs
};

// The pairs of a "PA", "PD" or "PU" line that holds more than one, as plotters and tracing
// programs write a path in one command: the numbers from the third character to the first ";",
// parted by a comma or by blanks (a comma may have blanks about it), an even count of them, with a
// decimal digit just before the ";". `points` gets each pair in order, each pair taking at least
// three characters of the line.
TCoordinateList ReadCoordinateList(std::string_view line, std::vector<kredix::TPlanePoint>& points);

// The numbers of an "AA" line: centre X from the third character to the first comma, centre Y
// up to the second comma, the sweep angle up to the third comma or the first ";", and then an
// optional chord tolerance up to the ";", which must be a number too but is not used: the arc is
// written exactly.
bool ReadArc(std::string_view line, double& centreX, double& centreY, double& sweep);

} // namespace frezik
