#pragma once
// Writes a whole file so that it is never seen half-written: the bytes go to a temporary file
// beside the target, are flushed to the disk, and only then does the temporary file take the
// target's name. A crash, a full disk or a failed write leaves the old file as it was. Safe on any
// thread (it touches nothing but the file system).

#include <QByteArrayView>
#include <QString>

namespace kredix {

// True once the bytes are the file's content on disk; false, the old file untouched, otherwise,
// with the reason in error when given.
bool WriteFileSafely(const QString& fileName, QByteArrayView bytes, QString* error = nullptr);

} // namespace kredix
