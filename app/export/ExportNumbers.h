#pragma once
// Number text of the export files, written with "." and no thousands separator whatever the
// locale or the program's decimal separator: integers in decimal with a leading "-" when
// negative, and fixed four-decimal values.

#include "platform/system/Exception.h"

#include <string>
#include <string_view>

namespace kdraw {

// Raised while an export's text is built when a coordinate, in the unit the file writes it in,
// is no number or lies beyond the int range that the formats' integers and fixed-point texts
// hold. The command that built the text then writes nothing and shows the message.
class ECoordinateRange : public kredix::Exception {
public:
    ECoordinateRange();
};

// The check every export shares before it rounds a coordinate: the value as it is when it fits,
// else ECoordinateRange.
double CheckedUnits(double units);

void AppendInteger(std::string& out, long long value);

// `value` rounded to four decimals, halves away from zero, written with exactly four decimals
// ("0.3937", "-1.5000"); a value that rounds to zero reads "0.0000". Ten thousand times the value
// goes through CheckedUnits.
void AppendFixed4(std::string& out, double value);

// Appends the text and CR LF.
inline void AppendLine(std::string& out, std::string_view text)
{
    out.append(text);
    out.append("\r\n", 2);
}

} // namespace kdraw
