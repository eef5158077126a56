// The register machine: statements, host calls, objects, and programs with bad instructions.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include "macro/machine/TInstructionSet.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TInternalVar.h"
#include "macro/registry/TScriptRegistry.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kredix;
using namespace kredix::test;

TEST(Statements, ControlFlowOfEveryStatement)
{
    TScript s("var i, s, w, r, d, g, t: Integer; label skip, back;\n"
              "begin\n"
              "  for i := 1 to 4 do s := s + i;\n"          // s = 10, i = 5 after the loop
              "  w := 1; while w < 100 do w := w * 3;\n"    // w = 243
              "  repeat r := r + 2 until r >= 7;\n"         // r = 8
              "  for d := 3 downto 1 do t := t * 10 + d;\n" // t = 321, d = 0
              "  goto skip; g := 99;\n"
              "  skip: g := g + 1;\n"
              "  back: g := g + 1; if g < 5 then goto back;\n"
              "end.");
    EXPECT_EQ(s.Int("s"), 10);
    EXPECT_EQ(s.Int("i"), 5);
    EXPECT_EQ(s.Int("w"), 243);
    EXPECT_EQ(s.Int("r"), 8);
    EXPECT_EQ(s.Int("t"), 321);
    EXPECT_EQ(s.Int("d"), 0);
    EXPECT_EQ(s.Int("g"), 5);
}

TEST(Statements, ForReadsItsLimitOnEveryPassAndSkipsAnEmptyRange)
{
    TScript s("var i, n, passes, none: Integer;\n"
              "begin n := 3; for i := 1 to n do begin passes := passes + 1; if i = 1 then n := 5; end;\n"
              "  for i := 5 to 1 do none := 1 end.");
    EXPECT_EQ(s.Int("passes"), 5);
    EXPECT_TRUE(s.Var("none").IsEmpty());
}

TEST(Statements, NestedIfElseBindsToTheNearestIf)
{
    TScript s("var a, b, r: Integer;\n"
              "begin a := 1; b := 0; if a then if b then r := 1 else r := 2 else r := 3 end.");
    EXPECT_EQ(s.Int("r"), 2);
}

TEST(Statements, TheMainBlockSetsTheGlobalResult)
{
    TScript s("begin Result := 'done' end.");
    EXPECT_EQ(InternalVars().Result().TextView(), "done");
    TScript reads("var x: Variant; begin x := Result end.");
    EXPECT_EQ(reads.Text("x"), "done");
}

TEST(HostCall, ARoutineWithoutParametersGetsAHundredAndOneEmptyArguments)
{
    RegisterTestHostUnit();
    TScript s("var n: Integer; begin n := TestCount end.");
    EXPECT_EQ(s.Int("n"), 100);
}

TEST(HostCall, VariableParametersAndArraysAndBracketAssignments)
{
    RegisterTestHostUnit();
    TScript s("var i: Integer; n, last, sum, joined: Variant;\n"
              "begin i := 41; TestInc(i); n := TestFirst([7, 8, 9]); last := TestLast(7, 8, 9);\n"
              "  sum := TestSum4(1, 2, 3, 4); joined := TestJoin('x', [1, 'y', 2.5]); TestPut(3) := 'v' end.");
    EXPECT_EQ(s.Int("i"), 42);
    EXPECT_EQ(s.Int("n"), 3);
    EXPECT_EQ(s.Int("last"), 9);
    EXPECT_EQ(s.Int("sum"), 10);
    EXPECT_EQ(s.Text("joined"), "x1y2.5");
    EXPECT_EQ(LastPutIndex().IntValue(), 3);
    EXPECT_EQ(LastPutValue().TextView(), "v");
}

TEST(HostCall, TooManyElementsForACopyTargetIsRefused)
{
    RegisterTestHostUnit();
    EXPECT_EQ(ErrorOf("var j: Variant; begin j := TestJoin('', [1, 2, 3, 4, 5, 6, 7, 8, 9]) end."),
              MacroString(MacroText::TooManyArguments));
    TScript s("var j: Variant; begin j := TestJoin('', [1, 2, 3, 4, 5, 6, 7, 8]) end.");
    EXPECT_EQ(s.Text("j"), "12345678");
}

TEST(HostCall, AnErrorOfAHostRoutineEndsTheRun)
{
    RegisterTestHostUnit();
    EXPECT_EQ(ErrorOf("var x: Integer; begin x := 1; TestThrow; x := 2 end."), QStringLiteral("test failure"));
}

namespace {

// A runner over a text with host objects, compiled and run.
struct TObjectScript {
    TLMRuner Runer;
    explicit TObjectScript(std::string_view source) : Runer(QByteArray(source.data(), qsizetype(source.size())))
    {
        Runer.SetKeepSymbols(true);
    }
    const TValue& Var(std::string_view name)
    {
        return Runer.Program()->Registers()[std::size_t(Runer.Symbols().FindId(AnsiUpper(name))->Number)];
    }
    QString Error()
    {
        try {
            Runer.Run();
        } catch (const ECompilerError& e) {
            return e.Message();
        }
        return QString();
    }
};

} // namespace

