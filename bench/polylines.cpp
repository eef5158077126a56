// links: kredix_model
// 100,000 open polylines of 20 vertices: created, saved as figure records into one buffer (each
// behind its length, as a drawing file's figures section holds them) and read back by class
// name. Beside them, in the same run, a raw pass over the same bytes: the same number of bytes
// written with plain copies (each polyline's points behind a copy of a fixed header) and read
// back into plain point vectors. RawWritePolylines and RawReadPolylines time the raw pass alone,
// each in its own steady state like the record benchmarks; RecordsAgainstRaw times both passes
// in each iteration and reports the record paths over the raw ones (there the raw pass meets the
// heap as the record pass left it, so its time depends on what the figures freed).

#include "bench/main/FramedRecords.h"
#include "bench/main/SideBySide.h"
#include "model/figures/TFigure.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/TPolyline.h"

#include <QtEndian>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace kredix;

constexpr int kPolylines = 100000;
constexpr int kVertices = 20;

using TFigureList = std::vector<std::unique_ptr<TFigure>>;

TDoublePointArr VerticesOf(int i)
{
    TDoublePointArr points(kVertices);
    const double x = i % 1000 * 0.25;
    const double y = i / 1000 * 0.5;
    for (int k = 0; k < kVertices; ++k)
        points[static_cast<std::size_t>(k)] = {x + k * 0.75, y + (k % 2) * 0.5};
    return points;
}

TFigureList MakePolylines()
{
    TFigureList figures;
    figures.reserve(kPolylines);
    const TFigurePen pen{1, TPenStyle::psSolid, 0x0000FF};
    const TFigureBrush brush{TBrushStyle::bsClear, clNone};
    for (int i = 0; i < kPolylines; ++i)
        figures.push_back(TPolyline::Create(nullptr, nullptr, 1, VerticesOf(i), pen, brush, TRowStyle::rsNone, false));
    return figures;
}

QByteArray SavePolylines(const TFigureList& figures)
{
    return bench::SaveFramedRecords(figures);
}

TFigureList ReadPolylines(const QByteArray& bytes)
{
    return bench::ReadFramedRecords(bytes, kPolylines);
}

// --- The raw pass ----------------------------------------------------------------------------------

struct TRawPolyline {
    TDoublePointArr Points;
};
using TRawList = std::vector<std::unique_ptr<TRawPolyline>>;

constexpr qsizetype kRawPointBytes = kVertices * qsizetype(sizeof(TDoublePoint));

TRawList MakeRawPolylines()
{
    TRawList list;
    list.reserve(kPolylines);
    for (int i = 0; i < kPolylines; ++i)
        list.push_back(std::make_unique<TRawPolyline>(TRawPolyline{VerticesOf(i)}));
    return list;
}

// The lengths of the saved records, and a filler as long as the longest record less its points.
struct TRawLayout {
    std::vector<std::uint32_t> Lengths;
    QByteArray Header;
};

TRawLayout RawLayoutOf(const QByteArray& records)
{
    TRawLayout layout;
    layout.Lengths.reserve(kPolylines);
    std::uint32_t longest = 0;
    for (qsizetype at = 0; at + 4 <= records.size();) {
        const auto length = qFromLittleEndian<std::uint32_t>(records.constData() + at);
        layout.Lengths.push_back(length);
        longest = std::max(longest, length);
        at += 4 + length;
    }
    layout.Header = QByteArray(longest - kRawPointBytes, 'h');
    return layout;
}

// Entry i: its length as record i has it, a header copied from the filler, the points; so the
// raw bytes are as many as the records' and laid out alike.
QByteArray RawWrite(const TRawList& list, const TRawLayout& layout)
{
    qsizetype total = 0;
    for (const std::uint32_t length : layout.Lengths)
        total += 4 + length;
    QByteArray bytes(total, Qt::Uninitialized);
    char* at = bytes.data();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::uint32_t length = layout.Lengths[i];
        const qsizetype header = length - kRawPointBytes;
        qToLittleEndian(length, at);
        std::memcpy(at + 4, layout.Header.constData(), static_cast<std::size_t>(header));
        std::memcpy(at + 4 + header, list[i]->Points.data(), kRawPointBytes);
        at += 4 + length;
    }
    return bytes;
}

