#pragma once
// Numbers in fixed notation for the text files and generated texts of both programs, written
// without the process locale: the separator is always given by the caller.

#include <string>
#include <string_view>

namespace kredix {

// Appends the value in fixed point with exactly `decimals` digits after `separator` (UTF-8),
// keeping at most `precision` significant digits: the value is taken to 18 significant digits,
// then rounded once, halves away from zero, to min(precision, integer digits + decimals) digits;
// the digits beyond are written as zeros. A result of zero carries no sign. Returns false and
// appends nothing when the integer part has more digits than `precision` (no fixed text exists)
// or the value is not finite. Needs 0 <= decimals, 1 <= precision, precision + decimals <= 18.
bool AppendFixed(std::string& out, double value, int decimals, int precision, std::string_view separator);

} // namespace kredix
