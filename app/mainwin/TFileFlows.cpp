#include "app/mainwin/TFileFlows.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TKdrawSettings.h"
#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/TPromptService.h"

#include <QFileInfo>

#include <algorithm>

namespace kdraw {

using kredix::Prompts;
using kredix::TModalResult;
using kredix::TMsgDlgType;

QString TFileFlows::DrawingsFolder() const
{
    return FSettings.ProgramFile(QStringLiteral("rysunki/"));
}

bool TFileFlows::SaveCurrent()
{
    if (!FHost.FileName().isEmpty())
        return FHost.SaveToFile(FHost.FileName());
    kredix::TFileDialogRequest request;
    request.Caption = texts::kSaveDrawingTitle;
    request.Filter = texts::kDrawingFilter;
    request.InitialDir = DrawingsFolder();
    const QString fileName = Prompts().SaveDrawing(request);
    if (fileName.isEmpty() || !FHost.SaveToFile(fileName))
        return false;
    FHost.SetFileName(fileName);
    return true;
}

bool TFileFlows::OfferSave(const QString& question)
{
    switch (Prompts().MessageDlg(question, TMsgDlgType::mtConfirmation, kredix::mbYesNoCancel)) {
    case TModalResult::mrYes: return SaveCurrent();
    case TModalResult::mrNo: return true;
    default: return false;
    }
}

bool TFileFlows::CanClose()
{
    if (!FHost.Modified())
        return true;
    return OfferSave(kredix::texts::kSaveBeforeExit);
}

void TFileFlows::New()
{
    if (!Prompts().ConfirmDefaultNo(texts::kStartAgain))
        return;
    if (!FHost.NewDrawing())
        return;
    FHost.ClearUndo();
    FHost.SetFileName(QString());
    FHost.UpdateTitle();
}

void TFileFlows::Open()
{
    if (FHost.Modified()) {
        const TModalResult answer =
            Prompts().MessageDlg(kredix::texts::kSaveBeforeOpen, TMsgDlgType::mtConfirmation, kredix::mbYesNoCancel);
        if (answer == TModalResult::mrCancel || (answer == TModalResult::mrYes && !SaveCurrent()))
            return;
    }
    const QString remembered = FHost.FileName();
    FHost.HideLayerDialog();
    FHost.SetWindowEnabled(false);
    kredix::TFileDialogRequest request;
    request.Caption = texts::kOpenDrawingTitle;
    request.Filter = texts::kDrawingFilter;
    request.InitialDir = DrawingsFolder();
    const QString chosen = Prompts().OpenDrawing(request);
    const bool loaded = !chosen.isEmpty() && LoadDrawing(chosen);
    FHost.SetWindowEnabled(true);
    // A readable part comes in untitled, whatever the drawing was called: it is shown whole too.
    if (loaded && (FHost.FileName().isEmpty() || FHost.FileName() != remembered)) {
        FHost.FitPage();
        if (!FHost.FileName().isEmpty())
            FSettings.AddRecentFile(FHost.FileName());
        FHost.UpdateTitle();
    }
}

bool TFileFlows::LoadDrawing(const QString& fileName)
{
    const kredix::TDrawingOpened opened = FHost.ReplaceWithFile(fileName);
    if (opened == kredix::TDrawingOpened::doNothing)
        return false;
    FHost.ClearUndo();
    FHost.SetFileName(opened == kredix::TDrawingOpened::doWhole ? fileName : QString());
    return true;
}

void TFileFlows::Save()
{
    const bool written = FHost.SaveDrawing();
    FHost.UpdateTitle();
    if (written && !FHost.FileName().isEmpty())
        Prompts().ShowMessage(texts::kSavedAs + FHost.FileName());
}

void TFileFlows::LoadRecent(const QString& path)
{
    if (FHost.Modified() && !OfferSave(texts::kSaveBeforeRecent))
        return;
    if (!QFileInfo::exists(path)) {
        Prompts().ShowMessage(texts::kFileNotFound + path);
        return;
    }
    if (path == FHost.FileName()) {
        Prompts().ShowMessage(texts::kAlreadyLoaded);
        return;
    }
    FHost.SetWindowEnabled(false);
    const bool loaded = LoadDrawing(path);
    FHost.SetWindowEnabled(true);
    if (!loaded)
        return;
    FHost.FitPage();
    FHost.UpdateTitle();
}

} // namespace kdraw
