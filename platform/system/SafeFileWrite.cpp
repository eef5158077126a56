#include "platform/system/SafeFileWrite.h"

#include "platform/system/SystemErrorText.h"
#include "platform/system/TPlatformTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kredix {

namespace {

constexpr int kNoFault = -1;
constexpr int kTemporaryNameTries = 16;
constexpr int kTemporaryNameBase = 36;
// The longest a 32-bit number is written in base 36.
constexpr qsizetype kMaxTemporaryTagLength = 7;

std::atomic<int> gFaultStep{kNoFault};
std::atomic<int> gFaultErrno{0};

// Sets errno and answers true when a test made this step fail.
bool InjectedFault(TWriteStep step)
{
    if (gFaultStep.load(std::memory_order_acquire) != int(step))
        return false;
    errno = gFaultErrno.load(std::memory_order_relaxed);
    return true;
}

// A link is followed, so that the file it names is replaced and the link stays.
QString ResolvedTarget(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : fileName;
}

// The mark between the target's name and the number in the name of every temporary file of this
// writer. No name a user gives a file carries it, so the clean-up never takes a user's own file
// (such as "plan.lmd.kopia.tmp").
constexpr char kTemporaryMark[] = ".~kredix-";
constexpr char kTemporarySuffix[] = ".tmp";
constexpr qsizetype kMarkLength = sizeof(kTemporaryMark) - 1;
constexpr qsizetype kSuffixLength = sizeof(kTemporarySuffix) - 1;
// The short form of the name carries the target's name cut, so it also carries a hash of the
// whole name (8 hexadecimal digits and "-") that tells whose temporary it is.
constexpr qsizetype kHashLength = 8;
constexpr qsizetype kShortNameAdded = kMarkLength + kHashLength + 1 + kMaxTemporaryTagLength + kSuffixLength;
// The longest file name when the file system does not say.
constexpr long kDefaultNameMax = 255;

// FNV-1a of the name's bytes, as 8 hexadecimal digits.
QByteArray NameHash(const QByteArray& name)
{
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        hash ^= std::uint8_t(c);
        hash *= 16777619U;
    }
    return QByteArray::number(hash, 16).rightJustified(kHashLength, '0');
}

// The name cut to at most length bytes, at the start of a character.
QByteArray CutName(const QByteArray& name, qsizetype length)
{
    if (name.size() <= length)
        return name;
    while (length > 0 && (std::uint8_t(name[length]) & 0xC0) == 0x80)
        --length;
    return name.left(length);
}

// The usual temporary name: "<target>.~kredix-<tag>.tmp", 20 bytes at most longer than the target.
QByteArray LongTemporaryPath(const QByteArray& target, const QByteArray& tag)
{
    return target + kTemporaryMark + tag + kTemporarySuffix;
}

// For a target whose name leaves no room for the usual one: "<target's name cut>.~kredix-<hash of
// the whole name>-<tag>.tmp", within the folder's name limit.
QByteArray ShortTemporaryPath(const QByteArray& target, const QByteArray& tag)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    long nameMax = ::pathconf(folder.isEmpty() ? "." : folder.constData(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = kDefaultNameMax;
    const QByteArray kept = CutName(name, std::max<qsizetype>(0, qsizetype(nameMax) - kShortNameAdded));
    return folder + kept + kTemporaryMark + NameHash(name) + '-' + tag + kTemporarySuffix;
}

// True when the open file is still the one the path names: the clean-up of another write may have
// taken the name after the file was made and before it was locked.
bool StillNamed(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

// Creates a new file of a free name beside the target (the process's umask applies), locked
// while this write holds it, so that a clean-up never takes a file a write still uses; -1 with
// errno set when none could be made. A target whose name is too long for the usual name gets the
// short one.
int CreateTemporary(const QByteArray& target, QByteArray& temporary)
{
    if (InjectedFault(TWriteStep::wsCreate))
        return -1;
    bool shortName = false;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate(), kTemporaryNameBase);
        temporary = shortName ? ShortTemporaryPath(target, tag) : LongTemporaryPath(target, tag);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == ENAMETOOLONG && !shortName) {
            shortName = true;
            continue;
        }
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd < 0)
            continue;
        (void)::flock(fd, LOCK_EX);
        if (StillNamed(fd, temporary))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// A number in base 36 of the writer's length: digits and small letters.
bool IsTemporaryTag(QStringView tag)
{
    return tag.size() >= 1 && tag.size() <= kMaxTemporaryTagLength && std::all_of(tag.begin(), tag.end(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                      || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
           });
}

// The usual name of this writer's temporary files for the target.
bool IsLongTemporaryNameOf(const QString& name, const QString& targetName)
{
    const QString prefix = targetName + QLatin1String(kTemporaryMark);
    const QLatin1String suffix(kTemporarySuffix);
    if (name.size() < prefix.size() + suffix.size() || !name.startsWith(prefix) || !name.endsWith(suffix))
        return false;
    return IsTemporaryTag(QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size()));
}

