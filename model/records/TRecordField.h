#pragma once
// One field handed out by TRecordReader: its tag and typed access to its payload. Fixed-size
// payloads are copied into the field (zero-filled when the record ended early); blob and string
// payloads are views into the reader's record and live as long as the record's bytes do.

#include "model/records/TaggedRecord.h"
#include "platform/system/TTextCodec.h"

#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <array>
#include <cstring>

namespace kredix {

struct TRecordField {
    std::uint8_t Tag = 0;
    TTagPayload Payload = TTagPayload::None;
    std::array<unsigned char, 8> Fixed{};
    QByteArrayView Bytes;

    std::int32_t AsInt() const { return qFromLittleEndian<std::int32_t>(Fixed.data()); }
    std::uint8_t AsByte() const { return Fixed[0]; }
    std::int16_t AsWord() const { return qFromLittleEndian<std::int16_t>(Fixed.data()); }
    double AsDouble() const
    {
        const auto bits = qFromLittleEndian<std::uint64_t>(Fixed.data());
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // The text of a string field, or a blob's bytes read as text.
    QString AsString() const { return FromCp1250(Bytes); }
    // The payload of a blob field (without its length word), or a string's bytes without the NUL.
    QByteArrayView AsBlob() const { return Bytes; }
};

} // namespace kredix
