// links: kredix_document_ui
// Repaint of the drawing box's surface (page, 1 mm grid at 400 %, 20 guides) at 1920 x 1080,
// and the snapping of 100,000 points to grid and guides.

#include "document/TLMDrawBox.h"

#include <benchmark/benchmark.h>

using namespace kredix;

namespace {

void PrepareBox(TLMDrawBox& box)
{
    box.Surface()->resize(1920, 1080);
    box.SetPageLayout(TPageLayout::plA3);
    box.SetGridStep(1.0);
    box.SetScale(400);
    for (int i = 0; i < 10; ++i) {
        box.Guides().push_back({kGuideHorizontal, 20.0 + i * 7.5});
        box.Guides().push_back({kGuideVertical, 15.0 + i * 9.5});
    }
}

void BM_RepaintSurface(benchmark::State& state)
{
    TLMDrawBox box;
    PrepareBox(box);
    for (auto _ : state) {
        box.PaintSurface();
        benchmark::DoNotOptimize(box.ScreenImage().constBits());
    }
}
BENCHMARK(BM_RepaintSurface)->Unit(benchmark::kMillisecond);

void BM_Snap100k(benchmark::State& state)
{
    TLMDrawBox box;
    PrepareBox(box);
    box.SetSnapToGrids(true);
    box.SetSnapToGuides(true);
    box.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 100000; ++i) {
            double x = (i % 4000) * 0.0731;
            double y = (i / 4000) * 11.37;
            box.SnapPoint(x, y);
            sum += x + y;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Snap100k)->Unit(benchmark::kMillisecond);

} // namespace
