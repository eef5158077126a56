#include "platform/system/SafeFileRead.h"

#include "platform/system/SystemErrorText.h"
#include "platform/system/TPlatformTexts.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kredix {

namespace {

constexpr qint64 kMebibyte = qint64(1) << 20;
constexpr qint64 kReadChunk = qint64(1) << 16;

bool Fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

// No descriptor, for the reason given.
int Refuse(QString* reason, const QString& text)
{
    Fail(reason, text);
    return -1;
}

// The reason a file of this mode is not read, or an empty text for a regular file.
QString KindRefusal(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return texts::ReadReasonFolder;
    return texts::ReadReasonNotRegular;
}

// The reason the path is not read, found without opening it; empty when it names a regular file.
QString RefusalBeforeOpen(const QByteArray& path)
{
    if (path.isEmpty())
        return ReadFailureReason(ENOENT);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return ReadFailureReason(errno);
    return KindRefusal(info.st_mode);
}

// The reason the open descriptor is not read (something else took the name since the check).
QString RefusalAfterOpen(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return ReadFailureReason(errno);
    return KindRefusal(info.st_mode);
}

// An open descriptor, closed when the reading ends however it ends; -1 when there is none.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    int Get() const { return FFd; }

private:
    int FFd;
};

// Opens the path for reading only when it names a regular file; -1 with the reason otherwise.
// O_NONBLOCK keeps a pipe that replaced the file after the check from blocking the open; it
// changes nothing for a regular file.
int OpenRegularFile(const QString& fileName, QString* reason)
{
    const QByteArray path = QFile::encodeName(fileName);
    if (const QString refusal = RefusalBeforeOpen(path); !refusal.isEmpty())
        return Refuse(reason, refusal);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Refuse(reason, ReadFailureReason(errno));
    if (const QString refusal = RefusalAfterOpen(fd); !refusal.isEmpty()) {
        ::close(fd);
        return Refuse(reason, refusal);
    }
    return fd;
}

bool FailTooLarge(QString* reason, qint64 maxSize)
{
    return Fail(reason, texts::ReadReasonTooLarge.arg((maxSize + kMebibyte - 1) / kMebibyte));
}

// Reads to the end of the file, never more than maxSize bytes. A file already larger is refused
// by its size before anything is read; one that grows while it is read is refused at the limit.
bool ReadToEnd(int fd, QByteArray& bytes, QString* reason, qint64 maxSize)
{
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        if (info.st_size > maxSize)
            return FailTooLarge(reason, maxSize);
        bytes.reserve(info.st_size + 1);
    }
    for (;;) {
        const qint64 room = std::min(kReadChunk, maxSize + 1 - bytes.size());
        const qsizetype start = bytes.size();
        bytes.resize(start + room);
        const ssize_t got = ::read(fd, bytes.data() + start, static_cast<std::size_t>(room));
        const int error = got < 0 ? errno : 0;
        if (error == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0) {
            bytes.clear();
            return Fail(reason, ReadFailureReason(error));
        }
        bytes.resize(start + got);
        if (bytes.size() > maxSize) {
            bytes.clear();
            return FailTooLarge(reason, maxSize);
        }
        if (got == 0)
            return true;
    }
}

} // namespace

bool ReadFileSafely(const QString& fileName, QByteArray& bytes, QString* reason, qint64 maxSize)
{
    bytes.clear();
    const TDescriptor file(OpenRegularFile(fileName, reason));
    if (file.Get() < 0)
        return false;
    return ReadToEnd(file.Get(), bytes, reason, maxSize);
}

bool CheckReadableFile(const QString& fileName, QString* reason)
{
    const TDescriptor file(OpenRegularFile(fileName, reason));
    return file.Get() >= 0;
}

QString ReadFailureReason(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return texts::ReadReasonMissing;
    case EACCES:
    case EPERM: return texts::ReadReasonNoPermission;
    case EISDIR: return texts::ReadReasonFolder;
    case EIO: return texts::ReadReasonInputOutput;
    default: return SystemErrorText(error);
    }
}

QString CannotReadFileMessage(const QString& fileName, const QString& reason)
{
    return texts::ReadCannotRead.arg(fileName, reason);
}

} // namespace kredix
