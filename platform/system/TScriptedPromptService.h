#pragma once
// A prompt service for tests: it answers from a queue of scripted answers and records every
// request. A request with no answer left, or whose next answer is for another kind of prompt,
// is recorded as a failure and throws EScriptedPrompt, so a test that prompts more than it
// scripted fails loudly instead of blocking on a modal dialog.

#include "platform/system/Exception.h"
#include "platform/system/TPromptService.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace kredix {

enum class TPromptKind : std::uint8_t {
    pkMessage,
    pkFloat,
    pkInteger,
    pkText,
    pkOpenFile,
    pkOpenFiles,
    pkSaveFile,
    pkOpenDrawing,
    pkSaveDrawing,
    pkPrint,
    pkPrinterSetup
};

class EScriptedPrompt : public Exception {
public:
    using Exception::Exception;
};

// One request as the code under test made it. Text is the message or the prompt; Filter,
// FilterIndex, InitialDir, FileName and DefaultExt are those of a file dialog; MessageKind,
// Buttons and DefaultButton of a message.
struct TPromptRecord {
    TPromptKind Kind = TPromptKind::pkMessage;
    QString Caption;
    QString Text;
    TMsgDlgType MessageKind = TMsgDlgType::mtInformation;
    TMsgDlgButtons Buttons;
    std::optional<TMsgDlgBtn> DefaultButton;
    QString Filter;
    int FilterIndex = 0;
    QString InitialDir;
    QString FileName;
    QString DefaultExt;
};

class TScriptedPromptService : public TPromptService {
public:
    // Scripting, in the order the prompts will come.
    TScriptedPromptService& AnswerMessage(TModalResult result);
    TScriptedPromptService& AnswerFloat(double value);
    TScriptedPromptService& AnswerInteger(int value);
    TScriptedPromptService& AnswerText(const QString& value);
    TScriptedPromptService& CancelQuery(TPromptKind kind);
    // Open or save, of files or drawings; empty: cancelled. A filter above 0 is the entry reported
    // as chosen.
    TScriptedPromptService& AnswerFile(const QString& path, int filter = 0);
    TScriptedPromptService& AnswerFiles(const QStringList& paths); // several; empty: cancelled
    TScriptedPromptService& AnswerPrint(bool accepted);            // print or printer set-up

    const std::vector<TPromptRecord>& Requests() const { return FRequests; }
    const QStringList& Failures() const { return FFailures; }
    // True when every scripted answer was used and nothing failed.
    bool AllAnswered() const { return FAnswers.empty() && FFailures.isEmpty(); }

    TModalResult Message(const TMessageRequest& request) override;
    TQueryAnswer<double> QueryFloat(const QString& caption, const QString& prompt, double initial) override;
    TQueryAnswer<int> QueryInteger(const QString& caption, const QString& prompt, int initial) override;
    TQueryAnswer<QString> QueryText(const QString& caption, const QString& prompt, const QString& initial) override;
    QString OpenFile(const TFileDialogRequest& request) override;
    QStringList OpenFiles(const TFileDialogRequest& request) override;
    QString OpenDrawing(const TFileDialogRequest& request) override;
    bool PrintDialog(QPrinter& printer) override;
    bool PrinterSetupDialog(QPrinter& printer) override;

protected:
    // A save answers with the scripted path as the user chose it; the service's save then adds
    // the extension and asks about an existing file, so a test scripts that question too.
    QString ShowSaveFile(const TFileDialogRequest& request) override;
    QString ShowSaveDrawing(const TFileDialogRequest& request) override;

private:
    struct TAnswer {
        explicit TAnswer(TPromptKind kind) : Kind(kind) {}
        TPromptKind Kind;
        bool Accepted = true;
        TModalResult Result = TModalResult::mrNone;
        double Float = 0;
        int Integer = 0;
        QStringList Texts;
        int Filter = 0;
    };

    TScriptedPromptService& Push(TAnswer answer);
    // Records the request and takes the next answer, which must be for this kind of prompt.
    TAnswer Take(TPromptRecord record);
    TPromptRecord FileRecord(TPromptKind kind, const TFileDialogRequest& request) const;

    std::deque<TAnswer> FAnswers;
    std::vector<TPromptRecord> FRequests;
    QStringList FFailures;
};

} // namespace kredix
