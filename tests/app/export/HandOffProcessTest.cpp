// The hand-off to the converter with real processes: a temporary program folder with a copy of
// the built converter; the hand-off writes "tmp.plt" and "toopen.txt" and starts that converter
// (offscreen, as the test runs), which reads "toopen.txt" and loads the file named there. The
// kernel's file notifications show the converter opening both files; the test then ends the
// converter by its process id.

#include "tests/app/export/FakeExportDocument.h"

#include "app/export/ExportTexts.h"
#include "app/export/TExportCommands.h"
#include "platform/system/TScriptedPromptService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <set>
#include <sys/inotify.h>
#include <unistd.h>

using namespace kdraw;
using namespace kdraw::test;
using kredix::TModalResult;

namespace {

// Names of the files in a folder that processes opened and closed again without writing.
class TFileReads {
public:
    explicit TFileReads(const QString& folder) : FFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (FFd >= 0)
            inotify_add_watch(FFd, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE);
    }
    ~TFileReads()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFileReads(const TFileReads&) = delete;
    TFileReads& operator=(const TFileReads&) = delete;

    bool Valid() const { return FFd >= 0; }

    // Waits until every name was read or `limitMs` passed; the names read so far.
    const std::set<QString>& WaitFor(const std::set<QString>& names, int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!std::includes(FRead.begin(), FRead.end(), names.begin(), names.end()) && clock.elapsed() < limitMs) {
            pollfd p{FFd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0)
                Drain();
        }
        return FRead;
    }

private:
    void Drain()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t size = ::read(FFd, buffer, sizeof buffer);
            if (size <= 0)
                return;
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    FRead.insert(QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int FFd;
    std::set<QString> FRead;
};

bool Running(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

// Ends the process we started and waits until it is gone.
void End(qint64 pid)
{
    ::kill(pid_t(pid), SIGTERM);
    for (int i = 0; i < 500 && Running(pid); ++i)
        ::usleep(10000);
    if (Running(pid))
        ::kill(pid_t(pid), SIGKILL);
}

class HandOffProcessTest : public ::testing::Test {
protected:
    HandOffProcessTest() : Scope(Prompts), Commands(Settings, Folder.path()) {}

    void SetUp() override
    {
        const QString built = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("frezik"));
        if (!QFile::exists(built))
            GTEST_SKIP() << "the converter is not built beside the tests";
        ASSERT_TRUE(QFile::copy(built, Folder.filePath(QStringLiteral("frezik"))));
        Document.Make.Line({10, 5}, {30, 5}, kredix::clRed);
    }

    QByteArray Read(const QString& name) const
    {
        QFile file(Folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    QTemporaryDir Folder;
    kredix::TScriptedPromptService Prompts;
    kredix::TPromptServiceScope Scope;
    TExportSettings Settings;
    TExportCommands Commands;
    TFakeExportDocument Document;
};

} // namespace

TEST_F(HandOffProcessTest, StartsTheConverterOnTheWrittenFile)
{
    TFileReads reads(Folder.path());
    ASSERT_TRUE(reads.Valid());
    const std::optional<qint64> pid = Commands.HandOff(Document);
    ASSERT_TRUE(pid.has_value());
    EXPECT_EQ(Read(QStringLiteral("tmp.plt")), QByteArray("IN;\r\nSP3;\r\nPU400 200;\r\nPD1200 200;\r\nSP0;\r\n"));
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")),
              QFile::encodeName(Folder.filePath(QStringLiteral("tmp.plt"))) + "\r\n");
    const std::set<QString> wanted{QStringLiteral("toopen.txt"), QStringLiteral("tmp.plt")};
    const std::set<QString>& read = reads.WaitFor(wanted, 20000);
    EXPECT_TRUE(std::includes(read.begin(), read.end(), wanted.begin(), wanted.end()))
        << "the converter did not load the handed file";
    EXPECT_TRUE(Running(*pid));
    End(*pid);
    EXPECT_FALSE(Running(*pid));
    EXPECT_TRUE(Prompts.Requests().empty());
}

// "tmp.plt" cannot be written (a folder of that name is in the way): reported, and neither
// "toopen.txt" nor the converter is touched.
TEST_F(HandOffProcessTest, UnwritableFileStartsNoConverter)
{
    QDir(Folder.path()).mkdir(QStringLiteral("tmp.plt"));
    TFileReads reads(Folder.path());
    Prompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(Commands.HandOff(Document).has_value());
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), QByteArray("<none>"));
    EXPECT_TRUE(reads.WaitFor({QStringLiteral("toopen.txt")}, 300).empty());
}

TEST_F(HandOffProcessTest, MissingConverterIsReported)
{
    QFile::remove(Folder.filePath(QStringLiteral("frezik")));
    Prompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(Commands.HandOff(Document).has_value());
    EXPECT_EQ(Prompts.Requests().at(0).Text,
              texts::kConverterNotStarted.arg(Folder.filePath(QStringLiteral("frezik"))));
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")),
              QFile::encodeName(Folder.filePath(QStringLiteral("tmp.plt"))) + "\r\n");
}

// A cancelled save leaves one empty line, which a converter started by hand then reads.
TEST_F(HandOffProcessTest, CancelAndDeclinedOverwriteOfTheSave)
{
    QFile::copy(kredix::test::FixturePath(QStringLiteral("export/red-line.plt")),
                Folder.filePath(QStringLiteral("a.plt")));
    Prompts.AnswerFile(Folder.filePath(QStringLiteral("a.plt"))).AnswerMessage(TModalResult::mrNo);
    Commands.SavePlt(Document);
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), QByteArray("<none>"));
    Prompts.AnswerFile(QString());
    Commands.SavePlt(Document);
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), QByteArray("\r\n"));
    EXPECT_TRUE(Prompts.AllAnswered());
}
