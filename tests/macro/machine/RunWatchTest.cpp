// Stopping a run that never ends: every shape of endless loop (a while loop, a repeat loop, a
// fused compare-and-jump, a for loop whose variable is reset, a call that recurses without end
// through a loop of calls) reaches the run watch, which a stopper standing in for the stop window
// answers with a stop. The run ends with the error naming the run, its variables as the loop left
// them; the request goes with the run, so the next run is not stopped. The time the runs wait for
// the user is not theirs, and only a run that asks in a loop is offered the stop beside its prompt.

#include "tests/macro/MacroTestSupport.h"

#include "macro/TMacroTexts.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/Exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
const QString kWidth = QStringLiteral("QueryText\nProstokąt\nSzerokość?");
const QString kHeight = QStringLiteral("QueryText\nProstokąt\nWysokość?");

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

// Counts what the watch hands it, and asks for nothing.
class TCountingStopper : public TRunStopper {
public:
    void Poll(const QString&) override { ++Polls; }
    void RunsEnded() override {}
    void RunsWait() override { ++Waits; }

    int Polls = 0;
    int Waits = 0;
};

// Works (or waits) for longer than the stop window's delay.
void PassTheDelay()
{
    std::this_thread::sleep_for(TRunWatch::ShowAfter + std::chrono::milliseconds(100));
}

// A run that waited longer than the delay for an answer has not worked that long: its next poll
// shows no stop window. Once it has worked that long on top, it does.
TEST(RunWatch, TimeWaitingForTheUserIsNotTheRuns)
{
    TCountingStopper stopper;
    const TStopperScope scope(&stopper);
    const TNestedRunGuard run(RunText::OfScript.arg(kRun));
    TRunWatch::BeginWait(kWidth);
    EXPECT_EQ(stopper.Waits, 1) << "the stop window of the work goes when the wait begins";
    PassTheDelay();
    EXPECT_FALSE(TRunWatch::RunsAreLong());
    TRunWatch::EndWait();
    TRunWatch::Poll();
    EXPECT_FALSE(TRunWatch::RunsAreLong());
    EXPECT_EQ(stopper.Polls, 0);
    PassTheDelay();
    TRunWatch::Poll();
    EXPECT_EQ(stopper.Polls, 1);
}

// A window event's run during a wait (a modal form's click) works on its own clock from its start,
// and when it ends the runs wait again: the stop window of its work goes with it.
TEST(RunWatch, AnEventsRunDuringAWaitHasItsOwnClock)
{
    TCountingStopper stopper;
    const TStopperScope scope(&stopper);
    const TNestedRunGuard macro(RunText::OfScript.arg(kRun));
    TRunWatch::BeginWait(kWidth);
    PassTheDelay();
    {
        const TNestedRunGuard event(RunText::OfEvent.arg(kRun));
        EXPECT_FALSE(TRunWatch::RunsAreLong()) << "the event has just begun";
        PassTheDelay();
        TRunWatch::Poll();
        EXPECT_EQ(stopper.Polls, 1);
    }
    EXPECT_EQ(stopper.Waits, 2) << "the event's stop window went with it";
    EXPECT_FALSE(TRunWatch::RunsAreLong());
    TRunWatch::EndWait();
}

// Asks question and tells whether the runs then ask in a loop.
bool AsksInALoop(const QString& question)
{
    TRunWatch::BeginWait(question);
    const bool loop = TRunWatch::AsksAgain();
    TRunWatch::EndWait();
    return loop;
}

// A run asking a few different questions one after the other (a width, then a height) asks in no
// loop; the same question again is a loop, also after a window event's run that asked its own
// questions; so is a run of many different questions within a few seconds.
TEST(RunWatch, OnlyARunThatAsksInALoopIsOfferedTheStopBesideItsPrompt)
{
    EXPECT_FALSE(TRunWatch::AsksAgain()) << "no run";
    TRunWatch::BeginWait(kWidth);
    EXPECT_FALSE(AsksInALoop(kWidth)) << "waits outside any run are no run's";
    TRunWatch::EndWait();
    {
        const TNestedRunGuard macro(RunText::OfScript.arg(kRun));
        EXPECT_FALSE(AsksInALoop(kWidth)) << "the first question";
        EXPECT_FALSE(TRunWatch::AsksAgain()) << "working between questions";
        EXPECT_FALSE(AsksInALoop(kHeight)) << "a second, different question";
        TRunWatch::BeginWait(kWidth);
        EXPECT_TRUE(TRunWatch::AsksAgain()) << "the same question again";
        {
            const TNestedRunGuard event(RunText::OfEvent.arg(kRun));
            EXPECT_FALSE(AsksInALoop(kWidth)) << "the event's first question";
            EXPECT_TRUE(AsksInALoop(kWidth)) << "the event's same question again";
        }
        EXPECT_TRUE(TRunWatch::AsksAgain()) << "back in the macro's question asked again";
        TRunWatch::EndWait();
    }
    const TNestedRunGuard macro(RunText::OfScript.arg(kRun));
    EXPECT_FALSE(AsksInALoop(kWidth)) << "a new run asks afresh";
    for (int i = 2; i < TRunWatch::QuestionsOfALoop; ++i)
        EXPECT_FALSE(AsksInALoop(QStringLiteral("Message\n\nkrok %1").arg(i))) << "question " << i;
    EXPECT_TRUE(AsksInALoop(QStringLiteral("Message\n\nkrok")))
        << TRunWatch::QuestionsOfALoop << " different questions at once";
}

} // namespace
} // namespace kredix::test
