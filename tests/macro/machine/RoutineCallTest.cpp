// Calls of script routines: every activation has its own parameters, locals and temporaries, so
// nested calls and recursion work; variable parameters and results arrive as the code says.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

const char* const kFib = "function Fib(n: Integer): Integer;\n"
                         "begin if n < 2 then Result := n else Result := Fib(n - 1) + Fib(n - 2); end;\n";

} // namespace

TEST(RoutineCall, RecursiveFibonacci)
{
    TScript s(std::string("var r: Integer;\n") + kFib + "begin r := Fib(32) end.");
    EXPECT_EQ(s.Int("r"), 2178309);
    EXPECT_EQ(s.Program().ReturnDepth(), 0);
}

TEST(RoutineCall, ACallInsideAnArgumentKeepsTheOuterArguments)
{
    TScript s("var a, b, c, x, y: Integer;\n"
              "function F(p, q: Integer): Integer; begin Result := p * 10 + q end;\n"
              "begin a := 1; b := 2; c := 3; x := F(a, F(b, c)); y := F(F(a, b), c) end.");
    EXPECT_EQ(s.Int("x"), 10 + 23);
    EXPECT_EQ(s.Int("y"), 120 + 3);
}

TEST(RoutineCall, ACallKeepsTheValuesItsCallerHasPending)
{
    // The routines' temporaries share register numbers with the code after them (Sq's with the
    // main block's), and the method's locals with the temporaries of the code compiled before
    // its body (Via's).
    TScript s("var a, x, y, m: Integer;\n"
              "type TCalc = class function Twice(v: Integer): Integer; end;\n"
              "function Via(v: Integer): Integer; begin Result := v + TCalc.Twice(v) end;\n"
              "function TCalc.Twice(v: Integer): Integer; var t1, t2: Integer;\n"
              "begin t1 := 1000; t2 := 2000; Result := v * 2 + t1 - t1 + t2 - t2 end;\n"
              "function Sq(v: Integer): Integer; begin Result := v * v + 0 * v end;\n"
              "begin a := 5; x := a + Sq(3) + a; y := Sq(2) * 100 + Sq(3); m := Via(4) end.");
    EXPECT_EQ(s.Int("x"), 19);
    EXPECT_EQ(s.Int("y"), 409);
    EXPECT_EQ(s.Int("m"), 12);
}

TEST(RoutineCall, RecursionKeepsParametersAndLocalsUsedAfterTheCall)
{
    TScript s("var r, d: Integer;\n"
              "function Fact(n: Integer): Integer; var k: Integer;\n"
              "begin k := n; if n <= 1 then Result := 1 else Result := Fact(n - 1) * k * n div n; end;\n"
              "function Depth(n: Integer): Integer;\n"
              "begin if n = 0 then Result := 0 else begin Result := Depth(n - 1); Result := Result + 1 end; end;\n"
              "begin r := Fact(10); d := Depth(50) end.");
    EXPECT_EQ(s.Int("r"), 3628800);
    EXPECT_EQ(s.Int("d"), 50);
}

TEST(RoutineCall, MutualRecursionThroughAForwardDeclaration)
{
    TScript s(
        "var e, o: Boolean;\n"
        "function IsOdd(n: Integer): Boolean; forward;\n"
        "function IsEven(n: Integer): Boolean; begin if n = 0 then Result := True else Result := IsOdd(n - 1); end;\n"
        "function IsOdd(n: Integer): Boolean; begin if n = 0 then Result := False else Result := IsEven(n - 1); end;\n"
        "begin e := IsEven(10); o := IsOdd(7) end.");
    EXPECT_TRUE(s.Var("e").BoolValue());
    EXPECT_TRUE(s.Var("o").BoolValue());
}

TEST(RoutineCall, VariableParametersWriteBackAlsoInRecursion)
{
    TScript s(
        "var total, nodes, a: Integer;\n"
        "procedure Count(var t: Integer; n: Integer); begin if n > 0 then begin t := t + 1; Count(t, n - 1) end; end;\n"
        "procedure Tree(var r: Integer; n: Integer); var lo, hi: Integer;\n"
        "begin lo := 0; hi := 0;\n"
        "  if n > 0 then begin Tree(lo, n - 1); Tree(hi, n - 1) end;\n"
        "  r := lo + hi + 1 end;\n"
        "procedure Inc2(var v: Integer); begin v := v + 2 end;\n"
        "begin Count(total, 25); Tree(nodes, 6); Inc2(a); Inc2(a) end.");
    EXPECT_EQ(s.Int("total"), 25);
    EXPECT_EQ(s.Int("nodes"), 127);
    EXPECT_EQ(s.Int("a"), 4);
}

TEST(RoutineCall, NestedRoutinesSeeTheCurrentActivationOfTheirEnclosingRoutine)
{
    TScript s("var r: Integer;\n"
              "function Outer(n: Integer): Integer; var acc: Integer;\n"
              "  procedure Add(v: Integer); begin acc := acc + v end;\n"
              "begin acc := 0; Add(n); if n > 0 then Add(Outer(n - 1)); Result := acc end;\n"
              "begin r := Outer(4) end.");
    // Outer(n) = n + Outer(n - 1): 4 + 3 + 2 + 1 + 0.
    EXPECT_EQ(s.Int("r"), 10);
}

