// links: kredix_macro
// 100,000 lines drawn on an empty drawing three ways: a Makrolin loop calling "Linia", a
// generated macro text of one "line(...);" statement per line (compiled and run, as an import
// does), and the floor: 100,000 calls of the drawing's line factory from C++ with its defaults.
// MacrosAgainstFloor runs each macro and the floor after it in each iteration and reports the
// macro's time over the floor's.

#include "bench/main/SideBySide.h"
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

// The seconds of one drawing job on a new empty drawing; making and freeing the drawing are not timed.
template <typename Job>
double SecondsOnNewDrawing(Job job)
{
    auto drawing = std::make_unique<TDrawingDocument>();
    const double seconds = timing::SecondsOf([&] { job(*drawing); });
    benchmark::DoNotOptimize(drawing->Figures().size());
    return seconds;
}

// The macro language started and both macro texts made, before anything is timed.
void Prepare()
{
    StartMacroLanguage();
    LoopText();
    GeneratedText();
}

void RunLoop(TDrawingDocument& drawing)
{
    drawing.RunMacro(LoopText());
}

void RunGeneratedText(TDrawingDocument& drawing)
{
    drawing.RunMacroText(GeneratedText());
}

void CallLineFactory(TDrawingDocument& drawing)
{
    const TFigureDefaults& defaults = drawing.GetDefaults();
    const TFigurePen pen = DefaultPen(defaults);
    for (int i = 1; i <= kLines; ++i)
        drawing.Line(drawing.ActiveLayer(), TDoublePoint{double(i), 0}, TDoublePoint{double(i), 10}, pen,
                     defaults.RowStyle, false);
}

template <typename Job>
void TimeOnNewDrawings(benchmark::State& state, Job job)
{
    Prepare();
    for (auto _ : state)
        state.SetIterationTime(SecondsOnNewDrawing(job));
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_MacroLoopLinia(benchmark::State& state)
{
    TimeOnNewDrawings(state, RunLoop);
}
BENCHMARK(BM_MacroLoopLinia)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GeneratedLineText(benchmark::State& state)
{
    TimeOnNewDrawings(state, RunGeneratedText);
}
BENCHMARK(BM_GeneratedLineText)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LineFactoryFloor(benchmark::State& state)
{
    TimeOnNewDrawings(state, CallLineFactory);
}
BENCHMARK(BM_LineFactoryFloor)->Unit(benchmark::kMillisecond)->UseManualTime();

// Each macro and the floor right after it in each iteration: loop_per_floor and text_per_floor.
void BM_MacrosAgainstFloor(benchmark::State& state)
{
    Prepare();
    timing::TSideBySide loop;
    timing::TSideBySide text;
    for (auto _ : state) {
        const double loopSeconds = SecondsOnNewDrawing(RunLoop);
        loop.Add(loopSeconds, SecondsOnNewDrawing(CallLineFactory));
        const double textSeconds = SecondsOnNewDrawing(RunGeneratedText);
        text.Add(textSeconds, SecondsOnNewDrawing(CallLineFactory));
    }
    loop.Report(state, "loop", "floor");
    text.Report(state, "text", "floor");
}
BENCHMARK(BM_MacrosAgainstFloor)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

} // namespace
