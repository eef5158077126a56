// The safe write on a real full file system, a read-only one and with a failure injected at each
// of its steps: it never reports success for bytes that are not on the disk, the old file keeps
// its bytes and no temporary file stays behind. The settings file writes through it too. A file
// the user may not write is refused though its folder may be written, names as long as the file
// system takes save, and every reason is said in Polish.

#include "platform/system/SafeFileWrite.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/FullDisk.h"
#include "tests/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kredix {
namespace {

using test::FullDiskTest;
using test::OldFileBytes;

const QString kOld = QStringLiteral("rysunek.lmd");

QString KeptReason(const QString& reason)
{
    return texts::WriteOldFileKept.arg(reason);
}

// Sizes around the write buffer that hid the failure: one byte, a page, exactly 16 KB, more.
class FullDiskWrite : public FullDiskTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDiskWrite, FailsKeepsTheOldFileAndSaysWhy)
{
    PutOldFileAndFill(kOld);
    QString error;
    EXPECT_FALSE(WriteFileSafely(Disk.Path(kOld), QByteArray(GetParam(), 'n'), &error));
    EXPECT_EQ(error, KeptReason(texts::WriteNoSpace));
    ExpectOldFileKept(kOld);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDiskWrite, ::testing::Values(1, 4096, 16384, 200000));

TEST_F(FullDiskTest, ANewFileOnAFullDiskIsNotCreated)
{
    Disk.Fill();
    QString error;
    EXPECT_FALSE(WriteFileSafely(Disk.Path(QStringLiteral("nowy.lmd")), QByteArray(100, 'n'), &error));
    EXPECT_EQ(error, texts::WriteNoSpace);
    EXPECT_TRUE(Disk.Names().isEmpty());
}

TEST_F(FullDiskTest, AReadOnlyFileSystemKeepsTheOldFile)
{
    ASSERT_TRUE(Disk.Put(kOld, OldFileBytes()));
    ASSERT_TRUE(Disk.MakeReadOnly());
    QString error;
    EXPECT_FALSE(WriteFileSafely(Disk.Path(kOld), "nowe", &error));
    EXPECT_EQ(error, KeptReason(texts::WriteReadOnly));
    ExpectOldFileKept(kOld);
}

TEST_F(FullDiskTest, TheSettingsFileIsKeptWhenTheDiskIsFull)
{
    PutOldFileAndFill(QStringLiteral("kdraw.ini"));
    TIniFile ini(Disk.Path(QStringLiteral("kdraw.ini")));
    ini.WriteString(QStringLiteral("Files"), QStringLiteral("Plik1"), QStringLiteral("/home/a/rysunek.lmd"));
    QString error;
    EXPECT_FALSE(ini.UpdateFile(&error));
    EXPECT_EQ(error, KeptReason(texts::WriteNoSpace));
    ExpectOldFileKept(QStringLiteral("kdraw.ini"));
}

struct TFaultCase {
    TWriteStep Step;
    int ErrorNumber;
    QString Reason;
};

class InjectedWriteFault : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(InjectedWriteFault, LeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kOld);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(OldFileBytes()) == OldFileBytes().size());
    old.close();
    QString error;
    {
        const TInjectedWriteFault fault(GetParam().Step, GetParam().ErrorNumber);
        EXPECT_FALSE(WriteFileSafely(path, QByteArray(10000, 'n'), &error));
    }
    EXPECT_EQ(error, KeptReason(GetParam().Reason));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), OldFileBytes());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kOld});
    EXPECT_TRUE(WriteFileSafely(path, "po awarii")) << "the fault ends with its object";
}

INSTANTIATE_TEST_SUITE_P(Steps, InjectedWriteFault,
                         ::testing::Values(TFaultCase{TWriteStep::wsCreate, EACCES, texts::WriteNoPermission},
                                           TFaultCase{TWriteStep::wsWrite, ENOSPC, texts::WriteNoSpace},
                                           TFaultCase{TWriteStep::wsWrite, EDQUOT, texts::WriteNoSpace},
                                           TFaultCase{TWriteStep::wsSync, EIO, texts::WriteInputOutput},
                                           TFaultCase{TWriteStep::wsRename, EROFS, texts::WriteReadOnly}));

