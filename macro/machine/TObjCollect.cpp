#include "macro/machine/TObjCollect.h"

#include "macro/registry/AnsiText.h"

namespace kredix {

void TObjCollect::Add(std::string_view name, std::string_view className, QObject* object)
{
    FItems.emplace(AnsiUpper(name), TObjItem{AnsiUpper(className), ScriptObjectHandle(object)});
}

const TObjItem* TObjCollect::FindObject(std::string_view name) const
{
    const auto found = FItems.find(AnsiUpper(name));
    return found == FItems.end() ? nullptr : &found->second;
}

TBoundObjects TObjCollect::Handles() const
{
    TBoundObjects bound;
    for (const auto& [name, item] : FItems)
        if (item.Object != 0)
            bound.Add(item.Object);
    return bound;
}

} // namespace kredix
