// The backup: a tick writes exactly the drawing's bytes beside the program on a worker, an empty
// drawing writes nothing, at most one write runs, waiting returns only after it ended, a write
// that fails leaves the previous backup whole, and the period menu's table.

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace kdraw {
namespace {

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class AutoSaveTest : public ::testing::Test {
protected:
    QString BackupPath() const { return FFolder.filePath(texts::kAutoSaveFile); }

    QTemporaryDir FFolder;
    int FFigures = 1;
    int FSerialised = 0;
    QByteArray FBytes = QByteArray(200000, 'k');
    TAutoSave FAutoSave{FFolder.filePath(texts::kAutoSaveFile)};

    void SetUp() override
    {
        FAutoSave.SetSource({[this] { return FFigures > 0; },
                             [this] {
                                 ++FSerialised;
                                 return FBytes;
                             }});
    }
};

TEST_F(AutoSaveTest, TickWritesTheDrawingBytesOnAWorkerAndClearsTheRunOnTheWindowThread)
{
    QSignalSpy finished(&FAutoSave, &TAutoSave::Finished);
    FAutoSave.Timer1Timer();
    ASSERT_NE(FAutoSave.AutoSaveThread(), nullptr);
    FAutoSave.Timer1Timer();
    EXPECT_EQ(FSerialised, 1) << "a second tick while one runs does nothing";
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toBool(), true);
    EXPECT_EQ(FAutoSave.AutoSaveThread(), nullptr);
    EXPECT_EQ(ReadAll(BackupPath()), FBytes);
}

TEST_F(AutoSaveTest, EmptyDrawingOrNoSourceLeavesAnOldBackupAlone)
{
    WriteAll(BackupPath(), "old");
    FFigures = 0;
    FAutoSave.Timer1Timer();
    EXPECT_EQ(FAutoSave.AutoSaveThread(), nullptr);
    EXPECT_EQ(FSerialised, 0);
    TAutoSave unbound(BackupPath());
    unbound.Timer1Timer();
    EXPECT_EQ(unbound.AutoSaveThread(), nullptr);
    EXPECT_EQ(ReadAll(BackupPath()), "old");
}

TEST_F(AutoSaveTest, WaitReturnsOnlyWhenTheFileIsComplete)
{
    FBytes = QByteArray(20 * 1024 * 1024, 'w');
    FAutoSave.Timer1Timer();
    FAutoSave.WaitForAutoSave();
    EXPECT_EQ(FAutoSave.AutoSaveThread(), nullptr);
    EXPECT_EQ(ReadAll(BackupPath()), FBytes);
    QCoreApplication::processEvents();
    FAutoSave.Timer1Timer();
    EXPECT_NE(FAutoSave.AutoSaveThread(), nullptr) << "the next tick starts again after a wait";
    FAutoSave.WaitForAutoSave();
}

TEST_F(AutoSaveTest, DestroyingTheAutosaveWaitsForItsWrite)
{
    FBytes = QByteArray(20 * 1024 * 1024, 'd');
    {
        TAutoSave local(BackupPath());
        local.SetSource({[] { return true; }, [this] { return FBytes; }});
        local.Timer1Timer();
    }
    EXPECT_EQ(ReadAll(BackupPath()), FBytes);
}

// The write is refused part-way (the file size limit of the process stands in for a full disk):
// the previous backup must survive whole.
TEST_F(AutoSaveTest, FailedWriteKeepsThePreviousBackup)
{
    const QByteArray old(1000, 'o');
    WriteAll(BackupPath(), old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = DoAutoSave::WriteBackup(BackupPath(), QByteArray(100000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(BackupPath()), old);
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files), QStringList{texts::kAutoSaveFile}) << "no temporary left";
}

TEST_F(AutoSaveTest, WriteIntoAFolderThatIsNotThereFailsQuietly)
{
    TAutoSave nowhere(FFolder.filePath("missing/autosave.tmp"));
    nowhere.SetSource({[] { return true; }, [] { return QByteArray("x"); }});
    QSignalSpy failed(&nowhere, &TAutoSave::Finished);
    nowhere.Timer1Timer();
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.at(0).at(0).toBool(), false);
}

struct TPeriodRow {
    qint64 Minutes;
    bool Accepted;
    bool On;
    int Interval;
    const char* Caption;
};

class AutoSavePeriodTest : public ::testing::TestWithParam<TPeriodRow> {};

TEST_P(AutoSavePeriodTest, PeriodSetsTimerAndCaption)
{
    TAutoSave autoSave(QStringLiteral("/nonexistent/autosave.tmp"));
    EXPECT_EQ(autoSave.Timer1()->interval(), 600000);
    EXPECT_TRUE(autoSave.IsOn());
    const TPeriodRow row = GetParam();
    EXPECT_EQ(autoSave.SetPeriodMinutes(row.Minutes), row.Accepted);
    EXPECT_EQ(autoSave.IsOn(), row.On);
    EXPECT_EQ(autoSave.Timer1()->interval(), row.Interval);
    EXPECT_EQ(autoSave.Caption(), QString::fromUtf8(row.Caption));
}

INSTANTIATE_TEST_SUITE_P(Table, AutoSavePeriodTest,
                         ::testing::Values(TPeriodRow{0, true, false, 600000, "Autozapis nieaktywny"},
                                           TPeriodRow{5, true, true, 300000, "Autozapis [5] min."},
                                           TPeriodRow{-5, true, true, 300000, "Autozapis [5] min."},
                                           TPeriodRow{1, true, true, 60000, "Autozapis [1] min."},
                                           TPeriodRow{35791, true, true, 2147460000, "Autozapis [35791] min."},
                                           TPeriodRow{35792, false, true, 600000, "Autozapis [10] min."},
                                           TPeriodRow{-2147483648LL, false, true, 600000, "Autozapis [10] min."}));

TEST(AutoSavePeriod, OffThenOnAgain)
{
    TAutoSave autoSave(QStringLiteral("/nonexistent/autosave.tmp"));
    ASSERT_TRUE(autoSave.SetPeriodMinutes(0));
    EXPECT_EQ(autoSave.PeriodMinutes(), 10) << "the dialog offers the old period";
    ASSERT_TRUE(autoSave.SetPeriodMinutes(5));
    EXPECT_TRUE(autoSave.IsOn());
    EXPECT_EQ(autoSave.PeriodMinutes(), 5);
}

} // namespace
} // namespace kdraw