class SafeWrite : public ::testing::Test {
protected:
    QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir FDir;
};

TEST_F(SafeWrite, ReplacesTheFileKeepingItsPermissions)
{
    const QString path = FDir.filePath(kOld);
    ASSERT_TRUE(WriteFileSafely(path, OldFileBytes()));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(WriteFileSafely(path, "nowe"));
    EXPECT_EQ(Read(path), "nowe");
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kOld});
}

TEST_F(SafeWrite, WritesThroughALinkAndKeepsTheLink)
{
    const QString target = FDir.filePath(QStringLiteral("cel.lmd"));
    const QString link = FDir.filePath(QStringLiteral("skrot.lmd"));
    ASSERT_TRUE(WriteFileSafely(target, OldFileBytes()));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(WriteFileSafely(link, "nowe"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(target), "nowe");
}

TEST_F(SafeWrite, AMissingFolderIsReportedWithoutAnOldFileSentence)
{
    QString error;
    EXPECT_FALSE(WriteFileSafely(FDir.filePath(QStringLiteral("brak/plik.lmd")), "x", &error));
    EXPECT_EQ(error, texts::WriteNoFolder);
}

// A save killed in the middle of writing (here by the file size limit, whose signal ends the
// process as a kill would) leaves its temporary file; the next save of the same file that
// succeeds removes it.
TEST_F(SafeWrite, TheNextSaveRemovesTheTemporaryFileOfASaveThatWasKilled)
{
    const QString path = FDir.filePath(kOld);
    ASSERT_TRUE(WriteFileSafely(path, OldFileBytes()));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WriteFileSafely(path, QByteArray(100000, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was meant to die while writing";
    ASSERT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the killed save left its file";

    ASSERT_TRUE(WriteFileSafely(path, "nowe"));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kOld});
    EXPECT_EQ(Read(path), "nowe");
}

// Files a user named like temporary files of the target, and leftovers of the naming earlier
// versions used, which nothing can tell from a user's: a good save of the target keeps them all.
TEST_F(SafeWrite, KeepsAUsersOwnTmpFilesBesideTheTarget)
{
    const QString path = FDir.filePath(QStringLiteral("plan.lmd"));
    const QStringList users{QStringLiteral("plan.lmd.kopia.tmp"),  QStringLiteral("plan.lmd.stary.tmp"),
                            QStringLiteral("plan.lmd.v2.tmp"),     QStringLiteral("plan.lmd.2024.tmp"),
                            QStringLiteral("plan.lmd.backup.tmp"), QStringLiteral("plan.lmd.k3x9.tmp")};
    for (const QString& name : users)
        ASSERT_TRUE(WriteFileSafely(FDir.filePath(name), "moje"));

    ASSERT_TRUE(WriteFileSafely(path, "nowe"));
    ASSERT_TRUE(WriteFileSafely(path, "nowsze"));
    for (const QString& name : users)
        EXPECT_EQ(Read(FDir.filePath(name)), "moje") << name.toStdString();
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden).size(), users.size() + 1);
}

