#include "platform/system/TNumberFormat.h"

#include "platform/system/TDecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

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

// A number text with "." whose fraction loses its trailing zeros, and the "." when none is left.
QString WithoutTrailingZeros(QString text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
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

QString FormatGeneralDigits(double value, int precision, int exponentDigits)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0.0)
        return QStringLiteral("0");
    precision = std::clamp(precision, 1, kGeneralDigits);
    char buffer[kBufferSize];
    // d.dddde+XX: the value rounded to the precision, and its decimal exponent.
    const auto sci = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, sci.ptr - buffer);
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    QString result;
    if (exponent >= -4 && exponent < precision) {
        const auto fixed = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed,
                                         std::max(0, precision - 1 - exponent));
        result = QString::fromLatin1(buffer, fixed.ptr - buffer);
        if (result.contains(QLatin1Char('.')))
            result = WithoutTrailingZeros(result);
        return result.replace(QLatin1Char('.'), DecimalSeparator());
    }
    result = WithoutTrailingZeros(QString::fromLatin1(text.data(), qsizetype(e)));
    result.replace(QLatin1Char('.'), DecimalSeparator());
    const QString digits = QString::number(exponent < 0 ? -exponent : exponent)
                               .rightJustified(std::clamp(exponentDigits, 0, 4), QLatin1Char('0'));
    return result + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E")) + digits;
}

} // namespace kredix
