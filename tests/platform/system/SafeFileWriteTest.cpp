// The safe write on a real full file system, a read-only one and with a failure injected at each
// of its steps: it never reports success for bytes that are not on the disk, the old file keeps
// its bytes and no temporary file stays behind. The settings file writes through it too.

#include "platform/system/SafeFileWrite.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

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
                                           TFaultCase{
                                               TWriteStep::wsSync, EIO,
                                               texts::WriteOtherError.arg(QString::fromLocal8Bit(std::strerror(EIO)))},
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

} // namespace
} // namespace kredix
