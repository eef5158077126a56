#include "platform/system/TNumberFormat.h"

#include "platform/system/TDecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kredix {

namespace {

// Enough for any double in fixed notation with the largest precision accepted.
constexpr int kMaxDecimals = 20;
constexpr int kBufferSize = 400;
constexpr int kGeneralDigits = 15;

// The text of a conversion with "." replaced by the separator and the exponent written as the
// window system's number texts write it ("1E20", "1E-7").
QString WithSeparator(const char* first, const char* last)
{
    QString text = QString::fromLatin1(first, last - first);
    text.replace(QLatin1Char('.'), DecimalSeparator());
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    // The exponent without its plus sign and leading zeros.
    const bool negative = text.at(e + 1) == QLatin1Char('-');
    qsizetype digits = e + 2;
    while (digits < text.size() - 1 && text.at(digits) == QLatin1Char('0'))
        ++digits;
    return text.left(e) + (negative ? QStringLiteral("E-") : QStringLiteral("E")) + text.mid(digits);
}

QString NonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

} // namespace

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, kMaxDecimals));
    return WithSeparator(buffer, result.ptr);
}

QString FormatGeneral(double value)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::general, kGeneralDigits);
    return WithSeparator(buffer, result.ptr);
}

} // namespace kredix
