#pragma once
// Reads the raster formats that Qt's image readers do not know (PCX, Photo CD, PSD, SGI, CUT and
// RLA) through ImageMagick. The coder is chosen from the file's extension and named to
// ImageMagick explicitly, so a file can never pick a coder of its own; the size of what may be
// decoded is bounded.

#include <QImage>
#include <QString>

namespace kredix {

// True when the extension (without the dot, in any case) names one of those formats.
bool IsRarePictureFormat(const QString& suffix);

// The picture as 32-bit pixels, or a null image with the reason in error.
QImage ReadRarePicture(const QString& fileName, QString& error);

} // namespace kredix
