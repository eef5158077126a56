// links: kredix_model
// Writing and reading 100,000 figure-sized tagged records in one buffer, as a drawing file's
// figure section holds them. WriteAgainstRead times both in one run and reports their ratio.

#include "bench/main/SideBySide.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kredix;

namespace {

constexpr int kFigures = 100000;

// The figures' names exist before a save, so they are made outside the timed loops.
std::vector<QString> FigureNames()
{
    std::vector<QString> names;
    names.reserve(kFigures);
    for (int i = 0; i < kFigures; ++i)
        names.push_back(QStringLiteral("Polyline%1").arg(i));
    return names;
}

void WriteFigure(TRecordWriter& writer, int i, const QString& name)
{
    const qsizetype mark = writer.BeginBlobTag(150);
    writer.WriteTagString(QStringLiteral("TPolyline"));
    writer.WriteIntTag(20, i);
    writer.WriteIntTag(21, -255);
    writer.WriteIntTag(22, 0xFF0000);
    writer.WriteByteTag(90, 1);
    writer.WriteByteTag(91, 0);
    writer.WriteDoubleTag(220, i * 0.5);
    writer.WriteDoubleTag(221, 0.25);
    writer.WriteStringTag(180, name);
    const double points[8] = {0, 0, 10, 0, 10, 10, 0, 10};
    writer.WriteBlobTag(151, QByteArrayView(reinterpret_cast<const char*>(points), sizeof points));
    writer.EndBlobTag(mark);
}

QByteArray WriteDrawing(const std::vector<QString>& names)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    for (int i = 0; i < kFigures; ++i)
        WriteFigure(writer, i, names[i]);
    return bytes;
}

double ReadFigure(QByteArrayView record)
{
    TRecordReader reader(record);
    QString className;
    reader.ReadTagString(className);
    double sum = 0;
    TRecordField field;
    while (reader.Next(field)) {
        switch (field.Payload) {
        case TTagPayload::Int32: sum += field.AsInt(); break;
        case TTagPayload::Double: sum += field.AsDouble(); break;
        case TTagPayload::String: sum += field.AsString().size(); break;
        case TTagPayload::Blob: sum += field.AsBlob().size(); break;
        default: sum += field.AsByte();
        }
    }
    return sum + className.size();
}

double ReadDrawing(const QByteArray& bytes)
{
    TRecordReader reader(bytes);
    TRecordField field;
    double sum = 0;
    while (reader.Next(field))
        sum += ReadFigure(field.AsBlob());
    return sum;
}

void WriteRecords(benchmark::State& state)
{
    const std::vector<QString> names = FigureNames();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDrawing(names));
}
BENCHMARK(WriteRecords)->Unit(benchmark::kMillisecond);

void ReadRecords(benchmark::State& state)
{
    const QByteArray bytes = WriteDrawing(FigureNames());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDrawing(bytes));
}
BENCHMARK(ReadRecords)->Unit(benchmark::kMillisecond);

// One write and one read of the same records per iteration; the counters give each side's median
// milliseconds per pass and write_per_read, the median of the writer's time over the reader's.
void WriteAgainstRead(benchmark::State& state)
{
    const std::vector<QString> names = FigureNames();
    const QByteArray bytes = WriteDrawing(names);
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass([&] { benchmark::DoNotOptimize(WriteDrawing(names)); },
                        [&] { benchmark::DoNotOptimize(ReadDrawing(bytes)); });
    sideBySide.Report(state, "write", "read");
}
BENCHMARK(WriteAgainstRead)->Unit(benchmark::kMillisecond);

} // namespace
