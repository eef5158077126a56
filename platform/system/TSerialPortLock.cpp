#include "platform/system/TSerialPortLock.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <signal.h>
#include <unistd.h>

namespace kredix {

namespace {

// The folders Qt's serial port looks in for a lock folder, in its order.
const char* const kLockFolders[] = {"/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
                                    "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

// "/dev/ttyS0" is named "ttyS0", any other path by itself; the slashes become "_".
QString LockFileName(const QString& device)
{
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("/LCK..") + name;
}

// A lock file is read no further than this: it holds a process id, an application and a host.
constexpr qint64 kLockFileReadLimit = 1024;

// Who holds a lock file. The first line is the process id in text (as both the UUCP convention
// and Qt's lock files write it, the former padded with spaces); Qt's add the application and the
// host on the next lines.
struct TLockOwner {
    qint64 Pid = 0;
    QString Application;
    QString Host;
};

std::optional<TLockOwner> ReadLockOwner(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(kLockFileReadLimit).split('\n');
    TLockOwner owner;
    bool number = false;
    owner.Pid = lines.value(0).trimmed().toLongLong(&number);
    if (!number || owner.Pid <= 0)
        return std::nullopt;
    owner.Application = QString::fromUtf8(lines.value(1).trimmed());
    owner.Host = QString::fromUtf8(lines.value(2).trimmed());
    return owner;
}

bool ProcessRunning(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool OfThisMachine(const TLockOwner& owner)
{
    return owner.Host.isEmpty() || owner.Host == QSysInfo::machineHostName();
}

// A lock file in the UUCP form (a process id only) of a running process. Qt's lock files leave
// such a file to a process of the same name only, so it is honoured here first.
bool UucpLockHeld(const QString& path)
{
    const std::optional<TLockOwner> owner = ReadLockOwner(path);
    return owner && owner->Application.isEmpty() && OfThisMachine(*owner) && ProcessRunning(owner->Pid);
}

// A device held with an exclusive open refuses any other (EBUSY).
bool DeviceRefusesOpen(const QString& device)
{
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EBUSY;
    ::close(fd);
    return false;
}

} // namespace

QString SerialLockDevice(const QString& devicePath)
{
    const QString canonical = QFileInfo(devicePath).canonicalFilePath();
    return canonical.isEmpty() ? devicePath : canonical;
}

QString SerialLockFilePath(const QString& devicePath)
{
    const QString fileName = LockFileName(SerialLockDevice(devicePath));
    for (const char* folder : kLockFolders) {
        const QString path = QString::fromLatin1(folder) + fileName;
        const QFileInfo info(QString::fromLatin1(folder));
        if (info.isReadable() && (QFileInfo::exists(path) || info.isWritable()))
            return path;
    }
    return {};
}

// The lock is tried as a sender would take it, and let go at once.
bool SerialPortHeld(const QString& devicePath)
{
    TSerialPortLock probe;
    return probe.Lock(devicePath) == TSerialPortLock::TResult::lrHeld
           || DeviceRefusesOpen(SerialLockDevice(devicePath));
}

TSerialPortLock::TSerialPortLock() = default;

TSerialPortLock::~TSerialPortLock() = default;

TSerialPortLock::TResult TSerialPortLock::Lock(const QString& devicePath)
{
    Unlock();
    const QString path = SerialLockFilePath(devicePath);
    if (path.isEmpty())
        return TResult::lrFailed;
    if (UucpLockHeld(path))
        return TResult::lrHeld;
    auto file = std::make_unique<QLockFile>(path);
    if (file->tryLock(0)) {
        FFile = std::move(file);
        return TResult::lrTaken;
    }
    return file->error() == QLockFile::LockFailedError ? TResult::lrHeld : TResult::lrFailed;
}

void TSerialPortLock::Unlock()
{
    FFile.reset();
}

bool TSerialPortLock::IsLocked() const
{
    return FFile && FFile->isLocked();
}

} // namespace kredix
