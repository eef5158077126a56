#pragma once
// Moves a byte stream to and from the system clipboard under a registered format (a MIME type
// of the program's own, such as the figure format of copy and paste). Needs a running
// QGuiApplication; without a clipboard both do nothing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kredix {

// Replaces the clipboard's content with the bytes under format.
void PutStreamOnClipboard(QByteArrayView stream, const QString& format);

// Appends the clipboard's bytes under format to stream; false, appending nothing, when the
// clipboard holds no such format.
bool GetStreamFromClipboard(QByteArray& stream, const QString& format);

} // namespace kredix
