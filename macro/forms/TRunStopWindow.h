#pragma once
// The stop window of long script runs: the run watch's stopper (TRunWatch). When a run has lasted
// past the watch's delay it shows a small application-modal window that names the run and offers
// "Przerwij"; the button, Escape or closing the window ask the watch to stop the run. While it is
// up, the run lets window events through it for a moment at each poll; the window's modality keeps
// user input away from the drawing and every other window, so nothing starts a second run or edits
// the drawing the run holds. It goes when the outermost run ends.
//
// One process-wide instance, installed by StartScriptForms. It owns its window while it shows it.

#include "macro/machine/TRunWatch.h"

#include <QPointer>

class QDialog;

namespace kredix::forms {

class TRunStopWindow final : public TRunStopper {
public:
    // The process's stop window, made on first use.
    static TRunStopWindow& Instance();

    void Poll(const QString& run) override;
    void RunsEnded() override;

private:
    void Show(const QString& run);

    QPointer<QDialog> FWindow;
};

} // namespace kredix::forms
