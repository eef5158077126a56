#include "platform/device/HpglNumbers.h"

#include <charconv>

namespace kredix {

namespace {

constexpr std::size_t kMaxNumberLength = 64;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks [+-] digits [. digits] (at least one digit, and no fraction when `integerOnly`).
bool IsNumberText(std::string_view text, bool integerOnly)
{
    if (text.empty() || text.size() > kMaxNumberLength)
        return false;
    std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            ++digits;
        else if (text[i] == '.' && !point && !integerOnly)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

// Parses the checked number text as a T; false when it does not fit.
template <class T>
bool ParseNumberText(std::string_view text, bool integerOnly, T& value)
{
    if (!IsNumberText(text, integerOnly))
        return false;
    if (text[0] == '+') // from_chars takes no leading '+'
        text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

bool ParseHpglNumber(std::string_view text, double& value)
{
    return ParseNumberText(text, false, value);
}

bool ParseHpglInteger(std::string_view text, int& value)
{
    return ParseNumberText(text, true, value);
}

} // namespace kredix
