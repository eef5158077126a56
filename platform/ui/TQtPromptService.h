#pragma once
// The prompt service of the running programs: real modal Qt dialogs with the Polish captions
// and button labels. Dialogs are parented to the window that asks (TApplication::AskingWindow),
// so they stay on top of it, a tool window too.
//
// The drawing dialogs belong to a later layer that knows drawing files: the program installs
// them at start-up through TDrawingDialogs (not owned; they must outlive the service or be
// removed). Without them the drawing requests get the standard file dialogs.

#include "platform/system/TPromptService.h"

#include <optional>

namespace kredix {

// The open and save dialogs of drawing files: the chosen path, empty when cancelled.
class TDrawingDialogs {
public:
    virtual ~TDrawingDialogs() = default;
    virtual QString Open(const TFileDialogRequest& request) = 0;
    virtual QString Save(const TFileDialogRequest& request) = 0;
};

class TQtPromptService : public TPromptService {
public:
    // The dialogs that answer the drawing requests; nullptr: the standard file dialogs.
    void SetDrawingDialogs(TDrawingDialogs* dialogs) { FDrawingDialogs = dialogs; }
    TDrawingDialogs* DrawingDialogs() const { return FDrawingDialogs; }

    TModalResult Message(const TMessageRequest& request) override;
    TQueryAnswer<double> QueryFloat(const QString& caption, const QString& prompt, double initial) override;
    TQueryAnswer<int> QueryInteger(const QString& caption, const QString& prompt, int initial) override;
    TQueryAnswer<QString> QueryText(const QString& caption, const QString& prompt, const QString& initial) override;
    QString OpenFile(const TFileDialogRequest& request) override;
    QStringList OpenFiles(const TFileDialogRequest& request) override;
    QString OpenDrawing(const TFileDialogRequest& request) override;
    bool PrintDialog(QPrinter& printer) override;
    bool PrinterSetupDialog(QPrinter& printer) override;

    // The button Enter presses (of a set that is not empty): the one named when the set holds it,
    // else the first of the set.
    static TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons, std::optional<TMsgDlgBtn> named);
    // The button Escape presses: Cancel, else No, else OK, else the only one; none (Escape does
    // nothing) where every button shown does something.
    static std::optional<TMsgDlgBtn> EscapeButton(TMsgDlgButtons buttons);

    // Qt name filters from a "Name|*.a;*.B|Name2|*.c" filter: "Name (*.a *.A *.b *.B)", ...
    // Every pattern is offered in lower and upper case, as file names are case-sensitive here.
    static QStringList NameFilters(const QString& windowsFilter);
    // The name filter of the request's FilterIndex, or empty when it names no entry.
    static QString ChosenNameFilter(const TFileDialogRequest& request);

protected:
    // The dialogs return the name as the user typed it, and never ask about an existing file
    // themselves: the service's save decides the extension and asks, once, about the real name.
    QString ShowSaveFile(const TFileDialogRequest& request) override;
    QString ShowSaveDrawing(const TFileDialogRequest& request) override;

private:
    TDrawingDialogs* FDrawingDialogs = nullptr;
};

} // namespace kredix
