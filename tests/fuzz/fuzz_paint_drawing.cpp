// links: kredix_document
// seeds: drawing dxf paint
// smoke seconds: 20
// What the readers of drawings bring in, painted. The first byte of the input chooses the reader
// (a drawing file, or a DXF file through the document's import, on one layer or on a layer per
// DXF layer, with or without points) and, with the second, the zoom; the rest is the file. What
// was read is painted as the screen paints it (regions built, at the chosen zoom and an offset),
// as the preview paints it onto an image, and then clicked at with the selector. Figures of any
// size or place paint and hit-test without overflow, and nothing is lost by painting. The seeds of
// the folder "paint" carry the two option bytes before their file, so they reach texts, rich-text
// boxes and the DXF import at once; the smoke run is longer than most, to go on from them.

#include "tests/fuzz/FuzzDocument.h"

#include "document/import/TDxfImport.h"
#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TPainterCanvasBackend.h"

#include <QImage>

#include <cmath>

using namespace kredix;
using namespace kredix::fuzz;

namespace {

// Pixels per millimetre from 1/16 to 16, and the offset of the page's corner in pixels.
TDrawConverters ScreenConverters(double zoom, double offset)
{
    return {
        [=](double& x, double& y) {
            x = x * zoom + offset;
            y = y * -zoom + offset * 4;
        },
        [=](double& l) { l *= zoom; },
        [=](double& x, double& y) {
            x = (x - offset) / zoom;
            y = (y - offset * 4) / -zoom;
        },
        [=](double& l) { l /= zoom; },
    };
}

void Read(TDrawingDocument& drawing, std::uint8_t choice, QByteArrayView file)
{
    if ((choice & 1) == 0) {
        drawing.LoadFromStream(file);
        return;
    }
    ImportDXFData(drawing, file.toByteArray(), (choice & 2) != 0, (choice & 4) != 0);
}

void PaintAsTheScreen(TDrawingDocument& drawing, double zoom)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPainterCanvasBackend backend(&image);
    TCanvas canvas(&backend);
    drawing.BindDrawEngine(&canvas, false, nullptr, ScreenConverters(zoom, 10));
    drawing.DrawFigures();
    drawing.RestEngine();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOkPromptService prompts;
    TPromptServiceScope scope(prompts);
    TInputOptions options(InputBytes(data, size));
    const std::uint8_t choice = options.Byte();
    const double zoom = std::ldexp(1.0, options.Byte() % 9 - 4);
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    Read(drawing, choice, options.Rest());
    const std::size_t figures = drawing.Figures().size();
    drawing.SetViewConverters(ScreenConverters(zoom, 10));
    PaintAsTheScreen(drawing, zoom);
    QImage preview(48, 32, QImage::Format_RGB32);
    drawing.DrawToDC(&preview, choice >> 3, 2, zoom);
    drawing.SelectByPoint(0, false, 5, 5);
    drawing.SelectByPoint(0, true, 100, 100);
    Require(drawing.Figures().size() == figures, "painting and clicking keep every figure");
    return 0;
}
