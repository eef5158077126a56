// links: kredix_document
// Saving and opening a drawing of 100,000 figures (lines, rectangles and circles on two layers,
// a line in ten bound at both ends) without a preview, beside writing and reading the same bytes
// straight to and from a file, the floor that the drawing file's own work sits on.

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

void BM_SaveToFile(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Drawing.SaveToFile(bench.Path));
    state.SetItemsProcessed(state.iterations() * kFigures);
    state.SetBytesProcessed(state.iterations() * bench.Bytes.size());
}

// The floor of saving: the same bytes made once, written to a file and synced, as the safe save does.
void BM_RawWrite(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    for (auto _ : state) {
        QFile file(bench.Path + QStringLiteral(".raw"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bench.Bytes);
        file.flush();
        ::fsync(file.handle());
    }
    state.SetBytesProcessed(state.iterations() * bench.Bytes.size());
}

void BM_OpenFile(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    bench.Drawing.SaveToFile(bench.Path);
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<TDrawingDocument>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(drawing->LoadFromFile(bench.Path));
        state.PauseTiming();
        if (drawing->Figures().size() != std::size_t(kFigures))
            state.SkipWithError("not every figure was read");
        drawing.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFigures);
}

// The floor of opening: reading the same bytes from the file.
void BM_RawRead(benchmark::State& state)
{
    TBenchFile& bench = Bench();
    bench.Drawing.SaveToFile(bench.Path);
    for (auto _ : state) {
        QFile file(bench.Path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * bench.Bytes.size());
}

} // namespace

BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
