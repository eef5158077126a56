#include "converter/core/HpglSyntax.h"

#include "platform/device/HpglNumbers.h"

namespace frezik {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Takes the next number's text off the front of `rest` with the separator after it: blanks, or a
// comma with blanks about it. Empty when two commas follow each other.
std::string_view TakeListField(std::string_view& rest)
{
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ',' && !IsBlank(rest[end]))
        ++end;
    const std::string_view field = rest.substr(0, end);
    std::size_t next = end;
    while (next < rest.size() && IsBlank(rest[next]))
        ++next;
    if (next < rest.size() && rest[next] == ',') {
        ++next;
        while (next < rest.size() && IsBlank(rest[next]))
            ++next;
    }
    rest.remove_prefix(next);
    return field;
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

bool ReadCoordinatePair(std::string_view line, bool commaFirst, double& x, double& y)
{
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos || semicolon < 1 || !IsDigit(line[semicolon - 1]))
        return false;
    std::size_t separator = line.find(commaFirst ? ',' : ' ');
    if (separator == std::string_view::npos)
        separator = line.find(commaFirst ? ' ' : ',');
    if (separator == std::string_view::npos || separator < 2 || separator > semicolon)
        return false;
    return kredix::ParseHpglNumber(TrimBlanks(line.substr(2, separator - 2)), x)
           && kredix::ParseHpglNumber(TrimBlanks(line.substr(separator + 1, semicolon - separator - 1)), y);
}

TCoordinateList ReadCoordinateList(std::string_view line, std::vector<kredix::TPlanePoint>& points)
{
    points.clear();
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos || semicolon < 2)
        return TCoordinateList::clOnePair;
    std::string_view rest = TrimBlanks(line.substr(2, semicolon - 2));
    std::size_t count = 0;
    for (std::string_view probe = rest; !probe.empty() && count < 3; ++count)
        TakeListField(probe);
    if (count < 3)
        return TCoordinateList::clOnePair;
    if (!IsDigit(line[semicolon - 1]))
        return TCoordinateList::clFaulty;
    while (!rest.empty()) {
        kredix::TPlanePoint point;
        const std::string_view x = TakeListField(rest);
        if (rest.empty() || !kredix::ParseHpglNumber(x, point.X)
            || !kredix::ParseHpglNumber(TakeListField(rest), point.Y)) {
            points.clear();
            return TCoordinateList::clFaulty;
        }
        points.push_back(point);
    }
    return TCoordinateList::clPairs;
}

bool ReadArc(std::string_view line, double& centreX, double& centreY, double& sweep)
{
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos)
        return false;
    const std::string_view fields = line.substr(0, semicolon);
    const std::size_t comma1 = fields.find(',');
    const std::size_t comma2 = comma1 == std::string_view::npos ? comma1 : fields.find(',', comma1 + 1);
    if (comma1 == std::string_view::npos || comma1 < 2 || comma2 == std::string_view::npos)
        return false;
    const std::size_t comma3 = fields.find(',', comma2 + 1);
    const std::size_t sweepEnd = comma3 == std::string_view::npos ? fields.size() : comma3;
    double chord = 0;
    if (comma3 != std::string_view::npos && !kredix::ParseHpglNumber(TrimBlanks(fields.substr(comma3 + 1)), chord))
        return false;
    return kredix::ParseHpglNumber(TrimBlanks(fields.substr(2, comma1 - 2)), centreX)
           && kredix::ParseHpglNumber(TrimBlanks(fields.substr(comma1 + 1, comma2 - comma1 - 1)), centreY)
           && kredix::ParseHpglNumber(TrimBlanks(fields.substr(comma2 + 1, sweepEnd - comma2 - 1)), sweep);
}

} // namespace frezik
