#include "platform/system/FixedNotation.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace kredix {

namespace {

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL};

// Largest scaled magnitude for which one multiplication and the tie margin below decide the
// rounding exactly: the product's error stays far below the margin.
constexpr double kFastLimit = 1e12;
constexpr double kTieMargin = 1e-3;

// |value| x 10^decimals rounded as described in the header, when the product is far enough
// from a tie that the 18-digit detour cannot change the result. False sends the caller to the
// exact path.
bool TryScaledFast(double magnitude, int decimals, int precision, std::uint64_t& scaled)
{
    const double s = magnitude * static_cast<double>(kPow10[decimals]);
    const double limit = static_cast<double>(kPow10[precision]) - 1.0;
    if (!(s < kFastLimit) || !(s < limit))
        return false;
    const double fraction = s - std::floor(s);
    if (std::fabs(fraction - 0.5) <= kTieMargin)
        return false;
    scaled = static_cast<std::uint64_t>(std::floor(s + 0.5));
    return true;
}

// The exact path: 18 significant digits of the shortest-error decimal expansion, then one
// rounding, halves away from zero. False when the integer part exceeds the precision.
bool ScaledExact(double magnitude, int decimals, int precision, std::uint64_t& scaled)
{
    if (magnitude == 0.0) {
        scaled = 0;
        return true;
    }
    char text[40];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    if (ec != std::errc())
        return false;
    // text is "d.ddddddddddddddddde[+-]xx": 18 digits, then the exponent.
    char digits[18];
    int count = 0;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < 18)
            digits[count++] = *p;
    int exponent = 0;
    if (p >= end || std::from_chars(p + 1 + (p[1] == '+'), end, exponent).ec != std::errc())
        return false;
    const int integerDigits = exponent + 1;
    if (integerDigits > precision)
        return false;
    const int keep = std::min(precision, integerDigits + decimals);
    if (keep < 0) {
        scaled = 0;
        return true;
    }
    std::uint64_t mantissa = 0;
    for (int i = 0; i < keep; ++i)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    if (keep < count && digits[keep] >= '5')
        ++mantissa;
    scaled = mantissa * kPow10[integerDigits + decimals - keep];
    return true;
}

void AppendUnsigned(std::string& out, std::uint64_t value, int minimumDigits)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const int length = static_cast<int>(end - buffer);
    if (length < minimumDigits)
        out.append(static_cast<std::size_t>(minimumDigits - length), '0');
    out.append(buffer, end);
}

} // namespace

bool AppendFixed(std::string& out, double value, int decimals, int precision, std::string_view separator)
{
    if (!std::isfinite(value) || decimals < 0 || precision < 1 || precision + decimals > 18)
        return false;
    const double magnitude = std::fabs(value);
    std::uint64_t scaled = 0;
    if (!TryScaledFast(magnitude, decimals, precision, scaled) && !ScaledExact(magnitude, decimals, precision, scaled))
        return false;
    if (value < 0 && scaled != 0)
        out.push_back('-');
    const std::uint64_t unit = kPow10[decimals];
    AppendUnsigned(out, scaled / unit, 1);
    if (decimals > 0) {
        out.append(separator);
        AppendUnsigned(out, scaled % unit, decimals);
    }
    return true;
}

} // namespace kredix
