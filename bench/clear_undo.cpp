// links: kredix_document
// "Usuń wszystko" on a drawing of 100,000 lines, then its undo and redo. The clear keeps the
// figures in one delete step that shares them with their positions, so its time and the memory
// the step holds grow with the figure count alone. Counters: the milliseconds of the clear, the
// undo and the redo, and the bytes the step holds per figure.

#include "bench/main/SideBySide.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/TLine.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace kredix;

namespace {

constexpr int kFigures = 100000;

void FillDrawing(TDrawingDocument& doc)
{
    for (int i = 0; i < kFigures; ++i) {
        const double x = 10 + (i % 400) * 1.0;
        const double y = 10 + (i / 400) * 1.1;
        doc.AddFigure(TLine::Create(doc.GetLayer(0), &doc, 1, {x, y}, {x + 3.5, y + 0.8},
                                    {1, TPenStyle::psSolid, clBlack}, TRowStyle::rsNone));
    }
}

// The bytes the allocator has handed out and not taken back, large blocks of their own included.
double BytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

void BM_ClearUndoRedo100k(benchmark::State& state)
{
    double clear = 0;
    double undo = 0;
    double redo = 0;
    double held = 0;
    for (auto _ : state) {
        TDrawingDocument doc;
        FillDrawing(doc);
        const double before = BytesInUse();
        const double clearSeconds = timing::SecondsOf([&] { doc.Clear(0); });
        held += BytesInUse() - before;
        const double undoSeconds = timing::SecondsOf([&] { doc.Undo(); });
        const double redoSeconds = timing::SecondsOf([&] { doc.Redo(); });
        benchmark::DoNotOptimize(doc.Figures().size());
        clear += clearSeconds;
        undo += undoSeconds;
        redo += redoSeconds;
        state.SetIterationTime(clearSeconds + undoSeconds + redoSeconds);
    }
    const double n = double(state.iterations());
    state.counters["clear_ms"] = clear / n * 1e3;
    state.counters["undo_ms"] = undo / n * 1e3;
    state.counters["redo_ms"] = redo / n * 1e3;
    state.counters["step_bytes_per_figure"] = held / n / kFigures;
}

} // namespace

BENCHMARK(BM_ClearUndoRedo100k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
