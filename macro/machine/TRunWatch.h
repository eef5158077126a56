#pragma once
// The watch over long script runs, so that a run that never ends can be stopped without losing the
// drawing. Every named run (TNestedRunGuard) is known here with its name and start. The register
// machine polls the watch every PollEvery loop turns, calls or host calls (a counter, no clock),
// and after every host call once a stop was asked for; the exported plug-in functions poll it at
// every call. Once the runs have lasted ShowAfter (since the outermost began), a poll hands control to the stop window
// every EventsEvery: the window layer installs it (TRunStopper); it says which run is going on and
// lets window events run while it is up. When the user asks to stop (RequestStop), the run ends at
// its next poll with the run error naming the run, and so does every run it was started from,
// until the outermost run has ended; then the request is forgotten, the window goes and the
// outermost run's Leave gives the report of the stop (an information, not an error).
//
// Process-wide, window thread only. The stopper is not owned.

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace kredix {

class TRunStopper {
public:
    virtual ~TRunStopper() = default;
    // The outermost run has begun.
    virtual void RunsBegan() {}
    // The runs have lasted past the delay: show the window naming the run (or keep it up) and let
    // window events run for a moment; the window calls TRunWatch::RequestStop when asked to stop.
    virtual void Poll(const QString& run) = 0;
    // The outermost run has ended.
    virtual void RunsEnded() = 0;
    // The runs stopped working to wait for the user: a wait began, or a run started from a window
    // event during a wait ended. The stop window of the work goes.
    virtual void RunsWait() {}
};

class TRunWatch {
public:
    static constexpr std::int32_t PollEvery = 4096;
    static constexpr std::chrono::milliseconds ShowAfter{1000};
    static constexpr std::chrono::milliseconds EventsEvery{20};

    // Installs the stopper (nullptr: none) and returns the previous one.
    static TRunStopper* SetStopper(TRunStopper* stopper);
    // Asks the runs in progress to stop; the innermost one is the run the report names.
    static void RequestStop();
    static bool StopRequested();
    // Raises the stop error when a stop was asked for; hands control to the stopper when the
    // innermost run has lasted long enough.
    static void Poll();
    // The innermost run's name, empty when none runs.
    static QString InnermostRun();
    // Whether the runs in progress have worked ShowAfter, their waits for the user apart.
    static bool RunsAreLong();
    // The runs wait for the user (a prompt, a modal form) from BeginWait to the matching EndWait;
    // the pairs nest. question names what is asked (the kind of prompt, its caption and text, not
    // what it offers as the answer). Outside any run they do nothing.
    static void BeginWait(const QString& question);
    static void EndWait();
    // Whether the runs wait for the user now in a loop of questions: since they began working (or
    // since the window event that started the innermost one) they asked this same question
    // before, or this is one of QuestionsOfALoop questions asked within QuestionSpell. A run that
    // asks a few different questions one after the other (a width, then a height) asks in no loop.
    static bool AsksAgain();
    static constexpr int QuestionsOfALoop = 5;
    static constexpr std::chrono::milliseconds QuestionSpell{10000};

    // A named run begins (run is what the stop window and the report name) and ends;
    // TNestedRunGuard calls them. The end of the outermost run after a stop request gives the
    // report of the stop.
    static void Enter(const QString& run);
    static std::optional<QString> Leave();
};

} // namespace kredix
