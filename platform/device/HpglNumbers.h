#pragma once
// The numbers of plotter languages as devices and the converter read them: HPGL's parameters and
// the coordinates of Kdraw's cutter text. Every function takes a view of the bytes and never reads
// outside it.

#include <string_view>

namespace kredix {

// Reads a trimmed decimal number: [+-] digits [. digits], or [+-] . digits. At most 64
// characters; no exponent, no comma. False when the text is not such a number.
bool ParseHpglNumber(std::string_view text, double& value);

// Reads a trimmed integer: [+-] digits, within the int range.
bool ParseHpglInteger(std::string_view text, int& value);

} // namespace kredix
