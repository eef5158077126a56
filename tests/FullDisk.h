#pragma once
// A real full file system for the tests of writers: a 64 KB tmpfs mounted on a temporary folder.
// A test puts the old files it needs, fills the file system to its last byte and then lets a
// writer try; the old file must keep its bytes and no temporary file may stay. Mounting needs
// root (CI runs as root); elsewhere the fixture skips its tests. The read-only case remounts the
// file system read-only, as a read-only folder would refuse the write even to root.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace kredix::test {

class TSmallTmpfs {
public:
    static constexpr int kKilobytes = 64;

    TSmallTmpfs()
    {
        if (::geteuid() != 0 || !FDir.isValid())
            return;
        FMounted = ::mount("tmpfs", QFile::encodeName(FDir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=64k,mode=0777")
                   == 0;
    }
    ~TSmallTmpfs()
    {
        if (FMounted)
            ::umount2(QFile::encodeName(FDir.path()).constData(), MNT_DETACH);
    }
    TSmallTmpfs(const TSmallTmpfs&) = delete;
    TSmallTmpfs& operator=(const TSmallTmpfs&) = delete;

    bool IsMounted() const { return FMounted; }
    QString Path(const QString& name) const { return FDir.filePath(name); }
    QString Folder() const { return FDir.path() + QLatin1Char('/'); }

    // Writes a whole file while there is room; false when it could not.
    bool Put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Takes every free byte with one file, the filler unless named.
    void Fill(const QString& name = QStringLiteral("filler")) const
    {
        QFile filler(Path(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }
    // Makes the file system refuse every change.
    bool MakeReadOnly() const
    {
        return ::mount(nullptr, QFile::encodeName(FDir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
               == 0;
    }

    // The names in the folder apart from the filler: what a writer left.
    QStringList Names() const
    {
        QStringList names = QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QTemporaryDir FDir;
    bool FMounted = false;
};

// A recognisable old file of a few kilobytes, larger than any temporary file's first page.
inline QByteArray OldFileBytes()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < 5000; ++i)
        bytes += "stara zawartość " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The fixture of full-disk tests: the tmpfs mounted, or the test skipped.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Disk.IsMounted())
            GTEST_SKIP() << "mounting a small tmpfs needs root";
    }

    // The old file put, then the disk filled.
    void PutOldFileAndFill(const QString& name)
    {
        ASSERT_TRUE(Disk.Put(name, OldFileBytes()));
        Disk.Fill();
    }
    // The old file still has its bytes and nothing else was left in the folder.
    void ExpectOldFileKept(const QString& name)
    {
        EXPECT_EQ(Disk.Read(name), OldFileBytes());
        EXPECT_EQ(Disk.Names(), QStringList{name});
    }

    TSmallTmpfs Disk;
};

} // namespace kredix::test
