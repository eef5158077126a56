#include "platform/canvas/DibImage.h"

#include "platform/metafile/TMetafileRecordView.h"

#include <QByteArray>

#include <bit>
#include <vector>

namespace kredix {

namespace {

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionBitfields = 3;

// What a DIB header says about its pixels, after checking.
struct TDibLayout {
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    int BitCount = 0;
    std::uint32_t Compression = CompressionRgb;
    std::uint32_t HeaderSize = 0;
    std::uint32_t Masks[3] = {0, 0, 0};
    std::uint64_t MaskBytes = 0;      // masks stored after a 40-byte header
    std::uint64_t ColorCount = 0;     // colour table entries stored
    std::uint64_t ColorEntrySize = 4; // RGBQUAD, or RGBTRIPLE in a core header
    std::uint64_t RowBytes = 0;

    std::uint64_t InfoBytes() const { return HeaderSize + MaskBytes + ColorCount * ColorEntrySize; }
};

bool IsSupportedBitCount(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

void SetDefaultMasks(TDibLayout& layout)
{
    if (layout.BitCount == 16) {
        layout.Masks[0] = 0x7C00;
        layout.Masks[1] = 0x03E0;
        layout.Masks[2] = 0x001F;
    } else {
        layout.Masks[0] = 0xFF0000;
        layout.Masks[1] = 0x00FF00;
        layout.Masks[2] = 0x0000FF;
    }
}

bool ReadCoreHeader(const TMetafileRecordView& h, TDibLayout& layout)
{
    layout.Width = h.U16(4);
    layout.Height = h.U16(6);
    layout.BitCount = h.U16(10);
    layout.ColorEntrySize = 3;
    layout.ColorCount = layout.BitCount <= 8 ? (std::uint64_t(1) << layout.BitCount) : 0;
    return true;
}

bool ReadInfoHeader(const TMetafileRecordView& h, TDibLayout& layout)
{
    const std::int32_t width = h.I32(4);
    const std::int32_t height = h.I32(8);
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return false;
    layout.Width = width;
    layout.TopDown = height < 0;
    layout.Height = height < 0 ? -height : height;
    layout.BitCount = h.U16(14);
    layout.Compression = h.U32(16);
    const std::uint32_t used = h.U32(32);
    if (layout.BitCount <= 8) {
        const std::uint64_t full = std::uint64_t(1) << layout.BitCount;
        layout.ColorCount = used == 0 ? full : used;
        if (layout.ColorCount > full)
            return false;
    } else {
        layout.ColorCount = used;
    }
    if (layout.Compression == CompressionBitfields) {
        if (layout.BitCount != 16 && layout.BitCount != 32)
            return false;
        const std::uint64_t maskOffset = InfoHeaderSize;
        layout.MaskBytes = layout.HeaderSize == InfoHeaderSize ? 12 : 0;
        for (int i = 0; i < 3; ++i)
            layout.Masks[i] = h.U32(maskOffset + 4 * i);
    }
    return layout.Compression == CompressionRgb || layout.Compression == CompressionBitfields;
}

// Reads and checks the header at the start of info.
bool ReadLayout(QByteArrayView info, TDibLayout& layout)
{
    const TMetafileRecordView h(info);
    layout.HeaderSize = h.U32(0);
    if (layout.HeaderSize < CoreHeaderSize || !h.Fits(0, layout.HeaderSize, 1))
        return false;
    const bool known = layout.HeaderSize == CoreHeaderSize   ? ReadCoreHeader(h, layout)
                       : layout.HeaderSize >= InfoHeaderSize ? ReadInfoHeader(h, layout)
                                                             : false;
    if (!known || !IsSupportedBitCount(layout.BitCount) || layout.Width <= 0 || layout.Height <= 0)
        return false;
    if (qint64(layout.Width) * layout.Height > kMaxDibPixels)
        return false;
    if (layout.Compression == CompressionRgb)
        SetDefaultMasks(layout);
    if (layout.BitCount > 8 && layout.Compression == CompressionBitfields && layout.MaskBytes == 0
        && layout.HeaderSize < InfoHeaderSize + 12)
        return false;
    layout.RowBytes = ((std::uint64_t(layout.Width) * layout.BitCount + 31) / 32) * 4;
    return h.Fits(0, layout.InfoBytes(), 1);
}

std::vector<QRgb> ReadColorTable(QByteArrayView info, const TDibLayout& layout)
{
    const TMetafileRecordView h(info);
    const std::uint64_t start = layout.HeaderSize + layout.MaskBytes;
    std::vector<QRgb> table;
    table.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(layout.ColorCount, 256)));
    for (std::uint64_t i = 0; i < layout.ColorCount && i < 256; ++i) {
        const std::uint64_t at = start + i * layout.ColorEntrySize;
        table.push_back(qRgb(h.U8(at + 2), h.U8(at + 1), h.U8(at)));
    }
    return table;
}

// One colour channel from a masked pixel value, scaled to 0 .. 255.
int Channel(std::uint32_t value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const std::uint64_t max = mask >> shift;
    return static_cast<int>(std::uint64_t((value & mask) >> shift) * 255 / max);
}

QRgb PixelAt(const uchar* row, int x, const TDibLayout& layout, const std::vector<QRgb>& table)
{
    switch (layout.BitCount) {
    case 1:
    case 4:
    case 8: {
        const int bits = layout.BitCount;
        const std::uint64_t bit = std::uint64_t(x) * bits;
        const int shift = 8 - bits - static_cast<int>(bit % 8);
        const std::size_t index = (row[bit / 8] >> shift) & ((1 << bits) - 1);
        return index < table.size() ? table[index] : qRgb(0, 0, 0);
    }
    case 16: {
        const std::uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
        return qRgb(Channel(v, layout.Masks[0]), Channel(v, layout.Masks[1]), Channel(v, layout.Masks[2]));
    }
    case 24: return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default: {
        const uchar* p = row + 4 * std::size_t(x);
        const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
        return qRgb(Channel(v, layout.Masks[0]), Channel(v, layout.Masks[1]), Channel(v, layout.Masks[2]));
    }
    }
}

} // namespace

