#include "macro/machine/TRunWatch.h"

#include "macro/TMacroTexts.h"
#include "platform/system/Exception.h"

#include <vector>

namespace kredix {

namespace {

using TClock = std::chrono::steady_clock;

struct TRun {
    QString Name;
    TClock::time_point Start;
};

std::vector<TRun> gRuns;
TRunStopper* gStopper = nullptr;
bool gStopRequested = false;
TClock::time_point gLastHandOver;

[[noreturn]] void ThrowStopped()
{
    const QString run = gRuns.empty() ? QString() : gRuns.back().Name;
    throw Exception(MacroString(MacroText::RunStopped).arg(run));
}

// The stopper's turn: once the innermost run has lasted ShowAfter, at most every EventsEvery.
bool StopperDue(TClock::time_point now)
{
    return gStopper && !gRuns.empty() && now - gRuns.back().Start >= TRunWatch::ShowAfter
           && now - gLastHandOver >= TRunWatch::EventsEvery;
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
    if (!gRuns.empty())
        gStopRequested = true;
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

void TRunWatch::Enter(const QString& run)
{
    gRuns.push_back(TRun{run, TClock::now()});
}

void TRunWatch::Leave()
{
    gRuns.pop_back();
    if (!gRuns.empty())
        return;
    gStopRequested = false;
    if (gStopper)
        gStopper->RunsEnded();
}

} // namespace kredix
