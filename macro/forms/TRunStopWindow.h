#pragma once
// The stop window of long script runs: the run watch's stopper (TRunWatch). It names the run and
// offers "Przerwij"; the button, Escape or closing the window ask the watch to stop the runs.
//
// It stands on the window the run was started from (the macro pane, a run-time form, the main
// window: the window the user last worked in when the outermost run began), as a dialog of that
// window, so that the window manager keeps it above it, a floating tool window too.
//
// Two ways up:
// - While the run works, once the runs have lasted the watch's delay, a poll shows it
//   application-modal (no input reaches the drawing or any other window, so nothing starts a
//   second run or edits the drawing the run holds) and lets window events through it for a moment.
// - While the run waits for the user in a prompt of its own (a message box, an input box, a file
//   dialog, a modal form), a timer puts it beside that prompt once the runs have lasted the delay,
//   as a modeless dialog of the prompt: the prompt can still be answered (the keys the window gets
//   go on to the prompt, Escape apart), and "Przerwij" closes the prompt and stops the run before
//   it asks again. A run that asks in a loop can so be stopped.
// It goes when the outermost run ends, and hands the focus back to the window the run was started
// from, which the report of a stop and any error box then stand on.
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

    // How often the timer looks for a prompt of a waiting run.
    static constexpr int kPromptCheckMilliseconds = 100;

private:
    void CheckPrompt();
    QWidget* ForeignModal() const;
    void ShowOn(QWidget* owner, const QString& run, bool overPrompt);
    void Make(QWidget* owner, bool overPrompt);
    void PlaceBeside(QWidget& prompt);
    void StopPressed();
    void GiveBackFocus(bool windowWasActive);

    QPointer<QDialog> FWindow;
    QPointer<QWidget> FStarter; // the window the outermost run was started from
    QPointer<QTimer> FPromptCheck;
    bool FOverPrompt = false;
};

} // namespace kredix::forms
