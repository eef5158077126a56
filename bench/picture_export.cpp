// links: kredix_document
// Exporting an A3 page (420 x 297 mm, 1680 x 1188 pixels) holding 10,000 figures to PNG: the whole
// export as the user starts it (render, encode, write, message), and its two halves, rendering the
// page through the draw engine and encoding and writing the PNG file.

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TRectangle.h"
#include "platform/system/TOkPromptService.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kredix;

namespace {

constexpr int kFigures = 10000;

// Lines, outlined and filled boxes and circles in a few colours spread over the page.
void FillDrawing(TDrawingDocument& doc)
{
    const TColor colours[] = {clBlack, clBlue, clRed, clGreen};
    for (int i = 0; i < kFigures; ++i) {
        const double x = 5 + (i % 100) * 4.1;
        const double y = 5 + (i / 100) * 2.85;
        const TColor colour = colours[i % 4];
        const TFigurePen pen{1, TPenStyle::psSolid, colour};
        TLayer* layer = doc.GetLayer(0);
        switch (i % 3) {
        case 0: doc.AddFigure(TLine::Create(layer, &doc, 1, {x, y}, {x + 3.5, y + 2}, pen, TRowStyle::rsNone)); break;
        case 1:
            doc.AddFigure(TRectangle::Create(layer, &doc, 1, {x, y}, {x + 3, y + 2}, pen,
                                             {i % 2 ? TBrushStyle::bsSolid : TBrushStyle::bsClear, colour}));
            break;
        default:
            doc.AddFigure(TCircle::Create(layer, &doc, 1, {x + 1.5, y + 1}, 1.2, pen, {TBrushStyle::bsClear, colour}));
        }
    }
}

struct TBenchDrawing {
    TDrawingDocument Doc;
    QTemporaryDir Dir;
    TOkPromptService Prompts;
    TPromptServiceScope Scope{Prompts};

    TBenchDrawing()
    {
        Doc.SetPageFrame({0, 0, 420, 297});
        FillDrawing(Doc);
    }
    QString Path() const { return Dir.filePath(QStringLiteral("page.png")); }
};

void BM_ExportA3PageToPng(benchmark::State& state)
{
    TBenchDrawing bench;
    for (auto _ : state)
        bench.Doc.SaveAsPng(bench.Path());
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_ExportA3PageToPng)->Unit(benchmark::kMillisecond);

void BM_RenderA3Page(benchmark::State& state)
{
    TBenchDrawing bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Doc.PageImage());
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_RenderA3Page)->Unit(benchmark::kMillisecond);

void BM_WriteA3PagePng(benchmark::State& state)
{
    TBenchDrawing bench;
    const QImage page = bench.Doc.PageImage();
    for (auto _ : state)
        WritePicture(page, TPictureFormat::pfPng, bench.Path());
}
BENCHMARK(BM_WriteA3PagePng)->Unit(benchmark::kMillisecond);

} // namespace
