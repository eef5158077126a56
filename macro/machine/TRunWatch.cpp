#include "macro/machine/TRunWatch.h"

#include "macro/TMacroTexts.h"
#include "platform/system/Exception.h"

#include <utility>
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
QString gStoppedRun; // the innermost run when the stop was asked for
TClock::time_point gLastHandOver;

[[noreturn]] void ThrowStopped()
{
    throw Exception(RunText::Stopped.arg(gStoppedRun));
}

// Whether the runs in progress have lasted ShowAfter since the outermost began: a loop of short
// runs started one after the other is long too.
bool RunsLasted(TClock::time_point now)
{
    return !gRuns.empty() && now - gRuns.front().Start >= TRunWatch::ShowAfter;
}

// The stopper's turn: once the innermost run has lasted ShowAfter, at most every EventsEvery.
bool StopperDue(TClock::time_point now)
{
    return gStopper && RunsLasted(now) && now - gLastHandOver >= TRunWatch::EventsEvery;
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

void TRunWatch::Enter(const QString& run)
{
    gRuns.push_back(TRun{run, TClock::now()});
    if (gRuns.size() == 1 && gStopper)
        gStopper->RunsBegan();
}

std::optional<QString> TRunWatch::Leave()
{
    gRuns.pop_back();
    if (!gRuns.empty())
        return std::nullopt;
    std::optional<QString> report;
    if (std::exchange(gStopRequested, false))
        report = RunText::Stopped.arg(std::exchange(gStoppedRun, QString()));
    if (gStopper)
        gStopper->RunsEnded();
    return report;
}

} // namespace kredix
