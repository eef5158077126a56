#include "editor/gui/GuiBitmap.h"

#include "platform/canvas/DibImage.h"

#include <QtEndian>

#include <cstring>

namespace kredix {

namespace {

constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kCoreHeaderSize = 12;

qsizetype RowBytes24(int width)
{
    return (qsizetype(width) * 3 + 3) / 4 * 4;
}

void PutU16(char*& out, std::uint16_t value)
{
    qToLittleEndian(value, out);
    out += 2;
}

void PutU32(char*& out, std::uint32_t value)
{
    qToLittleEndian(value, out);
    out += 4;
}

void WriteHeaders(const QImage& image, qsizetype pixelBytes, char*& out)
{
    const auto headers = static_cast<std::uint32_t>(kBmpFileHeaderSize + kInfoHeaderSize);
    *out++ = 'B';
    *out++ = 'M';
    PutU32(out, static_cast<std::uint32_t>(headers + pixelBytes));
    PutU32(out, 0); // reserved
    PutU32(out, headers);
    PutU32(out, kInfoHeaderSize);
    PutU32(out, static_cast<std::uint32_t>(image.width()));
    PutU32(out, static_cast<std::uint32_t>(image.height())); // positive: bottom-up rows
    PutU16(out, 1);                                          // planes
    PutU16(out, 24);                                         // bits per pixel
    PutU32(out, 0);                                          // uncompressed
    PutU32(out, static_cast<std::uint32_t>(pixelBytes));
    PutU32(out, 0); // horizontal resolution
    PutU32(out, 0); // vertical resolution
    PutU32(out, 0); // colours used
    PutU32(out, 0); // important colours
}

} // namespace

qint64 BmpFileImageSize(QByteArrayView bytes)
{
    if (bytes.size() < kBmpFileHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return -1;
    return qFromLittleEndian<std::uint32_t>(bytes.data() + 2);
}

QImage DecodeBmpFileImage(QByteArrayView image)
{
    if (image.size() < kBmpFileHeaderSize + kCoreHeaderSize)
        return {};
    const std::uint32_t pixelOffset = qFromLittleEndian<std::uint32_t>(image.data() + 10);
    if (pixelOffset < kBmpFileHeaderSize + kCoreHeaderSize || pixelOffset > std::uint64_t(image.size()))
        return {};
    const QByteArrayView info = image.sliced(kBmpFileHeaderSize, pixelOffset - kBmpFileHeaderSize);
    return DibToImage(info, image.sliced(pixelOffset));
}

qsizetype Bmp24FileImageSize(const QImage& image)
{
    return kBmpFileHeaderSize + kInfoHeaderSize + RowBytes24(image.width()) * image.height();
}

void WriteBmp24(const QImage& image, char* out)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const qsizetype rowBytes = RowBytes24(rgb.width());
    WriteHeaders(rgb, rowBytes * rgb.height(), out);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        char* row = out;
        for (int x = 0; x < rgb.width(); ++x) {
            *row++ = static_cast<char>(qBlue(source[x]));
            *row++ = static_cast<char>(qGreen(source[x]));
            *row++ = static_cast<char>(qRed(source[x]));
        }
        std::memset(row, 0, out + rowBytes - row);
        out += rowBytes;
    }
}

} // namespace kredix
