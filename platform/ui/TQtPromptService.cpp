#include "platform/ui/TQtPromptService.h"

#include "platform/system/SaveFileName.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/ui/TApplication.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <limits>
#include <map>
#include <optional>

namespace kredix {

namespace {

// A box given no escape button picks one by the roles: a single reject-role button, else a
// single no-role one. So only Cancel takes the reject role (Abort is destructive): where
// EscapeButton() finds none, neither does the box, and Escape does nothing.
struct TButtonLook {
    QString Label;
    QMessageBox::ButtonRole Role;
};

TButtonLook LookOf(TMsgDlgBtn button)
{
    switch (button) {
    case TMsgDlgBtn::mbYes: return {texts::ButtonYes, QMessageBox::YesRole};
    case TMsgDlgBtn::mbNo: return {texts::ButtonNo, QMessageBox::NoRole};
    case TMsgDlgBtn::mbOK: return {texts::ButtonOK, QMessageBox::AcceptRole};
    case TMsgDlgBtn::mbCancel: return {texts::ButtonCancel, QMessageBox::RejectRole};
    case TMsgDlgBtn::mbAbort: return {texts::ButtonAbort, QMessageBox::DestructiveRole};
    case TMsgDlgBtn::mbRetry: return {texts::ButtonRetry, QMessageBox::AcceptRole};
    case TMsgDlgBtn::mbIgnore: return {texts::ButtonIgnore, QMessageBox::AcceptRole};
    case TMsgDlgBtn::mbAll: return {texts::ButtonAll, QMessageBox::YesRole};
    case TMsgDlgBtn::mbHelp: return {texts::ButtonHelp, QMessageBox::HelpRole};
    }
    return {texts::ButtonOK, QMessageBox::AcceptRole};
}

QMessageBox::Icon IconOf(TMsgDlgType kind)
{
    switch (kind) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

QWidget* DialogParent()
{
    return TApplication::AskingWindow();
}

void PrepareQuery(QInputDialog& dialog, const QString& caption, const QString& prompt)
{
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(texts::ButtonOK);
    dialog.setCancelButtonText(texts::ButtonCancel);
}

// A request without a caption gets the standard dialog's own, never an empty title bar.
QString FileDialogCaption(const TFileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    if (!request.Caption.isEmpty())
        return request.Caption;
    return mode == QFileDialog::AcceptOpen ? texts::CaptionOpen : texts::CaptionSaveAs;
}

void PrepareFileDialog(QFileDialog& dialog, const TFileDialogRequest& request)
{
    dialog.setWindowTitle(FileDialogCaption(request, dialog.acceptMode()));
    dialog.setNameFilters(TQtPromptService::NameFilters(request.Filter));
    const QString first = TQtPromptService::ChosenNameFilter(request);
    if (!first.isEmpty())
        dialog.selectNameFilter(first);
    if (!request.InitialDir.isEmpty())
        dialog.setDirectory(request.InitialDir);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (dialog.acceptMode() == QFileDialog::AcceptOpen)
        dialog.setDefaultSuffix(DefaultSuffix(request.DefaultExt));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

QStringList RunFileDialog(const TFileDialogRequest& request, QFileDialog::AcceptMode mode,
                          QFileDialog::FileMode fileMode)
{
    if (request.CustomDialog)
        return request.CustomDialog();
    QFileDialog dialog(DialogParent());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    PrepareFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (request.ChosenFilter)
        *request.ChosenFilter = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles();
}

} // namespace

TModalResult TQtPromptService::Message(const TMessageRequest& request)
{
    QMessageBox box(DialogParent());
    box.setWindowTitle(request.Caption.isEmpty() ? DefaultCaption(request.Kind) : request.Caption);
    box.setIcon(IconOf(request.Kind));
    box.setText(request.Text);
    const TMsgDlgButtons buttons = request.Buttons.IsEmpty() ? mbOKOnly : request.Buttons;
    const std::optional<TMsgDlgBtn> escape = EscapeButton(buttons);
    const TMsgDlgBtn enter = DefaultButton(buttons, request.DefaultButton);
    std::map<QAbstractButton*, TModalResult> results;
    for (TMsgDlgBtn b : TMsgDlgButtons::AllButtons) {
        if (!buttons.Contains(b))
            continue;
        const TButtonLook look = LookOf(b);
        QPushButton* button = box.addButton(look.Label, look.Role);
        results[button] = ResultOfButton(b);
        if (enter == b)
            box.setDefaultButton(button);
        if (escape == b)
            box.setEscapeButton(button);
    }
    box.exec();
    const auto found = results.find(box.clickedButton());
    return found == results.end() ? TModalResult::mrCancel : found->second;
}

// Enter presses the button the request names when the box shows it, else the first button shown.
TMsgDlgBtn TQtPromptService::DefaultButton(TMsgDlgButtons buttons, std::optional<TMsgDlgBtn> named)
{
    if (named && buttons.Contains(*named))
        return *named;
    for (TMsgDlgBtn b : TMsgDlgButtons::AllButtons)
        if (buttons.Contains(b))
            return b;
    return TMsgDlgBtn::mbOK;
}

// Escape goes back: it cancels, answers No (the answer that leaves things as they are) or closes
// a box with nothing to decide; where every button does something, it does nothing.
std::optional<TMsgDlgBtn> TQtPromptService::EscapeButton(TMsgDlgButtons buttons)
{
    for (TMsgDlgBtn back : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK})
        if (buttons.Contains(back))
            return back;
    std::optional<TMsgDlgBtn> only;
    for (TMsgDlgBtn b : TMsgDlgButtons::AllButtons) {
        if (!buttons.Contains(b))
            continue;
        if (only)
            return std::nullopt;
        only = b;
    }
    return only;
}

TQueryAnswer<double> TQtPromptService::QueryFloat(const QString& caption, const QString& prompt, double initial)
{
    QInputDialog dialog(DialogParent());
    PrepareQuery(dialog, caption, prompt);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleDecimals(3);
    dialog.setDoubleRange(-1e12, 1e12);
    dialog.setDoubleValue(initial);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {true, dialog.doubleValue()};
}

TQueryAnswer<int> TQtPromptService::QueryInteger(const QString& caption, const QString& prompt, int initial)
{
    QInputDialog dialog(DialogParent());
    PrepareQuery(dialog, caption, prompt);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    dialog.setIntValue(initial);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {true, dialog.intValue()};
}

TQueryAnswer<QString> TQtPromptService::QueryText(const QString& caption, const QString& prompt, const QString& initial)
{
    QInputDialog dialog(DialogParent());
    PrepareQuery(dialog, caption, prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {true, dialog.textValue()};
}

QString TQtPromptService::OpenFile(const TFileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile).value(0);
}

QStringList TQtPromptService::OpenFiles(const TFileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

// A folder is no file to save to: a dialog that returns one counts as cancelled.
QString TQtPromptService::ShowSaveFile(const TFileDialogRequest& request)
{
    const QString chosen = RunFileDialog(request, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
    return QFileInfo(chosen).isDir() ? QString() : chosen;
}

QString TQtPromptService::OpenDrawing(const TFileDialogRequest& request)
{
    return FDrawingDialogs ? FDrawingDialogs->Open(request) : OpenFile(request);
}

QString TQtPromptService::ShowSaveDrawing(const TFileDialogRequest& request)
{
    return FDrawingDialogs ? FDrawingDialogs->Save(request) : ShowSaveFile(request);
}

bool TQtPromptService::PrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

bool TQtPromptService::PrinterSetupDialog(QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

QString TQtPromptService::ChosenNameFilter(const TFileDialogRequest& request)
{
    if (request.FilterIndex < 1)
        return QString();
    return NameFilters(request.Filter).value(request.FilterIndex - 1);
}

QStringList TQtPromptService::NameFilters(const QString& windowsFilter)
{
    QStringList filters;
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = raw.trimmed();
            for (const QString& variant : {pattern.toLower(), pattern.toUpper()})
                if (!variant.isEmpty() && !patterns.contains(variant))
                    patterns.append(variant);
        }
        // A label that already shows its patterns in brackets gets them replaced, not repeated.
        QString label = parts[i].trimmed();
        if (label.endsWith(QLatin1Char(')')) && label.lastIndexOf(QStringLiteral(" (")) > 0)
            label.truncate(label.lastIndexOf(QStringLiteral(" (")));
        if (!patterns.isEmpty())
            filters.append(label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

} // namespace kredix
