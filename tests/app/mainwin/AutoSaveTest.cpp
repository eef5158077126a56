// The backup: a tick writes exactly the drawing's bytes beside the program on a worker, an empty
// drawing writes nothing, at most one write runs, waiting returns only after it ended, a write
// that fails leaves the previous backup whole, and the period menu's table. A run that writes a
// backup marks itself until it ends cleanly; a backup found with a mark is held until the user's
// answer, taken or set aside. Copies running from one folder keep a backup each, and one is
// offered only once its run has gone.

#include "tests/FileBytes.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace kdraw {
namespace {

using kredix::test::ReadAll;
using kredix::test::WriteAll;

class AutoSaveTest : public ::testing::Test {
protected:
    QString BackupPath() const { return FFolder.filePath(texts::kAutoSaveFile); }
    QString MarkPath() const { return FFolder.filePath(QStringLiteral("autosave.run")); }

    QTemporaryDir FFolder;
    int FFigures = 1;
    int FSerialised = 0;
    QByteArray FBytes = QByteArray(200000, 'k');
    // This run's autosave; reset, the run has gone (a killed run, unless EndRun came first).
    std::optional<TAutoSave> FAutoSave{std::in_place, FFolder.filePath(texts::kAutoSaveFile)};

    void SetUp() override
    {
        FAutoSave->SetSource({[this] { return FFigures > 0; },
                              [this] {
                                  ++FSerialised;
                                  return FBytes;
                              }});
    }
};

TEST_F(AutoSaveTest, TickWritesTheDrawingBytesOnAWorkerAndClearsTheRunOnTheWindowThread)
{
    QSignalSpy finished(&*FAutoSave, &TAutoSave::Finished);
    FAutoSave->Timer1Timer();
    ASSERT_NE(FAutoSave->AutoSaveThread(), nullptr);
    FAutoSave->Timer1Timer();
    EXPECT_EQ(FSerialised, 1) << "a second tick while one runs does nothing";
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toBool(), true);
    EXPECT_EQ(FAutoSave->AutoSaveThread(), nullptr);
    EXPECT_EQ(ReadAll(BackupPath()), FBytes);
}

TEST_F(AutoSaveTest, EmptyDrawingOrNoSourceLeavesAnOldBackupAlone)
{
    WriteAll(BackupPath(), "old");
    FFigures = 0;
    FAutoSave->Timer1Timer();
    EXPECT_EQ(FAutoSave->AutoSaveThread(), nullptr);
    EXPECT_EQ(FSerialised, 0);
    TAutoSave unbound(BackupPath());
    unbound.Timer1Timer();
    EXPECT_EQ(unbound.AutoSaveThread(), nullptr);
    EXPECT_EQ(ReadAll(BackupPath()), "old");
}

TEST_F(AutoSaveTest, WaitReturnsOnlyWhenTheFileIsComplete)
{
    FBytes = QByteArray(20 * 1024 * 1024, 'w');
    FAutoSave->Timer1Timer();
    FAutoSave->WaitForAutoSave();
    EXPECT_EQ(FAutoSave->AutoSaveThread(), nullptr);
    EXPECT_EQ(ReadAll(BackupPath()), FBytes);
    QCoreApplication::processEvents();
    FAutoSave->Timer1Timer();
    EXPECT_NE(FAutoSave->AutoSaveThread(), nullptr) << "the next tick starts again after a wait";
    FAutoSave->WaitForAutoSave();
}

TEST_F(AutoSaveTest, DestroyingTheAutosaveWaitsForItsWrite)
{
    FBytes = QByteArray(20 * 1024 * 1024, 'd');
    FAutoSave.reset();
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
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("autosave.lock"), texts::kAutoSaveFile}))
        << "no temporary left";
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

