#pragma once
// The tagged record encoding of document, layer, figure, line-pattern and block records.
// A record is a sequence of fields; each field is one tag byte followed by a payload whose form
// the tag's range fixes. Integers are little-endian, strings Windows-1250.
//
//   20..89    4 bytes, signed 32-bit integer
//   90..119   1 byte
//   120..149  2 bytes, 16-bit integer
//   150..179  unsigned 32-bit length N, then N bytes (points, bitmaps, nested records)
//   180..219  the string's bytes, then one NUL byte; no length
//   220..239  8 bytes, IEEE 754 double
//   0..19, 240..255  no payload

#include <cstdint>

namespace kredix {

enum class TTagPayload : std::uint8_t { None, Int32, Byte, Int16, Blob, String, Double };

constexpr TTagPayload TagPayloadOf(std::uint8_t tag)
{
    if (tag >= 20 && tag <= 89)
        return TTagPayload::Int32;
    if (tag >= 90 && tag <= 119)
        return TTagPayload::Byte;
    if (tag >= 120 && tag <= 149)
        return TTagPayload::Int16;
    if (tag >= 150 && tag <= 179)
        return TTagPayload::Blob;
    if (tag >= 180 && tag <= 219)
        return TTagPayload::String;
    if (tag >= 220 && tag <= 239)
        return TTagPayload::Double;
    return TTagPayload::None;
}

// Size of a fixed-size payload; 0 for no payload, blobs and strings.
constexpr int FixedPayloadSize(TTagPayload payload)
{
    switch (payload) {
    case TTagPayload::Int32: return 4;
    case TTagPayload::Byte: return 1;
    case TTagPayload::Int16: return 2;
    case TTagPayload::Double: return 8;
    default: return 0;
    }
}

// Size of the length word in front of a blob payload.
constexpr int kBlobLengthSize = 4;

} // namespace kredix
