#pragma once
// Writes an exported picture to a file in one of the raster formats: BMP, JPEG (quality 100),
// PNG through Qt's image writers (into memory), and GIF through giflib with one transparent
// colour. The bytes reach the file through the safe write: the file is replaced only once the
// whole picture is on the disk; a picture that cannot be written throws Exception with the Polish
// message naming the file and the reason, the old file untouched.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace kredix {

enum class TPictureFormat : std::uint8_t { pfBitmap, pfJpeg, pfPng, pfGif };

// The GIF's transparent colour is the palette colour of the pixel at transparentAt, or of pixel
// (0, 0) when that point lies outside the picture. Other formats ignore it.
void WritePicture(const QImage& image, TPictureFormat format, const QString& fileName, QPoint transparentAt = {});

// Writes bytes made elsewhere (a metafile) the same way.
void WritePictureBytes(const QByteArray& bytes, const QString& fileName);

// The picture as GIF bytes: reduced to a palette of at most 256 colours, one image, and a graphic
// control extension making the colour of the pixel at transparentAt (or (0, 0)) transparent.
QByteArray GifBytes(const QImage& image, QPoint transparentAt);

} // namespace kredix
