#include "macro/registry/TScriptRegistry.h"

#include "macro/TMacroTexts.h"
#include "macro/registry/AnsiText.h"
#include "macro/registry/TInternalVar.h"
#include "platform/system/Exception.h"
#include "platform/system/TTextCodec.h"

#include <algorithm>

namespace kredix {

namespace {

[[noreturn]] void RaiseRegistration(TCompilerMessage id, std::string_view name)
{
    const std::string text = FormatMessage(CompilerMessageText(id), name);
    throw Exception(FromCp1250(QByteArrayView(text.data(), qsizetype(text.size()))));
}

void ScriptOutput(std::string_view routine, std::string_view text)
{
    const TScriptRegistry& registry = ScriptRegistry();
    const TFunListItem* item = registry.Routine(registry.FindRoutine(routine));
    if (item == nullptr || !item->Handler)
        return;
    TValue args[1] = {TValue::Array(std::vector<TValue>{TValue::Integer(1), TValue::Text(text)})};
    TValue result;
    item->Handler(nullptr, TScriptArgs(args), result);
}

TScriptRegistry* MakeRegistry()
{
    auto* registry = new TScriptRegistry;
    RegisterInternalVarRoutines(*registry);
    return registry;
}

} // namespace

void TScriptRegistry::AddRoutine(std::string_view name, TScriptHandler handler, std::span<const std::uint8_t> kinds,
                                 bool procedure, bool property, bool setter)
{
    std::string key = AnsiUpper(name);
    if (FRoutineIndex.contains(key))
        RaiseRegistration(TCompilerMessage::cmFunctionAlreadyDefined, name);
    TFunListItem item;
    item.Name = key;
    item.Handler = std::move(handler);
    item.IsProcedure = procedure;
    item.IsProperty = property;
    item.IsSetter = setter;
    if (kinds.empty() || kinds.front() != std::uint8_t(TParamKind::pkNone)) {
        const auto count = std::min<std::size_t>(kinds.size(), MaxHostParams);
        for (std::size_t i = 0; i < count; ++i)
            item.Kinds.push_back(TParamKind(kinds[i]));
        item.ParamCount = std::int32_t(count);
    }
    FRoutineIndex.emplace(std::move(key), std::int32_t(FRoutines.size()));
    FRoutines.push_back(std::move(item));
}

std::int32_t TScriptRegistry::FindRoutine(std::string_view name) const
{
    const auto found = FRoutineIndex.find(AnsiUpper(name));
    return found == FRoutineIndex.end() ? -1 : found->second;
}

const TFunListItem* TScriptRegistry::Routine(std::int32_t number) const
{
    if (number < 0 || number >= RoutineCount())
        return nullptr;
    return &FRoutines[std::size_t(number)];
}

void TScriptRegistry::AddConstant(std::string_view name, const TValue& value)
{
    std::string key = AnsiUpper(name);
    if (FConstantIndex.contains(key))
        return;
    FConstantIndex.emplace(std::move(key), std::int32_t(FConstants.size()));
    FConstants.push_back(value);
}

std::int32_t TScriptRegistry::FindConstant(std::string_view name) const
{
    const auto found = FConstantIndex.find(AnsiUpper(name));
    return found == FConstantIndex.end() ? -1 : found->second;
}

const TValue* TScriptRegistry::Constant(std::int32_t number) const
{
    if (number < 0 || number >= std::int32_t(FConstants.size()))
        return nullptr;
    return &FConstants[std::size_t(number)];
}

void TScriptRegistry::AddUnit(std::string_view name, TUnitRegistration registration)
{
    if (registration == nullptr)
        RaiseRegistration(TCompilerMessage::cmUnitDeclarationError, name);
    std::string key = AnsiUpper(name);
    if (FUnits.contains(key))
        RaiseRegistration(TCompilerMessage::cmUnitAlreadyDefined, name);
    FUnits.emplace(std::move(key), TUnitItem{registration, false});
}

void TScriptRegistry::LoadUnit(std::string_view name)
{
    const auto found = FUnits.find(AnsiUpper(name));
    if (found == FUnits.end() || found->second.Loaded)
        return;
    const TUnitRegistration registration = found->second.Registration;
    for (auto& [unitName, unit] : FUnits)
        if (unit.Registration == registration)
            unit.Loaded = true;
    registration();
}

void TScriptRegistry::LoadAllUnits()
{
    std::vector<std::string> names;
    for (const auto& [name, unit] : FUnits)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        LoadUnit(name);
}

void TScriptRegistry::AddClass(std::string_view className, std::string_view parent)
{
    FClasses.emplace(AnsiUpper(className), AnsiUpper(parent));
}

std::string TScriptRegistry::ParentOf(std::string_view className) const
{
    const auto found = FClasses.find(AnsiUpper(className));
    return found == FClasses.end() ? std::string() : found->second;
}

bool TScriptRegistry::HasClass(std::string_view className) const
{
    return FClasses.contains(AnsiUpper(className));
}

TScriptRegistry& ScriptRegistry()
{
    static TScriptRegistry* registry = MakeRegistry();
    return *registry;
}

void RegisterScriptProc(std::string_view name, TScriptHandler handler, std::span<const std::uint8_t> kinds)
{
    ScriptRegistry().AddRoutine(name, std::move(handler), kinds, true);
}

void RegisterScriptFunc(std::string_view name, TScriptHandler handler, std::span<const std::uint8_t> kinds)
{
    ScriptRegistry().AddRoutine(name, std::move(handler), kinds, false);
}

void RegisterScriptProperty(std::string_view name, TScriptHandler getter, TScriptHandler setter)
{
    static constexpr std::uint8_t none[] = {std::uint8_t(TParamKind::pkNone)};
    static constexpr std::uint8_t one[] = {std::uint8_t(TParamKind::pkValue)};
    TScriptRegistry& registry = ScriptRegistry();
    registry.AddRoutine(name, std::move(getter), none, false, true, false);
    if (setter)
        registry.AddRoutine(std::string(name) + "_SET", std::move(setter), one, true, true, true);
}

void RegisterScriptConst(std::string_view name, const TValue& value)
{
    ScriptRegistry().AddConstant(name, value);
}

void RegisterScriptUnit(std::string_view name, TUnitRegistration registration)
{
    ScriptRegistry().AddUnit(name, registration);
}

void RegisterObjectType(std::string_view className, std::string_view parent)
{
    ScriptRegistry().AddClass(className, parent);
}

const TScriptHandler* FindScriptFunction(std::string_view name)
{
    const TScriptRegistry& registry = ScriptRegistry();
    const TFunListItem* item = registry.Routine(registry.FindRoutine(name));
    return item == nullptr ? nullptr : &item->Handler;
}

void LoadScriptUnit(std::string_view name)
{
    ScriptRegistry().LoadUnit(name);
}

void LoadAllScriptUnits()
{
    ScriptRegistry().LoadAllUnits();
}

std::string GetParentObjectType(std::string_view className)
{
    return ScriptRegistry().ParentOf(className);
}

bool IsScriptObjectType(std::string_view className)
{
    LoadScriptUnit(className);
    return ScriptRegistry().HasClass(className);
}

void ScriptPrint(std::string_view text)
{
    ScriptOutput("PRINT", text);
}

void ScriptPrintError(std::string_view text)
{
    ScriptOutput("PRINTERROR", text);
}

} // namespace kredix
