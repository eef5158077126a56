#include "platform/system/TScriptedPromptService.h"

namespace kredix {

namespace {

QString KindName(TPromptKind kind)
{
    switch (kind) {
    case TPromptKind::pkMessage: return QStringLiteral("message");
    case TPromptKind::pkFloat: return QStringLiteral("float query");
    case TPromptKind::pkInteger: return QStringLiteral("integer query");
    case TPromptKind::pkText: return QStringLiteral("text query");
    case TPromptKind::pkOpenFile: return QStringLiteral("open/save file dialog");
    case TPromptKind::pkOpenFiles: return QStringLiteral("open files dialog");
    case TPromptKind::pkSaveFile: return QStringLiteral("save file dialog");
    case TPromptKind::pkOpenDrawing: return QStringLiteral("open drawing dialog");
    case TPromptKind::pkSaveDrawing: return QStringLiteral("save drawing dialog");
    case TPromptKind::pkPrint: return QStringLiteral("print/printer set-up dialog");
    case TPromptKind::pkPrinterSetup: return QStringLiteral("printer set-up dialog");
    }
    return QString();
}

// A file answer serves an open or a save dialog, of files or drawings; a print answer either
// print dialog.
bool Serves(TPromptKind answer, TPromptKind request)
{
    if (answer == request)
        return true;
    if (answer == TPromptKind::pkOpenFile)
        return request == TPromptKind::pkSaveFile || request == TPromptKind::pkOpenDrawing
               || request == TPromptKind::pkSaveDrawing;
    if (answer == TPromptKind::pkPrint)
        return request == TPromptKind::pkPrinterSetup;
    return false;
}

TPromptRecord QueryRecord(TPromptKind kind, const QString& caption = QString(), const QString& text = QString())
{
    TPromptRecord r;
    r.Kind = kind;
    r.Caption = caption;
    r.Text = text;
    return r;
}

} // namespace

TScriptedPromptService& TScriptedPromptService::Push(TAnswer answer)
{
    FAnswers.push_back(std::move(answer));
    return *this;
}

TScriptedPromptService& TScriptedPromptService::AnswerMessage(TModalResult result)
{
    TAnswer a(TPromptKind::pkMessage);
    a.Result = result;
    return Push(a);
}

TScriptedPromptService& TScriptedPromptService::AnswerFloat(double value)
{
    TAnswer a(TPromptKind::pkFloat);
    a.Float = value;
    return Push(a);
}

TScriptedPromptService& TScriptedPromptService::AnswerInteger(int value)
{
    TAnswer a(TPromptKind::pkInteger);
    a.Integer = value;
    return Push(a);
}

TScriptedPromptService& TScriptedPromptService::AnswerText(const QString& value)
{
    TAnswer a(TPromptKind::pkText);
    a.Texts = QStringList{value};
    return Push(a);
}

TScriptedPromptService& TScriptedPromptService::CancelQuery(TPromptKind kind)
{
    TAnswer a(kind);
    a.Accepted = false;
    return Push(a);
}

TScriptedPromptService& TScriptedPromptService::AnswerFile(const QString& path, int filter)
{
    TAnswer a(TPromptKind::pkOpenFile);
    if (!path.isEmpty())
        a.Texts = QStringList{path};
    a.Filter = filter;
    return Push(a);
}

TScriptedPromptService& TScriptedPromptService::AnswerFiles(const QStringList& paths)
{
    TAnswer a(TPromptKind::pkOpenFiles);
    a.Texts = paths;
    return Push(a);
}

TScriptedPromptService& TScriptedPromptService::AnswerPrint(bool accepted)
{
    TAnswer a(TPromptKind::pkPrint);
    a.Accepted = accepted;
    return Push(a);
}

TScriptedPromptService::TAnswer TScriptedPromptService::Take(TPromptRecord record)
{
    const TPromptKind kind = record.Kind;
    const QString what = KindName(kind) + QStringLiteral(" \"") + record.Caption + QStringLiteral("\": ") + record.Text;
    FRequests.push_back(std::move(record));
    QString failure;
    if (FAnswers.empty())
        failure = QStringLiteral("Unscripted ") + what;
    else if (!Serves(FAnswers.front().Kind, kind))
        failure = QStringLiteral("Scripted ") + KindName(FAnswers.front().Kind) + QStringLiteral(" but got ") + what;
    if (!failure.isEmpty()) {
        FFailures.append(failure);
        throw EScriptedPrompt(failure);
    }
    TAnswer answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    return answer;
}

TPromptRecord TScriptedPromptService::FileRecord(TPromptKind kind, const TFileDialogRequest& request) const
{
    TPromptRecord r;
    r.Kind = kind;
    r.Caption = request.Caption;
    r.Filter = request.Filter;
    r.FilterIndex = request.FilterIndex;
    r.InitialDir = request.InitialDir;
    r.FileName = request.FileName;
    r.DefaultExt = request.DefaultExt;
    return r;
}

TModalResult TScriptedPromptService::Message(const TMessageRequest& request)
{
    TPromptRecord r;
    r.Kind = TPromptKind::pkMessage;
    r.Caption = request.Caption.isEmpty() ? DefaultCaption(request.Kind) : request.Caption;
    r.Text = request.Text;
    r.MessageKind = request.Kind;
    r.Buttons = request.Buttons.IsEmpty() ? mbOKOnly : request.Buttons;
    r.DefaultButton = request.DefaultButton;
    return Take(std::move(r)).Result;
}

TQueryAnswer<double> TScriptedPromptService::QueryFloat(const QString& caption, const QString& prompt, double)
{
    const TAnswer a = Take(QueryRecord(TPromptKind::pkFloat, caption, prompt));
    return a.Accepted ? TQueryAnswer<double>{true, a.Float} : TQueryAnswer<double>{};
}

TQueryAnswer<int> TScriptedPromptService::QueryInteger(const QString& caption, const QString& prompt, int)
{
    const TAnswer a = Take(QueryRecord(TPromptKind::pkInteger, caption, prompt));
    return a.Accepted ? TQueryAnswer<int>{true, a.Integer} : TQueryAnswer<int>{};
}

TQueryAnswer<QString> TScriptedPromptService::QueryText(const QString& caption, const QString& prompt, const QString&)
{
    const TAnswer a = Take(QueryRecord(TPromptKind::pkText, caption, prompt));
    return a.Accepted ? TQueryAnswer<QString>{true, a.Texts.value(0)} : TQueryAnswer<QString>{};
}

namespace {

// The chosen file, with the filter entry reported where the answer names one.
QString ChosenFile(const QStringList& texts, int filter, const TFileDialogRequest& request)
{
    if (!texts.isEmpty() && filter > 0 && request.ChosenFilter)
        *request.ChosenFilter = filter;
    return texts.value(0);
}

} // namespace

QString TScriptedPromptService::OpenFile(const TFileDialogRequest& request)
{
    const TAnswer a = Take(FileRecord(TPromptKind::pkOpenFile, request));
    return ChosenFile(a.Texts, a.Filter, request);
}

QStringList TScriptedPromptService::OpenFiles(const TFileDialogRequest& request)
{
    return Take(FileRecord(TPromptKind::pkOpenFiles, request)).Texts;
}

QString TScriptedPromptService::ShowSaveFile(const TFileDialogRequest& request)
{
    const TAnswer a = Take(FileRecord(TPromptKind::pkSaveFile, request));
    return ChosenFile(a.Texts, a.Filter, request);
}

QString TScriptedPromptService::OpenDrawing(const TFileDialogRequest& request)
{
    const TAnswer a = Take(FileRecord(TPromptKind::pkOpenDrawing, request));
    return ChosenFile(a.Texts, a.Filter, request);
}

QString TScriptedPromptService::ShowSaveDrawing(const TFileDialogRequest& request)
{
    const TAnswer a = Take(FileRecord(TPromptKind::pkSaveDrawing, request));
    return ChosenFile(a.Texts, a.Filter, request);
}

bool TScriptedPromptService::PrintDialog(QPrinter&)
{
    return Take(QueryRecord(TPromptKind::pkPrint)).Accepted;
}

bool TScriptedPromptService::PrinterSetupDialog(QPrinter&)
{
    return Take(QueryRecord(TPromptKind::pkPrinterSetup)).Accepted;
}

} // namespace kredix
