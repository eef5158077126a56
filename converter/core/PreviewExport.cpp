#include "converter/core/PreviewExport.h"

#include "converter/core/NumberText.h"
#include "converter/core/TIgesWriter.h"
#include "platform/system/SafeFileWrite.h"

#include <array>

namespace frezik {

namespace {

struct TColourRow {
    TColor Colour;
    int Dxf;
    int Iges;
    int Palette;
};

constexpr std::array<TColourRow, 16> kColourTable{{
    {kredix::clBlack, 0, 0, 0},
    {kredix::clMaroon, 9, 2, 2},
    {kredix::clRed, 1, 2, 12},
    {kredix::clGreen, 12, 3, 1},
    {kredix::clOlive, 10, 5, 3},
    {kredix::clYellow, 2, 5, 4},
    {kredix::clNavy, 13, 4, 8},
    {kredix::clPurple, 14, 6, 6},
    {kredix::clTeal, 4, 7, 5},
    {kredix::clGray, 8, 8, 7},
    {kredix::clSilver, 15, 8, 14},
    {kredix::clBlue, 5, 4, 9},
    {kredix::clFuchsia, 6, 6, 13},
    {kredix::clAqua, 11, 7, 11},
    {kredix::clWhite, 7, 8, 15},
    {kredix::clLime, 3, 3, 10},
}};

const TColourRow& RowFor(TColor colour)
{
    for (const TColourRow& row : kColourTable)
        if (row.Colour == colour)
            return row;
    return kColourTable.back();
}

void AddLine(QByteArray& out, const QString& text)
{
    out += text.toLatin1();
    out += "\r\n";
}

void AddGroup(QByteArray& out, int code, const QString& value)
{
    AddLine(out, QString::number(code));
    AddLine(out, value);
}

// One entity: its name, layer, coordinate groups, colour and the "0" that opens the next one.
void WriteDxfEntity(QByteArray& out, const EntityRecord& record)
{
    static constexpr std::array<int, 6> lineCodes{10, 20, 30, 11, 21, 31};
    static constexpr std::array<int, 6> arcCodes{10, 20, 30, 40, 50, 51};
    const auto& codes = record.Type == TEntityType::etArc ? arcCodes : lineCodes;
    const int count = record.Type == TEntityType::etPoint ? 3 : 6;
    switch (record.Type) {
    case TEntityType::etPoint: AddLine(out, QStringLiteral("POINT")); break;
    case TEntityType::etLine: AddLine(out, QStringLiteral("LINE")); break;
    case TEntityType::etArc: AddLine(out, QStringLiteral("ARC")); break;
    }
    AddGroup(out, 8, QString::number(record.Layer));
    for (int i = 0; i < count; ++i)
        AddGroup(out, codes[i], FormatCoord(record.V[i]));
    AddGroup(out, 62, QString::number(ColorToDxfColor(record.Colour)));
    AddLine(out, QStringLiteral("0"));
}

QString JoinCoords(const EntityRecord& record, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << FormatCoord(record.V[i]);
    return parts.join(QLatin1Char(','));
}

QString NativeLine(const EntityRecord& record)
{
    const QString tail =
        QStringLiteral(",%1,%2,%3").arg(ColorToPaletteIndex(record.Colour)).arg(record.Layer).arg(record.LineType);
    switch (record.Type) {
    case TEntityType::etPoint: return QStringLiteral("POINT  ") + JoinCoords(record, 3) + tail;
    case TEntityType::etLine: return QStringLiteral("LINE   ") + JoinCoords(record, 6) + tail + QStringLiteral(",1");
    case TEntityType::etArc:
        return QStringLiteral("ARC    ") + JoinCoords(record, 6) + QLatin1Char(',') + QString::number(record.Plane)
               + tail + QStringLiteral(",1");
    }
    return {};
}

} // namespace

QString FormatCoord(double value)
{
    QString text = FormatFixed(value, 4);
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text += QLatin1Char('0');
    }
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString ZeroPad(int value)
{
    return QStringLiteral("%1").arg(value, 7, 10, QLatin1Char('0'));
}

int ColorToDxfColor(TColor colour)
{
    return RowFor(colour).Dxf;
}
int ColorToIgesColor(TColor colour)
{
    return RowFor(colour).Iges;
}
int ColorToPaletteIndex(TColor colour)
{
    return RowFor(colour).Palette;
}

QByteArray DxfText(const TEntityStore& store)
{
    QByteArray out;
    for (const char* line : {"  0", "SECTION", "  2", "ENTITIES", "  0"})
        AddLine(out, QLatin1String(line));
    store.ForEachExported([&out](const EntityRecord& record) { WriteDxfEntity(out, record); });
    for (const char* line : {"ENDSEC", "0", "EOF"})
        AddLine(out, QLatin1String(line));
    return out;
}

QByteArray NativeText(const TEntityStore& store)
{
    QByteArray out;
    store.ForEachExported([&out](const EntityRecord& record) { AddLine(out, NativeLine(record)); });
    return out;
}

bool SaveDxf(const TEntityStore& store, const QString& fileName, QString* error)
{
    return kredix::WriteFileSafely(fileName, DxfText(store), error);
}

bool SaveIges(const TEntityStore& store, const QString& fileName, bool metric, QString* error)
{
    return kredix::WriteFileSafely(fileName, TIgesWriter(store, metric).Text(fileName), error);
}

bool SaveNativeText(const TEntityStore& store, const QString& fileName, QString* error)
{
    const QByteArray bytes = NativeText(store);
    return kredix::WriteFileSafely(fileName, bytes, error) || kredix::WriteFileSafely(fileName, bytes, error);
}

bool SaveDrawing(ViewerEngine& engine, const QString& fileName, QString* error)
{
    engine.SetLastExportFile(fileName);
    switch (engine.GetCadType()) {
    case kCadTypeDxf: return SaveDxf(engine.Store(), fileName, error);
    case kCadTypeIges: return SaveIges(engine.Store(), fileName, engine.GetMetricFlag(), error);
    default: return SaveNativeText(engine.Store(), fileName, error);
    }
}

} // namespace frezik
