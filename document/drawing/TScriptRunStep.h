#pragma once
// The one door every script run passes: a macro (the macro pane, the command line, a macro file,
// a macro run by a macro or a plug-in), a run-time form's event method, a plug-in verb.
// RunScriptStep runs the body as one run on the drawing it acts on:
// - the run watch knows the run by its name for its length: the watcher, which the macro layer
//   installs at start-up, bounds the runs started within runs and offers the stop window once
//   the runs have lasted a while;
// - whatever the run changes in the drawing is one undo step;
// - the drawing's repaints wait until the run ends (a macro's own "refresh" paints at once), and
//   the run ends with one repaint, so that the drawing shows what the run left however it ended;
// - while the runs wait for the user (every prompt asked during a run, a modal form: TRunWait) the
//   drawing is shown as it is and repaints as usual, so that what a window event's run draws
//   meanwhile shows when that run ends; the wait is no part of the runs' time for the watch;
// - a run the user stopped is no error: the runs unwind to the outermost one, which ends normally
//   and shows the report of the stop as an information. A run started by a window event (a form's
//   event method) ends there too when a script run waits under it; that run then stops at its next
//   look at the watch.
// A drawing that dies during the run is left alone. Window thread only.

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace kredix {

class TDrawingDocument;

// The watch over the runs; the macro layer fills it. Without one, runs are neither bounded nor
// stoppable.
class TRunWatcher {
public:
    virtual ~TRunWatcher() = default;
    // A run begins; throws when it may not (too many runs within runs).
    virtual void Enter(const QString& run) = 0;
    // The run that began last ends: the report of the stop when it was the outermost one and the
    // user asked to stop.
    virtual std::optional<QString> Leave() = 0;
    // The user asked to stop and the runs are unwinding.
    virtual bool Stopping() const = 0;
    // The runs in progress.
    virtual int Depth() const = 0;
    // The runs wait for the user from BeginWait to the matching EndWait; question names what is
    // asked (the same question asked again is the same text).
    virtual void BeginWait(const QString& /*question*/) {}
    virtual void EndWait() {}
};

// Installs the watcher (not owned; nullptr: none) and returns the previous one.
TRunWatcher* SetRunWatcher(TRunWatcher* watcher);

// Where a run was started from: a script (or the program), or a window event.
enum class TRunStart : bool { rsScript, rsWindowEvent };

// Runs body as the run named run (one of the run kinds, filled: "makra „...”") on drawing (none:
// the run touches no drawing). Errors other than a stop leave the door to the caller.
void RunScriptStep(TDrawingDocument* drawing, const QString& run, const std::function<void()>& body,
                   TRunStart start = TRunStart::rsScript);

// The runs in progress wait for the user while one lives: their drawings' repaints are no longer
// held and the watcher knows the time is not theirs. The prompts asked through the prompt service
// during a run wait in one; a modal window of a run's own holds one around its loop. Outside any
// run it does nothing.
class TRunWait {
public:
    // question: what the user is asked, as the watcher tells a loop of questions by it.
    explicit TRunWait(const QString& question);
    ~TRunWait();
    TRunWait(const TRunWait&) = delete;
    TRunWait& operator=(const TRunWait&) = delete;

private:
    std::size_t FHeldBefore; // the holds that an outer wait already let go
    TRunWatcher* FWatcher;
};

} // namespace kredix
