#pragma once
// The bound on script runs started from within script runs. A script may start another script
// through a host routine (RunMacro, RunMacroFriend, RunForm with its OnCreate method, an event
// method, a plug-in running a macro), and that one may start the first again: without a bound the
// window thread's stack runs out, or the program loads forms without end. Every host path that
// starts a script holds a guard for the length of the run; a guard taken while MaxNestedRuns
// runs are already in progress raises "Too many nested script runs" naming what it was to run,
// and the runs unwind as with any run error. Each run is known to the run watch (TRunWatch) for
// its length, so that it can be stopped.
//
// Process-wide, window thread only.

#include <string_view>

#include <QString>

namespace kredix {

class TNestedRunGuard {
public:
    // Deep enough for any macro that calls macros; shallow enough that even the sanitizer
    // build's larger frames stay far within the window thread's stack.
    static constexpr int MaxNestedRuns = 32;

    // kind is one of MacroText's run kinds ("macro %s", "form %s", ...), name fills it.
    TNestedRunGuard(std::string_view kind, const QString& name);
    ~TNestedRunGuard();
    TNestedRunGuard(const TNestedRunGuard&) = delete;
    TNestedRunGuard& operator=(const TNestedRunGuard&) = delete;

    // The runs in progress.
    static int Depth();
};

} // namespace kredix
