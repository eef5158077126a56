// The host unit "TLMCOMP": the members of the script component, so that a script can create,
// fill, compile and run further scripts. A member acts on the object named before it; an object
// of another class, or none, is a run error that names the member.

#include "macro/TMacroTexts.h"
#include "macro/component/TLMComp.h"
#include "macro/component/TScriptListObject.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/units/HostUnitSupport.h"

namespace kredix {

namespace {

using TKind = TScriptListObject::TKind;

template <class T>
T& SelfAs(const TCommandCall& call)
{
    T* object = qobject_cast<T*>(call.Self());
    if (object == nullptr)
        call.Fail(MacroText::WrongObjectClass);
    return *object;
}

// An owner argument: none (an empty value, 0 or nil) or a live object.
QObject* OwnerArg(const TCommandCall& call, int index)
{
    const TValue& value = call.Arg(index);
    if (value.IsEmpty() || (value.Kind() == TValueKind::vkInteger && value.IntValue() == 0))
        return nullptr;
    QObject* owner = VariantToObject(value);
    if (owner == nullptr)
        call.Fail(MacroText::WrongObjectClass);
    return owner;
}

// A list object of the kind wanted; anything else is a run error.
TScriptListObject& ListArg(const TCommandCall& call, int index, TKind kind)
{
    auto* list = qobject_cast<TScriptListObject*>(VariantToObject(call.Arg(index)));
    const bool fits = list != nullptr
                      && (kind == TKind::lkParams ? list->Kind() == TKind::lkParams : list->Kind() != TKind::lkParams);
    if (!fits)
        call.Fail(MacroText::WrongObjectClass);
    return *list;
}

void GetLastClassType(const TCommandCall& call, TValue& result)
{
    result = TextValue(SelfAs<TLMComp>(call).LastClassType());
}

void SetLastClassType(const TCommandCall& call, TValue&)
{
    SelfAs<TLMComp>(call).SetLastClassType(call.Text(0));
}

void CreateLMComp(const TCommandCall& call, TValue& result)
{
    result = ObjectToVariant(new TLMComp(OwnerArg(call, 0)));
}

void Run(const TCommandCall& call, TValue&)
{
    SelfAs<TLMComp>(call).Run();
}

void Compile(const TCommandCall& call, TValue&)
{
    TLMComp& comp = SelfAs<TLMComp>(call);
    comp.Compile(call.Text(0), OwnerArg(call, 1));
}

void Result(const TCommandCall& call, TValue& result)
{
    result = SelfAs<TLMComp>(call).GetResult();
}

void GetExpression(const TCommandCall& call, TValue& result)
{
    result = TextValue(SelfAs<TLMComp>(call).GetExpression());
}

void SetExpression(const TCommandCall& call, TValue&)
{
    SelfAs<TLMComp>(call).SetExpression(call.Text(0));
}

void GetControlLink(const TCommandCall& call, TValue& result)
{
    result = ObjectToVariant(SelfAs<TLMComp>(call).GetControlLink());
}

void SetControlLink(const TCommandCall& call, TValue&)
{
    SelfAs<TLMComp>(call).SetControlLink(OwnerArg(call, 0));
}

void GetEventLink(const TCommandCall& call, TValue& result)
{
    result = TextValue(SelfAs<TLMComp>(call).GetEventLink());
}

void SetEventLink(const TCommandCall& call, TValue&)
{
    SelfAs<TLMComp>(call).SetEventLink(call.Text(0));
}

void RunMacroFriend(const TCommandCall& call, TValue& result)
{
    RunMacroFile(call.Text(0), OwnerArg(call, 1), result);
}

void GetScriptChanged(const TCommandCall& call, TValue& result)
{
    result = TValue::Boolean(SelfAs<TParComp>(call).ScriptChanged());
}

void SetScriptChanged(const TCommandCall& call, TValue&)
{
    SelfAs<TParComp>(call).SetScriptChanged(call.Bool(0));
}

void CreateParComp(const TCommandCall& call, TValue& result)
{
    result = ObjectToVariant(new TParComp(OwnerArg(call, 0)));
}

void GetParams(const TCommandCall& call, TValue& result)
{
    TParComp& comp = SelfAs<TParComp>(call);
    comp.GetParams();
    result = ObjectToVariant(TScriptListObject::Of(comp, TKind::lkParams));
}

void SetParams(const TCommandCall& call, TValue&)
{
    TParComp& comp = SelfAs<TParComp>(call);
    comp.SetParams(ListArg(call, 0, TKind::lkParams).Component().GetParams());
}

void GetScript(const TCommandCall& call, TValue& result)
{
    result = ObjectToVariant(TScriptListObject::Of(SelfAs<TParComp>(call), TKind::lkScript));
}

void SetScript(const TCommandCall& call, TValue&)
{
    TParComp& comp = SelfAs<TParComp>(call);
    const TScriptListObject& list = ListArg(call, 0, TKind::lkScript);
    const TLineList lines =
        list.Kind() == TKind::lkScript ? list.Component().Script() : list.Component().GetChangedScript();
    comp.SetScript(lines);
}

void GetChangedScript(const TCommandCall& call, TValue& result)
{
    result = ObjectToVariant(TScriptListObject::Of(SelfAs<TParComp>(call), TKind::lkChangedScript));
}

void GetParamChar(const TCommandCall& call, TValue& result)
{
    result = TextValue(SelfAs<TParComp>(call).GetParamCharText());
}

// The first character of the text; an empty text is refused as an invalid character.
void SetParamChar(const TCommandCall& call, TValue&)
{
    SelfAs<TParComp>(call).SetParamCharText(call.Text(0).left(1));
}

void GetPath(const TCommandCall& call, TValue& result)
{
    result = TextValue(SelfAs<TParComp>(call).GetPath());
}

void SetPath(const TCommandCall& call, TValue&)
{
    SelfAs<TParComp>(call).SetPath(call.Text(0));
}

struct THostProperty {
    std::string_view Name;
    TCommandHandler Getter;
    TCommandHandler Setter; // nullptr: read only
};

constexpr THostProperty kLMCompProperties[] = {
    {"TLMCOMP.FLASTCLASSTYPE", GetLastClassType, SetLastClassType},
};

constexpr THostRoutine kLMCompRoutines[] = {
    {"TLMCOMP.CREATE", true, "v", CreateLMComp},
    {"TLMCOMP.RUN", false, "", Run},
    {"TLMCOMP.COMPILE", false, "vv", Compile},
};

constexpr THostProperty kLMCompMoreProperties[] = {
    {"TLMCOMP.RESULT", Result, nullptr},
    {"TLMCOMP.EXPRESSION", GetExpression, SetExpression},
    {"TLMCOMP.CONTROLLINK", GetControlLink, SetControlLink},
    {"TLMCOMP.EVENTLINK", GetEventLink, SetEventLink},
};

constexpr THostRoutine kFriendRoutines[] = {
    {"RUNMACROFRIEND", true, "vv", RunMacroFriend},
};

constexpr THostProperty kParCompProperties[] = {
    {"TPARCOMP.FSCRIPTCHANGED", GetScriptChanged, SetScriptChanged},
};

constexpr THostRoutine kParCompRoutines[] = {
    {"TPARCOMP.CREATE", true, "v", CreateParComp},
};

constexpr THostProperty kParCompMoreProperties[] = {
    {"TPARCOMP.PARAMS", GetParams, SetParams},
    {"TPARCOMP.SCRIPT", GetScript, SetScript},
    {"TPARCOMP.CHANGEDSCRIPT", GetChangedScript, nullptr},
    {"TPARCOMP.PARAMCHAR", GetParamChar, SetParamChar},
    {"TPARCOMP.PATH", GetPath, SetPath},
};

void RegisterProperties(std::span<const THostProperty> properties)
{
    for (const THostProperty& property : properties) {
        // The setter is registered under NAME_SET; its call names the property.
        TScriptHandler setter = property.Setter ? MakeScriptHandler(property.Name, property.Setter) : nullptr;
        RegisterScriptProperty(property.Name, MakeScriptHandler(property.Name, property.Getter), std::move(setter));
    }
}

} // namespace

void RegisterLMCompBindings()
{
    RegisterObjectType("TLMCOMP", "TPARCOMP");
    RegisterObjectType("TPARCOMP", "TCOMPONENT");
    RegisterProperties(kLMCompProperties);
    RegisterHostRoutines(kLMCompRoutines);
    RegisterProperties(kLMCompMoreProperties);
    RegisterHostRoutines(kFriendRoutines);
    RegisterProperties(kParCompProperties);
    RegisterHostRoutines(kParCompRoutines);
    RegisterProperties(kParCompMoreProperties);
    RegisterScriptConst("pouseparams", TValue::Integer(0));
    RegisterScriptConst("poautoload", TValue::Integer(1));
}

} // namespace kredix
