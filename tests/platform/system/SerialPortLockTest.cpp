// The lock of a serial device: named as Qt's serial port names it, one holder at a time whatever
// name the device is reached by, gone with its holder, and lock files of other programs honoured
// while their process runs.

#include "platform/system/TSerialPortLock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace kredix {
namespace {

// A device that is a plain file in a folder of the test's own, so its lock file is the test's too.
class SerialPortLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Device = Folder.filePath(QStringLiteral("tty"));
        QFile file(Device);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_FALSE(SerialLockFilePath(Device).isEmpty());
    }

    // Writes the lock file of the device as another program left it, `age` seconds ago.
    void WriteLockFile(const QByteArray& contents, int age)
    {
        QFile file(SerialLockFilePath(Device));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    }
    void TearDown() override { QFile::remove(SerialLockFilePath(Device)); }

    static qint64 EndedProcess()
    {
        QProcess process;
        process.start(QStringLiteral("true"));
        EXPECT_TRUE(process.waitForStarted());
        const qint64 pid = process.processId();
        EXPECT_TRUE(process.waitForFinished());
        return pid;
    }

    QTemporaryDir Folder;
    QString Device;
};

TEST(SerialLockFilePath, NamesTheDeviceAsQtsSerialPortDoes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/ttyS0", "/LCK..ttyS0"},
        {"/dev/serial/by-id/missing", "/LCK..serial_by-id_missing"},
        {"/nonexistent/x1", "/LCK.._nonexistent_x1"},
    };
    for (const auto& [device, name] : cases)
        EXPECT_TRUE(SerialLockFilePath(QString::fromLatin1(device)).endsWith(QLatin1String(name)))
            << device << " -> " << SerialLockFilePath(QString::fromLatin1(device)).toStdString();
}

TEST_F(SerialPortLockTest, OneHolderAtATimeWhateverTheDevicesName)
{
    const QString link = Folder.filePath(QStringLiteral("COM1"));
    ASSERT_TRUE(QFile::link(Device, link));
    EXPECT_EQ(SerialLockFilePath(link), SerialLockFilePath(Device));

    auto first = std::make_unique<TSerialPortLock>();
    ASSERT_EQ(first->Lock(Device), TSerialPortLock::TResult::lrTaken);
    EXPECT_TRUE(QFileInfo::exists(SerialLockFilePath(Device)));
    EXPECT_TRUE(SerialPortHeld(Device));
    TSerialPortLock second;
    EXPECT_EQ(second.Lock(link), TSerialPortLock::TResult::lrHeld);
    EXPECT_EQ(second.Lock(Device), TSerialPortLock::TResult::lrHeld);
    EXPECT_FALSE(second.IsLocked());
    EXPECT_TRUE(QFileInfo::exists(SerialLockFilePath(Device))) << "a refused lock removes nothing";

    first.reset();
    EXPECT_FALSE(QFileInfo::exists(SerialLockFilePath(Device)));
    EXPECT_FALSE(SerialPortHeld(Device));
    EXPECT_EQ(second.Lock(link), TSerialPortLock::TResult::lrTaken);
    second.Unlock();
    EXPECT_FALSE(QFileInfo::exists(SerialLockFilePath(Device)));
}

// Lock files other programs leave: a running process holds the port, an ended one does not.
TEST_F(SerialPortLockTest, LockFilesOfOtherProgramsHoldWhileTheirProcessRuns)
{
    const QByteArray running = QByteArray::number(::getpid());
    const QByteArray ended = QByteArray::number(EndedProcess());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    constexpr int kDay = 24 * 3600;
    const struct {
        const char* Name;
        QByteArray Contents;
        int Age;
        bool Held;
    } cases[] = {
        {"UUCP form, running", QByteArray(10 - running.size(), ' ') + running + "\n", kDay, true},
        {"UUCP form, ended", QByteArray(10 - ended.size(), ' ') + ended + "\n", 0, false},
        {"Qt form, ended", ended + "\nkdraw\n" + host + "\n", 0, false},
        {"Qt form, another machine", ended + "\nkdraw\nanother-machine\n", 0, true},
        {"unreadable, being written", "", 0, true},
        {"unreadable, left a day ago", "not a process id\n", kDay, false},
    };
    for (const auto& c : cases) {
        WriteLockFile(c.Contents, c.Age);
        EXPECT_EQ(SerialPortHeld(Device), c.Held) << c.Name;
        TSerialPortLock lock;
        EXPECT_EQ(lock.Lock(Device), c.Held ? TSerialPortLock::TResult::lrHeld : TSerialPortLock::TResult::lrTaken)
            << c.Name;
        lock.Unlock();
        QFile::remove(SerialLockFilePath(Device));
    }
}

} // namespace
} // namespace kredix
