// What the compiler emits: listings of short texts, their constants and labels.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include "macro/machine/TDisassembler.h"
#include "macro/machine/TObjCollect.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TScriptRegistry.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

using TLines = std::vector<std::string>;

struct TCompiled {
    TCompiledProgram Program;
    std::vector<TRoutineFrame> Frames;
    TLines Code;
};

TCompiled Compile(std::string_view source, const TObjCollect* objects = nullptr)
{
    RegisterTestHostUnit();
    QByteArray stream;
    TLMCompiler compiler(source, &stream);
    compiler.SetHostObjects(objects);
    compiler.Compile();
    return TCompiled{compiler.Program(), compiler.Frames(), DisassembleCode(compiler.Program())};
}

std::vector<std::int32_t> Ints(const std::vector<TValue>& values)
{
    std::vector<std::int32_t> ints;
    for (const TValue& v : values)
        ints.push_back(v.IntValue());
    return ints;
}

} // namespace

TEST(Listing, AssignmentsCopyVariablesIntoTemporaries)
{
    const TCompiled c = Compile("Var s: Integer; begin s := 0; s := s + 1 end.");
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opLdc r1, k0", "opMov r0, r1", "opMov r1, r0", "opLdc r2, k1",
                              "opAdd r1, r2", "opMov r0, r1", "opHalt"}));
    EXPECT_EQ(Ints(c.Program.Constants), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(c.Program.Labels, (std::vector<std::int32_t>{1}));
}

TEST(Listing, EqualConstantsAreNotMerged)
{
    const TCompiled c = Compile("var x: Integer; begin x := 7; x := 7 end.");
    EXPECT_EQ(Ints(c.Program.Constants), (std::vector<std::int32_t>{7, 7}));
}

TEST(Listing, IfWithAndWithoutElse)
{
    const TCompiled c = Compile("var a: Integer; begin if a then a := 1 else a := 2; if a then a := 3; end.");
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opMov r1, r0", "opJZ r1, L1", "opLdc r1, k0", "opMov r0, r1", "opJmp L2",
                              "opLdc r1, k1", "opMov r0, r1", "opMov r1, r0", "opJZ r1, L3", "opLdc r1, k2",
                              "opMov r0, r1", "opHalt"}));
    EXPECT_EQ(c.Program.Labels, (std::vector<std::int32_t>{1, 6, 8, 12}));
}

TEST(Listing, WhileAndRepeat)
{
    const TCompiled w = Compile("var i: Integer; begin while i < 3 do i := i + 1 end.");
    EXPECT_EQ(w.Code, (TLines{"opJmp L0", "opMov r1, r0", "opLdc r2, k0", "opLT r1, r2", "opJZ r1, L2", "opMov r1, r0",
                              "opLdc r2, k1", "opAdd r1, r2", "opMov r0, r1", "opJmp L1", "opHalt"}));
    EXPECT_EQ(w.Program.Labels, (std::vector<std::int32_t>{1, 1, 10}));
    const TCompiled r = Compile("var i: Integer; begin repeat i := i + 1 until i >= 3 end.");
    EXPECT_EQ(r.Code, (TLines{"opJmp L0", "opMov r1, r0", "opLdc r2, k0", "opAdd r1, r2", "opMov r0, r1",
                              "opMov r1, r0", "opLdc r2, k1", "opGE r1, r2", "opJZ r1, L1", "opHalt"}));
}

TEST(Listing, ForEvaluatesTheLimitOnEveryPass)
{
    const TCompiled up = Compile("var i, s: Integer; begin for i := 1 to 3 do s := s + i end.");
    EXPECT_EQ(up.Code, (TLines{"opJmp L0", "opLdc r2, k0", "opMov r0, r2", "opLdc r2, k1", "opMov r3, r0",
                               "opLE r3, r2", "opJZ r3, L2", "opMov r2, r1", "opMov r3, r0", "opAdd r2, r3",
                               "opMov r1, r2", "opInc r0", "opJmp L1", "opHalt"}));
    EXPECT_EQ(up.Program.Labels, (std::vector<std::int32_t>{1, 3, 13}));
    const TCompiled down = Compile("var i: Integer; begin for i := 3 downto 1 do TestNothing end.");
    EXPECT_EQ(down.Code,
              (TLines{"opJmp L0", "opLdc r1, k0", "opMov r0, r1", "opLdc r1, k1", "opMov r2, r0", "opGE r2, r1",
                      "opJZ r2, L2", "opCallHost r1, TESTNOTHING", "opDec r0", "opJmp L1", "opHalt"}));
}

TEST(Listing, ArrayConstructorPutsTheCountFirst)
{
    const TCompiled c = Compile("var x: Variant; begin x := [10, 20] end.");
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opLdc r2, k0", "opLdc r3, k1", "opNewArray r1, 2", "opLdc r4, k2",
                              "opArrayPut 0, r4", "  array r1", "opArrayPut 1, r2", "  array r1", "opArrayPut 2, r3",
                              "  array r1", "opMov r0, r1", "opHalt"}));
    EXPECT_EQ(Ints(c.Program.Constants), (std::vector<std::int32_t>{10, 20, 2}));
}

TEST(Listing, HostCallsCarryTheirArgumentsThreeToAWord)
{
    const TCompiled c =
        Compile("var x: Variant; i: Integer; begin x := TestSum4(1, 2, 3, 4); TestInc(i); TestPut(3) := 5 end.");
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opLdc r2, k0", "opLdc r3, k1", "opLdc r4, k2", "opLdc r5, k3",
                              "opCallHost r2, TESTSUM4", "  args r2, r3, r4", "  args r5", "opMov r0, r2",
                              "opCallHost r2, TESTINC", "  args r1", "opLdc r2, k4", "opLdc r3, k5",
                              "opCallHost r2, TESTPUT", "  args r2, r3", "opHalt"}));
}

