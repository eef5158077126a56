#pragma once
// Appends tagged fields to a byte buffer that the caller owns (a whole file, a section or one
// record). Nothing is buffered apart from the target itself, so writers of nested records can
// share one buffer through BeginBlobTag / EndBlobTag.
//
// Every field is appended by growing the target and copying into the new bytes: the target
// grows geometrically and no field goes through QByteArray's insert path.

#include "model/geometry/TDoublePoint.h"
#include "model/records/TaggedRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace kredix {

class TRecordWriter {
public:
    explicit TRecordWriter(QByteArray& target) : FTarget(target) {}

    // Tag byte, then size raw bytes of data (the fixed-size ranges).
    void WriteTag(std::uint8_t tag, const void* data, qsizetype size);

    void WriteMarkTag(std::uint8_t tag);
    void WriteIntTag(std::uint8_t tag, std::int32_t value);
    void WriteByteTag(std::uint8_t tag, std::uint8_t value);
    void WriteWordTag(std::uint8_t tag, std::int16_t value);
    void WriteDoubleTag(std::uint8_t tag, double value);

    // Tag byte, then WriteTagString.
    void WriteStringTag(std::uint8_t tag, const QString& text);
    // The text in Windows-1250 up to its first NUL character, then one NUL byte; no tag.
    void WriteTagString(const QString& text);

    // Untagged little-endian values, as line-pattern streams hold them.
    void WriteByte(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteDouble(double value);
    // Two doubles, X then Y.
    void WritePoint(TDoublePoint point);

    // Tag byte, 32-bit length, the bytes.
    void WriteBlobTag(std::uint8_t tag, QByteArrayView bytes);

    // A blob written in place: BeginBlobTag writes the tag and a length placeholder and returns
    // a mark; everything appended until EndBlobTag(mark) becomes the blob's payload.
    qsizetype BeginBlobTag(std::uint8_t tag);
    void EndBlobTag(qsizetype mark) { EndLength(mark); }
    // The same without a tag: a 32-bit length written before what follows until EndLength(mark).
    qsizetype BeginLength();
    void EndLength(qsizetype mark);

    QByteArray& Target() { return FTarget; }

private:
    // Lengthens the target by count bytes and returns where they start.
    char* Extend(qsizetype count);
    void AppendByte(char value);
    void AppendLength(qsizetype length);

    QByteArray& FTarget;
};

} // namespace kredix
