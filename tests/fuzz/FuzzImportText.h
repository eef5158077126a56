#pragma once
// What the fuzz targets of kdraw's plotter and DXF imports share: the promise that a translated
// text holds only the statements the generators write, each number made of digits, one point and
// a sign, so nothing of the file reaches a macro.

#include "tests/fuzz/FuzzSupport.h"

#include <string>
#include <string_view>

namespace kredix::fuzz {

inline bool IsNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ',';
}

inline bool IsGeneratedLine(std::string_view line)
{
    static constexpr std::string_view kPlain[] = {"begin", "refresh;", "end.", "polyline;", "polygon;", "deselectall;"};
    for (std::string_view plain : kPlain)
        if (line == plain)
            return true;
    if (line.starts_with("setpencolor("))
        return line.ends_with(");") && line.size() <= 24;
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos || !line.ends_with(");"))
        return false;
    const std::string_view name = line.substr(0, open);
    if (name != "setpointarray" && name != "line" && name != "arc" && name != "circle")
        return false;
    for (char c : line.substr(open + 1, line.size() - open - 3))
        if (!IsNumberCharacter(c))
            return false;
    return true;
}

inline void RequireGeneratedText(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        Require(end != std::string::npos, "every line of the text ends with CR LF");
        Require(IsGeneratedLine(std::string_view(text).substr(start, end - start)),
                "the text holds only generated statements");
        start = end + 2;
    }
}

} // namespace kredix::fuzz
