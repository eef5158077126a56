#include "model/records/TRecordReader.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace kredix {

bool TRecordReader::Next(TRecordField& field)
{
    if (AtEnd())
        return false;
    field = TRecordField{};
    field.Tag = static_cast<std::uint8_t>(FRecord[FPos++]);
    field.Payload = TagPayloadOf(field.Tag);
    switch (field.Payload) {
    case TTagPayload::None: return true;
    case TTagPayload::Blob: return ReadBlob(field);
    case TTagPayload::String: field.Bytes = ReadUntilNul(); return true;
    default: ReadFixed(field, FixedPayloadSize(field.Payload)); return true;
    }
}

bool TRecordReader::ReadTagString(QString& text)
{
    if (AtEnd())
        return false;
    text = FromCp1250(ReadUntilNul());
    return true;
}

bool TRecordReader::ReadsExactly(QByteArrayView bytes, const std::function<bool(TRecordReader&)>& read)
{
    TRecordReader reader(bytes);
    return read(reader) && reader.AtEnd() && !reader.Truncated();
}

bool TRecordReader::Holds(qsizetype count)
{
    if (count <= Remaining())
        return true;
    FTruncated = true;
    return false;
}

bool TRecordReader::ReadBytes(qsizetype count, QByteArrayView& bytes)
{
    if (count < 0 || !Holds(count))
        return false;
    bytes = FRecord.sliced(FPos, count);
    FPos += count;
    return true;
}

bool TRecordReader::ReadByte(std::uint8_t& value)
{
    if (!Holds(1))
        return false;
    value = static_cast<std::uint8_t>(FRecord[FPos++]);
    return true;
}

bool TRecordReader::ReadInt32(std::int32_t& value)
{
    if (!Holds(4))
        return false;
    value = qFromLittleEndian<std::int32_t>(FRecord.data() + FPos);
    FPos += 4;
    return true;
}

bool TRecordReader::ReadDouble(double& value)
{
    if (!Holds(8))
        return false;
    const auto bits = qFromLittleEndian<std::uint64_t>(FRecord.data() + FPos);
    std::memcpy(&value, &bits, sizeof value);
    FPos += 8;
    return true;
}

bool TRecordReader::ReadPoint(TDoublePoint& point)
{
    return ReadDouble(point.X) && ReadDouble(point.Y);
}

void TRecordReader::ReadFixed(TRecordField& field, int size)
{
    const qsizetype available = std::min<qsizetype>(size, Remaining());
    std::memcpy(field.Fixed.data(), FRecord.data() + FPos, available);
    FPos += available;
    if (available < size)
        StopTruncated();
}

bool TRecordReader::ReadBlob(TRecordField& field)
{
    if (Remaining() < kBlobLengthSize) {
        StopTruncated();
        return false;
    }
    const auto length = qFromLittleEndian<std::uint32_t>(FRecord.data() + FPos);
    FPos += kBlobLengthSize;
    if (static_cast<qsizetype>(length) > Remaining()) {
        field.Bytes = FRecord.sliced(FPos);
        FCutBlob = field;
        StopTruncated();
        return false;
    }
    field.Bytes = FRecord.sliced(FPos, length);
    FPos += length;
    return true;
}

QByteArrayView TRecordReader::ReadUntilNul()
{
    const QByteArrayView rest = FRecord.sliced(FPos);
    const qsizetype nul = rest.indexOf('\0');
    if (nul < 0) {
        FTruncated = true;
        FPos = FRecord.size();
        return rest;
    }
    FPos += nul + 1;
    return rest.first(nul);
}

void TRecordReader::StopTruncated()
{
    FTruncated = true;
    FPos = FRecord.size();
}

} // namespace kredix