// Only the writer's own leftovers of that target go: other names (the mark spelt otherwise, a tag
// that is no base-36 number of the writer's length, another target), folders, links, and a
// temporary file that a running save still holds stay.
TEST_F(SafeWrite, RemovesOnlyItsOwnLeftoversOfThatFile)
{
    const QString path = FDir.filePath(kOld);
    const QString mark = kOld + QStringLiteral(".~kredix-");
    const QStringList leftovers{mark + QStringLiteral("1z141z3.tmp"), mark + QStringLiteral("0.tmp"),
                                mark + QStringLiteral("k3x9.tmp")};
    const QStringList others{kOld + QStringLiteral(".tmp"),
                             kOld + QStringLiteral("..tmp"),
                             kOld + QStringLiteral(".k3x9.tmp"),
                             mark + QStringLiteral(".tmp"),
                             mark + QStringLiteral("K3X9.tmp"),
                             mark + QStringLiteral("k3x9.tmp.bak"),
                             mark + QStringLiteral("12345678.tmp"),
                             mark + QStringLiteral("k-x9.tmp"),
                             mark + QStringLiteral("abc.tmp.tmp"),
                             kOld + QStringLiteral(".~KREDIX-k3x9.tmp"),
                             kOld + QStringLiteral(".kredix-k3x9.tmp"),
                             QStringLiteral("inny.lmd.~kredix-k3x9.tmp"),
                             QStringLiteral("x") + mark + QStringLiteral("k3x9.tmp")};
    for (const QString& name : leftovers + others)
        ASSERT_TRUE(WriteFileSafely(FDir.filePath(name), "stary"));
    const QString folderLike = mark + QStringLiteral("f0.tmp");
    const QString linkLike = mark + QStringLiteral("l1.tmp");
    const QString heldLike = mark + QStringLiteral("h2.tmp");
    ASSERT_TRUE(QDir(FDir.path()).mkdir(folderLike));
    ASSERT_TRUE(QFile::link(FDir.filePath(QStringLiteral("inny.lmd.~kredix-k3x9.tmp")), FDir.filePath(linkLike)));
    ASSERT_TRUE(WriteFileSafely(FDir.filePath(heldLike), "w toku"));
    const int held = ::open(QFile::encodeName(FDir.filePath(heldLike)).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(WriteFileSafely(path, "nowe"));
    ::close(held);
    QStringList expected = others + QStringList{kOld, linkLike, heldLike};
    expected.sort();
    QStringList left = QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFileInfo(FDir.filePath(folderLike)).isDir());
}

// A save killed while it filled the disk left a temporary file that holds the disk's last byte:
// the next save of the file removes it before it writes, and succeeds.
TEST_F(FullDiskTest, ALeftoverThatFilledTheDiskIsRemovedBeforeTheNextSave)
{
    ASSERT_TRUE(Disk.Put(kOld, OldFileBytes()));
    Disk.Fill(kOld + QStringLiteral(".~kredix-k3x9.tmp"));

    QString error;
    EXPECT_TRUE(WriteFileSafely(Disk.Path(kOld), QByteArray(20000, 'n'), &error)) << error.toStdString();
    EXPECT_EQ(Disk.Read(kOld), QByteArray(20000, 'n'));
    EXPECT_EQ(Disk.Names(), QStringList{kOld});
}

// Who may write the file and its folder decides, as for a write into the file: a file the user
// may not write (marked read-only to protect it) is refused with its own reason though the folder
// would let a temporary file take its name, and keeps its bytes and its mode. Run as an ordinary
// user, since no mode stops root.
struct TPermissionCase {
    const char* Name;
    mode_t File;
    mode_t Folder;
    bool ThroughLink;
    QString Error; // empty: written
};

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool SetMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

class FilePermission : public ::testing::TestWithParam<TPermissionCase> {};

TEST_P(FilePermission, DecidesTheWriteAndAFileRefusedKeepsItsBytesAndMode)
{
    const TPermissionCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(kOld);
    ASSERT_TRUE(WriteFileSafely(path, OldFileBytes()));
    ASSERT_TRUE(test::TUnprivilegedScope::GiveToScopeUser(dir.path()));
    ASSERT_TRUE(test::TUnprivilegedScope::GiveToScopeUser(path));
    const QString written = row.ThroughLink ? dir.filePath(QStringLiteral("skrot.lmd")) : path;
    if (row.ThroughLink) {
        ASSERT_TRUE(QFile::link(path, written));
    }
    ASSERT_TRUE(SetMode(path, row.File));
    ASSERT_TRUE(SetMode(dir.path(), row.Folder));
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QString error;
    bool ok = false;
    {
        const test::TUnprivilegedScope user;
        if (!user.IsUnprivileged())
            GTEST_SKIP() << test::kNoOrdinaryUser;
        ok = WriteFileSafely(written, "nowe", &error);
    }
    EXPECT_EQ(ok, row.Error.isEmpty());
    EXPECT_EQ(error, row.Error);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ok ? QByteArray("nowe") : OldFileBytes());
    EXPECT_EQ(ModeOf(path), row.File) << "the mode stays";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), names) << "nothing left";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FilePermission,
    ::testing::Values(
        TPermissionCase{"ReadOnlyFile", 0444, 0755, false, KeptReason(texts::WriteFileNoPermission)},
        TPermissionCase{"ReadOnlyFileThroughALink", 0444, 0755, true, KeptReason(texts::WriteFileNoPermission)},
        TPermissionCase{"FileWithoutAnyPermission", 0, 0755, false, KeptReason(texts::WriteFileNoPermission)},
        TPermissionCase{"WritableFileInAClosedFolder", 0644, 0555, false, KeptReason(texts::WriteNoPermission)},
        TPermissionCase{"WritableFileAndFolder", 0644, 0755, false, QString()}),
    [](const ::testing::TestParamInfo<TPermissionCase>& info) { return std::string(info.param.Name); });

