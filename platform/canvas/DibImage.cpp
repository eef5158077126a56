#include "platform/canvas/DibImage.h"

#include "platform/canvas/TPixelArena.h"
#include "platform/metafile/TMetafileRecordView.h"

#include <QByteArray>
#include <QtEndian>

#include <bit>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace kredix {

namespace {

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionBitfields = 3;
constexpr qsizetype kBmpFileHeaderSize = 14;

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

// One colour channel from a masked pixel value, scaled to 0 .. 255 by repeating its bits (five
// bits abcde give abcdeabc), so that 0 and the largest value map to 0 and 255 and the levels
// between are spread evenly, as image readers commonly scale them. Wider channels keep their
// top eight bits.
int Channel(std::uint32_t value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::bit_width(mask >> shift);
    const std::uint32_t level = (value & mask) >> shift;
    if (bits >= 8)
        return static_cast<int>(level >> (bits - 8));
    std::uint32_t scaled = 0;
    for (int at = 8 - bits; at > -bits; at -= bits)
        scaled |= at >= 0 ? level << at : level >> -at;
    return static_cast<int>(scaled);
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

#if defined(__x86_64__) || defined(__i386__)
// Where the processor can shuffle bytes (SSSE3), four 24-bit pixels become 32-bit ones in one
// shuffle of 16 bytes read at a time. It stops while the 16 bytes still lie within the row's
// pixels; the pixels reached are returned.
__attribute__((target("ssse3"))) int DecodeRow24Shuffled(const uchar* row, QRgb* target, int width)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
    int x = 0;
    for (; x + 6 <= width; x += 4, row += 12) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_or_si128(_mm_shuffle_epi8(bytes, spread), opaque));
    }
    return x;
}

bool CanShuffleBytes()
{
    static const bool can = __builtin_cpu_supports("ssse3");
    return can;
}
#endif

// A row of 24-bit pixels (blue, green, red bytes): shuffled where the processor can, else four
// pixels from three little-endian words at a time; the rest one by one.
void DecodeRow24(const uchar* row, QRgb* target, int width)
{
    constexpr QRgb opaque = 0xFF000000;
    int x = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (CanShuffleBytes()) {
        x = DecodeRow24Shuffled(row, target, width);
        row += 3 * std::size_t(x);
    }
#endif
    for (; x + 4 <= width; x += 4, row += 12) {
        const auto w0 = qFromLittleEndian<std::uint32_t>(row);
        const auto w1 = qFromLittleEndian<std::uint32_t>(row + 4);
        const auto w2 = qFromLittleEndian<std::uint32_t>(row + 8);
        target[x] = opaque | (w0 & 0xFFFFFF);
        target[x + 1] = opaque | (w0 >> 24) | ((w1 & 0xFFFF) << 8);
        target[x + 2] = opaque | (w1 >> 16) | ((w2 & 0xFF) << 16);
        target[x + 3] = opaque | (w2 >> 8);
    }
    for (; x < width; ++x, row += 3)
        target[x] = qRgb(row[2], row[1], row[0]);
}

// One row of pixels; 24-bit rows, the most common, take the short way.
void DecodeRow(const uchar* row, QRgb* target, const TDibLayout& layout, const std::vector<QRgb>& table)
{
    if (layout.BitCount == 24)
        return DecodeRow24(row, target, layout.Width);
    for (int x = 0; x < layout.Width; ++x)
        target[x] = PixelAt(row, x, layout, table);
}

