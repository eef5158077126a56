#pragma once
// The end-to-end driver's scripts: what a user does in kdraw's first run (draws, imports, writes
// text, unites, quits saving), in its second run (reopens, saves a copy, exports, runs a macro and
// a plug-in, hands off to the converter, lets the autosave fire, quits) and in the converter that
// the hand-off starts (converts, saves the G-code, quits). Paths come from the environment the
// outer test sets.

#include <QString>

namespace kredix::e2e {

struct TDriverPaths {
    // Where the outer test wants the files written and its inputs are.
    QString Output;
    // The program folder (folder of the executables).
    QString Program;
};

void RunKdrawFirst(const TDriverPaths& paths);
void RunKdrawSecond(const TDriverPaths& paths);
void RunFrezik(const TDriverPaths& paths);

} // namespace kredix::e2e
