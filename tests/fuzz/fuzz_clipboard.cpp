// The readers of what the clipboard brings to the drawing: the drawing's own figure data (a count,
// then counted records), and a metafile picture of another program, made into figures (the reader
// tells an enhanced from a Windows metafile by its bytes). Any bytes are pasted both ways, each into a fresh drawing of
// two layers, with every message answered OK; the drawing saves and reads back whole, and undoing the figure data's
// paste removes every figure it pasted.
// links: kredix_document
// seeds: clipboard metafile

#include "platform/metafile/TMetafile.h"
#include "tests/fuzz/FuzzDocument.h"

#include <QMimeData>

using namespace kredix;
using namespace kredix::fuzz;

namespace {

void PasteFigureData(QByteArrayView input)
{
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    drawing.NewLayer(QStringLiteral("Druga"));
    drawing.PasteFigureData(input, -1);
    RequireSavesAndReadsBack(drawing);
    drawing.Undo();
    Require(drawing.Figures().empty(), "undoing the paste removes what it pasted");
}

void PasteMetafilePicture(QByteArrayView input)
{
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    drawing.NewLayer(QStringLiteral("Druga"));
    QMimeData data;
    data.setData(QLatin1String(kEmfMimeType), input.toByteArray());
    drawing.PasteMetafilePicture(data);
    RequireSavesAndReadsBack(drawing);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOkPromptService prompts;
    TPromptServiceScope scope(prompts);
    const QByteArrayView input = InputBytes(data, size);
    PasteFigureData(input);
    PasteMetafilePicture(input);
    return 0;
}
