// links: kredix_document
// Reading a DXF file of 100,000 entities (lines, circles, arcs, texts, polylines with bulges and
// block insertions, laid out as a release 12 file from ezdxf) into entities, beside a floor that
// only splits the same bytes into code/value pairs and parses the numbers. ReadAgainstFloor times
// both in one run and reports their ratio.

#include "DxfBenchFile.h"
#include "bench/main/SideBySide.h"
#include "document/dxf/DXF_Reader.h"
#include "platform/system/TScriptedPromptService.h"

#include <benchmark/benchmark.h>

using namespace kredix;
using namespace kredix::bench;

namespace {

std::size_t ReadEntities(const QByteArray& bytes)
{
    DXF_Reader reader(bytes);
    reader.ReadFile();
    std::size_t count = 0;
    for (const auto& layer : reader.Layers())
        for (const auto& list : layer->Lists())
            count += list->Entities().size();
    return count;
}

void BM_DxfFloor(benchmark::State& state)
{
    const QByteArray& bytes = File();
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitAndParse(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DxfFloor)->Unit(benchmark::kMillisecond);

void BM_DxfRead(benchmark::State& state)
{
    const QByteArray& bytes = File();
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEntities(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    if (!prompts.Requests().empty())
        state.SkipWithError("the reader reported a fault");
}
BENCHMARK(BM_DxfRead)->Unit(benchmark::kMillisecond);

void BM_DxfReadAgainstFloor(benchmark::State& state)
{
    const QByteArray& bytes = File();
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass([&] { benchmark::DoNotOptimize(ReadEntities(bytes)); },
                        [&] { benchmark::DoNotOptimize(SplitAndParse(bytes)); });
    sideBySide.Report(state, "read", "floor", "read_over_floor");
}
BENCHMARK(BM_DxfReadAgainstFloor)->Unit(benchmark::kMillisecond);

} // namespace
