#pragma once
// Bounded little-endian reading of the fields of one metafile record, for the player and the
// import. Every read checks its offset against the record's bytes and gives 0 outside them, so a
// handler may read a field before deciding whether the record is usable; arrays are checked with
// Fits before they are walked. Offsets count from the start of the record, header included.
// Does not own the bytes: they belong to the TMetafile the record came from.

#include <QByteArrayView>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

namespace kredix {

class TMetafileRecordView {
public:
    explicit TMetafileRecordView(QByteArrayView bytes) : FBytes(bytes) {}

    std::uint64_t Size() const { return static_cast<std::uint64_t>(FBytes.size()); }
    // True when count elements of elementSize bytes starting at offset lie inside the record.
    bool Fits(std::uint64_t offset, std::uint64_t count, std::uint64_t elementSize) const;

    std::uint8_t U8(std::uint64_t offset) const;
    std::uint16_t U16(std::uint64_t offset) const;
    std::int16_t I16(std::uint64_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
    std::uint32_t U32(std::uint64_t offset) const;
    std::int32_t I32(std::uint64_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
    // A 32-bit float; not-a-number and infinities come back as they are stored.
    float F32(std::uint64_t offset) const;

    // A point of two 32-bit values x, y; of two 16-bit values x, y; of two 16-bit values stored
    // y first, as the Windows metafile stores them.
    QPoint PointL(std::uint64_t offset) const { return QPoint(I32(offset), I32(offset + 4)); }
    QPoint Point16(std::uint64_t offset) const { return QPoint(I16(offset), I16(offset + 2)); }
    QPoint Point16YX(std::uint64_t offset) const { return QPoint(I16(offset + 2), I16(offset)); }

    // count points of 32-bit (wide) or 16-bit x, y pairs from offset; empty when they do not all
    // lie inside the record.
    std::vector<QPoint> Points(std::uint64_t offset, std::uint64_t count, bool wide) const;
    // The points of an enhanced poly record: a 32-bit count at countOffset, then the points.
    std::vector<QPoint> CountedPoints(std::uint64_t countOffset, bool wide) const
    {
        return Points(countOffset + 4, U32(countOffset), wide);
    }

    // length bytes from offset; empty when they do not all lie inside the record.
    QByteArrayView Bytes(std::uint64_t offset, std::uint64_t length) const;
    // count UTF-16 code units from offset; empty when they do not fit.
    QString Utf16(std::uint64_t offset, std::uint64_t count) const;

private:
    QByteArrayView FBytes;
};

} // namespace kredix