// The short name of this writer's temporary files for the target: a start of the target's name,
// the mark, the hash of the whole name, "-", a tag, ".tmp".
bool IsShortTemporaryNameOf(const QString& name, const QString& targetName)
{
    const qsizetype mark = name.lastIndexOf(QLatin1String(kTemporaryMark));
    if (mark < 0 || name.size() < mark + kMarkLength + kSuffixLength || !name.endsWith(QLatin1String(kTemporarySuffix))
        || !targetName.startsWith(QStringView(name).left(mark)))
        return false;
    const QStringView hashAndTag =
        QStringView(name).mid(mark + kMarkLength, name.size() - mark - kMarkLength - kSuffixLength);
    const QString hash = QString::fromLatin1(NameHash(QFile::encodeName(targetName))) + QLatin1Char('-');
    return hashAndTag.startsWith(hash) && IsTemporaryTag(hashAndTag.mid(hash.size()));
}

bool IsTemporaryNameOf(const QString& name, const QString& targetName)
{
    return IsLongTemporaryNameOf(name, targetName) || IsShortTemporaryNameOf(name, targetName);
}

// A regular file (not a link) that no write holds locked is a leftover of a write that never
// ended (the program was killed or crashed during a save); it goes.
void RemoveIfLeftOver(const QByteArray& path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        (void)::unlink(path.constData());
    ::close(fd);
}

// The temporary files of earlier writes to the same target that were left behind (a dead one may
// itself fill the disk); no other file.
void RemoveLeftOverTemporaries(const QByteArray& target)
{
    const QFileInfo info(QFile::decodeName(target));
    const QString targetName = info.fileName();
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (IsTemporaryNameOf(name, targetName))
            RemoveIfLeftOver(QFile::encodeName(folder.filePath(name)));
}

// The replaced file's permissions carry over to the new one.
void KeepPermissions(int fd, const QByteArray& target)
{
    struct stat old {};
    if (::stat(target.constData(), &old) == 0)
        (void)::fchmod(fd, old.st_mode & 07777);
}

// Every byte written, each write checked; false with errno set otherwise.
bool WriteAll(int fd, QByteArrayView bytes)
{
    if (InjectedFault(TWriteStep::wsWrite))
        return false;
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// The data on the disk and the file closed; a delayed write error shows here.
bool SyncAndClose(int fd)
{
    const bool synced = !InjectedFault(TWriteStep::wsSync) && ::fsync(fd) == 0;
    const int syncErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced)
        errno = syncErrno;
    return synced && closed;
}

bool RenameOver(const QByteArray& temporary, const QByteArray& target)
{
    return !InjectedFault(TWriteStep::wsRename) && ::rename(temporary.constData(), target.constData()) == 0;
}

// The new name in the folder reaches the disk too; a folder that cannot be synced changes nothing.
void SyncFolderOf(const QByteArray& target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

bool Fail(const QString& reason, bool targetExists, QString* error)
{
    if (error)
        *error = targetExists ? texts::WriteOldFileKept.arg(reason) : reason;
    return false;
}

// Why an existing target may not be replaced, or an empty text: renaming over it needs only the
// folder's permission, but a file the user may not write (one marked read-only to protect it) is
// refused, as writing into it would be. The effective user counts, as for any write.
QString ReplaceRefusal(const QByteArray& target)
{
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) == 0)
        return QString();
    switch (errno) {
    case EACCES:
    case EPERM: return texts::WriteFileNoPermission;
    case EROFS: return texts::WriteReadOnly;
    default: return QString();
    }
}

} // namespace

bool WriteFileSafely(const QString& fileName, QByteArrayView bytes, QString* error)
{
    const QByteArray target = QFile::encodeName(ResolvedTarget(fileName));
    const bool targetExists = ::access(target.constData(), F_OK) == 0;
    if (const QString refusal = targetExists ? ReplaceRefusal(target) : QString(); !refusal.isEmpty())
        return Fail(refusal, targetExists, error);
    RemoveLeftOverTemporaries(target);
    QByteArray temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return Fail(WriteFailureReason(errno), targetExists, error);
    KeepPermissions(fd, target);
    if (!WriteAll(fd, bytes)) {
        const int writeErrno = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return Fail(WriteFailureReason(writeErrno), targetExists, error);
    }
    if (!SyncAndClose(fd) || !RenameOver(temporary, target)) {
        const int lastErrno = errno;
        ::unlink(temporary.constData());
        return Fail(WriteFailureReason(lastErrno), targetExists, error);
    }
    SyncFolderOf(target);
    return true;
}

QString WriteFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM: return texts::WriteNoPermission;
    case ENOENT:
    case ENOTDIR: return texts::WriteNoFolder;
    case EISDIR: return texts::WriteIsFolder;
    case EIO: return texts::WriteInputOutput;
    default: return SystemErrorText(errorNumber);
    }
}

TInjectedWriteFault::TInjectedWriteFault(TWriteStep step, int errorNumber)
{
    gFaultErrno.store(errorNumber, std::memory_order_relaxed);
    gFaultStep.store(int(step), std::memory_order_release);
}

TInjectedWriteFault::~TInjectedWriteFault()
{
    gFaultStep.store(kNoFault, std::memory_order_release);
}

} // namespace kredix
