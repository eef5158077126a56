#pragma once
// The prompt service of the running programs: real modal Qt dialogs with the Polish captions
// and button labels. Dialogs are parented to the active window, so they stay on top of it.

#include "platform/system/TPromptService.h"

namespace kredix {

class TQtPromptService : public TPromptService {
public:
    TModalResult Message(const TMessageRequest& request) override;
    TQueryAnswer<double> QueryFloat(const QString& caption, const QString& prompt, double initial) override;
    TQueryAnswer<int> QueryInteger(const QString& caption, const QString& prompt, int initial) override;
    TQueryAnswer<QString> QueryText(const QString& caption, const QString& prompt, const QString& initial) override;
    QString OpenFile(const TFileDialogRequest& request) override;
    QStringList OpenFiles(const TFileDialogRequest& request) override;
    QString SaveFile(const TFileDialogRequest& request) override;
    bool PrintDialog(QPrinter& printer) override;
    bool PrinterSetupDialog(QPrinter& printer) override;

    // Qt name filters from a "Name|*.a;*.B|Name2|*.c" filter: "Name (*.a *.A *.b *.B)", ...
    // Every pattern is offered in lower and upper case, as file names are case-sensitive here.
    static QStringList NameFilters(const QString& windowsFilter);
    // "cmf", ".cmf" and "*.cmf" all give "cmf".
    static QString DefaultSuffix(const QString& defaultExt);
};

} // namespace kredix