// A name of n bytes: "a" or the two-byte Polish letter "ż" repeated, then ".lmd".
QString NameOfBytes(int bytes, bool polish)
{
    const int stem = bytes - 4;
    return (polish ? QString(stem / 2, QChar(0x017C)) + QString(stem % 2, QLatin1Char('a'))
                   : QString(stem, QLatin1Char('a')))
           + QStringLiteral(".lmd");
}

// Names up to the file system's limit of 255 bytes save and replace their file, in ASCII and in
// Polish letters of two bytes; a name too long for the usual temporary name (20 bytes more) gets
// a short one, and nothing stays behind.
class LongFileName : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(LongFileName, SavesAndReplacesTheFile)
{
    const auto [bytes, polish] = GetParam();
    QTemporaryDir dir;
    const QString name = NameOfBytes(bytes, polish);
    ASSERT_EQ(QFile::encodeName(name).size(), bytes);
    const QString path = dir.filePath(name);
    QString error;
    ASSERT_TRUE(WriteFileSafely(path, OldFileBytes(), &error)) << error.toStdString();
    ASSERT_TRUE(WriteFileSafely(path, "nowe", &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "nowe");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(Bytes, LongFileName,
                         ::testing::Combine(::testing::Values(200, 235, 236, 244, 254, 255), ::testing::Bool()));

// A save of a long name killed while writing leaves its short temporary file, named after the
// start of the target; the next save of that target removes it, and keeps the one of another
// long name that starts alike.
TEST_F(SafeWrite, TheShortTemporaryFileOfAKilledSaveIsRemovedByTheNextSave)
{
    const QString name = NameOfBytes(250, true);
    const QString other = NameOfBytes(248, true);
    const auto killedSave = [this](const QString& target) {
        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit limit{1024, 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            WriteFileSafely(FDir.filePath(target), QByteArray(100000, 'n'));
            ::_exit(0);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
    };
    ASSERT_TRUE(killedSave(name));
    ASSERT_TRUE(killedSave(other));
    QStringList left = QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 2);
    for (const QString& leftover : left) {
        EXPECT_LE(QFile::encodeName(leftover).size(), 255);
        EXPECT_TRUE(leftover.contains(QStringLiteral(".~kredix-"))) << leftover.toStdString();
        EXPECT_TRUE(name.startsWith(leftover.section(QStringLiteral(".~kredix-"), 0, 0)));
    }

    ASSERT_TRUE(WriteFileSafely(FDir.filePath(name), "nowe"));
    left = QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left.contains(name));
    ASSERT_TRUE(WriteFileSafely(FDir.filePath(other), "inne"));
    left = QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected{name, other};
    expected.sort();
    EXPECT_EQ(left, expected);
}

// A name the file system cannot hold at all is said in Polish, and so is every reason the system
// gives for a failed read or write: never the system's English text.
TEST(WriteFailureReasons, AreAllPolish)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteFileSafely(dir.filePath(NameOfBytes(256, false)), "x", &error));
    EXPECT_EQ(error, texts::SystemNameTooLong);
    for (int errorNumber = 1; errorNumber < 134; ++errorNumber) {
        const QString english = QString::fromLocal8Bit(std::strerror(errorNumber));
        EXPECT_FALSE(WriteFailureReason(errorNumber).contains(english)) << english.toStdString();
        EXPECT_FALSE(ReadFailureReason(errorNumber).contains(english)) << english.toStdString();
    }
}

} // namespace
} // namespace kredix