TEST(Listing, UnbracketedArrayArgumentOfASingleArrayParameter)
{
    const TCompiled c = Compile("var x: Variant; begin x := TestFirst(7, 8) end.");
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opLdc r2, k0", "opLdc r3, k1", "opNewArray r1, 2", "opLdc r4, k2",
                              "opArrayPut 0, r4", "  array r1", "opArrayPut 1, r2", "  array r1", "opArrayPut 2, r3",
                              "  array r1", "opCallHost r1, TESTFIRST", "  args r1", "opMov r0, r1", "opHalt"}));
}

TEST(Listing, ScriptCallEvaluatesEveryArgumentBeforeMovingThemIn)
{
    const TCompiled c = Compile("var a, b, c, x: Integer;\n"
                                "function F(p, q: Integer): Integer; begin Result := p end;\n"
                                "begin x := F(a, F(b, c)) end.");
    EXPECT_EQ(c.Code,
              (TLines{"opJmp L0", "opMov r7, r4", "opMov r6, r7", "opRet", "opMov r7, r0", "opMov r8, r1",
                      "opMov r9, r2", "opMov r4, r8", "opMov r5, r9", "opCall L1", "opMov r10, r6", "opMov r4, r7",
                      "opMov r5, r10", "opCall L1", "opMov r11, r6", "opMov r3, r11", "opHalt"}));
    ASSERT_EQ(c.Frames.size(), 1u);
    const TRoutineFrame& f = c.Frames[0];
    EXPECT_EQ(f.Label, 1);
    EXPECT_EQ(f.FirstParam, 4);
    EXPECT_EQ(f.ParamCount, 2);
    EXPECT_EQ(f.ResultRegister, 6);
    EXPECT_TRUE(f.Locals.empty());
    EXPECT_EQ(f.Temporaries.First, 7);
    EXPECT_EQ(f.Temporaries.Count, 1);
}

TEST(Listing, VariableParametersAreCopiedBackAfterTheCall)
{
    const TCompiled c = Compile("var a: Integer; procedure P(var v: Integer); begin end; begin P(a) end.");
    EXPECT_EQ(c.Code,
              (TLines{"opJmp L0", "opRet", "opMov r1, r0", "opCall L1", "opMov r0, r1", "opMov r3, r2", "opHalt"}));
}

TEST(Listing, ResultIsTheRoutinesOwnInsideAndTheGlobalOneOutside)
{
    const TCompiled c =
        Compile("function F: Integer; begin Result := 1; Result := Result + 1 end; begin F; Result := 5 end.");
    const std::int32_t provider = DynaVars().FindVariable("RESULT", nullptr).Provider;
    const std::string p = "p" + std::to_string(provider);
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opLdc r1, k0", "opMov r0, r1", "opMov r1, r0", "opLdc r2, k1",
                              "opAdd r1, r2", "opMov r0, r1", "opRet", "opCall L1", "opMov r1, r0", "opLdc r2, k2",
                              "opDynSet v0, " + p, "  opCarry r2", "opHalt"}));
}

TEST(Listing, HostObjectsSetTheObjectOfTheirCallsAndSettersFollowTheClassChain)
{
    TTestItem item("Item1");
    TObjCollect objects;
    objects.Add("Item1", "TTestItem", &item);
    const TCompiled c = Compile("var x: Variant; begin Item1.Caption := 'a'; Item1.Run; x := Item1 end.", &objects);
    const std::string handle = std::to_string(ScriptObjectHandle(&item));
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opLdc r1, k0", "opSelfConst @" + handle,
                              "opCallHost r2, TTESTBASE.CAPTION_SET", "  args r1", "opSelfConst @" + handle,
                              "opCallHost r1, TTESTITEM.RUN_VET", "opLdc r1, k1", "opMov r0, r1", "opHalt"}));
    EXPECT_EQ(c.Program.Constants[1].IntValue(), std::int32_t(ScriptObjectHandle(&item)));
}

TEST(Listing, VariablesOfAClassTypeActAsObjects)
{
    const TCompiled c = Compile("var o: TTestItem; x: Variant; begin x := o.Value end.");
    EXPECT_EQ(c.Code, (TLines{"opJmp L0", "opSelfReg r0", "opCallHost r2, TTESTBASE.VALUE", "opMov r1, r2", "opHalt"}));
}

TEST(Listing, ClassDeclarationsRegisterTheClassAndItsMethodsShareTheirHeading)
{
    QByteArray stream;
    TLMCompiler compiler("type TListingForm = class(TTestItem) f: Integer; procedure M(a: Integer); end;\n"
                         "procedure TListingForm.M(a: Integer); begin f := a end;\n"
                         "begin end.",
                         &stream);
    compiler.Compile();
    EXPECT_EQ(compiler.LastParentClass(), "TTESTITEM");
    EXPECT_EQ(GetParentObjectType("TListingForm"), "TTESTITEM");
    EXPECT_EQ(DisassembleCode(compiler.Program()),
              (TLines{"opJmp L0", "opMov r3, r1", "opMov r0, r3", "opRet", "opHalt"}));
    const TIdentListItem* method = compiler.Symbols().FindId("TLISTINGFORM.M");
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->ParamNames, (std::vector<std::string>{"A"}));
}
