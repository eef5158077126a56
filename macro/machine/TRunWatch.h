#pragma once
// The watch over long script runs, so that a run that never ends can be stopped without losing the
// drawing. Every named run (TNestedRunGuard) is known here with its name and start. The register
// machine polls the watch every PollEvery loop turns, calls or host calls (a counter, no clock).
// Once the innermost run has lasted ShowAfter, a poll hands control to the stop window every
// EventsEvery: the window layer installs it (TRunStopper); it says which run is going on and lets
// window events run while it is up. When the user asks to stop (RequestStop), the run ends at its
// next poll with the run error "Run stopped by the user: <run>", and so does every run it was
// started from, until the outermost run has ended; then the request is forgotten and the window
// goes.
//
// Process-wide, window thread only. The stopper is not owned.

#include <QString>

#include <chrono>
#include <cstdint>

namespace kredix {

class TRunStopper {
public:
    virtual ~TRunStopper() = default;
    // A run has lasted past the delay: show the window naming the run (or keep it up) and let
    // window events run for a moment; the window calls TRunWatch::RequestStop when asked to stop.
    virtual void Poll(const QString& run) = 0;
    // The outermost run has ended.
    virtual void RunsEnded() = 0;
};

class TRunWatch {
public:
    static constexpr std::int32_t PollEvery = 4096;
    static constexpr std::chrono::milliseconds ShowAfter{1000};
    static constexpr std::chrono::milliseconds EventsEvery{20};

    // Installs the stopper (nullptr: none) and returns the previous one.
    static TRunStopper* SetStopper(TRunStopper* stopper);
    static void RequestStop();
    static bool StopRequested();
    // Raises the stop error when a stop was asked for; hands control to the stopper when the
    // innermost run has lasted long enough.
    static void Poll();

    // A named run begins (run is what the stop error names) and ends; TNestedRunGuard calls them.
    static void Enter(const QString& run);
    static void Leave();
};

} // namespace kredix
