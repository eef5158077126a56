// links: kredix_model
// Writing and reading 100,000 figure-sized tagged records in one buffer, as a drawing file's
// figure section holds them.

#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <benchmark/benchmark.h>

using namespace kredix;

namespace {

constexpr int kFigures = 100000;

void WriteFigure(TRecordWriter& writer, int i)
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
    writer.WriteStringTag(180, QStringLiteral("Polyline%1").arg(i));
    const double points[8] = {0, 0, 10, 0, 10, 10, 0, 10};
    writer.WriteBlobTag(151, QByteArrayView(reinterpret_cast<const char*>(points), sizeof points));
    writer.EndBlobTag(mark);
}

QByteArray WriteDrawing()
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    for (int i = 0; i < kFigures; ++i)
        WriteFigure(writer, i);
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

void WriteRecords(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDrawing());
}
BENCHMARK(WriteRecords)->Unit(benchmark::kMillisecond);

void ReadRecords(benchmark::State& state)
{
    const QByteArray bytes = WriteDrawing();
    for (auto _ : state) {
        TRecordReader reader(bytes);
        TRecordField field;
        double sum = 0;
        while (reader.Next(field))
            sum += ReadFigure(field.AsBlob());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ReadRecords)->Unit(benchmark::kMillisecond);

} // namespace