// Decodes into an image of the arena's, or of its own without one.
QImage DecodeDib(QByteArrayView info, QByteArrayView bits, TPixelArena* arena)
{
    TDibLayout layout;
    if (!ReadLayout(info, layout))
        return {};
    if (layout.RowBytes * std::uint64_t(layout.Height) > static_cast<std::uint64_t>(bits.size()))
        return {};
    QImage image = arena != nullptr ? arena->NewRgb32Image(layout.Width, layout.Height)
                                    : QImage(layout.Width, layout.Height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const std::vector<QRgb> table = ReadColorTable(info, layout);
    const auto* data = reinterpret_cast<const uchar*>(bits.data());
    uchar* pixels = image.bits();
    const qsizetype targetRowBytes = image.bytesPerLine();
    for (int y = 0; y < layout.Height; ++y) {
        const int sourceRow = layout.TopDown ? y : layout.Height - 1 - y;
        const uchar* row = data + std::uint64_t(sourceRow) * layout.RowBytes;
        DecodeRow(row, reinterpret_cast<QRgb*>(pixels + y * targetRowBytes), layout, table);
    }
    return image;
}

// A BMP file's DIB, after checking the file header.
QImage DecodeBmpFile(QByteArrayView bmp, TPixelArena* arena)
{
    if (bmp.size() < kBmpFileHeaderSize + 4 || bmp[0] != 'B' || bmp[1] != 'M')
        return {};
    const auto* header = reinterpret_cast<const uchar*>(bmp.data());
    const std::uint32_t offset =
        header[10] | (header[11] << 8) | (header[12] << 16) | (std::uint32_t(header[13]) << 24);
    if (offset < kBmpFileHeaderSize + 4 || offset > static_cast<std::uint64_t>(bmp.size()))
        return {};
    return DecodeDib(bmp.sliced(kBmpFileHeaderSize, offset - kBmpFileHeaderSize), bmp.sliced(offset), arena);
}

} // namespace

QImage DibToImage(QByteArrayView info, QByteArrayView bits)
{
    return DecodeDib(info, bits, nullptr);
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

constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr int kBmpBitsPerPixel = 24;

// Writes value little-endian at out + at.
template <typename T>
void PutAt(char* out, qsizetype at, T value)
{
    qToLittleEndian(value, out + at);
}

} // namespace

QImage BmpFileToImage(QByteArrayView bmp)
{
    return DecodeBmpFile(bmp, nullptr);
}

QImage BmpFileToImage(QByteArrayView bmp, TPixelArena& arena)
{
    return DecodeBmpFile(bmp, &arena);
}

TBmpResolution BmpFileResolution(QByteArrayView bmp)
{
    constexpr qsizetype kResolutionAt = kBmpFileHeaderSize + 24;
    if (bmp.size() < kResolutionAt + 8 || bmp[0] != 'B' || bmp[1] != 'M'
        || qFromLittleEndian<std::uint32_t>(bmp.data() + kBmpFileHeaderSize) < kBmpInfoHeaderSize)
        return {};
    return {qFromLittleEndian<std::int32_t>(bmp.data() + kResolutionAt),
            qFromLittleEndian<std::int32_t>(bmp.data() + kResolutionAt + 4)};
}

QByteArray ImageToBmpFile(const QImage& image, TBmpResolution resolution)
{
    if (image.isNull())
        return {};
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888); // a BMP row's byte order
    const int width = bgr.width();
    const int height = bgr.height();
    const std::uint32_t rowBytes = (std::uint32_t(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(height);
    const std::uint32_t offset = kBmpFileHeaderSize + kBmpInfoHeaderSize;
    QByteArray bytes(qsizetype(offset + pixelBytes), '\0'); // the zeros pad the rows and the unused fields
    char* out = bytes.data();
    out[0] = 'B';
    out[1] = 'M';
    PutAt<std::uint32_t>(out, 2, offset + pixelBytes);
    PutAt<std::uint32_t>(out, 10, offset);
    PutAt<std::uint32_t>(out, 14, kBmpInfoHeaderSize);
    PutAt<std::uint32_t>(out, 18, std::uint32_t(width));
    PutAt<std::uint32_t>(out, 22, std::uint32_t(height));
    PutAt<std::uint16_t>(out, 26, 1);
    PutAt<std::uint16_t>(out, 28, kBmpBitsPerPixel);
    PutAt<std::uint32_t>(out, 34, pixelBytes);
    PutAt<std::int32_t>(out, 38, resolution.X);
    PutAt<std::int32_t>(out, 42, resolution.Y);
    char* row = out + offset;
    for (int y = height - 1; y >= 0; --y, row += rowBytes)
        std::memcpy(row, bgr.constScanLine(y), std::size_t(width) * 3);
    return bytes;
}

} // namespace kredix
