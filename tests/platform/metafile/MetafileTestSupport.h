#pragma once
// Builders of hand-made metafile records for the metafile tests: raw EMF and WMF records, and a
// small picture from the writers with such records put in front of its end record (its header's
// size, record count and object count adjusted so that the reader takes it).

#include "platform/metafile/TEmfWriter.h"
#include "platform/metafile/TWmfWriter.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <initializer_list>

namespace kredix::test {

inline void Put16(QByteArray& b, qsizetype offset, std::uint32_t v)
{
    b[offset] = static_cast<char>(v & 0xFF);
    b[offset + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline void Put32(QByteArray& b, qsizetype offset, std::uint32_t v)
{
    Put16(b, offset, v & 0xFFFF);
    Put16(b, offset + 2, v >> 16);
}

inline std::uint32_t Get32(const QByteArray& b, qsizetype offset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + offset);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// An EMF record: type, size, then the 32-bit fields and the extra bytes (padded to 4).
inline QByteArray EmfRecord(std::uint32_t type, std::initializer_list<std::uint32_t> fields,
                            const QByteArray& extra = {})
{
    QByteArray r(8, '\0');
    Put32(r, 0, type);
    for (const std::uint32_t f : fields) {
        r.append(4, '\0');
        Put32(r, r.size() - 4, f);
    }
    r += extra;
    while (r.size() % 4 != 0)
        r.append('\0');
    Put32(r, 4, static_cast<std::uint32_t>(r.size()));
    return r;
}

// A 100 x 100 pixel EMF (4 pixels per millimetre) made of the given records; handles: the
// object table size its header announces (0: as the writer left it).
inline QByteArray EmfWith(const QList<QByteArray>& records, int handles = 0)
{
    QByteArray bytes = TEmfWriter(QRect(0, 0, 100, 100), 4.0).Finish();
    constexpr qsizetype eofSize = 20;
    const std::uint32_t count = Get32(bytes, 52);
    QByteArray extra;
    for (const QByteArray& r : records)
        extra += r;
    bytes.insert(bytes.size() - eofSize, extra);
    Put32(bytes, 48, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 52, count + static_cast<std::uint32_t>(records.size()));
    if (handles > 0)
        Put16(bytes, 56, static_cast<std::uint32_t>(handles));
    return bytes;
}

// A WMF record: size in words, function, then the 16-bit parameters and the extra bytes.
inline QByteArray WmfRecord(std::uint16_t function, std::initializer_list<int> params, const QByteArray& extra = {})
{
    QByteArray r(6, '\0');
    Put16(r, 4, function);
    for (const int p : params) {
        r.append(2, '\0');
        Put16(r, r.size() - 2, static_cast<std::uint32_t>(p) & 0xFFFF);
    }
    r += extra;
    if (r.size() % 2 != 0)
        r.append('\0');
    Put32(r, 0, static_cast<std::uint32_t>(r.size() / 2));
    return r;
}

// A placeable WMF whose window is 100 x 100 units, made of the given records; objects: the
// object table size its header announces.
inline QByteArray WmfWith(const QList<QByteArray>& records, int objects)
{
    QByteArray bytes = TWmfWriter(QRect(0, 0, 100, 100), 96).Finish();
    constexpr qsizetype placeable = 22;
    constexpr qsizetype eofSize = 6;
    std::uint32_t maxWords = Get32(bytes, placeable + 12);
    QByteArray extra;
    for (const QByteArray& r : records) {
        extra += r;
        maxWords = std::max<std::uint32_t>(maxWords, static_cast<std::uint32_t>(r.size() / 2));
    }
    bytes.insert(bytes.size() - eofSize, extra);
    Put32(bytes, placeable + 6, static_cast<std::uint32_t>((bytes.size() - placeable) / 2));
    Put16(bytes, placeable + 10, static_cast<std::uint32_t>(objects));
    Put32(bytes, placeable + 12, maxWords);
    return bytes;
}

// A BITMAPINFOHEADER of a bitmap without colour table.
inline QByteArray DibHeader(int width, int height, int bitCount, std::uint32_t sizeImage = 0)
{
    QByteArray h(40, '\0');
    Put32(h, 0, 40);
    Put32(h, 4, static_cast<std::uint32_t>(width));
    Put32(h, 8, static_cast<std::uint32_t>(height));
    Put16(h, 12, 1);
    Put16(h, 14, static_cast<std::uint32_t>(bitCount));
    Put32(h, 20, sizeImage);
    return h;
}

} // namespace kredix::test
