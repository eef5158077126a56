#include "app/export/ExportNumbers.h"

#include "app/export/ExportTexts.h"
#include "platform/system/TRounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kdraw {

ECoordinateRange::ECoordinateRange() : Exception(texts::kCoordinateOutOfRange) {}

double CheckedUnits(double units)
{
    constexpr double kLargest = std::numeric_limits<int>::max();
    if (!(std::abs(units) <= kLargest))
        throw ECoordinateRange();
    return units;
}

void AppendInteger(std::string& out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendFixed4(std::string& out, double value)
{
    const long long tenThousandths = kredix::RoundHalfAway(CheckedUnits(value * 10000.0));
    if (tenThousandths < 0)
        out.push_back('-');
    const long long magnitude = std::llabs(tenThousandths);
    AppendInteger(out, magnitude / 10000);
    char fraction[5] = {'.', '0', '0', '0', '0'};
    long long rest = magnitude % 10000;
    for (int i = 4; i >= 1; --i) {
        fraction[i] = char('0' + rest % 10);
        rest /= 10;
    }
    out.append(fraction, sizeof fraction);
}

} // namespace kdraw
