#pragma once
// Reads the preview picture that a drawing file may carry as its first section, for the open
// dialog's thumbnail. Untrusted input: every length is checked against the file, and any
// fault gives a null image rather than an error.

#include <QImage>
#include <QString>

class QIODevice;

namespace kredix {

// The preview of the drawing file at the device's current position. The device must be open
// for reading and random-access (a file or a buffer). Null image when the data is not a drawing
// file, its first section is not the preview, a length does not fit the file, or the picture
// is not a sound BMP file image.
QImage ReadDrawingPreview(QIODevice& device);

// The same for a file; also a null image when the file cannot be opened. A caller that must
// tell "cannot be opened" apart opens the file itself and uses the device overload.
QImage ReadDrawingPreview(const QString& fileName);

} // namespace kredix
