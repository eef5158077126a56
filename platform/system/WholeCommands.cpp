#include "platform/system/WholeCommands.h"

#include <algorithm>

namespace kredix {

std::size_t WholeCommandsLength(std::string_view text, std::size_t limit, std::string_view ends)
{
    if (text.size() <= limit)
        return text.size();
    const std::size_t lastEnd = text.substr(0, limit).find_last_of(ends);
    if (lastEnd != std::string_view::npos)
        return lastEnd + 1;
    const std::size_t firstEnd = text.find_first_of(ends);
    return firstEnd == std::string_view::npos ? text.size() : firstEnd + 1;
}

} // namespace kredix