TEST(RoutineCall, LocalsOfANonRecursiveCallStartWithWhatThePreviousCallLeft)
{
    TScript s("var total: Integer;\n"
              "procedure Tick; var c: Integer; begin c := c + 1; total := c end;\n"
              "begin Tick; Tick; Tick end.");
    EXPECT_EQ(s.Int("total"), 3);
}

TEST(RoutineCall, AParameterHidesAGlobalInsideItsRoutine)
{
    TScript s("var x, r: Integer;\n"
              "function F(x: Integer): Integer; begin Result := x * 2 end;\n"
              "begin x := 5; r := F(7) end.");
    EXPECT_EQ(s.Int("r"), 14);
    EXPECT_EQ(s.Int("x"), 5);
}

TEST(RoutineCall, EndlessRecursionIsAStackOverflowAndLeavesNoReturnBehind)
{
    TScript s("var n: Integer; procedure Down; begin n := n + 1; Down end; begin n := 0; Down end.", false);
    try {
        s.RunAgain();
        FAIL() << "no stack overflow";
    } catch (const ECompilerError& e) {
        EXPECT_EQ(e.Message(), MacroString(MacroText::StackOverflow));
    }
    EXPECT_EQ(s.Int("n"), TBinProg::ReturnStackSize);
    EXPECT_EQ(s.Program().ReturnDepth(), 0);
}

TEST(RoutineCall, RecursionDepthJustBelowTheLimitRuns)
{
    TScript s(
        "var r: Integer;\n"
        "function Depth(n: Integer): Integer; begin if n = 0 then Result := 0 else Result := Depth(n - 1) + 1; end;\n"
        "begin r := Depth(1000) end.");
    EXPECT_EQ(s.Int("r"), 1000);
}

TEST(RoutineCall, AnEventMethodRunsFromItsEntryAndStopsAtItsReturn)
{
    TScript s("var clicks, mainRuns: Integer;\n"
              "procedure Click(n: Integer); begin clicks := clicks + n end;\n"
              "begin mainRuns := mainRuns + 1 end.",
              false);
    const TIdentListItem* click = s.Runer().Symbols().FindId("CLICK");
    const TIdentListItem* param = s.Runer().Symbols().FindId("CLICK.N");
    ASSERT_NE(click, nullptr);
    ASSERT_NE(param, nullptr);
    TBinProg& program = s.Program();
    for (int n : {2, 3}) {
        program.Registers()[std::size_t(param->Number)] = TValue::Integer(n);
        program.RunFrom(program.Label(click->Number));
    }
    EXPECT_EQ(s.Int("clicks"), 5);
    EXPECT_TRUE(s.Var("mainRuns").IsEmpty());
}

TEST(RoutineCall, AFailedRunLeavesNoStaleReturnForTheNextEventMethod)
{
    RegisterTestHostUnit();
    TScript s("var after: Integer;\n"
              "procedure Fails; begin TestThrow end;\n"
              "procedure Deep; begin Fails end;\n"
              "procedure Fine; begin after := after + 1 end;\n"
              "begin end.",
              false);
    TBinProg& program = s.Program();
    const auto entry = [&](const char* name) { return program.Label(s.Runer().Symbols().FindId(name)->Number); };
    EXPECT_THROW(program.RunFrom(entry("DEEP")), ECompilerError);
    EXPECT_EQ(program.ReturnDepth(), 0);
    program.RunFrom(entry("FINE"));
    EXPECT_EQ(s.Int("after"), 1);
    EXPECT_EQ(program.ReturnDepth(), 0);
}

TEST(RoutineCall, ARunStartedInsideAHostRoutineKeepsItsOwnCounterAndStack)
{
    RegisterTestHostUnit();
    TScript s("var log: Integer;\n"
              "procedure Inner(n: Integer); begin log := log * 10 + n end;\n"
              "procedure Outer(n: Integer); begin log := log * 10 + n; TestCallback; log := log * 10 + n end;\n"
              "begin Outer(1); Outer(2) end.",
              false);
    TBinProg& program = s.Program();
    const TIdentListItem* inner = s.Runer().Symbols().FindId("INNER");
    const TIdentListItem* param = s.Runer().Symbols().FindId("INNER.N");
    int nested = 0;
    SetTestCallback([&] {
        program.Registers()[std::size_t(param->Number)] = TValue::Integer(7 + nested++);
        program.RunFrom(program.Label(inner->Number));
    });
    s.RunAgain();
    SetTestCallback(nullptr);
    EXPECT_EQ(s.Int("log"), 171282);
    EXPECT_EQ(program.ReturnDepth(), 0);
}

TEST(RoutineCall, RunningAgainKeepsTheGlobalsOfThePreviousRun)
{
    TScript s("var n: Integer; begin n := n + 1 end.");
    s.RunAgain();
    s.RunAgain();
    EXPECT_EQ(s.Int("n"), 3);
}
