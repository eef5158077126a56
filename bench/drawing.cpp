// links: kredix_document_ui
// A drawing of 100,000 lines on an A3 page at the zoom that fits a 1920 x 1080 surface: the
// figures painted through the document and the draw engine, the same lines drawn straight with
// QPainter for comparison (both side by side in PaintAgainstQPainter), the full repaint of the
// drawing component (page, grid, figures, saved surface, marks), and area selection over all of them.

#include "bench/main/SideBySide.h"
#include "document/drawing/TEngineBinding.h"
#include "document/drawing/TLMDrawing.h"
#include "model/figures/basic/TLine.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/system/TRounding.h"

#include <QPainter>
#include <benchmark/benchmark.h>

using namespace kredix;

namespace {

constexpr int kFigures = 100000;

// Short lines in a few colours spread over the page, the same on every run.
void FillDrawing(TLMDrawing& drawing)
{
    const TColor colours[] = {clBlack, clBlue, clRed, clGreen};
    TDrawingDocument& doc = drawing.Document();
    for (int i = 0; i < kFigures; ++i) {
        const double x = 10 + (i % 400) * 1.0;
        const double y = 10 + (i / 400) * 1.1;
        doc.AddFigure(TLine::Create(doc.GetLayer(0), &doc, 1, {x, y}, {x + 3.5, y + 0.8},
                                    {1, TPenStyle::psSolid, colours[i % 4]}, TRowStyle::rsNone));
    }
}

struct TBenchDrawing {
    TLMDrawing Drawing;

    TBenchDrawing()
    {
        Drawing.Surface()->resize(1920, 1080);
        Drawing.SetPageLayout(TPageLayout::plA3);
        Drawing.SetPageOrient(TPageOrient::poLandscape);
        Drawing.ZoomFitToWindow();
        FillDrawing(Drawing);
        Drawing.PaintSurface();
    }
};

void PaintThroughTheEngine(TLMDrawing& drawing, QImage& image)
{
    image.fill(Qt::white);
    TImageCanvas paint(image);
    TEngineBinding binding(drawing.Document(), paint.Canvas);
    drawing.Document().DrawFigures();
}

// The same lines at the same pixels with a cosmetic pen per colour, straight onto QPainter.
void PaintWithQPainter(TLMDrawing& drawing, QImage& image)
{
    const auto pixel = [&](TDoublePoint p) {
        drawing.WorldToScreen(p.X, p.Y);
        return QPoint(RoundHalfEven(p.X), RoundHalfEven(p.Y));
    };
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const TFigurePtr& figure : drawing.Document().Figures()) {
        painter.setPen(QPen(ToQColor(figure->GetPenColor()), 1));
        painter.drawLine(pixel(figure->GetPoint(1)), pixel(figure->GetPoint(2)));
    }
}

void BM_PaintFiguresThroughTheEngine(benchmark::State& state)
{
    TBenchDrawing bench;
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state)
        PaintThroughTheEngine(bench.Drawing, image);
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_PaintFiguresThroughTheEngine)->Unit(benchmark::kMillisecond);

void BM_PaintSameLinesWithQPainter(benchmark::State& state)
{
    TBenchDrawing bench;
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state)
        PaintWithQPainter(bench.Drawing, image);
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_PaintSameLinesWithQPainter)->Unit(benchmark::kMillisecond);

// Both in each iteration: paint_per_qpainter is the document's painting over plain QPainter.
void BM_PaintAgainstQPainter(benchmark::State& state)
{
    TBenchDrawing bench;
    QImage image(1920, 1080, QImage::Format_RGB32);
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass([&] { PaintThroughTheEngine(bench.Drawing, image); },
                        [&] { PaintWithQPainter(bench.Drawing, image); });
    sideBySide.Report(state, "paint", "qpainter");
}
BENCHMARK(BM_PaintAgainstQPainter)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

void BM_RepaintDrawing(benchmark::State& state)
{
    TBenchDrawing bench;
    for (auto _ : state) {
        bench.Drawing.PaintSurface();
        benchmark::DoNotOptimize(bench.Drawing.ScreenImage().constBits());
    }
}
BENCHMARK(BM_RepaintDrawing)->Unit(benchmark::kMillisecond);

// Half of the figures lie wholly inside the area; the selection is dropped between runs.
void BM_SelectWithInArea(benchmark::State& state)
{
    TDrawingDocument drawing;
    for (int i = 0; i < kFigures; ++i) {
        const double x = 10 + (i % 400) * 1.0;
        const double y = 10 + (i / 400) * 1.1;
        drawing.AddFigure(TLine::Create(drawing.GetLayer(0), &drawing, 1, {x, y}, {x + 3.5, y + 0.8},
                                        {1, TPenStyle::psSolid, clBlack}, TRowStyle::rsNone));
    }
    const TDoubleRect area = DoubleRect(0, 0, 420, 148);
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawing.SelectWithInArea(0, area, false));
        state.PauseTiming();
        drawing.DeSelectAll(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
}
BENCHMARK(BM_SelectWithInArea)->Unit(benchmark::kMillisecond);

} // namespace
