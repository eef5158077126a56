// The vector import of metafiles (enhanced, placeable or plain Windows; the reader tells them by
// their bytes) into a drawing whose page starts at the corner the input's length picks. What the
// import makes lies inside the range of numbers an import takes, paints as the screen paints it
// without losing a figure, saves and reads back whole, and one undo removes it.
// links: kredix_document
// seeds: metafile

#include "document/import/ImportFile.h"
#include "document/import/TMetafileImport.h"
#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TPainterCanvasBackend.h"
#include "platform/metafile/TMetafile.h"
#include "tests/fuzz/FuzzDocument.h"

#include <QImage>

using namespace kredix;
using namespace kredix::fuzz;

namespace {

// Two pixels per millimetre, the page's corner 10 pixels in.
TDrawConverters ScreenConverters()
{
    return {
        [](double& x, double& y) {
            x = x * 2 + 10;
            y = y * -2 + 440;
        },
        [](double& l) { l *= 2; },
        [](double& x, double& y) {
            x = (x - 10) / 2;
            y = (y - 440) / -2;
        },
        [](double& l) { l /= 2; },
    };
}

void RequireInRange(const TDrawingDocument& drawing)
{
    for (const TFigurePtr& figure : drawing.Figures()) {
        const TDoubleRect box = figure->GetBoundsRect();
        for (const double v : {box.Left, box.Top, box.Right, box.Bottom})
            Require(InImportRange(v), "every imported figure lies inside the import range");
    }
}

void Paint(TDrawingDocument& drawing)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPainterCanvasBackend backend(&image);
    TCanvas canvas(&backend);
    drawing.SetViewConverters(ScreenConverters());
    drawing.BindDrawEngine(&canvas, false, nullptr, ScreenConverters());
    drawing.DrawFigures();
    drawing.RestEngine();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOkPromptService prompts;
    TPromptServiceScope scope(prompts);
    TMetafile metafile;
    if (metafile.LoadFromBytes(InputBytes(data, size).toByteArray()) != TMetafileError::meNone)
        return 0;
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    drawing.SetPageFrame(
        {static_cast<std::int32_t>(size & 1), static_cast<std::int32_t>((size >> 1) & 1), 210.0, 297.0});
    ImportMetafile(drawing, 0, metafile);
    RequireInRange(drawing);
    const std::size_t figures = drawing.Figures().size();
    Paint(drawing);
    Require(drawing.Figures().size() == figures, "painting keeps every figure");
    RequireSavesAndReadsBack(drawing);
    drawing.Undo();
    Require(drawing.Figures().empty(), "one undo removes the import");
    return 0;
}
