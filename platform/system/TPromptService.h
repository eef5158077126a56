#pragma once
// Every message box, question, number or text query, file dialog and print dialog of the
// programs goes through one process-wide prompt service. The programs install the Qt service
// at start; tests install a scripted one, so nothing modal ever blocks a test.
//
// The service is not owned by the registry: whoever installs it keeps it alive while it is
// installed. Asking with no service installed throws std::logic_error.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QPrinter;

namespace kredix {

// Message kinds with the numbers the macro language gives them.
enum class TMsgDlgType : std::uint8_t {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4
};

// Buttons with the numbers the macro language gives them.
enum class TMsgDlgBtn : std::uint8_t {
    mbYes = 0,
    mbNo = 1,
    mbOK = 2,
    mbCancel = 3,
    mbAbort = 4,
    mbRetry = 5,
    mbIgnore = 6,
    mbAll = 7,
    mbHelp = 10
};

// The answer of a dialog: the button pressed (mrCancel also for a dialog closed otherwise).
enum class TModalResult : std::uint8_t {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8
};

// A set of buttons, one bit per TMsgDlgBtn value.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn b : buttons)
            FBits |= Bit(b);
    }
    constexpr bool Contains(TMsgDlgBtn b) const { return (FBits & Bit(b)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TMsgDlgButtons& Include(TMsgDlgBtn b)
    {
        FBits |= Bit(b);
        return *this;
    }
    constexpr std::uint16_t Bits() const { return FBits; }
    constexpr bool operator==(const TMsgDlgButtons&) const = default;

    // Every button value, in the order the dialogs show them.
    static constexpr TMsgDlgBtn AllButtons[] = {TMsgDlgBtn::mbYes,    TMsgDlgBtn::mbNo,    TMsgDlgBtn::mbOK,
                                                TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry,
                                                TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbAll,   TMsgDlgBtn::mbHelp};

private:
    static constexpr std::uint16_t Bit(TMsgDlgBtn b) { return std::uint16_t(1u << unsigned(b)); }
    std::uint16_t FBits = 0;
};

inline constexpr TMsgDlgButtons mbOKOnly{TMsgDlgBtn::mbOK};
inline constexpr TMsgDlgButtons mbOKCancel{TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel};
inline constexpr TMsgDlgButtons mbYesNo{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};

// The result a button gives when pressed.
TModalResult ResultOfButton(TMsgDlgBtn button);

// The standard Polish caption of a kind; the application title for mtCustom.
QString DefaultCaption(TMsgDlgType kind);

// One message box. An empty caption means the standard caption of the kind; an empty button
// set means OK alone.
struct TMessageRequest {
    TMsgDlgType Kind = TMsgDlgType::mtInformation;
    QString Caption;
    QString Text;
    TMsgDlgButtons Buttons = mbOKOnly;
    // The button Enter presses, focused as the box opens; none, or one the box does not show:
    // the first button shown.
    std::optional<TMsgDlgBtn> DefaultButton;
};

// One file dialog. Filter is in the "Name|*.ext;*.ext2|Name2|*.x" form; DefaultExt ("cmf" or
// "*.rtf") is what a save gives a name without an extension where the chosen entry names none
// ("*.*").
struct TFileDialogRequest {
    QString Caption;
    QString Filter;
    QString InitialDir;
    QString FileName;
    QString DefaultExt;
    // The entry of Filter (counted from 1) shown first; 0 or one outside Filter: the first.
    int FilterIndex = 0;
    // A dialog of the caller's own (the drawing dialogs with their preview) that the running
    // program shows instead of the standard one with these settings; it returns the chosen paths,
    // empty when cancelled. Services that answer from a script never run it.
    std::function<QStringList()> CustomDialog;
    // When set, receives the entry of Filter (counted from 1) that was chosen when a file was
    // chosen; it is left as it is when the dialog is cancelled.
    int* ChosenFilter = nullptr;
    // When set, a save sets it when the user answered "Nie" to replacing the existing file (the
    // save then returns no name, as when cancelled); it is left as it is otherwise.
    bool* ReplaceDeclined = nullptr;
};

// The answer of a number or text query: Value is meaningful only when Accepted.
template <typename T>
struct TQueryAnswer {
    bool Accepted = false;
    T Value{};
};

class TPromptService {
public:
    virtual ~TPromptService() = default;

    // Shows a message box and returns the button pressed.
    virtual TModalResult Message(const TMessageRequest& request) = 0;

    // Number and text entry with OK and Cancel, starting at Initial.
    virtual TQueryAnswer<double> QueryFloat(const QString& caption, const QString& prompt, double initial) = 0;
    virtual TQueryAnswer<int> QueryInteger(const QString& caption, const QString& prompt, int initial) = 0;
    virtual TQueryAnswer<QString> QueryText(const QString& caption, const QString& prompt, const QString& initial) = 0;

    // File dialogs: the chosen path(s), empty when cancelled.
    virtual QString OpenFile(const TFileDialogRequest& request) = 0;
    virtual QStringList OpenFiles(const TFileDialogRequest& request) = 0;
    // The drawing dialog that opens a drawing file, with the preview picture it carries.
    virtual QString OpenDrawing(const TFileDialogRequest& request) = 0;

    // Every save that a user names goes through these two: the save dialog, and the drawing
    // dialog with the preview (ShowSaveFile and ShowSaveDrawing show them). The answer is the name
    // the file will be written under: a name chosen without an extension gets the one of the
    // chosen filter entry (SaveFileName.h); when that file exists the user is asked whether to
    // replace it, "Nie" under Enter and Escape, and "Nie" gives no name, as a cancelled dialog
    // does. Callers write under the answer as it is.
    QString SaveFile(const TFileDialogRequest& request);
    QString SaveDrawing(const TFileDialogRequest& request);

    // Print and printer set-up dialogs over the given printer; true when confirmed.
    virtual bool PrintDialog(QPrinter& printer) = 0;
    virtual bool PrinterSetupDialog(QPrinter& printer) = 0;

    // Shorthands over Message().
    TModalResult MessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons);
    TModalResult MessageBox(const QString& text, const QString& caption, TMsgDlgType kind, TMsgDlgButtons buttons);
    // A question whose "Tak" destroys, ends or sends something: "Tak" and "Nie", where Enter answers
    // "Nie" as Escape does, so a key pressed out of habit changes nothing. True only for "Tak".
    bool ConfirmDefaultNo(const QString& text, TMsgDlgType kind = TMsgDlgType::mtConfirmation);
    // Text with the application title as caption and OK.
    void ShowMessage(const QString& text);
    // The error box: error kind, "Błąd", OK.
    void ShowError(const QString& text);

protected:
    // The save dialogs themselves: the path as the user chose it, empty when cancelled; a dialog
    // that knows which filter entry was chosen reports it through the request's ChosenFilter.
    virtual QString ShowSaveFile(const TFileDialogRequest& request) = 0;
    virtual QString ShowSaveDrawing(const TFileDialogRequest& request) = 0;
    // For a service that passes its dialogs on to another one.
    static QString ShowSaveFileOf(TPromptService& service, const TFileDialogRequest& request)
    {
        return service.ShowSaveFile(request);
    }
    static QString ShowSaveDrawingOf(TPromptService& service, const TFileDialogRequest& request)
    {
        return service.ShowSaveDrawing(request);
    }

private:
    // The name a save dialog's answer is written under, after the question; empty when none.
    QString NameToSave(const TFileDialogRequest& request, QString (TPromptService::*show)(const TFileDialogRequest&));
};

// Installs service (not owned; nullptr uninstalls) and returns the previous one.
TPromptService* SetPromptService(TPromptService* service);
// The installed service.
TPromptService& Prompts();

// Installs a service for the lifetime of the scope and restores the previous one after.
class TPromptServiceScope {
public:
    explicit TPromptServiceScope(TPromptService& service) : FPrevious(SetPromptService(&service)) {}
    ~TPromptServiceScope() { SetPromptService(FPrevious); }
    TPromptServiceScope(const TPromptServiceScope&) = delete;
    TPromptServiceScope& operator=(const TPromptServiceScope&) = delete;

private:
    TPromptService* FPrevious;
};

} // namespace kredix
