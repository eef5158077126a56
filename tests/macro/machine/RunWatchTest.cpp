// Stopping a run that never ends: every shape of endless loop (a while loop, a repeat loop, a
// fused compare-and-jump, a for loop whose variable is reset, a call that recurses without end
// through a loop of calls) reaches the run watch, which a stopper standing in for the stop window
// answers with a stop. The run ends with the error naming the run, its variables as the loop left
// them; the request goes with the run, so the next run is not stopped.

#include "tests/macro/MacroTestSupport.h"

#include "macro/TMacroTexts.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/Exception.h"

#include <gtest/gtest.h>

namespace kredix::test {
namespace {

// Asks for the stop the first time it is handed control.
class TStoppingStopper : public TRunStopper {
public:
    void Poll(const QString& run) override
    {
        ++Polls;
        Run = run;
        TRunWatch::RequestStop();
    }
    void RunsEnded() override { ++Ends; }

    int Polls = 0;
    int Ends = 0;
    QString Run;
};

class TStopperScope {
public:
    explicit TStopperScope(TRunStopper* stopper) : FPrevious(TRunWatch::SetStopper(stopper)) {}
    ~TStopperScope() { TRunWatch::SetStopper(FPrevious); }

private:
    TRunStopper* FPrevious;
};

struct TEndlessLoop {
    const char* Name;
    const char* Source;
};

void PrintTo(const TEndlessLoop& loop, std::ostream* os)
{
    *os << loop.Name;
}

const QString kRun = QStringLiteral("Endless");

QString RunWatched(TScript& script)
{
    try {
        const TNestedRunGuard run(RunText::OfScript.arg(kRun));
        script.RunAgain();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

class EndlessLoops : public ::testing::TestWithParam<TEndlessLoop> {};

TEST_P(EndlessLoops, EndAtTheStopWithTheErrorNamingTheRun)
{
    TStoppingStopper stopper;
    const TStopperScope scope(&stopper);
    TScript script(GetParam().Source, false);
    const QString named = RunText::OfScript.arg(kRun);
    EXPECT_EQ(RunWatched(script), RunText::Stopped.arg(named));
    EXPECT_EQ(stopper.Polls, 1);
    EXPECT_EQ(stopper.Run, named);
    EXPECT_EQ(stopper.Ends, 1);
    EXPECT_GT(script.Int("x"), 0) << "the loop ran until the stop and its variables stay";
    EXPECT_FALSE(TRunWatch::StopRequested());
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EndlessLoops,
    ::testing::Values(
        TEndlessLoop{"While", "var x: Integer; begin x := 0; while true do x := x + 1; end."},
        TEndlessLoop{"Repeat", "var x: Integer; begin x := 0; repeat x := x + 1 until false; end."},
        TEndlessLoop{"FusedCompare", "var x: Integer; begin x := 1; while x >= 0 do x := x * 1; end."},
        TEndlessLoop{"ForReset",
                     "var x, i: Integer; begin x := 0; for i := 1 to 10 do begin x := x + 1; i := 1; end; end."},
        TEndlessLoop{"Calls",
                     "var x: Integer;\n"
                     "function Fib(n: Integer): Integer;\n"
                     "begin x := x + 1; if n < 2 then Result := n else Result := Fib(n - 1) + Fib(n - 2); end;\n"
                     "begin x := 0; x := Fib(200); end."}),
    [](const ::testing::TestParamInfo<TEndlessLoop>& info) { return std::string(info.param.Name); });

// A stop asked for outside any run is no stop: the next run goes to its end.
TEST(RunWatch, AStopAskedForBetweenRunsIsForgotten)
{
    TStoppingStopper stopper;
    const TStopperScope scope(&stopper);
    TRunWatch::RequestStop();
    TScript script("var x: Integer; begin x := 0; while x < 100000 do x := x + 1; end.", false);
    EXPECT_EQ(RunWatched(script), QString());
    EXPECT_EQ(script.Int("x"), 100000);
    EXPECT_EQ(stopper.Polls, 0);
}

} // namespace
} // namespace kredix::test
