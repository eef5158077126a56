#pragma once
// A prompt service for runs nobody watches (benchmarks, fuzz targets): every message is answered
// with OK, every query and dialog is cancelled.

#include "platform/system/TPromptService.h"

namespace kredix {

class TOkPromptService : public TPromptService {
public:
    TModalResult Message(const TMessageRequest&) override { return TModalResult::mrOk; }
    TQueryAnswer<double> QueryFloat(const QString&, const QString&, double) override { return {}; }
    TQueryAnswer<int> QueryInteger(const QString&, const QString&, int) override { return {}; }
    TQueryAnswer<QString> QueryText(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFile(const TFileDialogRequest&) override { return {}; }
    QStringList OpenFiles(const TFileDialogRequest&) override { return {}; }
    QString OpenDrawing(const TFileDialogRequest&) override { return {}; }
    bool PrintDialog(QPrinter&) override { return false; }
    bool PrinterSetupDialog(QPrinter&) override { return false; }

protected:
    QString ShowSaveFile(const TFileDialogRequest&) override { return {}; }
    QString ShowSaveDrawing(const TFileDialogRequest&) override { return {}; }
};

} // namespace kredix
