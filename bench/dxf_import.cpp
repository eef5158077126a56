// links: kredix_document
// Importing a DXF file of 100,000 entities into a drawing (read, placed, made into figures through
// the factories, grouped on the layer "DXF" or put on one layer per DXF layer), beside the floor
// that only splits the same bytes into code/value pairs and parses the numbers (the file and the
// floor of the reading benchmark, bench/dxf.cpp). ImportAgainstFloor times both in one run and
// reports their ratio. The drawing is made and freed outside the timed part.

#include "DxfBenchFile.h"
#include "bench/main/SideBySide.h"
#include "document/drawing/TDrawingDocument.h"
#include "document/import/TDxfImport.h"
#include "platform/system/TScriptedPromptService.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace kredix;
using namespace kredix::bench;

namespace {

std::unique_ptr<TDrawingDocument> NewDrawing()
{
    auto drawing = std::make_unique<TDrawingDocument>();
    drawing->SetPageFrame({0, 0, 297.0, 210.0});
    return drawing;
}

void Import(benchmark::State& state, bool separateLayers)
{
    const QByteArray& bytes = File();
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    std::size_t figures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TDrawingDocument> drawing = NewDrawing();
        state.ResumeTiming();
        ImportDXFData(*drawing, bytes, separateLayers, true);
        state.PauseTiming();
        figures = drawing->Figures().size();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["top_level_figures"] = static_cast<double>(figures);
    state.SetBytesProcessed(state.iterations() * bytes.size());
    if (!prompts.Requests().empty())
        state.SkipWithError("the import reported a fault");
}

void BM_DxfImportFloor(benchmark::State& state)
{
    const QByteArray& bytes = File();
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitAndParse(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DxfImportFloor)->Unit(benchmark::kMillisecond);

void BM_DxfImportGrouped(benchmark::State& state)
{
    Import(state, false);
}
BENCHMARK(BM_DxfImportGrouped)->Unit(benchmark::kMillisecond);

void BM_DxfImportLayers(benchmark::State& state)
{
    Import(state, true);
}
BENCHMARK(BM_DxfImportLayers)->Unit(benchmark::kMillisecond);

void BM_DxfImportAgainstFloor(benchmark::State& state)
{
    const QByteArray& bytes = File();
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    timing::TSideBySide sideBySide;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TDrawingDocument> drawing = NewDrawing();
        state.ResumeTiming();
        const double importSeconds = timing::SecondsOf([&] { ImportDXFData(*drawing, bytes, true, true); });
        sideBySide.Add(importSeconds, timing::SecondsOf([&] { benchmark::DoNotOptimize(SplitAndParse(bytes)); }));
        state.PauseTiming();
        benchmark::DoNotOptimize(drawing->Figures().size());
        drawing.reset();
        state.ResumeTiming();
    }
    sideBySide.Report(state, "import", "floor", "import_over_floor");
}
BENCHMARK(BM_DxfImportAgainstFloor)->Unit(benchmark::kMillisecond);

} // namespace
