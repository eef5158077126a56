#include "platform/metafile/TMetafileRecordView.h"

#include <QtEndian>

#include <bit>

namespace kredix {

bool TMetafileRecordView::Fits(std::uint64_t offset, std::uint64_t count, std::uint64_t elementSize) const
{
    const std::uint64_t size = Size();
    if (offset > size)
        return false;
    if (elementSize == 0 || count == 0)
        return true;
    // One field, as most reads are, needs no division.
    if (count == 1)
        return elementSize <= size - offset;
    return count <= (size - offset) / elementSize;
}

std::vector<QPoint> TMetafileRecordView::Points(std::uint64_t offset, std::uint64_t count, bool wide) const
{
    const std::uint64_t size = wide ? 8 : 4;
    std::vector<QPoint> points;
    if (!Fits(offset, count, size))
        return points;
    points.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        points.push_back(wide ? PointL(offset + i * size) : Point16(offset + i * size));
    return points;
}

std::uint8_t TMetafileRecordView::U8(std::uint64_t offset) const
{
    return Fits(offset, 1, 1) ? static_cast<std::uint8_t>(FBytes[static_cast<qsizetype>(offset)]) : 0;
}

std::uint16_t TMetafileRecordView::U16(std::uint64_t offset) const
{
    if (!Fits(offset, 1, 2))
        return 0;
    return qFromLittleEndian<std::uint16_t>(FBytes.data() + offset);
}

std::uint32_t TMetafileRecordView::U32(std::uint64_t offset) const
{
    if (!Fits(offset, 1, 4))
        return 0;
    return qFromLittleEndian<std::uint32_t>(FBytes.data() + offset);
}

float TMetafileRecordView::F32(std::uint64_t offset) const
{
    return std::bit_cast<float>(U32(offset));
}

QByteArrayView TMetafileRecordView::Bytes(std::uint64_t offset, std::uint64_t length) const
{
    if (!Fits(offset, length, 1))
        return {};
    return FBytes.sliced(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
}

QString TMetafileRecordView::Utf16(std::uint64_t offset, std::uint64_t count) const
{
    if (!Fits(offset, count, 2))
        return {};
    QString text;
    text.reserve(static_cast<qsizetype>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        text.append(QChar(U16(offset + 2 * i)));
    return text;
}

} // namespace kredix