// A run that wrote a backup is marked until it ends cleanly, and a write waited for comes first.
TEST_F(AutoSaveTest, ARunThatWroteIsMarkedUntilItEndsCleanly)
{
    EXPECT_EQ(FAutoSave->RunMarkName(), MarkPath());
    FFigures = 0;
    FAutoSave->Timer1Timer();
    EXPECT_FALSE(QFileInfo::exists(FAutoSave->RunMarkName())) << "a run that wrote nothing leaves no mark";
    FFigures = 1;
    FAutoSave->Timer1Timer();
    EXPECT_TRUE(QFileInfo::exists(FAutoSave->RunMarkName()));
    FAutoSave->EndRun();
    EXPECT_EQ(ReadAll(BackupPath()), FBytes);
    EXPECT_FALSE(QFileInfo::exists(FAutoSave->RunMarkName()));
    FAutoSave.reset();
    EXPECT_FALSE(TAutoSave(BackupPath()).LeftBackup()) << "a clean end leaves nothing to offer";
}

// Only a backup beside a mark is left by a run that broke off; an empty one holds no drawing.
TEST_F(AutoSaveTest, ALeftBackupNeedsTheMarkAndBytes)
{
    FAutoSave.reset();
    struct TRow {
        const char* Name;
        bool Mark;
        const char* Backup; // nullptr: none
        bool Left;
    };
    const TRow rows[] = {{"mark and backup", true, "rysunek", true},
                         {"backup of a clean run", false, "rysunek", false},
                         {"mark without a backup", true, nullptr, false},
                         {"mark and an empty backup", true, "", false}};
    for (const TRow& row : rows) {
        QFile::remove(BackupPath());
        QFile::remove(MarkPath());
        if (row.Mark)
            WriteAll(MarkPath(), {});
        if (row.Backup)
            WriteAll(BackupPath(), row.Backup);
        const TAutoSave next(BackupPath());
        EXPECT_EQ(next.LeftBackup().has_value(), row.Left) << row.Name;
        if (row.Left) {
            EXPECT_EQ(*next.LeftBackup(), QFileInfo(BackupPath()).lastModified()) << row.Name;
        }
    }
}

// Until the user answers, no tick writes over the left backup, and a clean end keeps it offered.
// Taken, the ticks write again; set aside, it keeps its bytes under a dated name of its own.
TEST_F(AutoSaveTest, ALeftBackupIsHeldUntilTakenOrSetAside)
{
    FAutoSave.reset();
    const QByteArray left = "rysunek przerwanej pracy";
    for (const bool taken : {true, false}) {
        WriteAll(BackupPath(), left);
        WriteAll(MarkPath(), {});
        {
            TAutoSave unanswered(BackupPath());
            unanswered.SetSource({[] { return true; }, [this] { return FBytes; }});
            unanswered.Timer1Timer();
            EXPECT_EQ(unanswered.AutoSaveThread(), nullptr);
            unanswered.EndRun();
        }
        EXPECT_EQ(ReadAll(BackupPath()), left);
        TAutoSave next(BackupPath());
        ASSERT_TRUE(next.LeftBackup()) << "still offered at the next start";
        next.SetSource({[] { return true; }, [this] { return FBytes; }});
        const QString stamp = QFileInfo(BackupPath()).lastModified().toString("yyyyMMdd-HHmmss");
        if (taken) {
            next.ReleaseLeftBackup();
        } else {
            const QString aside = next.SetLeftBackupAside();
            EXPECT_EQ(aside, FFolder.filePath("autosave-" + stamp + ".tmp"));
            EXPECT_EQ(ReadAll(aside), left);
            EXPECT_FALSE(QFileInfo::exists(BackupPath()));
        }
        EXPECT_FALSE(next.LeftBackup());
        next.Timer1Timer();
        next.WaitForAutoSave();
        EXPECT_EQ(ReadAll(BackupPath()), FBytes) << (taken ? "taken" : "set aside");
        QCoreApplication::processEvents();
        if (!taken) {
            next.EndRun();
            WriteAll(BackupPath(), left);
            QFile backup(BackupPath());
            ASSERT_TRUE(backup.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                backup.setFileTime(QDateTime::fromString(stamp, "yyyyMMdd-HHmmss"), QFileDevice::FileModificationTime));
            WriteAll(MarkPath(), {});
        }
    }
    TAutoSave again(BackupPath());
    const QString stamp = QFileInfo(BackupPath()).lastModified().toString("yyyyMMdd-HHmmss");
    EXPECT_EQ(again.SetLeftBackupAside(), FFolder.filePath("autosave-" + stamp + "-2.tmp"))
        << "a second one set aside in the same second gets a name of its own";
}

