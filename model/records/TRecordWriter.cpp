#include "model/records/TRecordWriter.h"

#include "platform/system/TTextCodec.h"

#include <QtEndian>

#include <cstring>
#include <functional>
#include <limits>

namespace kredix {

namespace {

// True when bytes lie inside target, whose storage growing the target may move.
bool PointsInto(QByteArrayView bytes, const QByteArray& target)
{
    const std::less_equal<const char*> notAfter;
    return !bytes.isEmpty() && notAfter(target.constBegin(), bytes.data())
           && notAfter(bytes.data() + bytes.size(), target.constEnd());
}

} // namespace

char* TRecordWriter::Extend(qsizetype count)
{
    const qsizetype at = FTarget.size();
    FTarget.resize(at + count);
    return FTarget.data() + at;
}

void TRecordWriter::AppendByte(char value)
{
    *Extend(1) = value;
}

void TRecordWriter::WriteTag(std::uint8_t tag, const void* data, qsizetype size)
{
    Q_ASSERT(size == FixedPayloadSize(TagPayloadOf(tag)));
    char* out = Extend(1 + size);
    out[0] = static_cast<char>(tag);
    std::memcpy(out + 1, data, size);
}

void TRecordWriter::WriteMarkTag(std::uint8_t tag)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::None);
    AppendByte(static_cast<char>(tag));
}

void TRecordWriter::WriteIntTag(std::uint8_t tag, std::int32_t value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Int32);
    char* out = Extend(1 + sizeof value);
    out[0] = static_cast<char>(tag);
    qToLittleEndian(value, out + 1);
}

void TRecordWriter::WriteByteTag(std::uint8_t tag, std::uint8_t value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Byte);
    char* out = Extend(2);
    out[0] = static_cast<char>(tag);
    out[1] = static_cast<char>(value);
}

void TRecordWriter::WriteWordTag(std::uint8_t tag, std::int16_t value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Int16);
    char* out = Extend(1 + sizeof value);
    out[0] = static_cast<char>(tag);
    qToLittleEndian(value, out + 1);
}

void TRecordWriter::WriteDoubleTag(std::uint8_t tag, double value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Double);
    AppendByte(static_cast<char>(tag));
    WriteDouble(value);
}

void TRecordWriter::WriteByte(std::uint8_t value)
{
    AppendByte(static_cast<char>(value));
}

void TRecordWriter::WriteInt32(std::int32_t value)
{
    qToLittleEndian(value, Extend(sizeof value));
}

void TRecordWriter::WriteDouble(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, Extend(sizeof bits));
}

void TRecordWriter::WritePoint(TDoublePoint point)
{
    WriteDouble(point.X);
    WriteDouble(point.Y);
}

void TRecordWriter::WriteStringTag(std::uint8_t tag, const QString& text)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::String);
    AppendByte(static_cast<char>(tag));
    WriteTagString(text);
}

void TRecordWriter::WriteTagString(const QString& text)
{
    // A NUL inside the text would end the string early on reading and leave its rest to be read
    // as tags, so the text is cut there. Only U+0000 encodes to a zero byte, so the cut is found
    // in the encoded bytes.
    const qsizetype at = FTarget.size();
    char* out = Extend(text.size() + 1);
    ToCp1250(text, out);
    const auto* nul = static_cast<const char*>(std::memchr(out, '\0', text.size()));
    const qsizetype kept = nul ? nul - out : text.size();
    out[kept] = '\0';
    FTarget.resize(at + kept + 1);
}

void TRecordWriter::WriteBlobTag(std::uint8_t tag, QByteArrayView bytes)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Blob);
    // Bytes taken from the target itself are found again by offset once the target has grown.
    const qsizetype from = PointsInto(bytes, FTarget) ? bytes.data() - FTarget.constData() : -1;
    const qsizetype size = bytes.size();
    Q_ASSERT(size <= std::numeric_limits<std::uint32_t>::max());
    char* out = Extend(1 + kBlobLengthSize + size);
    out[0] = static_cast<char>(tag);
    qToLittleEndian(static_cast<std::uint32_t>(size), out + 1);
    if (size > 0)
        std::memcpy(out + 1 + kBlobLengthSize, from >= 0 ? FTarget.constData() + from : bytes.data(), size);
}

qsizetype TRecordWriter::BeginBlobTag(std::uint8_t tag)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Blob);
    AppendByte(static_cast<char>(tag));
    return BeginLength();
}

qsizetype TRecordWriter::BeginLength()
{
    const qsizetype mark = FTarget.size();
    AppendLength(0);
    return mark;
}

void TRecordWriter::EndLength(qsizetype mark)
{
    Q_ASSERT(mark >= 0 && mark + kBlobLengthSize <= FTarget.size());
    const qsizetype length = FTarget.size() - mark - kBlobLengthSize;
    Q_ASSERT(length <= std::numeric_limits<std::uint32_t>::max());
    qToLittleEndian(static_cast<std::uint32_t>(length), FTarget.data() + mark);
}

void TRecordWriter::AppendLength(qsizetype length)
{
    Q_ASSERT(length >= 0 && length <= std::numeric_limits<std::uint32_t>::max());
    qToLittleEndian(static_cast<std::uint32_t>(length), Extend(kBlobLengthSize));
}

} // namespace kredix
