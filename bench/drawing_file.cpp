// links: kredix_document
// Saving and opening a drawing of 100,000 figures (lines, rectangles and circles on two layers,
// a line in ten bound at both ends) without a preview, beside writing and reading the same bytes
// straight to and from a file, the floor that the drawing file's own work sits on; FileAgainstRaw
// times all four in each iteration and reports save and open over their floors.

#include "bench/main/SideBySide.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TRectangle.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

using namespace kredix;

namespace {

constexpr int kFigures = 100000;
const TFigurePen kPen{1, TPenStyle::psSolid, clBlack};

// Circles, rectangles and lines in turn; each tenth figure is a line bound to the two before it.
void FillDrawing(TDrawingDocument& doc)
{
    doc.SetSaveWithPreview(false);
    TLayer* second = doc.GetLayer(doc.NewLayer(QStringLiteral("Druga")));
    for (int i = 0; i < kFigures; ++i) {
        const double x = (i % 400) * 1.0;
        const double y = (i / 400) * 1.1;
        TLayer* layer = i % 2 ? second : doc.GetLayer(0);
        if (i % 10 == 9) {
            auto line = std::shared_ptr<TLine>(TLine::Create(layer, &doc, 1, {x, y}, {x + 3, y}, kPen, {}));
            line->BindStart(doc.Figures()[doc.Figures().size() - 1].get());
            line->BindEnd(doc.Figures()[doc.Figures().size() - 2].get());
            doc.AddFigure(line);
        } else if (i % 3 == 0) {
            doc.AddFigure(TCircle::Create(layer, &doc, 1, {x, y}, 0.4, kPen, {}));
        } else if (i % 3 == 1) {
            doc.AddFigure(TRectangle::Create(layer, &doc, 1, {x, y}, {x + 0.8, y + 0.9}, kPen, {}));
        } else {
            doc.AddFigure(TLine::Create(layer, &doc, 1, {x, y}, {x + 0.7, y + 0.3}, kPen, {}));
        }
    }
}

struct TBenchFile {
    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("duzy.lmd"));
    TDrawingDocument Drawing;
    QByteArray Bytes;

    TBenchFile()
    {
        FillDrawing(Drawing);
        Drawing.SaveToStream(Bytes);
    }
};

TBenchFile& Bench()
{
    static TBenchFile bench;
    return bench;
}

// The floor of saving: the same bytes made once, written to a file and synced, as the safe save does.
void RawWrite(const TBenchFile& bench)
{
    QFile file(bench.Path + QStringLiteral(".raw"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bench.Bytes);
    file.flush();
    ::fsync(file.handle());
}

// The floor of opening: reading the same bytes from the file.
void RawRead(const TBenchFile& bench)
{
    QFile file(bench.Path);
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll());
}

// Opens the file into a new drawing made outside the timed part; the seconds of LoadFromFile alone.
double SecondsToOpen(benchmark::State& state, const TBenchFile& bench)
{
    auto drawing = std::make_unique<TDrawingDocument>();
    const double seconds = timing::SecondsOf([&] { benchmark::DoNotOptimize(drawing->LoadFromFile(bench.Path)); });
    if (drawing->Figures().size() != std::size_t(kFigures))
        state.SkipWithError("not every figure was read");
    return seconds;
}

void BM_SaveToFile(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Drawing.SaveToFile(bench.Path));
    state.SetItemsProcessed(state.iterations() * kFigures);
    state.SetBytesProcessed(state.iterations() * bench.Bytes.size());
}

void BM_RawWrite(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    for (auto _ : state)
        RawWrite(bench);
    state.SetBytesProcessed(state.iterations() * bench.Bytes.size());
}

void BM_OpenFile(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    bench.Drawing.SaveToFile(bench.Path);
    for (auto _ : state)
        state.SetIterationTime(SecondsToOpen(state, bench));
    state.SetItemsProcessed(state.iterations() * kFigures);
}

void BM_RawRead(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    bench.Drawing.SaveToFile(bench.Path);
    for (auto _ : state)
        RawRead(bench);
    state.SetBytesProcessed(state.iterations() * bench.Bytes.size());
}

// Save, raw write, open and raw read in each iteration: save_per_raw_write and open_per_raw_read.
void BM_FileAgainstRaw(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    timing::TSideBySide save;
    timing::TSideBySide open;
    for (auto _ : state) {
        save.Pass([&] { benchmark::DoNotOptimize(bench.Drawing.SaveToFile(bench.Path)); }, [&] { RawWrite(bench); });
        const double openSeconds = SecondsToOpen(state, bench);
        open.Add(openSeconds, timing::SecondsOf([&] { RawRead(bench); }));
    }
    save.Report(state, "save", "raw_write");
    open.Report(state, "open", "raw_read");
}

} // namespace

BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileAgainstRaw)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);
