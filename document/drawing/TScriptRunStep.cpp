#include "document/drawing/TScriptRunStep.h"

#include "document/drawing/TDrawingDocument.h"
#include "platform/system/TPromptService.h"

#include <QScopeGuard>

#include <memory>

namespace kredix {

namespace {

TRunWatcher* gWatcher = nullptr;

// The drawing's side of a run: one undo step, and the repaints held until the run ends, which then
// repaints once.
class TDrawingRunHold {
public:
    explicit TDrawingRunHold(TDrawingDocument* drawing) : FDrawing(drawing)
    {
        if (!FDrawing)
            return;
        FLife = FDrawing->LifeToken();
        FDrawing->BeginCommand();
        FDrawing->HoldRefresh(true);
        // Asked for under the hold: the end of the run repaints, whatever the run did.
        FDrawing->Refresh();
    }
    ~TDrawingRunHold()
    {
        if (!FDrawing || FLife.expired())
            return;
        FDrawing->ReleaseRefresh(true);
        FDrawing->EndCommand();
    }
    TDrawingRunHold(const TDrawingRunHold&) = delete;
    TDrawingRunHold& operator=(const TDrawingRunHold&) = delete;

private:
    TDrawingDocument* FDrawing;
    std::weak_ptr<const void> FLife;
};

// Whether a run that failed ends here without its error: it was stopped by the user and either
// no run waits under it or a window event started it.
bool EndsStopped(TRunStart start)
{
    return gWatcher && gWatcher->Stopping() && (gWatcher->Depth() == 1 || start == TRunStart::rsWindowEvent);
}

} // namespace

TRunWatcher* SetRunWatcher(TRunWatcher* watcher)
{
    TRunWatcher* previous = gWatcher;
    gWatcher = watcher;
    return previous;
}

void RunScriptStep(TDrawingDocument* drawing, const QString& run, const std::function<void()>& body, TRunStart start)
{
    TRunWatcher* const watcher = gWatcher;
    if (watcher)
        watcher->Enter(run);
    std::optional<QString> report;
    {
        const auto leave = qScopeGuard([&] {
            if (watcher)
                report = watcher->Leave();
        });
        try {
            const TDrawingRunHold hold(drawing);
            body();
        } catch (...) {
            if (!EndsStopped(start))
                throw;
        }
    }
    if (report)
        Prompts().MessageDlg(*report, TMsgDlgType::mtInformation, mbOKOnly);
}

} // namespace kredix