TEST(Objects, HostObjectsReceiveTheirCallsAndSetters)
{
    RegisterTestHostUnit();
    TTestItem item("Item1", 5);
    TObjectScript s("var v, o: Variant; c: Variant; begin Item1.Caption := 'renamed'; Item1.Run; v := Item1.Value;\n"
                    "c := TestSelf; o := Item1 end.");
    s.Runer.AddComponent("Item1", &item);
    EXPECT_EQ(s.Error(), QString());
    EXPECT_EQ(item.objectName(), QStringLiteral("renamed"));
    EXPECT_EQ(item.FValue, 105);
    EXPECT_EQ(s.Var("v").IntValue(), 105);
    // The current object stays set after a call.
    EXPECT_EQ(s.Var("c").TextView(), "renamed");
    EXPECT_EQ(s.Var("o").IntValue(), std::int32_t(ScriptObjectHandle(&item)));
}

TEST(Objects, ObjectValuesFromHostRoutinesAndIntegersOfBoundObjectsBothWork)
{
    RegisterTestHostUnit();
    TTestItem item("Item1", 1);
    TTestItem other("Other", 7);
    SetTestObject(&other);
    TObjectScript s(
        "var a, b: TTestItem; x, y: Variant; begin a := TestMakeObject; x := a.Value; b := Item1; y := b.Value end.");
    s.Runer.AddComponent("Item1", &item);
    EXPECT_EQ(s.Error(), QString());
    EXPECT_EQ(s.Var("x").IntValue(), 7);
    EXPECT_EQ(s.Var("y").IntValue(), 1);
    SetTestObject(nullptr);
}

struct TForgeryCase {
    const char* Source;
};

class ForgedObject : public ::testing::TestWithParam<TForgeryCase> {};

// A script can compute any number; none of them reaches an object that is not one of its host
// objects, or one that is gone.
TEST_P(ForgedObject, IsRefused)
{
    RegisterTestHostUnit();
    TTestItem item("Item1", 1);
    auto unbound = std::make_unique<TTestItem>("Unbound", 2);
    const std::string unboundHandle = std::to_string(ScriptObjectHandle(unbound.get()));
    std::string source = GetParam().Source;
    const auto at = source.find("$UNBOUND");
    if (at != std::string::npos)
        source.replace(at, 8, unboundHandle);
    TObjectScript s(source);
    s.Runer.AddComponent("Item1", &item);
    EXPECT_EQ(s.Error(), MacroString(MacroText::InvalidObjectReference)) << source;
    EXPECT_EQ(unbound->FValue, 2);
}

const TForgeryCase kForgeries[] = {
    {"var o: TTestItem; begin o := 12345; o.Run end."},     {"var o: TTestItem; begin o := $UNBOUND; o.Run end."},
    {"var o: TTestItem; begin o := Item1 + 1; o.Run end."}, {"var o: TTestItem; begin o := TestGone; o.Run end."},
    {"var o: TTestItem; begin o := 'Item1'; o.Run end."},   {"var o: TTestItem; begin o := [1]; o.Run end."},
    {"var o: TTestItem; begin o := 1.5; o.Run end."},
};

INSTANTIATE_TEST_SUITE_P(Table, ForgedObject, ::testing::ValuesIn(kForgeries));

TEST(Objects, AHostObjectDestroyedAfterCompilingIsNotReached)
{
    RegisterTestHostUnit();
    auto item = std::make_unique<TTestItem>("Item1", 1);
    TObjectScript s("var x: Variant; begin x := 1; Item1.Run end.");
    s.Runer.AddComponent("Item1", item.get());
    s.Runer.SetCompileOnly(true);
    s.Runer.Run();
    s.Runer.SetCompileOnly(false);
    item.reset();
    EXPECT_EQ(s.Error(), MacroString(MacroText::InvalidObjectReference));
}

TEST(Objects, VariantToObjectAcceptsIntegersOnlyOfTheRunningProgramsObjects)
{
    TTestItem item("Item1");
    const TValue asInteger = TValue::Integer(std::int32_t(ScriptObjectHandle(&item)));
    EXPECT_EQ(VariantToObject(ObjectToVariant(&item)), &item);
    EXPECT_EQ(VariantToObject(asInteger), nullptr);
    TBoundObjects bound;
    bound.Add(ScriptObjectHandle(&item));
    const TBoundObjectsScope scope(&bound);
    EXPECT_EQ(VariantToObject(asInteger), &item);
    EXPECT_EQ(VariantToObject(TValue::Integer(0)), nullptr);
}

