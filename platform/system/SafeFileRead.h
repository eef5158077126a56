#pragma once
// Reads a whole file for a reader of the programs. Only a regular file is read: a pipe, a device,
// a socket or a folder given a drawing's name would block the reader or feed it without end, so
// it is refused before anything waits on it. The file is opened without waiting (a pipe put in
// its place between the check and the open cannot block either) and checked once more when open.
// Every refusal comes with its reason in Polish for the message the caller shows. Safe on any
// thread (it touches nothing but the file system).

#include <QByteArray>
#include <QString>

namespace kredix {

// The largest file a reader takes whole.
inline constexpr qint64 kMaxReadFileSize = qint64(1) << 30;

// True with the file's content in bytes; false, bytes empty, with the reason in reason when given.
bool ReadFileSafely(const QString& fileName, QByteArray& bytes, QString* reason = nullptr,
                    qint64 maxSize = kMaxReadFileSize);

// For a reader that hands the path to a library which opens it itself: true when the path names
// a regular file that can be opened for reading; false with the reason otherwise.
bool CheckReadableFile(const QString& fileName, QString* reason = nullptr);

// The reason, in Polish, for an open or a read that failed with the error number.
QString ReadFailureReason(int error);

// "Nie można odczytać pliku <name>: <reason>".
QString CannotReadFileMessage(const QString& fileName, const QString& reason);

} // namespace kredix
