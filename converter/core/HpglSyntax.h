#pragma once
// Reading the fields of one HPGL command line of the converter's dialect. Every function takes
// a view of the line's bytes (ASCII, or UTF-8 beyond it) and never reads outside it. Numbers are read
// as devices read them (platform/device/HpglNumbers.h).

#include <string_view>

namespace frezik {

// The text without leading and trailing characters up to and including the blank.
std::string_view TrimBlanks(std::string_view text);

// The coordinate pair of a "PA", "PD" or "PU" line: the line must hold a ";" with a decimal digit
// just before it; X runs from the third character to the separator, Y from the separator to the
// first ";". The separator is the first comma (the first blank when there is none) when
// `commaFirst`, else the first blank (the first comma when there is none).
bool ReadCoordinatePair(std::string_view line, bool commaFirst, double& x, double& y);

// The numbers of an "AA" line: centre X from the third character to the first comma, centre Y
// up to the second comma, the sweep angle up to the third comma or the first ";", and then an
// optional chord tolerance up to the ";", which must be a number too but is not used: the arc is
// written exactly.
bool ReadArc(std::string_view line, double& centreX, double& centreY, double& sweep);

} // namespace frezik
