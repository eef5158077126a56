// TFigure: the figure record. Common part, written by SaveToStream:
//   class name, NUL; name, NUL (both untagged)
//   90 CornerHandlesOnly, 21 layer index, 220 Angle, 221 Angle2, 24 PointCount, 26 PenWidth,
//   27 PenColor, 28 PenStyle, 152 the points (X, Y doubles), 180 "BaseEnd"
// then the class tags to the end of the record. Older writers also left 22 and 23 (angles in
// tenths of a degree) and 150 (points as 32-bit tenths of a millimetre).

#include "model/figures/TFigure.h"

#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TFigureRegistry.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kredix {

namespace {

constexpr qsizetype kPointSize = 16;   // two doubles
constexpr qsizetype kOldPointSize = 8; // two 32-bit integers

double TenthsOfDegreeToRadians(std::int32_t tenths)
{
    return tenths / 10.0 / 180.0 * kPi;
}

double LittleEndianDouble(const char* bytes)
{
    const auto bits = qFromLittleEndian<std::uint64_t>(bytes);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PutLittleEndianDouble(double value, char* bytes)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, bytes);
}

// No writer writes tag 0; it is what a run of zeroed bytes reads as, so a record holding one is
// damaged.
bool IsZeroedTag(const TRecordField& field)
{
    return field.Tag == 0;
}

// The field that ends the common part: a string reading "BaseEnd", under any string tag.
bool EndsCommonPart(const TRecordField& field)
{
    return field.Payload == TTagPayload::String && field.Bytes == QByteArrayView(TFigure::kBaseEnd);
}

// Every writer ends the common part with "BaseEnd" under tag 180. A common part ended by anything
// else, or by nothing before the record's end, had a byte of that marker changed, and what the
// reader took for more of the common part was the class part: the record is damaged.
bool IsCommonPartMarker(const TRecordField& field)
{
    return field.Tag == TFigure::kTagBaseEnd && EndsCommonPart(field);
}

// Class names are identifiers of a few dozen letters at most.
constexpr qsizetype kMaxClassNameLength = 64;

bool IsClassNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The common part of a record of any class, read without a figure: the name, then fields up to
// its marker, none cut short and none tag 0. What zeroed bytes leave of a class name is followed
// by no such part.
bool CommonPartReadsToItsEnd(TRecordReader& reader)
{
    QString name;
    if (!reader.ReadTagString(name) || reader.Truncated())
        return false;
    TRecordField field;
    while (reader.Next(field)) {
        if (reader.Truncated() || IsZeroedTag(field))
            return false;
        if (EndsCommonPart(field))
            return IsCommonPartMarker(field);
    }
    return false;
}

// The number of points a payload holds for a count the record claims: never more than either.
int PointsToRead(int claimed, qsizetype payloadSize, qsizetype pointSize)
{
    return static_cast<int>(std::clamp<qsizetype>(claimed, 0, payloadSize / pointSize));
}

} // namespace

// --- Writing ---------------------------------------------------------------------------------------

void TFigure::SaveToStream(TRecordWriter& writer) const
{
    writer.WriteTagString(ClassName());
    writer.WriteTagString(FName);
    writer.WriteByteTag(kTagCornerHandlesOnly, FCornerHandlesOnly ? 1 : 0);
    writer.WriteIntTag(kTagLayer, LayerIndexForRecord());
    writer.WriteDoubleTag(kTagAngle, FAngle);
    writer.WriteDoubleTag(kTagAngle2, FAngle2);
    writer.WriteIntTag(kTagPointCount, std::max(FPointCount, 0));
    writer.WriteIntTag(kTagPenWidth, FPenWidth);
    writer.WriteIntTag(kTagPenColor, FPenColor);
    writer.WriteIntTag(kTagPenStyle, StoredStyle(FPenStyle));
    WritePoints(writer);
    writer.WriteStringTag(kTagBaseEnd, QString::fromLatin1(kBaseEnd));
}

std::int32_t TFigure::LayerIndexForRecord() const
{
    if (!FDrawing)
        return 0;
    return std::max(FDrawing->IndexOfLayer(GetLayer()), 0);
}

