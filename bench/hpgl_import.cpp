// links: kredix_app kredix_converter_core
// The import of a plotter file of 100,000 moves in the editor's own dialect (polylines of 20
// pen-down moves after a pen change and a pen-up move, one command per line), phase by phase:
// translating the file into macro text, splitting the text into the script's lines, compiling
// the text alone, and running the lines on an empty drawing as the import does (compiling them
// again and making the figures). Beside it, the converter's reading of the same file: splitting
// it into commands and reading the pair of every move. ImportAgainstConverter reports
// translate_per_converter, the translation's time over the converter's (the goal is 3 or less),
// and import_per_converter, the whole import's; traced_path_per_import is the import of the same
// number of moves as one PD command on one line over the whole import (the goal is 2 or less).

#include "app/import/GeneratedText.h"
#include "app/import/PltToMacro.h"
#include "converter/core/HpglSyntax.h"
#include "converter/core/PltFileText.h"
#include "document/drawing/TDrawingDocument.h"
#include "macro/StartMacroLanguage.h"
#include "macro/machine/TLMRuner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kMoves = 100000;
constexpr int kMovesPerPath = 20;

const std::string& PltFile()
{
    static const std::string text = [] {
        std::string hpgl = "IN;\r\n";
        for (int move = 0, path = 0; move < kMoves; ++path) {
            hpgl += "SP" + std::to_string(path % 8 + 1) + ";\r\n";
            hpgl += "PU" + std::to_string(path % 4000) + " " + std::to_string(path % 3000) + ";\r\n";
            ++move;
            for (int k = 0; k < kMovesPerPath && move < kMoves; ++k, ++move)
                hpgl +=
                    "PD" + std::to_string(path % 4000 + k * 37) + " " + std::to_string(path % 3000 + k * 11) + ";\r\n";
        }
        return hpgl + "SP0;\r\n";
    }();
    return text;
}

// The same number of moves as one traced path: a single PD command of 100,000 pairs on one line,
// as some tracing programs write it.
const std::string& TracedPathFile()
{
    static const std::string text = [] {
        std::string hpgl = "IN;SP1;PU0,0;PD";
        for (int move = 0; move < kMoves; ++move)
            hpgl += (move > 0 ? "," : "") + std::to_string(move % 4000) + "," + std::to_string(move * 7 % 3000);
        return hpgl + ";PU;SP0;\r\n";
    }();
    return text;
}

void SetCounters(benchmark::State& state)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(PltFile().size()));
    state.counters["moves/s"] = benchmark::Counter(double(state.iterations()) * kMoves, benchmark::Counter::kIsRate);
}

double ConverterReading()
{
    const QByteArray commands = frezik::SplitPltCommands(PltFile());
    double sum = 0.0;
    std::string_view rest(commands.constData(), std::size_t(commands.size()));
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        double x = 0.0, y = 0.0;
        if (line.size() > 2 && line[0] == 'P' && line[2] != ';' && frezik::ReadCoordinatePair(line, false, x, y))
            sum += x + y;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return sum;
}

void BM_Translate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kdraw::PltToMacro(PltFile(), kdraw::kDefaultPlotterUnits));
    SetCounters(state);
}
BENCHMARK(BM_Translate)->Unit(benchmark::kMillisecond);

void BM_ScriptLines(benchmark::State& state)
{
    const std::string text = kdraw::PltToMacro(PltFile(), kdraw::kDefaultPlotterUnits);
    for (auto _ : state)
        benchmark::DoNotOptimize(kdraw::MacroLines(text));
    SetCounters(state);
}
BENCHMARK(BM_ScriptLines)->Unit(benchmark::kMillisecond);

void BM_Compile(benchmark::State& state)
{
    kredix::StartMacroLanguage();
    const std::string text = kdraw::PltToMacro(PltFile(), kdraw::kDefaultPlotterUnits);
    const QByteArray source(text.data(), qsizetype(text.size()));
    for (auto _ : state) {
        kredix::TLMRuner runner(source);
        runner.SetCompileOnly(true);
        runner.Run();
        benchmark::DoNotOptimize(runner.IsCompiled());
    }
    SetCounters(state);
}
BENCHMARK(BM_Compile)->Unit(benchmark::kMillisecond);

// Compiling and running the text, figures made, on a new drawing each time.
void BM_RunOnDrawing(benchmark::State& state)
{
    kredix::StartMacroLanguage();
    const QStringList lines = kdraw::MacroLines(kdraw::PltToMacro(PltFile(), kdraw::kDefaultPlotterUnits));
    std::size_t figures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<kredix::TDrawingDocument>();
        state.ResumeTiming();
        drawing->RunMacro(lines);
        figures = drawing->Figures().size();
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["figures"] = double(figures);
    SetCounters(state);
}
BENCHMARK(BM_RunOnDrawing)->Unit(benchmark::kMillisecond);

void BM_ConverterReading(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ConverterReading());
    SetCounters(state);
}
BENCHMARK(BM_ConverterReading)->Unit(benchmark::kMillisecond);

// Best of several rounds each, in one run, and the ratios to the converter's reading.
void BM_ImportAgainstConverter(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto best = [](auto&& work) {
        double fastest = 1e30;
        for (int round = 0; round < 5; ++round) {
            const auto start = Clock::now();
            work();
            fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return fastest;
    };
    const auto translate = [] { benchmark::DoNotOptimize(kdraw::PltToMacro(PltFile(), kdraw::kDefaultPlotterUnits)); };
    const auto import = [] {
        kredix::TDrawingDocument drawing;
        drawing.RunMacro(kdraw::MacroLines(kdraw::PltToMacro(PltFile(), kdraw::kDefaultPlotterUnits)));
        benchmark::DoNotOptimize(drawing.Figures().size());
    };
    const auto converter = [] { benchmark::DoNotOptimize(ConverterReading()); };
    const auto tracedPath = [] {
        kredix::TDrawingDocument drawing;
        drawing.RunMacro(kdraw::MacroLines(kdraw::PltToMacro(TracedPathFile(), kdraw::kDefaultPlotterUnits)));
        benchmark::DoNotOptimize(drawing.Figures().size());
    };
    kredix::StartMacroLanguage();
    double translateSeconds = 0.0, importSeconds = 0.0, converterSeconds = 0.0, tracedSeconds = 0.0;
    for (auto _ : state) {
        translateSeconds = best(translate);
        importSeconds = best(import);
        converterSeconds = best(converter);
        tracedSeconds = best(tracedPath);
    }
    state.counters["translate_ms"] = translateSeconds * 1000.0;
    state.counters["import_ms"] = importSeconds * 1000.0;
    state.counters["converter_ms"] = converterSeconds * 1000.0;
    state.counters["translate_per_converter"] = translateSeconds / converterSeconds;
    state.counters["import_per_converter"] = importSeconds / converterSeconds;
    state.counters["traced_path_ms"] = tracedSeconds * 1000.0;
    state.counters["traced_path_per_import"] = tracedSeconds / importSeconds;
}
BENCHMARK(BM_ImportAgainstConverter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
