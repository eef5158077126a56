#pragma once
// Decoding of device-independent bitmaps (DIBs) as metafiles store them. Every size in the
// header is checked against the bytes that are really there before a pixel is read; a DIB whose
// header promises more rows or colours than its bytes hold, or that is larger than
// kMaxDibPixels, decodes to a null image. Decoded: 1, 4 and 8 bits per pixel with a colour
// table, 16 and 32 bits (plain or with bit masks) and 24 bits; compressed bitmaps are not
// decoded. Stateless free functions.

#include <QByteArrayView>
#include <QImage>

#include <cstdint>

namespace kredix {

class TPixelArena;

// The largest bitmap decoded, in pixels (a 32-bit image of this size takes 128 MB).
constexpr qint64 kMaxDibPixels = qint64(1) << 25;

// info: the BITMAPINFO (header, bit masks, colour table); bits: the pixel rows.
QImage DibToImage(QByteArrayView info, QByteArrayView bits);

// A packed DIB: the BITMAPINFO directly followed by the pixel rows.
QImage PackedDibToImage(QByteArrayView dib);

// A BMP file: the file header ("BM", sizes, the offset of the pixel rows), then a DIB. The
// offset is checked against the bytes present; null for anything DibToImage does not decode.
QImage BmpFileToImage(QByteArrayView bmp);
// The same, its pixels in storage from the arena: for many small images decoded together.
QImage BmpFileToImage(QByteArrayView bmp, TPixelArena& arena);
// The resolution fields of a BMP file's information header, in pixels per metre; 0 where the
// file states none (a core header, or a file too short to hold the fields).
struct TBmpResolution {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TBmpResolution&, const TBmpResolution&) = default;
};
TBmpResolution BmpFileResolution(QByteArrayView bmp);

// The image as a BMP file of 24 bits per pixel: an information header with the resolution given
// (none by default), rows bottom-up, each padded to four bytes. Empty for a null image.
QByteArray ImageToBmpFile(const QImage& image, TBmpResolution resolution = {});

} // namespace kredix
