#include "model/records/TRecordWriter.h"

#include "platform/system/TTextCodec.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace kredix {

namespace {

template <typename T>
void AppendLittleEndian(QByteArray& target, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    target.append(bytes, sizeof(T));
}

} // namespace

void TRecordWriter::WriteTag(std::uint8_t tag, const void* data, qsizetype size)
{
    Q_ASSERT(size == FixedPayloadSize(TagPayloadOf(tag)));
    FTarget.append(static_cast<char>(tag));
    FTarget.append(static_cast<const char*>(data), size);
}

void TRecordWriter::WriteMarkTag(std::uint8_t tag)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::None);
    FTarget.append(static_cast<char>(tag));
}

void TRecordWriter::WriteIntTag(std::uint8_t tag, std::int32_t value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Int32);
    FTarget.append(static_cast<char>(tag));
    AppendLittleEndian(FTarget, value);
}

void TRecordWriter::WriteByteTag(std::uint8_t tag, std::uint8_t value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Byte);
    FTarget.append(static_cast<char>(tag));
    FTarget.append(static_cast<char>(value));
}

void TRecordWriter::WriteWordTag(std::uint8_t tag, std::int16_t value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Int16);
    FTarget.append(static_cast<char>(tag));
    AppendLittleEndian(FTarget, value);
}

void TRecordWriter::WriteDoubleTag(std::uint8_t tag, double value)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Double);
    FTarget.append(static_cast<char>(tag));
    WriteDouble(value);
}

void TRecordWriter::WriteByte(std::uint8_t value)
{
    FTarget.append(static_cast<char>(value));
}

void TRecordWriter::WriteInt32(std::int32_t value)
{
    AppendLittleEndian(FTarget, value);
}

void TRecordWriter::WriteDouble(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    AppendLittleEndian(FTarget, bits);
}

void TRecordWriter::WritePoint(TDoublePoint point)
{
    WriteDouble(point.X);
    WriteDouble(point.Y);
}

void TRecordWriter::WriteStringTag(std::uint8_t tag, const QString& text)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::String);
    FTarget.append(static_cast<char>(tag));
    WriteTagString(text);
}

void TRecordWriter::WriteTagString(const QString& text)
{
    // A NUL inside the text would end the string early on reading and leave its rest to be read
    // as tags, so the text is cut there.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    FTarget.append(ToCp1250(nul < 0 ? text : text.left(nul)));
    FTarget.append('\0');
}

void TRecordWriter::WriteBlobTag(std::uint8_t tag, QByteArrayView bytes)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Blob);
    FTarget.append(static_cast<char>(tag));
    AppendLength(bytes.size());
    FTarget.append(bytes);
}

qsizetype TRecordWriter::BeginBlobTag(std::uint8_t tag)
{
    Q_ASSERT(TagPayloadOf(tag) == TTagPayload::Blob);
    FTarget.append(static_cast<char>(tag));
    const qsizetype mark = FTarget.size();
    AppendLength(0);
    return mark;
}

void TRecordWriter::EndBlobTag(qsizetype mark)
{
    Q_ASSERT(mark >= 0 && mark + kBlobLengthSize <= FTarget.size());
    const qsizetype length = FTarget.size() - mark - kBlobLengthSize;
    Q_ASSERT(length <= std::numeric_limits<std::uint32_t>::max());
    qToLittleEndian(static_cast<std::uint32_t>(length), FTarget.data() + mark);
}

void TRecordWriter::AppendLength(qsizetype length)
{
    Q_ASSERT(length >= 0 && length <= std::numeric_limits<std::uint32_t>::max());
    AppendLittleEndian(FTarget, static_cast<std::uint32_t>(length));
}

} // namespace kredix
