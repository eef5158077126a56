#include "macro/registry/TInternalVar.h"

#include "macro/registry/AnsiText.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/value/TValueOps.h"

namespace kredix {

namespace {

TInternalVar* MakeInternalVars()
{
    auto* vars = new TInternalVar;
    DynaVars().Add(
        TInternalVar::ProviderName, nullptr, [vars](std::string_view name) { return vars->NameToId(name); },
        [vars](std::int32_t id, const TValue& value) { vars->Set(id, value); },
        [vars](std::int32_t id) { return vars->Get(id); });
    return vars;
}

} // namespace

std::int32_t TInternalVar::NameToId(std::string_view name) const
{
    const std::string key = AnsiUpper(name);
    if (key == "RESULT")
        return 0;
    for (std::size_t i = 0; i < FHalParams.size(); ++i)
        if (FHalParams[i].first == key)
            return std::int32_t(i) + 1;
    return -1;
}

TValue TInternalVar::Get(std::int32_t id) const
{
    if (id == 0)
        return FResult;
    if (id < 1 || id > HalParamCount())
        return TValue::Integer(0);
    return FHalParams[std::size_t(id) - 1].second;
}

void TInternalVar::Set(std::int32_t id, const TValue& value)
{
    if (id == 0)
        FResult = value;
    else if (id >= 1 && id <= HalParamCount())
        FHalParams[std::size_t(id) - 1].second = value;
}

TValue TInternalVar::GetHalParam(std::string_view name) const
{
    const std::string key = AnsiUpper(name);
    for (const auto& [paramName, value] : FHalParams)
        if (paramName == key)
            return value;
    return TValue::Integer(0);
}

void TInternalVar::SetHalParam(std::string_view name, const TValue& value)
{
    std::string key = AnsiUpper(name);
    for (auto& [paramName, stored] : FHalParams) {
        if (paramName == key) {
            stored = value;
            return;
        }
    }
    FHalParams.emplace_back(std::move(key), value);
}

TInternalVar& InternalVars()
{
    static TInternalVar* vars = MakeInternalVars();
    return *vars;
}

void RegisterInternalVarRoutines(TScriptRegistry& registry)
{
    static constexpr std::uint8_t none[] = {std::uint8_t(TParamKind::pkNone)};
    static constexpr std::uint8_t one[] = {0};
    static constexpr std::uint8_t two[] = {0, 0};
    InternalVars();
    registry.AddRoutine(
        "ClearHalParams", [](QObject*, TScriptArgs, TValue&) { InternalVars().ClearHalParams(); }, none, true);
    registry.AddRoutine(
        "GetHalParam",
        [](QObject*, TScriptArgs args, TValue& result) {
            result = InternalVars().GetHalParam(ValueOps::ToText(args[0]));
        },
        one, false);
    registry.AddRoutine(
        "SetHalParam",
        [](QObject*, TScriptArgs args, TValue&) { InternalVars().SetHalParam(ValueOps::ToText(args[0]), args[1]); },
        two, true);
}

} // namespace kredix
