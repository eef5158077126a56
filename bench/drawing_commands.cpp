// links: kredix_macro
// 100,000 lines drawn on an empty drawing three ways: a Makrolin loop calling "Linia", a
// generated macro text of one "line(...);" statement per line (compiled and run, as an import
// does), and the floor: 100,000 calls of the drawing's line factory from C++ with its defaults.

#include "document/drawing/TDrawingDocument.h"
#include "macro/StartMacroLanguage.h"
#include "model/figures/basic/FigureSupport.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace kredix;

namespace {

constexpr int kLines = 100000;

const QStringList& LoopText()
{
    static const QStringList text = {QStringLiteral("var i: Integer;"), QStringLiteral("begin"),
                                     QStringLiteral("  for i := 1 to %1 do Linia(i, 0, i, 10);").arg(kLines),
                                     QStringLiteral("end.")};
    return text;
}

// Lines joined with CR LF, as the imports write their text.
const QString& GeneratedText()
{
    static const QString text = [] {
        QStringList t{QStringLiteral("begin")};
        t.reserve(kLines + 3);
        for (int i = 1; i <= kLines; ++i)
            t.append(QStringLiteral("line(%1.000,0.000,%1.000,10.000);").arg(i));
        t.append(QStringLiteral("refresh;"));
        t.append(QStringLiteral("end."));
        return t.join(QStringLiteral("\r\n"));
    }();
    return text;
}

void BM_MacroLoopLinia(benchmark::State& state)
{
    StartMacroLanguage();
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<TDrawingDocument>();
        state.ResumeTiming();
        drawing->RunMacro(LoopText());
        benchmark::DoNotOptimize(drawing->Figures().size());
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_MacroLoopLinia)->Unit(benchmark::kMillisecond);

void BM_GeneratedLineText(benchmark::State& state)
{
    StartMacroLanguage();
    const QString& text = GeneratedText();
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<TDrawingDocument>();
        state.ResumeTiming();
        drawing->RunMacroText(text);
        benchmark::DoNotOptimize(drawing->Figures().size());
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_GeneratedLineText)->Unit(benchmark::kMillisecond);

void BM_LineFactoryFloor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<TDrawingDocument>();
        state.ResumeTiming();
        const TFigureDefaults& defaults = drawing->GetDefaults();
        const TFigurePen pen = DefaultPen(defaults);
        for (int i = 1; i <= kLines; ++i)
            drawing->Line(drawing->ActiveLayer(), TDoublePoint{double(i), 0}, TDoublePoint{double(i), 10}, pen,
                          defaults.RowStyle, false);
        benchmark::DoNotOptimize(drawing->Figures().size());
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LineFactoryFloor)->Unit(benchmark::kMillisecond);

} // namespace
