#pragma once
// The bound on script runs started from within script runs. A script may start another script
// through a host routine (RunMacro, RunMacroFriend, RunForm with its OnCreate method, an event
// method, a plug-in running a macro), and that one may start the first again: without a bound the
// window thread's stack runs out, or the program loads forms without end. Every run holds a guard
// (or Enter and Leave in pairs) for its length; a run entered while MaxNestedRuns runs are already
// in progress raises the nesting error naming the run, and the runs unwind as with any run error.
// Each run is known to the run watch (TRunWatch) for its length, so that it can be stopped.
//
// Process-wide, window thread only.

#include <QString>

#include <optional>

namespace kredix {

class TNestedRunGuard {
public:
    // Deep enough for any macro that calls macros; shallow enough that even the sanitizer
    // build's larger frames stay far within the window thread's stack.
    static constexpr int MaxNestedRuns = 32;

    // run is the run's name, one of the RunText kinds filled ("makra „...”").
    explicit TNestedRunGuard(const QString& run);
    ~TNestedRunGuard();
    TNestedRunGuard(const TNestedRunGuard&) = delete;
    TNestedRunGuard& operator=(const TNestedRunGuard&) = delete;

    // A run begins; throws the nesting error when too many are in progress.
    static void Enter(const QString& run);
    // The run that began last ends: the report of a stop when it was the outermost (TRunWatch).
    static std::optional<QString> Leave();
    // The runs in progress.
    static int Depth();
};

} // namespace kredix
