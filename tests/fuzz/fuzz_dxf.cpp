// links: kredix_document
// seeds: dxf
// The DXF reader. Any bytes are read to the end with every fault answered OK; the walk over the
// shapes of what was read ends, and the extents are ordered.

#include "document/dxf/DXF_Reader.h"
#include "document/dxf/DxfShapes.h"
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
    DXF_Reader reader(InputBytes(data, size).toByteArray());
    reader.ReadFile();
    TDxfExtents extents;
    for (const auto& layer : reader.Layers())
        layer->AddShapes(extents);
    const Point3D min = reader.GetExtMin();
    const Point3D max = reader.GetExtMax();
    Require(!(min.x > max.x) && !(min.y > max.y), "extents are ordered");
    return 0;
}
