#pragma once
// Number text of the export files, written with "." and no thousands separator whatever the
// locale or the program's decimal separator: integers in decimal with a leading "-" when
// negative, and fixed four-decimal values.

#include <string>
#include <string_view>

namespace kdraw {

void AppendInteger(std::string& out, long long value);

// `value` rounded to four decimals, halves away from zero, written with exactly four decimals
// ("0.3937", "-1.5000"); a value that rounds to zero reads "0.0000".
void AppendFixed4(std::string& out, double value);

// Appends the text and CR LF.
inline void AppendLine(std::string& out, std::string_view text)
{
    out.append(text);
    out.append("\r\n", 2);
}

} // namespace kdraw