namespace {

// A program of raw instructions, run from its start.
QString RunRaw(std::vector<TProgItem> code, std::vector<TValue> constants = {}, std::vector<std::int32_t> labels = {})
{
    TCompiledProgram program;
    program.Code = std::move(code);
    program.Constants = std::move(constants);
    program.Labels = std::move(labels);
    try {
        TBinProg machine(program);
        machine.Run();
    } catch (const ECompilerError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

struct TRawCase {
    const char* Name;
    std::vector<TProgItem> Code;
    std::string_view Message;
};

class RawProgram : public ::testing::TestWithParam<TRawCase> {};

TEST_P(RawProgram, RaisesItsErrorWhenExecuted)
{
    RegisterTestHostUnit();
    EXPECT_EQ(RunRaw(GetParam().Code, {TValue::Integer(1)}, {0, 1, 99}), MacroString(GetParam().Message))
        << GetParam().Name;
}

const TRawCase kRawCases[] = {
    {"opcode 21", {{21, 0, 0}}, MacroText::InvalidOpcode},
    {"opcode 53", {{53, 0, 0}}, MacroText::InvalidOpcode},
    {"negative opcode", {{-1, 0, 0}}, MacroText::InvalidOpcode},
    {"executed carrier", {{opCarry, 0, 0}}, MacroText::InvalidOpcode},
    {"unknown host routine", {{opCallHost, 0, 999999}, {0, 0, 0}}, MacroText::UnknownUserFunction},
    {"register 1000", {{opMov, 1000, 0}}, MacroText::InvalidRegister},
    {"negative register", {{opAdd, 0, -1}}, MacroText::InvalidRegister},
    {"carried register", {{opDynGet, 0, 0}, {opCarry, 5000, 0}, {opHalt, 0, 0}}, MacroText::InvalidRegister},
    {"missing carrier", {{opDynSet, 0, 0}}, MacroText::InvalidProgramCounter},
    {"label number", {{opJmp, 7, 0}}, MacroText::InvalidLabel},
    {"label outside the code", {{opJmp, 2, 0}}, MacroText::InvalidProgramCounter},
    {"running off the end", {{opLdc, 0, 0}}, MacroText::InvalidProgramCounter},
    {"constant number", {{opLdc, 0, 3}}, MacroText::InvalidConstant},
    {"huge array", {{opNewArray, 0, 1 << 30}}, MacroText::InvalidArrayIndex},
    {"put into no array", {{opArrayPut, 0, 0}, {0, 1, 0}, {opHalt, 0, 0}}, MacroText::InvalidArrayIndex},
    {"put past the end",
     {{opNewArray, 1, 2}, {opArrayPut, 3, 0}, {0, 1, 0}, {opHalt, 0, 0}},
     MacroText::InvalidArrayIndex},
    {"forged object", {{opSelfConst, 777777, 0}}, MacroText::InvalidObjectReference},
    {"call into nowhere", {{opCall, 2, 0}}, MacroText::InvalidProgramCounter},
};

INSTANTIATE_TEST_SUITE_P(Table, RawProgram, ::testing::ValuesIn(kRawCases));

TEST(RawPrograms, HostCallArgumentsMustBeRegistersWithinTheCode)
{
    RegisterTestHostUnit();
    const std::int32_t sum4 = ScriptRegistry().FindRoutine("TestSum4");
    EXPECT_EQ(RunRaw({{opCallHost, 0, sum4}, {1, 2, 3}, {2000, 0, 0}, {opHalt, 0, 0}}),
              MacroString(MacroText::InvalidRegister));
    EXPECT_EQ(RunRaw({{opCallHost, 0, sum4}, {1, 2, 3}}), MacroString(MacroText::InvalidProgramCounter));
    EXPECT_EQ(RunRaw({{opCallHost, 0, sum4}, {1, 2, 3}, {4, 0, 0}, {opHalt, 0, 0}}), QString());
}

TEST(RawPrograms, ABadInstructionThatIsNeverExecutedDoesNoHarm)
{
    EXPECT_EQ(RunRaw({{opJmp, 0, 0}, {21, 5000, -7}, {opHalt, 0, 0}}, {}, {2}), QString());
}

TEST(RawPrograms, RunFromOutsideTheCodeIsRefused)
{
    TCompiledProgram program;
    program.Code = {{opHalt, 0, 0}};
    TBinProg machine(program);
    EXPECT_THROW(machine.RunFrom(-1), ECompilerError);
    EXPECT_THROW(machine.RunFrom(2), ECompilerError);
    EXPECT_NO_THROW(machine.RunFrom(0));
}

TEST(RawPrograms, ReturnWithAnEmptyStackStops)
{
    EXPECT_EQ(RunRaw({{opRet, 0, 0}}), QString());
}
