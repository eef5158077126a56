// One copy at a time: the first holder of the lock is first, a second one in the same folder
// gives way while the first lives, the lock goes with its holder, and a lock left by a process
// that is gone is taken over whatever its age.

#include "platform/system/TSingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kredix {
namespace {

TEST(SingleInstance, SecondCopyGivesWayUntilTheFirstEnds)
{
    QTemporaryDir folder;
    auto first = std::make_unique<TSingleInstance>(QStringLiteral("Kredix"), folder.path());
    EXPECT_TRUE(first->IsFirst());
    EXPECT_TRUE(QFile::exists(folder.filePath("Kredix.lock")));
    {
        TSingleInstance second(QStringLiteral("Kredix"), folder.path());
        EXPECT_FALSE(second.IsFirst());
    }
    EXPECT_TRUE(QFile::exists(folder.filePath("Kredix.lock"))) << "a copy that gave way removes nothing";
    first.reset();
    EXPECT_FALSE(QFile::exists(folder.filePath("Kredix.lock")));
    TSingleInstance third(QStringLiteral("Kredix"), folder.path());
    EXPECT_TRUE(third.IsFirst());
}

TEST(SingleInstance, OtherNamesDoNotMeet)
{
    QTemporaryDir folder;
    TSingleInstance kredix(QStringLiteral("Kredix"), folder.path());
    TSingleInstance other(QStringLiteral("Other"), folder.path());
    EXPECT_TRUE(kredix.IsFirst());
    EXPECT_TRUE(other.IsFirst());
}

// A lock file naming a process that has ended, as a copy killed without cleaning up leaves it.
TEST(SingleInstance, LockOfAProcessThatIsGoneIsTakenOver)
{
    QTemporaryDir folder;
    QProcess process;
    process.start(QStringLiteral("true"));
    ASSERT_TRUE(process.waitForStarted());
    const qint64 gone = process.processId();
    ASSERT_TRUE(process.waitForFinished());
    QFile lock(folder.filePath("Kredix.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(gone) + "\nkdraw\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    TSingleInstance copy(QStringLiteral("Kredix"), folder.path());
    EXPECT_TRUE(copy.IsFirst());
}

} // namespace
} // namespace kredix
