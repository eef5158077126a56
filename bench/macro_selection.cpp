// links: kredix_macro
// Makrolin loops of 10,000 steps on a drawing shown in a drawing component (so that every repaint a
// command asks for costs what it costs on screen): drawing 10,000 circles; then, on those circles,
// selecting each by a point and moving it, and selecting each by a point and deleting it. Each
// loop's milliseconds are reported as a counter (circles10k_ms, move10k_ms, delete10k_ms).

#include "bench/main/SideBySide.h"
#include "document/drawing/TLMDrawing.h"
#include "macro/StartMacroLanguage.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>

using namespace kredix;

namespace {

constexpr int kSteps = 10000;

// Circle i of a 100 x 100 grid: centre (10 + 2.5 (i mod 100), 10 + 2.5 (i div 100)), radius 1.
const QString& CircleLoop()
{
    static const QString text =
        QStringLiteral(
            "var i: Integer; begin for i := 0 to %1 do Okrag(10 + (i mod 100) * 2.5, 10 + (i div 100) * 2.5, 1); "
            "NicNieWybieraj; end.")
            .arg(kSteps - 1);
    return text;
}

// Each circle in turn picked by the point on its right edge, then acted on.
QString StepLoop(const char* action)
{
    return QStringLiteral("var i: Integer; x, y: Double; begin for i := 0 to %1 do begin "
                          "x := 11 + (i mod 100) * 2.5; y := 10 + (i div 100) * 2.5; "
                          "NicNieWybieraj; WybierzwPunkcie(x, y, false); %2 end; end.")
        .arg(kSteps - 1)
        .arg(QLatin1String(action));
}

std::unique_ptr<TLMDrawing> NewView()
{
    auto view = std::make_unique<TLMDrawing>();
    view->resize(1280, 800);
    return view;
}

// The milliseconds of the loop on a new view; with circles, the grid of circles is drawn first,
// untimed.
double MillisecondsOf(const QString& loop, bool circles)
{
    StartMacroLanguage();
    const std::unique_ptr<TLMDrawing> view = NewView();
    if (circles)
        view->Document().RunMacroText(CircleLoop());
    const double seconds = timing::SecondsOf([&] { view->Document().RunMacroText(loop); });
    benchmark::DoNotOptimize(view->Document().Figures().size());
    return seconds * 1000;
}

void TimeLoop(benchmark::State& state, const QString& loop, bool circles, const char* counter)
{
    double total = 0;
    for (auto _ : state) {
        const double ms = MillisecondsOf(loop, circles);
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    state.counters[counter] = total / double(state.iterations());
}

void BM_CircleLoop10k(benchmark::State& state)
{
    TimeLoop(state, CircleLoop(), false, "circles10k_ms");
}
BENCHMARK(BM_CircleLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_MoveLoop10k(benchmark::State& state)
{
    TimeLoop(state, StepLoop("PrzesunZaznaczone(0, 0.5);"), true, "move10k_ms");
}
BENCHMARK(BM_MoveLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_DeleteLoop10k(benchmark::State& state)
{
    TimeLoop(state, StepLoop("Usun;"), true, "delete10k_ms");
}
BENCHMARK(BM_DeleteLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