// PointCount points; those the list does not hold are written as (0, 0). A little-endian host
// holds the points as the record does and copies them in one go.
void TFigure::WritePoints(TRecordWriter& writer) const
{
    const auto count = static_cast<std::size_t>(std::max(FPointCount, 0));
    const std::size_t held = std::min(count, FPoints.size());
    const qsizetype mark = writer.BeginBlobTag(kTagPoints);
    QByteArray& target = writer.Target();
    const qsizetype start = target.size();
    target.resize(start + static_cast<qsizetype>(count) * kPointSize);
    char* bytes = target.data() + start;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian && sizeof(TDoublePoint) == kPointSize) {
        if (held > 0)
            std::memcpy(bytes, FPoints.data(), held * kPointSize);
    } else {
        for (std::size_t i = 0; i < held; ++i) {
            PutLittleEndianDouble(FPoints[i].X, bytes + i * kPointSize);
            PutLittleEndianDouble(FPoints[i].Y, bytes + i * kPointSize + kPointSize / 2);
        }
    }
    if (count > held)
        std::memset(bytes + held * kPointSize, 0, (count - held) * kPointSize);
    writer.EndBlobTag(mark);
}

// --- Reading ---------------------------------------------------------------------------------------

void TFigure::ResetForReading()
{
    FCornerHandlesOnly = true;
    FAngle = 0.0;
    FAngle2 = 0.0;
    FPointCount = 0;
    FPenWidth = -1;
    FPenColor = 0;
    FPenStyle.reset();
    FOldFormat = false;
    FPoints.clear();
    FBasePoints.clear();
    FreeRegion();
    FChanged = true;
    FReadWhole = true;
    ResetClassProperties();
}

void TFigure::LoadFromStream(TRecordReader& reader)
{
    ResetForReading();
    QString name;
    if (reader.ReadTagString(name)) {
        FName = name;
        ReserveNameNumber(name);
    }
    int layerIndex = -1;
    ReadCommonPart(reader, layerIndex);
    KeepPointCountConsistent();
    ApplyReadLayer(layerIndex);
    ReadClassProperties(reader);
    if (reader.Truncated() || !ClassPartWhole() || !FinitePoints(FPoints) || !std::isfinite(FAngle)
        || !std::isfinite(FAngle2))
        FReadWhole = false;
}

bool TFigure::ReloadFromRecord(QByteArrayView record)
{
    TRecordReader reader(record);
    QString className;
    if (!reader.ReadTagString(className) || className != ClassName())
        return false;
    LoadFromStream(reader);
    return true;
}

void TFigure::ReadClassProperties(TRecordReader& reader)
{
    TRecordField field;
    while (reader.Next(field)) {
        if (IsZeroedTag(field) || (field.Payload == TTagPayload::Double && !std::isfinite(field.AsDouble())))
            FReadWhole = false;
        ReadProperty(field);
    }
    if (const TRecordField* cut = reader.CutBlob())
        ReadCutBlob(*cut);
}

void TFigure::ReadProperty(const TRecordField&) {}

void TFigure::ReadCutBlob(const TRecordField&) {}

// Tags up to "BaseEnd" or the end of the record; tags the common part does not know are skipped.
// A common part that does not end with its marker is damaged.
void TFigure::ReadCommonPart(TRecordReader& reader, int& layerIndex)
{
    TRecordField field;
    while (reader.Next(field)) {
        if (IsZeroedTag(field))
            FReadWhole = false;
        switch (field.Payload) {
        case TTagPayload::Int32: ReadCommonInt(field, layerIndex); break;
        case TTagPayload::Byte:
            if (field.Tag == kTagCornerHandlesOnly)
                FCornerHandlesOnly = field.AsByte() == 1;
            break;
        case TTagPayload::Blob:
            if (field.Tag == kTagPoints)
                ReadPoints(field.AsBlob());
            else if (field.Tag == kTagOldPoints)
                ReadOldPoints(field.AsBlob());
            break;
        case TTagPayload::String:
            if (EndsCommonPart(field)) {
                FReadWhole = FReadWhole && IsCommonPartMarker(field);
                return;
            }
            break;
        case TTagPayload::Double:
            if (field.Tag == kTagAngle)
                FAngle = field.AsDouble();
            else if (field.Tag == kTagAngle2)
                FAngle2 = field.AsDouble();
            break;
        default: break;
        }
    }
    FReadWhole = false;
}

