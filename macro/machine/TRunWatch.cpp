#include "macro/machine/TRunWatch.h"

#include "macro/TMacroTexts.h"
#include "platform/system/Exception.h"

#include <QSet>

#include <deque>
#include <utility>
#include <vector>

namespace kredix {

namespace {

using TClock = std::chrono::steady_clock;

// The questions one work of the runs asked, to tell a loop of questions from a few of them.
struct TQuestions {
    QSet<QString> Asked;
    std::deque<TClock::time_point> Recent; // when those within the last QuestionSpell were asked
    bool InALoop = false;                  // the question asked last is one of a loop

    void Note(const QString& question, TClock::time_point now)
    {
        while (!Recent.empty() && now - Recent.front() > TRunWatch::QuestionSpell)
            Recent.pop_front();
        Recent.push_back(now);
        const bool again = Asked.contains(question);
        Asked.insert(question);
        InALoop = again || Recent.size() >= std::size_t(TRunWatch::QuestionsOfALoop);
    }
};

struct TRun {
    QString Name;
    bool OpensWork;         // the outermost run, or one a window event started while the runs waited
    TQuestions AskedBefore; // the questions of the work this run interrupted
};

// A wait for the user. Active: it began while the runs worked, so it stops their clock.
struct TWait {
    TClock::time_point WorkSince;
    TClock::time_point Began;
    bool Active;
};

std::vector<TRun> gRuns;
std::vector<TWait> gWaits;
TRunStopper* gStopper = nullptr;
bool gStopRequested = false;
QString gStoppedRun; // the innermost run when the stop was asked for
TClock::time_point gLastHandOver;
TClock::time_point gWorkSince; // when the present work began, moved on by the waits within it
bool gWaiting = false;         // the runs wait for the user and none works meanwhile
TQuestions gAsked;             // the questions of the present work

[[noreturn]] void ThrowStopped()
{
    throw Exception(RunText::Stopped.arg(gStoppedRun));
}

// Whether the runs in progress have worked ShowAfter, their waits for the user apart: a loop of
// short runs started one after the other is long too.
bool RunsLasted(TClock::time_point now)
{
    return !gRuns.empty() && !gWaiting && now - gWorkSince >= TRunWatch::ShowAfter;
}

// The stopper's turn: once the innermost run has lasted ShowAfter, at most every EventsEvery.
bool StopperDue(TClock::time_point now)
{
    return gStopper && RunsLasted(now) && now - gLastHandOver >= TRunWatch::EventsEvery;
}

// A run a window event started while the runs waited has ended: they wait again, and the stop
// window of its work goes.
void BackToTheWait(const TRun& run)
{
    gWaiting = true;
    gAsked = run.AskedBefore;
    if (gStopper)
        gStopper->RunsWait();
}

} // namespace

TRunStopper* TRunWatch::SetStopper(TRunStopper* stopper)
{
    TRunStopper* previous = gStopper;
    gStopper = stopper;
    return previous;
}

void TRunWatch::RequestStop()
{
    if (gRuns.empty() || gStopRequested)
        return;
    gStopRequested = true;
    gStoppedRun = gRuns.back().Name;
}

bool TRunWatch::StopRequested()
{
    return gStopRequested;
}

void TRunWatch::Poll()
{
    if (gStopRequested)
        ThrowStopped();
    const TClock::time_point now = TClock::now();
    if (!StopperDue(now))
        return;
    gStopper->Poll(gRuns.back().Name);
    gLastHandOver = TClock::now();
    if (gStopRequested)
        ThrowStopped();
}

QString TRunWatch::InnermostRun()
{
    return gRuns.empty() ? QString() : gRuns.back().Name;
}

bool TRunWatch::RunsAreLong()
{
    return RunsLasted(TClock::now());
}

void TRunWatch::BeginWait(const QString& question)
{
    const bool active = !gRuns.empty() && !gWaiting;
    gWaits.push_back(TWait{gWorkSince, TClock::now(), active});
    if (!active)
        return;
    gWaiting = true;
    gAsked.Note(question, TClock::now());
    if (gStopper)
        gStopper->RunsWait();
}

void TRunWatch::EndWait()
{
    if (gWaits.empty())
        return;
    const TWait wait = gWaits.back();
    gWaits.pop_back();
    if (!wait.Active)
        return;
    gWaiting = false;
    gWorkSince = wait.WorkSince + (TClock::now() - wait.Began);
}

bool TRunWatch::AsksAgain()
{
    return !gRuns.empty() && gWaiting && gAsked.InALoop;
}

void TRunWatch::Enter(const QString& run)
{
    const bool outermost = gRuns.empty();
    const bool opensWork = outermost || gWaiting;
    gRuns.push_back(TRun{run, opensWork, opensWork ? gAsked : TQuestions()});
    if (opensWork) {
        gWorkSince = TClock::now();
        gWaiting = false;
        gAsked = TQuestions();
    }
    if (outermost && gStopper)
        gStopper->RunsBegan();
}

std::optional<QString> TRunWatch::Leave()
{
    const TRun run = gRuns.back();
    gRuns.pop_back();
    if (!gRuns.empty()) {
        if (run.OpensWork)
            BackToTheWait(run);
        return std::nullopt;
    }
    gAsked = TQuestions();
    std::optional<QString> report;
    if (std::exchange(gStopRequested, false))
        report = RunText::Stopped.arg(std::exchange(gStoppedRun, QString()));
    if (gStopper)
        gStopper->RunsEnded();
    return report;
}

} // namespace kredix
