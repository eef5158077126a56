// One copy of the editor with real processes: copies of the built kdraw in a temporary program
// folder, offscreen, sharing a temporary runtime folder. A second copy ends at once with exit
// code 0 while the first runs; after the first is killed (leaving its lock behind) a new copy
// takes the lock over and runs.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace kdraw {
namespace {

class SingleCopyProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/kdraw");
        if (!QFile::exists(built))
            GTEST_SKIP() << "kdraw is not built beside the tests";
        ASSERT_TRUE(QFile::copy(built, FProgram.filePath("kdraw")));
        QFile::setPermissions(FProgram.filePath("kdraw"), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    }

    // Starts a copy; it runs until killed or until it gives way.
    std::unique_ptr<QProcess> Start()
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(FProgram.filePath("kdraw"), {});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    // Waits until the lock names the process (it holds the lock and runs).
    bool HoldsLock(const QProcess& process)
    {
        QFile lock(FRuntime.filePath("Kredix.lock"));
        for (int i = 0; i < 300; ++i) {
            if (lock.open(QIODevice::ReadOnly)) {
                const QByteArray pid = lock.readLine().trimmed();
                lock.close();
                if (pid == QByteArray::number(process.processId()))
                    return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    static void Kill(QProcess& process)
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
    }

    QTemporaryDir FProgram;
    QTemporaryDir FRuntime;
};

TEST_F(SingleCopyProcessTest, SecondCopyEndsAtOnceAndAKilledCopyGivesWay)
{
    auto first = Start();
    ASSERT_TRUE(HoldsLock(*first));
    auto second = Start();
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    Kill(*first);
    auto third = Start();
    EXPECT_TRUE(HoldsLock(*third)) << "the lock of the killed copy is taken over";
    EXPECT_EQ(third->state(), QProcess::Running);
    Kill(*third);
}

} // namespace
} // namespace kdraw
