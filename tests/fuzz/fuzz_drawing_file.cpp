// links: kredix_document
// seeds: drawing
// The drawing file reader. Any bytes are read into a fresh document with every message answered
// OK; the document keeps a base layer and a valid active layer, and what was read saves and reads
// back whole.

#include "document/drawing/TDrawingDocument.h"
#include "platform/system/TPromptService.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace kredix;
using namespace kredix::fuzz;

namespace {

// Answers OK to every message; the reader asks nothing else.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOkPrompts prompts;
    TPromptServiceScope scope(prompts);
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    drawing.LoadFromStream(InputBytes(data, size));
    Require(drawing.GetLayerCount() >= 1, "a base layer remains");
    Require(drawing.ActiveLayer() >= 0 && drawing.ActiveLayer() < drawing.GetLayerCount(), "the active layer exists");
    QByteArray saved;
    drawing.SaveToStream(saved);
    TDrawingDocument again;
    Require(again.LoadFromStream(saved), "what was read saves and reads back whole");
    Require(again.Figures().size() == drawing.Figures().size(), "every figure read back");
    return 0;
}
