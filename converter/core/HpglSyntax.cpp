#include "converter/core/HpglSyntax.h"

#include <charconv>

namespace frezik {

namespace {

constexpr qsizetype kMaxNumberLength = 64;

bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Copies an ASCII number text into `buffer` after checking [+-] digits [. digits] (with at least
// one digit, and no fraction when `integerOnly`). Returns the length copied, or -1.
qsizetype CopyNumberText(QStringView text, bool integerOnly, char (&buffer)[kMaxNumberLength])
{
    if (text.isEmpty() || text.size() > kMaxNumberLength)
        return -1;
    qsizetype i = 0;
    if (text[0] == u'+' || text[0] == u'-')
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            ++digits;
        else if (text[i] == u'.' && !point && !integerOnly)
            point = true;
        else
            return -1;
    }
    if (digits == 0)
        return -1;
    // from_chars takes no leading '+'.
    qsizetype start = text[0] == u'+' ? 1 : 0;
    qsizetype length = 0;
    for (qsizetype k = start; k < text.size(); ++k)
        buffer[length++] = static_cast<char>(text[k].unicode());
    return length;
}

// Parses the checked number text as a T; false when it does not fit.
template <class T>
bool ParseNumberText(QStringView text, bool integerOnly, T& value)
{
    char buffer[kMaxNumberLength];
    const qsizetype length = CopyNumberText(text, integerOnly, buffer);
    if (length < 0)
        return false;
    const auto [end, ec] = std::from_chars(buffer, buffer + length, value);
    return ec == std::errc() && end == buffer + length;
}

} // namespace

QStringView TrimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool ParseHpglNumber(QStringView text, double& value)
{
    return ParseNumberText(text, false, value);
}

bool ParseHpglInteger(QStringView text, int& value)
{
    return ParseNumberText(text, true, value);
}

bool ReadCoordinatePair(QStringView line, bool commaFirst, double& x, double& y)
{
    const qsizetype semicolon = line.indexOf(u';');
    if (semicolon < 1 || !IsDigit(line[semicolon - 1]))
        return false;
    const QChar first = commaFirst ? QChar(u',') : QChar(u' ');
    const QChar second = commaFirst ? QChar(u' ') : QChar(u',');
    qsizetype separator = line.indexOf(first);
    if (separator < 0)
        separator = line.indexOf(second);
    if (separator < 2 || separator > semicolon)
        return false;
    return ParseHpglNumber(TrimBlanks(line.sliced(2, separator - 2)), x)
           && ParseHpglNumber(TrimBlanks(line.sliced(separator + 1, semicolon - separator - 1)), y);
}

bool ReadArc(QStringView line, double& centreX, double& centreY, double& sweep)
{
    const qsizetype comma1 = line.indexOf(u',');
    const qsizetype comma2 = comma1 < 0 ? -1 : line.indexOf(u',', comma1 + 1);
    const qsizetype semicolon = comma2 < 0 ? -1 : line.indexOf(u';', comma2 + 1);
    if (comma1 < 2 || semicolon < 0 || line.left(comma2).contains(u';'))
        return false;
    return ParseHpglNumber(TrimBlanks(line.sliced(2, comma1 - 2)), centreX)
           && ParseHpglNumber(TrimBlanks(line.sliced(comma1 + 1, comma2 - comma1 - 1)), centreY)
           && ParseHpglNumber(TrimBlanks(line.sliced(comma2 + 1, semicolon - comma2 - 1)), sweep);
}

} // namespace frezik
