#include "model/records/ReadDrawingPreview.h"

#include "model/records/TDrawingFileFormat.h"
#include "platform/system/SafeFileRead.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace kredix {

namespace {

// Section names are short words; a longer run without a zero byte is not a drawing file.
constexpr int kMaxSectionNameLength = 64;
// No thumbnail comes near this; it keeps a lying bitmap header from making a huge image.
constexpr qint64 kMaxPreviewPixels = 32LL * 1024 * 1024;

constexpr int kBmpFileHeaderSize = 14;
constexpr quint32 kBmpCoreHeaderSize = 12;
constexpr quint32 kBmpInfoHeaderSize = 40;
constexpr quint32 kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;

std::optional<QByteArray> ReadExactly(QIODevice& device, qint64 count)
{
    if (count < 0 || count > device.size() - device.pos())
        return std::nullopt;
    QByteArray bytes = device.read(count);
    if (bytes.size() != count)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ReadZeroTerminated(QIODevice& device)
{
    QByteArray text;
    char c = 0;
    while (text.size() <= kMaxSectionNameLength) {
        if (!device.getChar(&c))
            return std::nullopt;
        if (c == '\0')
            return text;
        text.append(c);
    }
    return std::nullopt;
}

quint32 LittleEndian32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 LittleEndian16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

struct TBmpLayout {
    qint64 width = 0;
    qint64 height = 0; // absolute value; the sign only gives the row order
    quint32 bitCount = 0;
    quint32 compression = kBiRgb;
    quint32 pixelOffset = 0;
};

// BMP file image: "BM", file size, reserved, pixel offset, then a core (12-byte) or an info
// (40 bytes or more) header.
std::optional<TBmpLayout> ReadBmpLayout(const QByteArray& bmp)
{
    if (bmp.size() < kBmpFileHeaderSize + qsizetype(kBmpCoreHeaderSize) || !bmp.startsWith("BM"))
        return std::nullopt;
    TBmpLayout layout;
    layout.pixelOffset = LittleEndian32(bmp, 10);
    const quint32 headerSize = LittleEndian32(bmp, kBmpFileHeaderSize);
    if (headerSize == kBmpCoreHeaderSize) {
        layout.width = LittleEndian16(bmp, 18);
        layout.height = LittleEndian16(bmp, 20);
        layout.bitCount = LittleEndian16(bmp, 24);
    } else {
        if (headerSize < kBmpInfoHeaderSize || bmp.size() < kBmpFileHeaderSize + qsizetype(kBmpInfoHeaderSize))
            return std::nullopt;
        layout.width = qint32(LittleEndian32(bmp, 18));
        layout.height = qAbs(qint64(qint32(LittleEndian32(bmp, 22))));
        layout.bitCount = LittleEndian16(bmp, 28);
        layout.compression = LittleEndian32(bmp, 30);
    }
    return layout;
}

bool IsSupportedDepth(const TBmpLayout& layout)
{
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return true;
    default: return false;
    }
}

// True when the header's promises fit the bytes present: uncompressed rows must all be there,
// and no picture may exceed the preview pixel limit.
bool BmpFitsItsData(const QByteArray& bmp, const TBmpLayout& layout)
{
    if (layout.width <= 0 || layout.height <= 0 || !IsSupportedDepth(layout))
        return false;
    if (layout.width * layout.height > kMaxPreviewPixels)
        return false;
    if (layout.pixelOffset > quint32(bmp.size()))
        return false;
    const qint64 available = bmp.size() - qint64(layout.pixelOffset);
    switch (layout.compression) {
    case kBiRgb:
    case kBiBitfields: {
        const qint64 rowBytes = (layout.width * layout.bitCount + 31) / 32 * 4;
        return rowBytes * layout.height <= available;
    }
    case kBiRle8: return layout.bitCount == 8;
    case kBiRle4: return layout.bitCount == 4;
    default: return false;
    }
}

QImage DecodeBmp(const QByteArray& bmp)
{
    const std::optional<TBmpLayout> layout = ReadBmpLayout(bmp);
    if (!layout || !BmpFitsItsData(bmp, *layout))
        return {};
    QBuffer buffer;
    buffer.setData(bmp);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

} // namespace

// Drawing file start: 8-byte magic, word version, byte section count, then the first section:
// dword payload length, zero-terminated name, payload. Only that first section is examined.
QImage ReadDrawingPreview(QIODevice& device)
{
    if (device.isSequential())
        return {};
    const std::optional<QByteArray> magic = ReadExactly(device, qint64(kDrawingFileMagic.size()));
    if (!magic || std::memcmp(magic->constData(), kDrawingFileMagic.data(), kDrawingFileMagic.size()) != 0)
        return {};
    const std::optional<QByteArray> counts = ReadExactly(device, 2 + 1 + 4);
    if (!counts || quint8(counts->at(2)) == 0)
        return {};
    const quint32 payloadLength = LittleEndian32(*counts, 3);
    const std::optional<QByteArray> name = ReadZeroTerminated(device);
    if (!name || *name != kPreviewSectionName)
        return {};
    const std::optional<QByteArray> payload = ReadExactly(device, qint64(payloadLength));
    if (!payload)
        return {};
    return DecodeBmp(*payload);
}

QImage ReadDrawingPreview(const QString& fileName)
{
    QByteArray bytes;
    if (!ReadFileSafely(fileName, bytes))
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDrawingPreview(buffer);
}

} // namespace kredix