QImage DibToImage(QByteArrayView info, QByteArrayView bits)
{
    TDibLayout layout;
    if (!ReadLayout(info, layout))
        return {};
    if (layout.RowBytes * std::uint64_t(layout.Height) > static_cast<std::uint64_t>(bits.size()))
        return {};
    QImage image(layout.Width, layout.Height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const std::vector<QRgb> table = ReadColorTable(info, layout);
    const auto* data = reinterpret_cast<const uchar*>(bits.data());
    for (int y = 0; y < layout.Height; ++y) {
        const int sourceRow = layout.TopDown ? y : layout.Height - 1 - y;
        const uchar* row = data + std::uint64_t(sourceRow) * layout.RowBytes;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.Width; ++x)
            target[x] = PixelAt(row, x, layout, table);
    }
    return image;
}

QImage PackedDibToImage(QByteArrayView dib)
{
    TDibLayout layout;
    if (!ReadLayout(dib, layout))
        return {};
    const auto infoBytes = static_cast<qsizetype>(layout.InfoBytes());
    return DibToImage(dib.first(infoBytes), dib.sliced(infoBytes));
}

namespace {

constexpr qsizetype kBmpFileHeaderSize = 14;
constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr int kBmpBitsPerPixel = 24;

void PutU16(QByteArray& bytes, std::uint16_t value)
{
    const char le[2] = {char(value & 0xFF), char(value >> 8)};
    bytes.append(le, 2);
}

void PutU32(QByteArray& bytes, std::uint32_t value)
{
    const char le[4] = {char(value & 0xFF), char((value >> 8) & 0xFF), char((value >> 16) & 0xFF), char(value >> 24)};
    bytes.append(le, 4);
}

} // namespace

QImage BmpFileToImage(QByteArrayView bmp)
{
    if (bmp.size() < kBmpFileHeaderSize + 4 || bmp[0] != 'B' || bmp[1] != 'M')
        return {};
    const auto* header = reinterpret_cast<const uchar*>(bmp.data());
    const std::uint32_t offset =
        header[10] | (header[11] << 8) | (header[12] << 16) | (std::uint32_t(header[13]) << 24);
    if (offset < kBmpFileHeaderSize + 4 || offset > static_cast<std::uint64_t>(bmp.size()))
        return {};
    return DibToImage(bmp.sliced(kBmpFileHeaderSize, offset - kBmpFileHeaderSize), bmp.sliced(offset));
}

QByteArray ImageToBmpFile(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    const std::uint32_t rowBytes = (std::uint32_t(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(height);
    const std::uint32_t offset = kBmpFileHeaderSize + kBmpInfoHeaderSize;
    QByteArray bytes;
    bytes.reserve(qsizetype(offset + pixelBytes));
    bytes.append("BM", 2);
    PutU32(bytes, offset + pixelBytes);
    PutU32(bytes, 0);
    PutU32(bytes, offset);
    PutU32(bytes, kBmpInfoHeaderSize);
    PutU32(bytes, std::uint32_t(width));
    PutU32(bytes, std::uint32_t(height));
    PutU16(bytes, 1);
    PutU16(bytes, kBmpBitsPerPixel);
    for (int i = 0; i < 6; ++i) // no compression, image size, resolution, colours
        PutU32(bytes, i == 1 ? pixelBytes : 0);
    QByteArray row(qsizetype(rowBytes), '\0');
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = char(line[3 * x + 2]);
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
        bytes.append(row);
    }
    return bytes;
}

} // namespace kredix
