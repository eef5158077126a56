#include "macro/registry/TDynaVars.h"

#include "macro/registry/AnsiText.h"

namespace kredix {

std::int32_t TDynaVars::Add(std::string_view name, const QObject* owner, TDynaVarNameTOId nameToId, TDynaSetVar set,
                            TDynaGetVar get)
{
    TDynaVarItem item;
    item.Name = AnsiUpper(name);
    item.Owner = owner;
    item.NameToId = std::move(nameToId);
    item.Set = std::move(set);
    item.Get = std::move(get);
    FItems.push_back(std::move(item));
    return std::int32_t(FItems.size()) - 1;
}

void TDynaVars::Remove(std::string_view name, const QObject* owner)
{
    const std::string key = AnsiUpper(name);
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
        if (it->Alive && it->Name == key && (owner == nullptr || it->Owner == owner)) {
            it->Alive = false;
            it->NameToId = nullptr;
            it->Get = nullptr;
            it->Set = nullptr;
            it->Owner = nullptr;
            return;
        }
    }
}

TDynaVars::TFound TDynaVars::FindVariable(std::string_view name, const QObject* compiling) const
{
    for (std::int32_t i = Count() - 1; i >= 0; --i) {
        const TDynaVarItem& item = FItems[std::size_t(i)];
        if (!item.Alive || !item.NameToId || (item.Owner != nullptr && item.Owner != compiling))
            continue;
        const std::int32_t id = item.NameToId(name);
        if (id != -1)
            return TFound{i, id};
    }
    return TFound{};
}

bool TDynaVars::IsAlive(std::int32_t provider) const
{
    return provider >= 0 && provider < Count() && FItems[std::size_t(provider)].Alive;
}

TValue TDynaVars::Get(std::int32_t provider, std::int32_t variable) const
{
    if (!IsAlive(provider) || !FItems[std::size_t(provider)].Get)
        return TValue();
    return FItems[std::size_t(provider)].Get(variable);
}

void TDynaVars::Set(std::int32_t provider, std::int32_t variable, const TValue& value) const
{
    if (IsAlive(provider) && FItems[std::size_t(provider)].Set)
        FItems[std::size_t(provider)].Set(variable, value);
}

TDynaVars& DynaVars()
{
    static auto* vars = new TDynaVars;
    return *vars;
}

void RegisterDynaVars(std::string_view name, const QObject* owner, TDynaVarNameTOId nameToId, TDynaSetVar set,
                      TDynaGetVar get)
{
    DynaVars().Add(name, owner, std::move(nameToId), std::move(set), std::move(get));
}

void RegisterGlobalDynaVars(std::string_view name, TDynaVarNameTOId nameToId, TDynaSetVar set, TDynaGetVar get)
{
    DynaVars().Add(name, nullptr, std::move(nameToId), std::move(set), std::move(get));
}

void UnregisterDynaVars(std::string_view name)
{
    DynaVars().Remove(name);
}

} // namespace kredix
