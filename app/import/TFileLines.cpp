#include "app/import/TFileLines.h"

namespace kdraw {

bool TFileLines::Next(std::string_view& line)
{
    if (AtEnd())
        return false;
    const std::size_t start = std::size_t(FPosition);
    std::size_t end = start;
    while (end < FBytes.size() && FBytes[end] != '\n' && FBytes[end] != '\r')
        ++end;
    line = FBytes.substr(start, end - start);
    std::size_t next = end;
    if (next < FBytes.size())
        next += (FBytes[next] == '\r' && next + 1 < FBytes.size() && FBytes[next + 1] == '\n') ? 2 : 1;
    FPosition = qsizetype(next);
    ++FLine;
    return true;
}

std::string_view TrimControls(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

bool EqualsUpper(std::string_view text, std::string_view upperWord)
{
    if (text.size() != upperWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        if (upper != upperWord[i])
            return false;
    }
    return true;
}

} // namespace kdraw
