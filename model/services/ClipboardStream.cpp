#include "model/services/ClipboardStream.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kredix {

namespace {

QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

void PutStreamOnClipboard(QByteArrayView stream, const QString& format)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData; // the clipboard takes ownership
    data->setData(format, stream.toByteArray());
    clipboard->setMimeData(data);
}

bool GetStreamFromClipboard(QByteArray& stream, const QString& format)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return false;
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasFormat(format))
        return false;
    stream.append(data->data(format));
    return true;
}

} // namespace kredix
