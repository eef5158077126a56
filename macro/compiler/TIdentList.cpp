#include "macro/compiler/TIdentList.h"

namespace kredix {

TIdentListItem& TIdentList::AddIdent(const std::string& name, std::int32_t number)
{
    const auto [at, added] = FItems.try_emplace(name);
    if (added)
        at->second.Number = number;
    return at->second;
}

const TIdentListItem* TIdentList::FindId(std::string_view name) const
{
    const auto found = FItems.find(name);
    return found == FItems.end() ? nullptr : &found->second;
}

TIdentListItem* TIdentList::FindId(std::string_view name)
{
    const auto found = FItems.find(name);
    return found == FItems.end() ? nullptr : &found->second;
}

} // namespace kredix
