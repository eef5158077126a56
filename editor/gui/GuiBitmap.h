#pragma once
// Bitmaps as a GUI definition file stores them: a complete BMP file image (file header,
// information header, colour table, pixel rows), delimited by the file size in its file header.
// Reading goes through the project's DIB reader; writing always gives a 24-bit bottom-up BMP
// with a 40-byte information header. Stateless free functions.

#include <QByteArrayView>
#include <QImage>

namespace kredix {

// The file header's size.
constexpr qsizetype kBmpFileHeaderSize = 14;

// The size that the BMP file image at the start of bytes claims for itself; -1 when bytes do not
// begin with a file header ("BM" and the rest of its 14 bytes).
qint64 BmpFileImageSize(QByteArrayView bytes);

// Decodes one BMP file image (exactly the bytes its file header claims); a null image when the
// DIB reader refuses it or the header's pixel offset lies outside the image.
QImage DecodeBmpFileImage(QByteArrayView image);

// The bytes WriteBmp24 writes for image (not null).
qsizetype Bmp24FileImageSize(const QImage& image);
// Writes image as a 24-bit BMP file image to out, which has room for Bmp24FileImageSize bytes.
void WriteBmp24(const QImage& image, char* out);

} // namespace kredix
