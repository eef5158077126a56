// One copy of the editor with real processes: copies of the built kdraw in a temporary program
// folder, offscreen, sharing a temporary runtime folder. A second copy ends at once with exit
// code 0 while the first runs; after the first is killed (leaving its lock behind) a new copy
// takes the lock over and runs. Copies of two users (each with a runtime folder of their own) in
// one program folder keep a backup each: the backup of a running kdraw is not offered to another
// copy, whose clean end leaves it marked, and is offered once that kdraw was killed.

#include "tests/FileBytes.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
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
    std::unique_ptr<QProcess> Start() { return Start(FRuntime.path()); }
    std::unique_ptr<QProcess> Start(const QString& runtime)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(FProgram.filePath("kdraw"), {});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    // Waits until the lock names the process (it holds the lock and runs).
    bool HoldsLock(const QProcess& process) { return HoldsLock(process, FRuntime.filePath("Kredix.lock")); }
    static bool HoldsLock(const QProcess& process, const QString& lockFile)
    {
        QFile lock(lockFile);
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

// A kdraw of one user runs and has written its backup; a copy of another user starts from the
// same folder, draws, autosaves and ends cleanly; the first is then killed, and the next start
// offers its backup. The second and third copies are windows of this process, which hold the
// backup slots as a running kdraw does.
TEST_F(SingleCopyProcessTest, ACopyNeverTakesTheBackupOfAnotherThatRuns)
{
    using kredix::test::ReadAll;
    QTemporaryDir otherRuntime;
    auto first = Start(otherRuntime.path());
    ASSERT_TRUE(HoldsLock(*first, FProgram.filePath("autosave.lock"))) << "the first copy holds the first slot";
    QByteArray drawing;
    {
        test::TMainWindowFixture drawn;
        drawn.Canvas->AddLine({0, 0}, {10, 0});
        drawn.Canvas->AddLine({0, 0}, {0, 20});
        drawn.Canvas->Document().SaveToStream(drawing);
    }
    // What the first copy's autosave leaves: its mark, then its backup.
    kredix::test::WriteAll(FProgram.filePath("autosave.run"), {});
    kredix::test::WriteAll(FProgram.filePath(texts::kAutoSaveFile), drawing);

    kredix::TScriptedPromptService prompts;
    const kredix::TPromptServiceScope scope(prompts);
    const auto startHere = [this](test::TSpyCanvas*& canvas) {
        TForm1Options options;
        options.ProgramFolder = FProgram.path();
        options.MakeCanvas = [&canvas](QWidget* parent) { return canvas = new test::TSpyCanvas(parent); };
        auto window = std::make_unique<TForm1>(std::move(options));
        window->FormActivate();
        return window;
    };
    test::TSpyCanvas* canvas = nullptr;
    {
        auto second = startHere(canvas);
        EXPECT_TRUE(prompts.Requests().empty()) << "the backup of a running copy was offered";
        EXPECT_EQ(second->AutoSave().FileName(), FProgram.filePath("autosave2.tmp"));
        canvas->AddLine({5, 5}, {6, 6});
        QSignalSpy finished(&second->AutoSave(), &TAutoSave::Finished);
        second->AutoSave().Timer1Timer();
        ASSERT_TRUE(finished.wait(10000));
    }
    EXPECT_TRUE(QFile::exists(FProgram.filePath("autosave.run"))) << "the second copy's end took the first's mark";
    EXPECT_EQ(ReadAll(FProgram.filePath(texts::kAutoSaveFile)), drawing);

    Kill(*first);
    prompts.AnswerMessage(kredix::TModalResult::mrYes);
    auto third = startHere(canvas);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_TRUE(prompts.Requests()[0].Text.startsWith(QStringLiteral("Znaleziono kopię automatyczną rysunku z ")));
    EXPECT_EQ(canvas->Figures().size(), 2u) << "the killed copy's drawing came back";
    EXPECT_EQ(third->AutoSave().FileName(), FProgram.filePath(texts::kAutoSaveFile));
    EXPECT_TRUE(prompts.AllAnswered());
}

} // namespace
} // namespace kdraw
