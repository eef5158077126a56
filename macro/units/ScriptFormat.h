#pragma once
// The formatting of the host routines "Format" and "FormatFloat", shared by every routine that
// formats numbers the class library's way. Numbers use the process decimal separator
// (TDecimalSeparator); widths and precisions above kMaxFormatWidth are refused.
//
// Format: "%" ["index:"] ["-"] [width] ["." precision] type, with the widths and the index
// also given as "*" (taken from the arguments); types d, u, x (integers), e, f, g, n, m
// (numbers), s (text), p (a value's handle as 8 hex digits); "%%" is a "%".
//
// FormatFloat: up to three sections separated by ";" (positive, negative, zero); "0" a digit
// always shown, "#" a digit shown when significant, "." the decimal separator, "," thousands
// groups, "E+" "E-" "e+" "e-" an exponent, texts in quotes and other characters as they are.

#include "macro/value/TValue.h"

#include <QString>

#include <span>

namespace kredix {

constexpr int kMaxFormatWidth = 4096;

// Throws ECompilerError with "Format '<format>' invalid or incompatible with argument" for a
// format the arguments do not fit, and "<routine>: argument out of range" for widths above the
// limit.
QString FormatValues(const QString& format, std::span<const TValue> args);
QString FormatFloatPattern(const QString& pattern, double value);
// Digits digits at least, in upper-case hexadecimal; a negative value as its 32-bit pattern.
QString IntToHexText(std::int32_t value, int digits);

} // namespace kredix
