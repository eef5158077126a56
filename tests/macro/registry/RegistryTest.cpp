// The macro registries: registration rules, the internal variables, dynamic-variable providers
// and the helpers of host routines.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TInternalVar.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/units/HostUnits.h"
#include "platform/system/Exception.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

const TScriptHandler kNothing = [](QObject*, TScriptArgs, TValue&) {};

QString RegistrationError(const std::function<void()>& registration)
{
    try {
        registration();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(Registry, ANameIsRegisteredOnceWhateverItsCase)
{
    static constexpr std::uint8_t none[] = {2};
    EXPECT_EQ(RegistrationError([] { RegisterScriptProc("RegFoo", kNothing, none); }), QString());
    EXPECT_EQ(RegistrationError([] { RegisterScriptFunc("regfoo", kNothing, none); }),
              QStringLiteral("Function regfoo already defined"));
}

TEST(Registry, ParameterKinds)
{
    static constexpr std::uint8_t valueAndVar[] = {0, 1};
    static constexpr std::uint8_t none[] = {2};
    std::uint8_t many[150] = {};
    RegisterScriptProc("RegKinds2", kNothing, valueAndVar);
    RegisterScriptProc("RegKinds0", kNothing, none);
    RegisterScriptProc("RegKinds150", kNothing, many);
    const TScriptRegistry& r = ScriptRegistry();
    const TFunListItem* two = r.Routine(r.FindRoutine("REGKINDS2"));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->ParamCount, 2);
    EXPECT_EQ(two->Kinds[1], TParamKind::pkVar);
    EXPECT_TRUE(two->IsProcedure);
    EXPECT_EQ(r.Routine(r.FindRoutine("RegKinds0"))->ParamCount, 0);
    EXPECT_EQ(r.Routine(r.FindRoutine("RegKinds150"))->ParamCount, 100);
    EXPECT_NE(FindScriptFunction("regkinds2"), nullptr);
    EXPECT_EQ(FindScriptFunction("RegNoSuch"), nullptr);
}

TEST(Registry, PropertiesMakeAGetterAndASetter)
{
    RegisterScriptProperty("TRegThing.Size", kNothing, kNothing);
    RegisterScriptProperty("TRegThing.Name", kNothing, nullptr);
    const TScriptRegistry& r = ScriptRegistry();
    const TFunListItem* getter = r.Routine(r.FindRoutine("TREGTHING.SIZE"));
    const TFunListItem* setter = r.Routine(r.FindRoutine("TREGTHING.SIZE_SET"));
    ASSERT_NE(getter, nullptr);
    ASSERT_NE(setter, nullptr);
    EXPECT_TRUE(getter->IsProperty && !getter->IsSetter && !getter->IsProcedure && getter->ParamCount == 0);
    EXPECT_TRUE(setter->IsProperty && setter->IsSetter && setter->ParamCount == 1);
    EXPECT_EQ(r.FindRoutine("TREGTHING.NAME_SET"), -1);
}

TEST(Registry, ConstantsAndClassesKeepTheirFirstRegistration)
{
    RegisterScriptConst("RegConst", TValue::Integer(1));
    RegisterScriptConst("REGCONST", TValue::Integer(2));
    EXPECT_EQ(ScriptRegistry().Constant(ScriptRegistry().FindConstant("regconst"))->IntValue(), 1);
    RegisterObjectType("TRegChild", "TRegParent");
    RegisterObjectType("TRegChild", "TRegOther");
    EXPECT_EQ(GetParentObjectType("tregchild"), "TREGPARENT");
    EXPECT_EQ(GetParentObjectType("TRegNone"), "");
    EXPECT_TRUE(IsScriptObjectType("TRegChild"));
    EXPECT_FALSE(IsScriptObjectType("TRegNone"));
}

namespace {

int gUnitLoads = 0;
void LoadRegUnit()
{
    ++gUnitLoads;
    RegisterObjectType("TRegUnitClass", "");
}

} // namespace

TEST(Registry, UnitsLoadOnceAndOnlyWhenAsked)
{
    EXPECT_EQ(RegistrationError([] { RegisterScriptUnit("RegBroken", nullptr); }),
              QStringLiteral("Unit declaration error"));
    RegisterScriptUnit("RegUnit", LoadRegUnit);
    RegisterScriptUnit("RegUnitAlias", LoadRegUnit);
    EXPECT_EQ(RegistrationError([] { RegisterScriptUnit("regunit", LoadRegUnit); }),
              QStringLiteral("Unit regunit already defined"));
    EXPECT_EQ(gUnitLoads, 0);
    TScript s("uses RegUnit, NoSuchUnit; begin end.");
    EXPECT_EQ(gUnitLoads, 1);
    LoadScriptUnit("RegUnitAlias");
    LoadAllScriptUnits();
    EXPECT_EQ(gUnitLoads, 1);
    EXPECT_TRUE(IsScriptObjectType("TRegUnitClass"));
}

TEST(InternalVariables, HalParamsKeepTheOrderOfTheirFirstSetting)
{
    TScript s(
        "var b, none: Variant; begin ClearHalParams; SetHalParam('A', 1); SetHalParam('C', 2); SetHalParam('B', 3);\n"
        "  SetHalParam('b', 4); b := GetHalParam('B'); none := GetHalParam('Z') end.");
    EXPECT_EQ(s.Int("b"), 4);
    EXPECT_EQ(s.Int("none"), 0);
    EXPECT_EQ(InternalVars().HalParamCount(), 3);
    EXPECT_EQ(InternalVars().NameToId("a"), 1);
    EXPECT_EQ(InternalVars().NameToId("C"), 2);
    EXPECT_EQ(InternalVars().NameToId("B"), 3);
    EXPECT_EQ(InternalVars().NameToId("result"), 0);
    EXPECT_EQ(InternalVars().NameToId("Q"), -1);
}

TEST(InternalVariables, ACompiledReferenceToAClearedHalParamReadsZeroAndIgnoresWrites)
{
    InternalVars().ClearHalParams();
    InternalVars().SetHalParam("Width", TValue::Integer(30));
    TScript s("var w: Variant; begin w := Width; Width := 31 end.", false);
    InternalVars().ClearHalParams();
    s.RunAgain();
    EXPECT_EQ(s.Int("w"), 0);
    EXPECT_EQ(InternalVars().HalParamCount(), 0);
    InternalVars().SetHalParam("Width", TValue::Integer(40));
    s.RunAgain();
    EXPECT_EQ(s.Int("w"), 40);
    EXPECT_EQ(InternalVars().GetHalParam("width").IntValue(), 31);
    InternalVars().ClearHalParams();
}

namespace {

// A provider of one variable of the given name.
struct TOneVar {
    std::string Name;
    TValue Value;
    void Register(const QObject* owner)
    {
        auto nameToId = [this](std::string_view n) { return n == Name ? 7 : -1; };
        auto set = [this](std::int32_t id, const TValue& v) {
            if (id == 7)
                Value = v;
        };
        auto get = [this](std::int32_t id) { return id == 7 ? Value : TValue(); };
        if (owner == nullptr)
            RegisterGlobalDynaVars(Name + "Provider", nameToId, set, get);
        else
            RegisterDynaVars(Name + "Provider", owner, nameToId, set, get);
    }
};

} // namespace

TEST(DynamicVariables, ALaterProviderHidesAnEarlierOneAndOwnedOnesServeOnlyTheirOwner)
{
    TOneVar first{"DYNA", TValue::Integer(1)};
    TOneVar second{"DYNA", TValue::Integer(2)};
    QObject owner;
    TOneVar owned{"DYNOWNED", TValue::Integer(3)};
    first.Register(nullptr);
    second.Register(nullptr);
    owned.Register(&owner);
    TScript s("var x: Variant; begin x := Dyna; Dyna := 20 end.");
    EXPECT_EQ(s.Int("x"), 2);
    EXPECT_EQ(second.Value.IntValue(), 20);
    EXPECT_EQ(first.Value.IntValue(), 1);
    EXPECT_EQ(DynaVars().FindVariable("DYNOWNED", nullptr).Provider, -1);
    EXPECT_GE(DynaVars().FindVariable("DYNOWNED", &owner).Provider, 0);
    UnregisterDynaVars("DYNAProvider");
    UnregisterDynaVars("DYNAProvider");
    DynaVars().Remove("DYNOWNEDProvider", &owner);
}

TEST(DynamicVariables, RemovingAProviderMovesNoPositionCompiledIntoALiveProgram)
{
    TOneVar early{"DYNEARLY", TValue::Integer(5)};
    TOneVar late{"DYNLATE", TValue::Integer(6)};
    early.Register(nullptr);
    late.Register(nullptr);
    TScript s("var x, y: Variant; begin x := DynLate; y := DynEarly end.", false);
    UnregisterDynaVars("DYNEARLYProvider");
    s.RunAgain();
    EXPECT_EQ(s.Int("x"), 6);
    EXPECT_TRUE(s.Var("y").IsEmpty());
    UnregisterDynaVars("DYNLATEProvider");
    s.RunAgain();
    EXPECT_TRUE(s.Var("x").IsEmpty());
}

TEST(Helpers, StripNumericSuffix)
{
    EXPECT_EQ(StripNumericSuffix("My_Name"), "My_Name");
    EXPECT_EQ(StripNumericSuffix("Button_12"), "Button");
    EXPECT_EQ(StripNumericSuffix("Form1_2"), "Form1");
    EXPECT_EQ(StripNumericSuffix("Plain"), "Plain");
    EXPECT_EQ(StripNumericSuffix("Trailing_"), "Trailing_");
    EXPECT_EQ(StripNumericSuffix("A_1_B"), "A_1_B");
}

TEST(Helpers, HexTextToInt)
{
    EXPECT_EQ(HexTextToInt("1F"), 31);
    EXPECT_EQ(HexTextToInt("$1F"), 31);
    EXPECT_EQ(HexTextToInt("ZZ"), 0);
    EXPECT_EQ(HexTextToInt(""), 0);
    EXPECT_EQ(HexTextToInt("FFFFFFFF"), -1);
    EXPECT_EQ(HexTextToInt("123456789"), 0);
    EXPECT_EQ(HexTextToInt("1$F"), 0);
}

TEST(Helpers, ScriptArrayToConstArrayFillsNoMoreThanItsTarget)
{
    TValue target[3];
    const TValue array = TValue::Array(std::vector<TValue>{TValue::Integer(2), TValue::Integer(10), TValue::Text("x")});
    EXPECT_EQ(ScriptArrayToConstArray(array, target), 2);
    EXPECT_EQ(target[0].IntValue(), 10);
    EXPECT_EQ(target[1].TextView(), "x");
    const TValue four = TValue::Array(std::vector<TValue>{TValue::Integer(4), TValue(), TValue(), TValue(), TValue()});
    EXPECT_THROW(ScriptArrayToConstArray(four, target), ECompilerError);
    // A count larger than the elements that follow it counts only those.
    const TValue lying = TValue::Array(std::vector<TValue>{TValue::Integer(1000), TValue::Integer(1)});
    EXPECT_EQ(ScriptArrayToConstArray(lying, target), 1);
    EXPECT_EQ(ScriptArrayToConstArray(TValue::Integer(3), target), 0);
}

namespace {

class TClickable : public QObject {
    Q_OBJECT
    Q_PROPERTY(kredix::TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)
    Q_PROPERTY(int OnCount MEMBER FCount)

public:
    kredix::TNotifyEvent GetOnClick() const { return FOnClick; }
    void SetOnClick(const kredix::TNotifyEvent& e) { FOnClick = e; }
    TNotifyEvent FOnClick;
    int FCount = 0;
};

} // namespace

TEST(Helpers, BindNotifyEventSetsOnlyNotifyEventProperties)
{
    TClickable control;
    int calls = 0;
    const TNotifyEvent method{[&](QObject*) { ++calls; }};
    BindNotifyEvent(&control, "OnCount", method);
    BindNotifyEvent(&control, "OnMissing", method);
    EXPECT_FALSE(control.FOnClick);
    BindNotifyEvent(&control, "OnClick", method);
    ASSERT_TRUE(control.FOnClick);
    control.FOnClick(&control);
    EXPECT_EQ(calls, 1);
}

TEST(Helpers, EchoSendsCommentsToPrintAndErrorsToPrintError)
{
    std::vector<std::string> printed;
    SetScriptOutputTargets([&](std::string_view text) { printed.push_back("Print:" + std::string(text)); },
                           [&](std::string_view text) { printed.push_back("PrintError:" + std::string(text)); });
    TLMCompiler compiler("-- hello\nbegin x end.", nullptr);
    compiler.SetEcho(true);
    EXPECT_THROW(compiler.Compile(), ECompilerError);
    SetScriptOutputTargets(nullptr, nullptr);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], "Print: hello");
    EXPECT_EQ(printed[1].substr(0, 16), "PrintError:Synta");
}

#include "RegistryTest.moc"
