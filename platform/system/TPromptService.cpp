#include "platform/system/TPromptService.h"

#include "platform/system/SaveFileName.h"
#include "platform/system/TPlatformTexts.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <stdexcept>

namespace kredix {

namespace {
TPromptService* gService = nullptr;
}

TModalResult ResultOfButton(TMsgDlgBtn button)
{
    switch (button) {
    case TMsgDlgBtn::mbYes: return TModalResult::mrYes;
    case TMsgDlgBtn::mbNo: return TModalResult::mrNo;
    case TMsgDlgBtn::mbOK: return TModalResult::mrOk;
    case TMsgDlgBtn::mbCancel: return TModalResult::mrCancel;
    case TMsgDlgBtn::mbAbort: return TModalResult::mrAbort;
    case TMsgDlgBtn::mbRetry: return TModalResult::mrRetry;
    case TMsgDlgBtn::mbIgnore: return TModalResult::mrIgnore;
    case TMsgDlgBtn::mbAll: return TModalResult::mrAll;
    case TMsgDlgBtn::mbHelp: return TModalResult::mrNone;
    }
    return TModalResult::mrNone;
}

QString DefaultCaption(TMsgDlgType kind)
{
    switch (kind) {
    case TMsgDlgType::mtWarning: return texts::CaptionWarning;
    case TMsgDlgType::mtError: return texts::CaptionError;
    case TMsgDlgType::mtInformation: return texts::CaptionInformation;
    case TMsgDlgType::mtConfirmation: return texts::CaptionConfirmation;
    case TMsgDlgType::mtCustom: break;
    }
    return QGuiApplication::applicationDisplayName();
}

TModalResult TPromptService::MessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons)
{
    return Message({kind, QString(), text, buttons});
}

TModalResult TPromptService::MessageBox(const QString& text, const QString& caption, TMsgDlgType kind,
                                        TMsgDlgButtons buttons)
{
    return Message({kind, caption, text, buttons});
}

bool TPromptService::ConfirmDefaultNo(const QString& text, TMsgDlgType kind)
{
    return Message({kind, QString(), text, mbYesNo, TMsgDlgBtn::mbNo}) == TModalResult::mrYes;
}

void TPromptService::ShowMessage(const QString& text)
{
    Message({TMsgDlgType::mtCustom, DefaultCaption(TMsgDlgType::mtCustom), text, mbOKOnly});
}

void TPromptService::ShowError(const QString& text)
{
    Message({TMsgDlgType::mtError, texts::CaptionError, text, mbOKOnly});
}

QString TPromptService::SaveFile(const TFileDialogRequest& request)
{
    return NameToSave(request, &TPromptService::ShowSaveFile);
}

QString TPromptService::SaveDrawing(const TFileDialogRequest& request)
{
    return NameToSave(request, &TPromptService::ShowSaveDrawing);
}

// The dialog reports the entry chosen into a copy of the request, so the extension follows the
// entry even where the caller does not ask which it was; a dialog that reports none keeps the one
// it showed first.
QString TPromptService::NameToSave(const TFileDialogRequest& request,
                                   QString (TPromptService::*show)(const TFileDialogRequest&))
{
    TFileDialogRequest shown = request;
    int chosenFilter = 0;
    shown.ChosenFilter = &chosenFilter;
    const QString chosen = (this->*show)(shown);
    if (chosen.isEmpty())
        return QString();
    const int entry = chosenFilter > 0 ? chosenFilter : request.FilterIndex;
    const QString name = WithFilterExtension(chosen, request.Filter, entry, request.DefaultExt);
    if (QFileInfo::exists(name) && !ConfirmDefaultNo(texts::ReplaceQuestion.arg(name))) {
        if (request.ReplaceDeclined)
            *request.ReplaceDeclined = true;
        return QString();
    }
    if (request.ChosenFilter && chosenFilter > 0)
        *request.ChosenFilter = chosenFilter;
    return name;
}

TPromptService* SetPromptService(TPromptService* service)
{
    TPromptService* previous = gService;
    gService = service;
    return previous;
}

TPromptService& Prompts()
{
    // The program installs its dialogs at start and tests install a scripted service; asking
    // before that is a programming error, not something to answer with a guess.
    if (!gService)
        throw std::logic_error("no prompt service installed");
    return *gService;
}

} // namespace kredix
