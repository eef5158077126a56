// links: kredix_converter
// Pure HPGL to G-code conversion of a generated 1,000,000-line drawing in the editor's dialect,
// beside the time to merely split the same text into lines, and both side by side in one run
// (ConvertAgainstSplit). Bytes count one per character.

#include "bench/main/SideBySide.h"
#include "converter/core/HpglConversion.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 1000000;

// Polylines of pen 1 to 8: "SP", then a pen-up move and pen-down moves, as the editor writes.
const QString& Drawing()
{
    static const QString text = [] {
        QString hpgl;
        hpgl.reserve(kLines * 16);
        hpgl += QStringLiteral("IN;\n");
        int line = 1;
        for (int figure = 0; line < kLines - 1; ++figure) {
            hpgl += QStringLiteral("SP%1;\n").arg(figure % 8 + 1);
            hpgl += QStringLiteral("PU%1 %2;\n").arg(figure % 4000).arg(figure % 3000);
            line += 2;
            for (int k = 0; k < 20 && line < kLines - 1; ++k, ++line)
                hpgl += QStringLiteral("PD%1 %2;\n").arg(figure % 4000 + k * 37).arg(figure % 3000 + k * 11);
        }
        hpgl += QStringLiteral("SP0;");
        return hpgl;
    }();
    return text;
}

void SetCounters(benchmark::State& state, const QString& text)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.size());
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kLines, benchmark::Counter::kIsRate);
}

void Convert(const QString& text, const frezik::TConversionOptions& options)
{
    std::size_t bytes = 0;
    std::size_t segments = 0;
    const auto result = frezik::ConvertHpgl(text, options, {}, [&](const frezik::TConversionBatch& batch) {
        bytes += batch.GCode.size();
        segments += batch.Segments.size();
    });
    benchmark::DoNotOptimize(result.GCodeLines);
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(segments);
}

void SplitLines(QStringView text)
{
    qsizetype position = 0;
    qsizetype lines = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', position);
        QStringView line = end < 0 ? text.sliced(position) : text.sliced(position, end - position);
        benchmark::DoNotOptimize(line.data());
        ++lines;
        if (end < 0)
            break;
        position = end + 1;
    }
    benchmark::DoNotOptimize(lines);
}

void BM_ConvertHpgl(benchmark::State& state)
{
    const QString& text = Drawing();
    frezik::TConversionOptions options;
    for (auto _ : state)
        Convert(text, options);
    SetCounters(state, text);
}
BENCHMARK(BM_ConvertHpgl)->Unit(benchmark::kMillisecond);

void BM_SplitLinesOnly(benchmark::State& state)
{
    const QString& text = Drawing();
    for (auto _ : state)
        SplitLines(text);
    SetCounters(state, text);
}
BENCHMARK(BM_SplitLinesOnly)->Unit(benchmark::kMillisecond);

// Both in each iteration: convert_per_split is the conversion's time over the floor's.
void BM_ConvertAgainstSplit(benchmark::State& state)
{
    const QString& text = Drawing();
    frezik::TConversionOptions options;
    kredix::timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass([&] { Convert(text, options); }, [&] { SplitLines(text); });
    sideBySide.Report(state, "convert", "split");
}
BENCHMARK(BM_ConvertAgainstSplit)->Unit(benchmark::kMillisecond)->MinTime(kredix::timing::kSideBySideSeconds);

} // namespace
