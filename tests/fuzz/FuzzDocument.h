#pragma once
// What the fuzz targets of the drawing's readers share: a prompt service that answers OK to every
// message (the readers ask nothing else), and the promise that a drawing saves and reads back whole.

#include "document/drawing/TDrawingDocument.h"
#include "platform/system/TPromptService.h"
#include "tests/fuzz/FuzzSupport.h"

namespace kredix::fuzz {

class TOkPrompts : public TPromptService {
public:
    TModalResult Message(const TMessageRequest&) override { return TModalResult::mrOk; }
    TQueryAnswer<double> QueryFloat(const QString&, const QString&, double) override { return {}; }
    TQueryAnswer<int> QueryInteger(const QString&, const QString&, int) override { return {}; }
    TQueryAnswer<QString> QueryText(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFile(const TFileDialogRequest&) override { return {}; }
    QStringList OpenFiles(const TFileDialogRequest&) override { return {}; }
    QString SaveFile(const TFileDialogRequest&) override { return {}; }
    bool PrintDialog(QPrinter&) override { return false; }
    bool PrinterSetupDialog(QPrinter&) override { return false; }
};

inline void RequireSavesAndReadsBack(TDrawingDocument& drawing)
{
    QByteArray saved;
    drawing.SaveToStream(saved);
    TDrawingDocument again;
    Require(again.LoadFromStream(saved), "what was read saves and reads back whole");
    Require(again.Figures().size() == drawing.Figures().size(), "every figure read back");
}

} // namespace kredix::fuzz
