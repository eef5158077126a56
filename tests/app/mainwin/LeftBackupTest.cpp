// The backup after a run that broke off, through the main window: a run whose window goes (a close
// or Zakończ) leaves no offer; a run killed after its autosave leaves its backup offered at the
// next start with the time it was written. Taken, it opens untitled and changed; declined, it is
// set aside under a dated name and the next autosave writes a new backup beside it.

#include "tests/FileBytes.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"
#include "platform/system/TScriptedPromptService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TModalResult;

using kredix::test::ReadAll;
using kredix::test::WriteAll;

class LeftBackupTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    // The window as the program makes it at start, its first activation's work done.
    std::unique_ptr<TForm1> Start()
    {
        TForm1Options options;
        options.ProgramFolder = FFolder.path();
        options.MakeCanvas = [this](QWidget* parent) { return FCanvas = new test::TSpyCanvas(parent); };
        auto window = std::make_unique<TForm1>(std::move(options));
        window->FormActivate();
        return window;
    }
    // One autosave of the window's drawing, waited for.
    void AutoSave(TForm1& window)
    {
        QSignalSpy finished(&window.AutoSave(), &TAutoSave::Finished);
        window.AutoSave().Timer1Timer();
        ASSERT_TRUE(finished.wait(10000));
    }
    // A run that drew two lines, was autosaved and then killed: its backup and its mark stay as
    // they were when it was killed. The window going would end the run cleanly, so what the run
    // left is put back after it went. The backup's bytes.
    QByteArray KilledRun()
    {
        std::unique_ptr<TForm1> run = Start();
        FCanvas->AddLine({0, 0}, {10, 0});
        FCanvas->AddLine({0, 0}, {0, 20});
        AutoSave(*run);
        EXPECT_TRUE(QFileInfo::exists(Mark()));
        const QByteArray backup = ReadAll(Backup());
        run.reset();
        EXPECT_FALSE(QFileInfo::exists(Mark())) << "the window went: the run ended cleanly";
        WriteAll(Mark(), {});
        return backup;
    }
    QString Backup() const { return FFolder.filePath(texts::kAutoSaveFile); }
    QString Mark() const { return FFolder.filePath(QStringLiteral("autosave.run")); }
    QString Question() const
    {
        return texts::kLeftBackupQuestion.arg(QFileInfo(Backup()).lastModified().toString("dd.MM.yyyy HH:mm"));
    }

    QTemporaryDir FFolder;
    test::TSpyCanvas* FCanvas = nullptr;
    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_F(LeftBackupTest, ACleanEndLeavesNoOffer)
{
    {
        std::unique_ptr<TForm1> run = Start();
        FCanvas->AddLine({0, 0}, {10, 0});
        AutoSave(*run);
    }
    const QByteArray backup = ReadAll(Backup());
    std::unique_ptr<TForm1> next = Start();
    EXPECT_TRUE(FPrompts.Requests().empty());
    EXPECT_TRUE(FCanvas->Figures().empty());
    EXPECT_EQ(ReadAll(Backup()), backup);
}

TEST_F(LeftBackupTest, TheBackupOfAKilledRunOpensUntitledAndChanged)
{
    KilledRun();
    const QString question = Question();
    FPrompts.AnswerMessage(TModalResult::mrYes);
    std::unique_ptr<TForm1> next = Start();
    ASSERT_EQ(FPrompts.Requests().size(), 1u);
    EXPECT_EQ(FPrompts.Requests()[0].Text, question);
    EXPECT_EQ(FPrompts.Requests()[0].Buttons, kredix::mbYesNo);
    EXPECT_EQ(FCanvas->Figures().size(), 2u);
    EXPECT_TRUE(FCanvas->FileName().isEmpty());
    EXPECT_TRUE(FCanvas->Modified());
    EXPECT_TRUE(next->windowTitle().contains(texts::kModifiedMark));
    EXPECT_FALSE(next->AutoSave().LeftBackup()) << "taken: the autosave writes again";
}

TEST_F(LeftBackupTest, ADeclinedBackupIsSetAsideAndTheNextAutosaveLeavesItAlone)
{
    const QByteArray left = KilledRun();
    const QString aside =
        FFolder.filePath("autosave-" + QFileInfo(Backup()).lastModified().toString("yyyyMMdd-HHmmss") + ".tmp");
    FPrompts.AnswerMessage(TModalResult::mrNo);
    std::unique_ptr<TForm1> next = Start();
    EXPECT_TRUE(FCanvas->Figures().empty());
    EXPECT_EQ(ReadAll(aside), left);
    EXPECT_EQ(next->InfoText(), texts::kLeftBackupSetAside.arg(aside));
    FCanvas->AddLine({5, 5}, {6, 6});
    AutoSave(*next);
    EXPECT_NE(ReadAll(Backup()), left);
    EXPECT_EQ(ReadAll(aside), left);
}

} // namespace
} // namespace kdraw
