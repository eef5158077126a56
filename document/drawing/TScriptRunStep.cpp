#include "document/drawing/TScriptRunStep.h"

#include "document/drawing/TDrawingDocument.h"
#include "platform/system/TPromptService.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kredix {

namespace {

TRunWatcher* gWatcher = nullptr;
int gRunsInDoor = 0;

// The drawing's side of a run: one undo step, and the repaints held until the run ends, which then
// repaints once. While the runs wait for the user the hold is let go and taken again after.
class TDrawingRunHold {
public:
    explicit TDrawingRunHold(TDrawingDocument* drawing);
    ~TDrawingRunHold();
    TDrawingRunHold(const TDrawingRunHold&) = delete;
    TDrawingRunHold& operator=(const TDrawingRunHold&) = delete;

    void LetGo();
    void TakeAgain();

private:
    bool Alive() const { return FDrawing && !FLife.expired(); }

    TDrawingDocument* FDrawing;
    std::weak_ptr<const void> FLife;
};

// The holds of the runs in progress, the outermost first; the first gLetGo of them are let go by
// the waits in progress.
std::vector<TDrawingRunHold*> gHolds;
std::size_t gLetGo = 0;

TDrawingRunHold::TDrawingRunHold(TDrawingDocument* drawing) : FDrawing(drawing)
{
    if (!FDrawing)
        return;
    FLife = FDrawing->LifeToken();
    FDrawing->BeginCommand();
    TakeAgain();
    gHolds.push_back(this);
}

TDrawingRunHold::~TDrawingRunHold()
{
    if (!FDrawing)
        return;
    gHolds.pop_back();
    gLetGo = std::min(gLetGo, gHolds.size());
    if (!Alive())
        return;
    LetGo();
    FDrawing->EndCommand();
}

void TDrawingRunHold::LetGo()
{
    if (Alive())
        FDrawing->ReleaseRefresh(true);
}

void TDrawingRunHold::TakeAgain()
{
    if (!Alive())
        return;
    FDrawing->HoldRefresh(true);
    // Asked for under the hold: the end of the run repaints, whatever the run did.
    FDrawing->Refresh();
}

// The prompt service while runs are in progress: every prompt is a wait for the user.
class TWaitingPrompts final : public TPromptService {
    // name: the kind of prompt, its caption and its text, which tell one question from another.
    template <class Question>
    auto Ask(const QStringList& name, Question&& question)
    {
        // Without a service asking stays the programming error it is outside runs.
        if (!FAsked)
            throw std::logic_error("no prompt service installed");
        const TRunWait wait(name.join(QChar(u'\n')));
        return question(*FAsked);
    }
    static QStringList NameOf(const char* kind, const TFileDialogRequest& request)
    {
        return {QLatin1String(kind), request.Caption, request.Filter};
    }

public:
    void SetAsked(TPromptService* asked) { FAsked = asked; }
    TPromptService* Asked() const { return FAsked; }

    TModalResult Message(const TMessageRequest& request) override
    {
        return Ask({QStringLiteral("Message"), request.Caption, request.Text},
                   [&](TPromptService& asked) { return asked.Message(request); });
    }
    TQueryAnswer<double> QueryFloat(const QString& caption, const QString& prompt, double initial) override
    {
        return Ask({QStringLiteral("QueryFloat"), caption, prompt},
                   [&](TPromptService& asked) { return asked.QueryFloat(caption, prompt, initial); });
    }
    TQueryAnswer<int> QueryInteger(const QString& caption, const QString& prompt, int initial) override
    {
        return Ask({QStringLiteral("QueryInteger"), caption, prompt},
                   [&](TPromptService& asked) { return asked.QueryInteger(caption, prompt, initial); });
    }
    TQueryAnswer<QString> QueryText(const QString& caption, const QString& prompt, const QString& initial) override
    {
        return Ask({QStringLiteral("QueryText"), caption, prompt},
                   [&](TPromptService& asked) { return asked.QueryText(caption, prompt, initial); });
    }
    QString OpenFile(const TFileDialogRequest& request) override
    {
        return Ask(NameOf("OpenFile", request), [&](TPromptService& asked) { return asked.OpenFile(request); });
    }
    QStringList OpenFiles(const TFileDialogRequest& request) override
    {
        return Ask(NameOf("OpenFiles", request), [&](TPromptService& asked) { return asked.OpenFiles(request); });
    }
    QString OpenDrawing(const TFileDialogRequest& request) override
    {
        return Ask(NameOf("OpenDrawing", request), [&](TPromptService& asked) { return asked.OpenDrawing(request); });
    }
    bool PrintDialog(QPrinter& printer) override
    {
        return Ask({QStringLiteral("PrintDialog")}, [&](TPromptService& asked) { return asked.PrintDialog(printer); });
    }
    bool PrinterSetupDialog(QPrinter& printer) override
    {
        return Ask({QStringLiteral("PrinterSetupDialog")},
                   [&](TPromptService& asked) { return asked.PrinterSetupDialog(printer); });
    }

protected:
    // Only the dialogs pass on: the question about an existing file comes through Message here,
    // a wait of its own.
    QString ShowSaveFile(const TFileDialogRequest& request) override
    {
        return Ask(NameOf("SaveFile", request), [&](TPromptService& asked) { return ShowSaveFileOf(asked, request); });
    }
    QString ShowSaveDrawing(const TFileDialogRequest& request) override
    {
        return Ask(NameOf("SaveDrawing", request),
                   [&](TPromptService& asked) { return ShowSaveDrawingOf(asked, request); });
    }

private:
    TPromptService* FAsked = nullptr;
};

// The outermost run puts the waiting prompt service before the installed one for its length.
class TRunPrompts {
public:
    TRunPrompts() : FOutermost(gRunsInDoor++ == 0)
    {
        if (FOutermost)
            FPrompts.SetAsked(SetPromptService(&FPrompts));
    }
    ~TRunPrompts()
    {
        --gRunsInDoor;
        if (FOutermost)
            SetPromptService(FPrompts.Asked());
    }
    TRunPrompts(const TRunPrompts&) = delete;
    TRunPrompts& operator=(const TRunPrompts&) = delete;

private:
    bool FOutermost;
    TWaitingPrompts FPrompts;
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

TRunWait::TRunWait(const QString& question) : FHeldBefore(gLetGo), FWatcher(gWatcher)
{
    for (std::size_t i = gLetGo; i < gHolds.size(); ++i)
        gHolds[i]->LetGo();
    gLetGo = gHolds.size();
    if (FWatcher)
        FWatcher->BeginWait(question);
}

TRunWait::~TRunWait()
{
    if (FWatcher)
        FWatcher->EndWait();
    for (std::size_t i = FHeldBefore; i < std::min(gLetGo, gHolds.size()); ++i)
        gHolds[i]->TakeAgain();
    gLetGo = FHeldBefore;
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
            const TRunPrompts prompts;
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