TRawList RawRead(const QByteArray& bytes)
{
    TRawList list;
    list.reserve(kPolylines);
    for (qsizetype at = 0; at + 4 <= bytes.size();) {
        const auto length = qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
        at += 4;
        if (length < kRawPointBytes || length > static_cast<std::uint32_t>(bytes.size() - at))
            break;
        auto polyline = std::make_unique<TRawPolyline>();
        polyline->Points.resize(kVertices);
        std::memcpy(polyline->Points.data(), bytes.constData() + at + length - kRawPointBytes, kRawPointBytes);
        list.push_back(std::move(polyline));
        at += length;
    }
    return list;
}

void Register()
{
    RegisterFigureClass(TPolyline::Class());
}

// --- Benchmarks ------------------------------------------------------------------------------------

void CreatePolylines(benchmark::State& state)
{
    for (auto _ : state) {
        TFigureList figures = MakePolylines();
        benchmark::DoNotOptimize(figures.data());
    }
}
BENCHMARK(CreatePolylines)->Unit(benchmark::kMillisecond);

void SavePolylineRecords(benchmark::State& state)
{
    const TFigureList figures = MakePolylines();
    for (auto _ : state) {
        QByteArray bytes = SavePolylines(figures);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(SavePolylineRecords)->Unit(benchmark::kMillisecond);

void ReadPolylineRecords(benchmark::State& state)
{
    Register();
    const QByteArray bytes = SavePolylines(MakePolylines());
    for (auto _ : state) {
        TFigureList figures = ReadPolylines(bytes);
        if (figures.size() != kPolylines)
            state.SkipWithError("polylines lost");
        benchmark::DoNotOptimize(figures.data());
    }
}
BENCHMARK(ReadPolylineRecords)->Unit(benchmark::kMillisecond);

void RawWritePolylines(benchmark::State& state)
{
    const TRawList raw = MakeRawPolylines();
    const TRawLayout layout = RawLayoutOf(SavePolylines(MakePolylines()));
    for (auto _ : state) {
        QByteArray bytes = RawWrite(raw, layout);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(RawWritePolylines)->Unit(benchmark::kMillisecond);

void RawReadPolylines(benchmark::State& state)
{
    const QByteArray bytes = RawWrite(MakeRawPolylines(), RawLayoutOf(SavePolylines(MakePolylines())));
    for (auto _ : state) {
        TRawList list = RawRead(bytes);
        if (list.size() != kPolylines)
            state.SkipWithError("polylines lost");
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(RawReadPolylines)->Unit(benchmark::kMillisecond);

// Per iteration: the records saved and read back, then the same bytes written and read raw.
// Counters: the median milliseconds of each pass, and save_per_raw and read_per_raw, the median
// of the record path's time over the raw one's.
void RecordsAgainstRaw(benchmark::State& state)
{
    Register();
    const TFigureList figures = MakePolylines();
    const TRawList raw = MakeRawPolylines();
    const TRawLayout layout = RawLayoutOf(SavePolylines(figures));
    timing::TSideBySide save;
    timing::TSideBySide read;
    for (auto _ : state) {
        QByteArray records;
        const double saveSeconds = timing::SecondsOf([&] { records = SavePolylines(figures); });
        const double readSeconds = timing::SecondsOf([&] { benchmark::DoNotOptimize(ReadPolylines(records).size()); });
        QByteArray bytes;
        save.Add(saveSeconds, timing::SecondsOf([&] { bytes = RawWrite(raw, layout); }));
        read.Add(readSeconds, timing::SecondsOf([&] { benchmark::DoNotOptimize(RawRead(bytes).size()); }));
        if (bytes.size() != records.size())
            state.SkipWithError("the raw pass moves other bytes");
    }
    save.Report(state, "save", "raw_write", "save_per_raw");
    read.Report(state, "read", "raw_read", "read_per_raw");
}
BENCHMARK(RecordsAgainstRaw)->Unit(benchmark::kMillisecond);

} // namespace
