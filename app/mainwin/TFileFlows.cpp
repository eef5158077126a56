#include "app/mainwin/TFileFlows.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TKdrawSettings.h"
#include "editor/lumera/TLumeraTexts.h"
#include "model/records/TDrawingFileFormat.h"
#include "platform/system/TPromptService.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kdraw {

using kredix::Prompts;
using kredix::TModalResult;
using kredix::TMsgDlgType;

bool TFileFlows::IsDrawingFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(qint64(kredix::kDrawingFileMagic.size()));
    return head.size() == qsizetype(kredix::kDrawingFileMagic.size())
           && std::equal(head.begin(), head.end(), kredix::kDrawingFileMagic.begin(),
                         [](char a, std::uint8_t b) { return std::uint8_t(a) == b; });
}

QString TFileFlows::WithDrawingExtension(const QString& fileName)
{
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + kredix::texts::kDrawingExtension : fileName;
}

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
    request.OverwritePrompt = true;
    const QString chosen = Prompts().SaveDrawing(request);
    if (chosen.isEmpty())
        return false;
    const QString fileName = WithDrawingExtension(chosen);
    if (!FHost.SaveToFile(fileName))
        return false;
    FHost.SetFileName(fileName);
    return true;
}

bool TFileFlows::OfferSave(const QString& question)
{
    if (Prompts().MessageDlg(question, TMsgDlgType::mtConfirmation, kredix::mbYesNo) != TModalResult::mrYes)
        return true;
    return SaveCurrent();
}

bool TFileFlows::CanClose()
{
    if (!FHost.Modified())
        return true;
    return OfferSave(kredix::texts::kSaveBeforeExit);
}

void TFileFlows::New()
{
    if (Prompts().MessageDlg(texts::kStartAgain, TMsgDlgType::mtConfirmation, kredix::mbYesNo) != TModalResult::mrYes)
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
    FHost.SetActiveLayer(0);
    FHost.SetWindowEnabled(false);
    FHost.ClearUndo();
    kredix::TFileDialogRequest request;
    request.Caption = texts::kOpenDrawingTitle;
    request.Filter = texts::kDrawingFilter;
    request.InitialDir = DrawingsFolder();
    const QString chosen = Prompts().OpenDrawing(request);
    bool loaded = false;
    if (!chosen.isEmpty()) {
        if (IsDrawingFile(chosen)) {
            FHost.SetFileName(chosen);
            FHost.ReplaceWithFile(chosen);
            loaded = true;
        } else {
            Prompts().ShowError(texts::kBadDataFormat);
        }
    }
    FHost.SetWindowEnabled(true);
    if (loaded && FHost.FileName() != remembered) {
        FHost.FitPage();
        FSettings.AddRecentFile(FHost.FileName());
        FHost.UpdateTitle();
    }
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
    if (FHost.HasFigures() && !OfferSave(texts::kSaveBeforeRecent))
        return;
    if (!QFileInfo(path).isFile()) {
        Prompts().ShowMessage(texts::kFileNotFound + path);
        return;
    }
    if (path == FHost.FileName()) {
        Prompts().ShowMessage(texts::kAlreadyLoaded);
        return;
    }
    if (!IsDrawingFile(path)) {
        Prompts().ShowError(texts::kBadDataFormat);
        return;
    }
    FHost.SetActiveLayer(0);
    FHost.SetWindowEnabled(false);
    FHost.ReplaceWithFile(path);
    FHost.SetWindowEnabled(true);
    FHost.ClearUndo();
    FHost.SetFileName(path);
    FHost.FitPage();
    FHost.UpdateTitle();
}

} // namespace kdraw
