#pragma once
// The stop window of long script runs: the run watch's stopper (TRunWatch). It names the run and
// offers "Przerwij"; the button, Escape or closing the window ask the watch to stop the runs, and
// the window says at once that the run is finishing until it has ended.
//
// It stands on the window the run was started from (the macro pane, a run-time form, the main
// window: the window the user last worked in when the outermost run began), as a dialog of that
// window, so that the window manager keeps it above it; while a window of the program stays on top
// (the macro pane, a palette) it stays on top too, whichever window started the run.
//
// Two ways up:
// - While the runs work, once they have worked the watch's delay (their waits for the user apart),
//   a poll shows it application-modal (no input reaches the drawing or any other window, so
//   nothing starts a second run or edits the drawing the run holds) and lets window events through
//   it for a moment.
// - While the run waits for the user in a prompt of its own (a message box, an input box, a file
//   dialog, a modal form) in a loop of questions (the same question again, or many within a few
//   seconds; TRunWatch::AsksAgain), a timer puts it beside that prompt, as a modeless dialog of the prompt: the prompt
//   can still be answered (the keys the window gets go on to the prompt, Escape apart), and "Przerwij" closes the
//   prompt and stops the run before it asks again.
// The window of the work goes when the runs begin to wait for the user, and when a run that a
// window event started during a wait ends; when that run was stopped, the prompt the runs wait in
// closes too, so that they stop. It goes when the outermost run ends, and hands the focus back to
// the window the run was started from, which the report of a stop and any error box then stand on.
//
// One process-wide instance, installed by StartScriptForms. It owns its window while it shows it.

#include "macro/machine/TRunWatch.h"

#include <QPointer>

class QDialog;
class QTimer;
class QWidget;

namespace kredix::forms {

class TRunStopWindow final : public TRunStopper {
public:
    // The process's stop window, made on first use.
    static TRunStopWindow& Instance();

    void RunsBegan() override;
    void Poll(const QString& run) override;
    void RunsEnded() override;
    void RunsWait() override;

    // How often the timer looks for a prompt of a waiting run.
    static constexpr int kPromptCheckMilliseconds = 100;

private:
    void CheckPrompt();
    QWidget* ForeignModal() const;
    void ShowOn(QWidget* owner, const QString& run, bool overPrompt);
    void Make(QWidget* owner, bool overPrompt);
    void PlaceBeside(QWidget& prompt);
    void StopPressed();
    void SayFinishing(const QString& run);
    static void ClosePrompt(QWidget* prompt);
    void GiveBackFocus(bool windowWasActive);

    QPointer<QDialog> FWindow;
    QPointer<QWidget> FStarter; // the window the outermost run was started from
    QPointer<QTimer> FPromptCheck;
    bool FOverPrompt = false;
};

} // namespace kredix::forms
