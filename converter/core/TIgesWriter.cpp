#include "converter/core/TIgesWriter.h"

#include "converter/core/PreviewExport.h"
#include "platform/system/TTextCodec.h"

#include <algorithm>

namespace frezik {

namespace {

constexpr int RecordWidth = 80;
constexpr int TextWidth = 72;
constexpr int ParameterWidth = 64;

// An eight-column directory field, right-aligned; a value that does not fit is written as 0.
QByteArray Field(long long value)
{
    QByteArray text = QByteArray::number(value);
    if (text.size() > 8)
        text = "0";
    return text.rightJustified(8, ' ');
}

QByteArray Seven(int value)
{
    return ZeroPad(value).toLatin1();
}

int EntityNumber(TEntityType type)
{
    switch (type) {
    case TEntityType::etPoint: return 116;
    case TEntityType::etLine: return 110;
    case TEntityType::etArc: return 100;
    }
    return 0;
}

QByteArray Coord(double v)
{
    return FormatCoord(v).toLatin1();
}

QByteArray ParameterData(const EntityRecord& record)
{
    const auto& v = record.V;
    QByteArray data = QByteArray::number(EntityNumber(record.Type));
    auto add = [&data](double value) { data += ',' + Coord(value); };
    switch (record.Type) {
    case TEntityType::etPoint:
        for (int i = 0; i < 3; ++i)
            add(v[i]);
        break;
    case TEntityType::etLine:
        for (double value : v)
            add(value);
        break;
    case TEntityType::etArc: {
        add(v[2]);
        add(v[0]);
        add(v[1]);
        for (const double angle : {v[4], v[5]}) {
            const TDPoint end = ArcPointAt(record, angle);
            add(end.X);
            add(end.Y);
        }
        break;
    }
    }
    return data + ';';
}

} // namespace

TIgesWriter::TIgesWriter(const TEntityStore& store, bool metric) : FStore(store), FMetric(metric) {}

QByteArray TIgesWriter::Record(const QByteArray& text, const QByteArray& sequence)
{
    QByteArray line = text;
    line += QByteArray(std::max<qsizetype>(0, RecordWidth - sequence.size() - text.size()), ' ');
    return line + sequence + "\r\n";
}

QList<QByteArray> TIgesWriter::WrapData(const QByteArray& data, int width)
{
    QList<QByteArray> pieces;
    qsizetype start = 0;
    while (data.size() - start > width) {
        qsizetype cut = start + width;
        for (qsizetype i = start + width - 1; i >= start; --i) {
            if (data[i] == ',' || data[i] == ';') {
                cut = i + 1;
                break;
            }
        }
        pieces << data.mid(start, cut - start);
        start = cut;
    }
    pieces << data.mid(start);
    return pieces;
}

// Start or global text wrapped into records of `section`, numbered on from `count`.
void TIgesWriter::AddTextRecords(QByteArray& out, const QByteArray& text, char section, int& count)
{
    for (const QByteArray& piece : WrapData(text, TextWidth))
        out += Record(piece, section + Seven(++count));
}

QByteArray TIgesWriter::GlobalText() const
{
    const QByteArray units = FMetric ? "2,2HMM" : "1,4HINCH";
    return "1H,,1H;,,,6HFREZIK,1H1,16,8,24,8,56,,1.," + units + ",1,0.01,";
}

void TIgesWriter::WriteEntity(const EntityRecord& record)
{
    const QList<QByteArray> lines = WrapData(ParameterData(record), ParameterWidth);
    const int entity = EntityNumber(record.Type);
    const int firstDirectory = FDirectoryCount + 1;
    const int firstParameter = FParameterCount + 1;
    FDirectory += Record(Field(entity) + Field(firstParameter) + Field(0) + Field(record.LineType) + Field(record.Layer)
                             + Field(0) + Field(0),
                         "00000000D" + Seven(++FDirectoryCount));
    FDirectory +=
        Record(Field(entity) + Field(0) + Field(ColorToIgesColor(record.Colour)) + Field(lines.size()) + Field(0),
               "D" + Seven(++FDirectoryCount));
    for (const QByteArray& line : lines)
        FParameters += Record(line, QByteArray::number(firstDirectory) + "P" + Seven(++FParameterCount));
}

QByteArray TIgesWriter::Text(const QString& startText)
{
    QByteArray out;
    int startCount = 0;
    AddTextRecords(out, kredix::ToCp1250(startText), 'S', startCount);
    int globalCount = 0;
    AddTextRecords(out, GlobalText(), 'G', globalCount);
    AddTextRecords(out, "13H850101.010000,1.000000000E-04,100.,,;", 'G', globalCount);

    FDirectory = Record(Field(124) + Field(1) + Field(1) + Field(1) + Field(1) + QByteArray(8, ' ') + Field(0),
                        "00000000D" + Seven(1));
    FDirectory += Record(Field(124) + Field(0) + Field(3) + Field(1), "D" + Seven(2));
    FDirectoryCount = 2;
    FParameters = Record("124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;", "1P" + Seven(1));
    FParameterCount = 1;
    FStore.ForEachExported([this](const EntityRecord& record) { WriteEntity(record); });
    out += FDirectory + FParameters;
    out += Record("S" + Seven(startCount) + "G" + Seven(globalCount) + "D" + Seven(FDirectoryCount) + "P"
                      + Seven(FParameterCount),
                  "T" + Seven(1));
    return out;
}

} // namespace frezik