// A left backup that cannot be moved (every dated name beside it is taken) stays held: nothing
// writes over it in this run.
TEST_F(AutoSaveTest, ALeftBackupThatCannotBeSetAsideStaysHeld)
{
    FAutoSave.reset();
    WriteAll(BackupPath(), "rysunek");
    WriteAll(MarkPath(), {});
    const QString stamp = QFileInfo(BackupPath()).lastModified().toString("yyyyMMdd-HHmmss");
    WriteAll(FFolder.filePath("autosave-" + stamp + ".tmp"), "1");
    for (int i = 2; i <= 100; ++i)
        WriteAll(FFolder.filePath(QStringLiteral("autosave-%1-%2.tmp").arg(stamp).arg(i)), "i");
    TAutoSave next(BackupPath());
    next.SetSource({[] { return true; }, [] { return QByteArray("nowy"); }});
    EXPECT_TRUE(next.SetLeftBackupAside().isEmpty());
    EXPECT_TRUE(next.LeftBackup());
    next.Timer1Timer();
    EXPECT_EQ(next.AutoSaveThread(), nullptr);
    EXPECT_EQ(ReadAll(BackupPath()), "rysunek");
}

// Copies of the program running from one folder: each writes a backup and a mark of its own, and
// one's clean end removes only its own mark. The backup of a run still going is never offered to
// another copy; once that run has gone (killed: its mark stays), the next start offers it.
TEST_F(AutoSaveTest, EachRunningCopyKeepsItsOwnBackupOfferedOnlyOnceItsRunHasEnded)
{
    FAutoSave->Timer1Timer();
    FAutoSave->WaitForAutoSave();
    ASSERT_TRUE(QFileInfo::exists(MarkPath()));
    {
        TAutoSave second(BackupPath());
        EXPECT_FALSE(second.LeftBackup()) << "the first copy's backup is live";
        EXPECT_EQ(second.FileName(), FFolder.filePath("autosave2.tmp"));
        EXPECT_EQ(second.RunMarkName(), FFolder.filePath("autosave2.run"));
        EXPECT_TRUE(second.SetLeftBackupAside().isEmpty());
        second.SetSource({[] { return true; }, [] { return QByteArray("drugi"); }});
        second.Timer1Timer();
        second.WaitForAutoSave();
        EXPECT_EQ(ReadAll(second.FileName()), "drugi");
        second.EndRun();
        EXPECT_FALSE(QFileInfo::exists(second.RunMarkName()));
    }
    EXPECT_TRUE(QFileInfo::exists(MarkPath())) << "the second copy's end left the first one's mark";
    EXPECT_EQ(ReadAll(BackupPath()), FBytes);

    FAutoSave.reset();
    TAutoSave next(BackupPath());
    ASSERT_TRUE(next.LeftBackup()) << "the first copy was killed: its backup is offered";
    EXPECT_EQ(next.FileName(), BackupPath());
}

// A run of a second copy that broke off is offered by the next start, even when the first slot is
// free; set aside, its backup keeps its own name.
TEST_F(AutoSaveTest, TheBackupOfAKilledSecondCopyIsOfferedAtTheNextStart)
{
    FAutoSave.reset();
    const QString secondBackup = FFolder.filePath("autosave2.tmp");
    WriteAll(secondBackup, "drugi");
    WriteAll(FFolder.filePath("autosave2.run"), {});
    TAutoSave next(BackupPath());
    ASSERT_TRUE(next.LeftBackup());
    EXPECT_EQ(next.FileName(), secondBackup);
    const QString stamp = QFileInfo(secondBackup).lastModified().toString("yyyyMMdd-HHmmss");
    EXPECT_EQ(next.SetLeftBackupAside(), FFolder.filePath("autosave2-" + stamp + ".tmp"));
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