void TFigure::ReadCommonInt(const TRecordField& field, int& layerIndex)
{
    const std::int32_t value = field.AsInt();
    switch (field.Tag) {
    case kTagLayer: layerIndex = value; break;
    case kTagOldAngle: FAngle = TenthsOfDegreeToRadians(value); break;
    case kTagOldAngle2: FAngle2 = TenthsOfDegreeToRadians(value); break;
    case kTagPointCount: FPointCount = value; break;
    case kTagPenWidth: FPenWidth = value; break;
    case kTagPenColor: FPenColor = value; break;
    case kTagPenStyle: FPenStyle = StyleFromStored<TPenStyle>(value); break;
    default: break;
    }
}

// PointCount points of two doubles, as far as the payload holds them; PointCount then counts
// the points read. Points beyond those held are added (PointAdded once each, after the copy); a
// little-endian host copies them in one go.
void TFigure::ReadPoints(QByteArrayView payload)
{
    const int count = PointsToRead(FPointCount, payload.size(), kPointSize);
    const std::size_t held = FPoints.size();
    if (static_cast<std::size_t>(count) > held)
        FPoints.resize(static_cast<std::size_t>(count));
    const char* bytes = payload.data();
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian && sizeof(TDoublePoint) == kPointSize) {
        if (count > 0)
            std::memcpy(FPoints.data(), bytes, static_cast<std::size_t>(count) * kPointSize);
    } else {
        for (int i = 0; i < count; ++i, bytes += kPointSize)
            FPoints[static_cast<std::size_t>(i)] = {LittleEndianDouble(bytes),
                                                    LittleEndianDouble(bytes + kPointSize / 2)};
    }
    for (std::size_t i = held; i < static_cast<std::size_t>(count); ++i)
        PointAdded();
    FPointCount = count;
}

// The older encoding: 32-bit integers in tenths of a millimetre.
void TFigure::ReadOldPoints(QByteArrayView payload)
{
    const int count = PointsToRead(FPointCount, payload.size(), kOldPointSize);
    FPoints.reserve(static_cast<std::size_t>(count));
    const char* bytes = payload.data();
    for (int i = 0; i < count; ++i, bytes += kOldPointSize)
        SetPoint(i + 1, {qFromLittleEndian<std::int32_t>(bytes) / 10.0,
                         qFromLittleEndian<std::int32_t>(bytes + kOldPointSize / 2) / 10.0});
    FOldFormat = true;
    FPointCount = count;
}

// After reading, PointCount equals the number of points held, whatever order or values the
// record gave: a count without points (or before them) holds nothing.
void TFigure::KeepPointCountConsistent()
{
    FPointCount = static_cast<int>(
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(FPointCount, 0)), 0, FPoints.size()));
    FPoints.resize(static_cast<std::size_t>(FPointCount));
}

void TFigure::ApplyReadLayer(int layerIndex)
{
    if (FDrawing && layerIndex >= 0 && layerIndex < FDrawing->GetLayerCount())
        FLayer = FDrawing->GetLayer(layerIndex);
}

// --- The factory -----------------------------------------------------------------------------------

std::unique_ptr<TFigure> CreateFigureFromStream(TRecordReader& reader, TLayer* layer, TFigureHost* drawing,
                                                std::uint8_t real)
{
    QString className;
    if (!reader.ReadTagString(className))
        return nullptr;
    const TFigureClass* figureClass = FindFigureClass(className);
    if (!figureClass)
        return nullptr;
    std::unique_ptr<TFigure> figure = figureClass->Create(layer, real, drawing);
    figure->LoadFromStream(reader);
    return figure;
}

std::unique_ptr<TFigure> CreateFigureFromStream(QByteArrayView record, TLayer* layer, TFigureHost* drawing,
                                                std::uint8_t real)
{
    TRecordReader reader(record);
    return CreateFigureFromStream(reader, layer, drawing, real);
}

TFigureRecordStart FigureRecordStart(QByteArrayView record)
{
    const qsizetype nul = record.first(std::min(record.size(), kMaxClassNameLength + 1)).indexOf('\0');
    if (nul <= 0)
        return TFigureRecordStart::frsDamaged;
    const QByteArrayView name = record.first(nul);
    if (!std::all_of(name.begin(), name.end(), IsClassNameChar))
        return TFigureRecordStart::frsDamaged;
    if (FindFigureClass(QString::fromLatin1(name)))
        return TFigureRecordStart::frsRegistered;
    TRecordReader reader(record.sliced(nul + 1));
    return CommonPartReadsToItsEnd(reader) ? TFigureRecordStart::frsUnregistered : TFigureRecordStart::frsDamaged;
}

} // namespace kredix
