// The main window's file commands over a fake drawing, answered by the scripted prompt service:
// closing and recent loads never lose a drawing whose question or save was cancelled or whose
// save failed, Open asks before discarding changes, a file the drawing refuses (it cannot be read
// whole) changes nothing (name, undo steps, active layer, Modified, recent list, view), Open and
// recent loads leave the drawing unmodified, a recent item loads the path it shows, and a
// cancelled New clears nothing.

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TFileFlows.h"
#include "app/mainwin/TKdrawSettings.h"
#include "editor/lumera/TLumeraTexts.h"
#include "model/records/TDrawingFileFormat.h"
#include "platform/system/TScriptedPromptService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TModalResult;
using kredix::TPromptKind;

// A drawing as the flows see it; it records what was done to it.
class TFakeHost : public TFileFlowHost {
public:
    bool Modified() const override { return FModified; }
    QString FileName() const override { return FFileName; }
    void SetFileName(const QString& fileName) override { FFileName = fileName; }
    bool SaveToFile(const QString& fileName) override
    {
        FSaved << fileName;
        if (!FSaveWorks)
            return false;
        FModified = false;
        return true;
    }
    kredix::TDrawingOpened ReplaceWithFile(const QString& fileName) override
    {
        FLoaded << fileName;
        if (FUnreadable.contains(fileName))
            return kredix::TDrawingOpened::doNothing;
        FActiveLayer = 0;
        FFigures = 3;
        FModified = FDamaged.contains(fileName);
        return FModified ? kredix::TDrawingOpened::doReadablePart : kredix::TDrawingOpened::doWhole;
    }
    bool NewDrawing() override
    {
        ++FNewCalls;
        if (!FNewHappens)
            return false;
        FFigures = 0;
        return true;
    }
    bool SaveDrawing() override
    {
        FModified = !FSaveWorks;
        return FSaveWorks;
    }
    void ClearUndo() override { ++FUndoCleared; }
    void HideLayerDialog() override { FLayerDialogHidden = true; }
    void SetWindowEnabled(bool enabled) override { FEnabledChanges << enabled; }
    void FitPage() override { ++FFits; }
    void UpdateTitle() override { ++FTitles; }

    bool FModified = true;
    int FFigures = 2;
    QString FFileName;
    bool FSaveWorks = true;
    bool FNewHappens = true;
    QStringList FSaved;
    // Every file asked for; those in FUnreadable were refused, of those in FDamaged the readable
    // part was taken.
    QStringList FLoaded;
    QStringList FUnreadable;
    QStringList FDamaged;
    int FNewCalls = 0;
    int FUndoCleared = 0;
    int FActiveLayer = 4;
    bool FLayerDialogHidden = false;
    QList<bool> FEnabledChanges;
    int FFits = 0;
    int FTitles = 0;
};

class FileFlowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDrawing = MakeFile("plan.lmd", true);
        FOther = MakeFile("inny.lmd", true);
        FText = MakeFile("notatka.txt", false);
        FHost.FUnreadable = {FText};
    }
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    QString MakeFile(const QString& name, bool drawing)
    {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        if (drawing)
            file.write(reinterpret_cast<const char*>(kredix::kDrawingFileMagic.data()),
                       qint64(kredix::kDrawingFileMagic.size()));
        file.write("rest of the file");
        return path;
    }
    QString LastMessage() const { return FPrompts.Requests().back().Text; }
    // The host as it was before a command that must change nothing.
    void ExpectUnchanged(const QString& fileName, bool modified) const
    {
        EXPECT_EQ(FHost.FFileName, fileName);
        EXPECT_EQ(FHost.FModified, modified);
        EXPECT_EQ(FHost.FUndoCleared, 0);
        EXPECT_EQ(FHost.FActiveLayer, 4);
        EXPECT_EQ(FHost.FFigures, 2);
        EXPECT_EQ(FHost.FFits, 0);
        EXPECT_EQ(FHost.FTitles, 0);
        EXPECT_TRUE(FHost.FSaved.isEmpty());
        EXPECT_TRUE(FSettings.ReadRecentFiles()[0].isEmpty());
    }

    QTemporaryDir FFolder;
    TKdrawSettings FSettings{FFolder.path()};
    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
    TFakeHost FHost;
    TFileFlows FFlows{FHost, FSettings};
    QString FDrawing, FOther, FText;
};

TEST_F(FileFlowsTest, CloseOfUnmodifiedDrawingAsksNothing)
{
    FHost.FModified = false;
    EXPECT_TRUE(FFlows.CanClose());
}

TEST_F(FileFlowsTest, CloseWithNoClosesWithoutSaving)
{
    FPrompts.AnswerMessage(TModalResult::mrNo);
    EXPECT_TRUE(FFlows.CanClose());
    EXPECT_EQ(FPrompts.Requests()[0].Text, kredix::texts::kSaveBeforeExit);
    EXPECT_EQ(FPrompts.Requests()[0].Buttons, kredix::mbYesNoCancel);
    EXPECT_TRUE(FHost.FSaved.isEmpty());
}

// No drops the drawing, so the questions before a close and a recent load offer Cancel (which
// Escape presses): it keeps the window and the drawing as they are.
TEST_F(FileFlowsTest, CancelOnTheSaveQuestionKeepsTheDrawing)
{
    FHost.FFileName = FDrawing;
    FPrompts.AnswerMessage(TModalResult::mrCancel);
    EXPECT_FALSE(FFlows.CanClose());
    FPrompts.AnswerMessage(TModalResult::mrCancel);
    FFlows.LoadRecent(FOther);
    EXPECT_EQ(FPrompts.Requests()[1].Text, texts::kSaveBeforeRecent);
    EXPECT_EQ(FPrompts.Requests()[1].Buttons, kredix::mbYesNoCancel);
    EXPECT_TRUE(FHost.FLoaded.isEmpty());
    ExpectUnchanged(FDrawing, true);
}

TEST_F(FileFlowsTest, CloseOfUnnamedDrawingSavesOnceWithTheExtension)
{
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(FFolder.filePath("nowy"));
    EXPECT_TRUE(FFlows.CanClose());
    EXPECT_EQ(FHost.FSaved, QStringList{FFolder.filePath("nowy.lmd")});
    EXPECT_EQ(FHost.FFileName, FFolder.filePath("nowy.lmd"));
    EXPECT_EQ(FPrompts.Requests()[1].InitialDir, FSettings.ProgramFile("rysunki/"));
}

TEST_F(FileFlowsTest, CloseStaysOpenWhenTheSaveIsCancelledOrFails)
{
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(QString());
    EXPECT_FALSE(FFlows.CanClose()) << "cancelled name dialog";
    FHost.FFileName = FDrawing;
    FHost.FSaveWorks = false;
    FPrompts.AnswerMessage(TModalResult::mrYes);
    EXPECT_FALSE(FFlows.CanClose()) << "failed write";
    EXPECT_TRUE(FHost.FModified);
}

TEST_F(FileFlowsTest, NewHappensOnlyWhenTheEditorEmptiedTheDrawing)
{
    FHost.FFileName = FDrawing;
    FPrompts.AnswerMessage(TModalResult::mrNo);
    FFlows.New();
    EXPECT_EQ(FHost.FNewCalls, 0);
    FHost.FNewHappens = false;
    FPrompts.AnswerMessage(TModalResult::mrYes);
    FFlows.New();
    EXPECT_EQ(FHost.FNewCalls, 1);
    EXPECT_EQ(FHost.FUndoCleared, 0);
    EXPECT_EQ(FHost.FFileName, FDrawing);
    EXPECT_EQ(FHost.FTitles, 0);
    FHost.FNewHappens = true;
    FPrompts.AnswerMessage(TModalResult::mrYes);
    FFlows.New();
    EXPECT_EQ(FHost.FUndoCleared, 1);
    EXPECT_TRUE(FHost.FFileName.isEmpty());
    EXPECT_EQ(FHost.FTitles, 1);
    EXPECT_EQ(FPrompts.Requests()[0].Text, texts::kStartAgain);
}

TEST_F(FileFlowsTest, OpenAsksBeforeDiscardingChangesAndCancelStopsIt)
{
    FPrompts.AnswerMessage(TModalResult::mrCancel);
    FFlows.Open();
    EXPECT_EQ(FPrompts.Requests()[0].Text, kredix::texts::kSaveBeforeOpen);
    EXPECT_EQ(FPrompts.Requests()[0].Buttons, kredix::mbYesNoCancel);
    EXPECT_TRUE(FHost.FLoaded.isEmpty());
    EXPECT_EQ(FHost.FUndoCleared, 0);
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(QString());
    FFlows.Open();
    EXPECT_TRUE(FHost.FLoaded.isEmpty()) << "the save name dialog was cancelled";
}

TEST_F(FileFlowsTest, OpenSavesFirstThenLoadsUnmodifiedAndListsTheFile)
{
    FHost.FFileName = FOther;
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(FDrawing);
    FFlows.Open();
    EXPECT_EQ(FHost.FSaved, QStringList{FOther});
    EXPECT_EQ(FHost.FLoaded, QStringList{FDrawing});
    EXPECT_FALSE(FHost.FModified);
    EXPECT_EQ(FHost.FFileName, FDrawing);
    EXPECT_EQ(FHost.FActiveLayer, 0);
    EXPECT_TRUE(FHost.FLayerDialogHidden);
    EXPECT_EQ(FHost.FEnabledChanges, (QList<bool>{false, true}));
    EXPECT_EQ(FHost.FFits, 1);
    EXPECT_EQ(FSettings.ReadRecentFiles()[0], FDrawing);
    EXPECT_EQ(FPrompts.Requests()[1].Caption, texts::kOpenDrawingTitle);
}

// The name to save under and the drawing to open are asked in the drawing dialogs, which show
// the preview of a drawing file.
TEST_F(FileFlowsTest, OpenAsksInTheDrawingDialogs)
{
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(FFolder.filePath("nowy")).AnswerFile(FDrawing);
    FFlows.Open();
    EXPECT_EQ(FHost.FSaved, QStringList{FFolder.filePath("nowy.lmd")});
    EXPECT_EQ(FHost.FLoaded, QStringList{FDrawing});
    ASSERT_EQ(FPrompts.Requests().size(), 3u);
    EXPECT_EQ(FPrompts.Requests()[1].Kind, TPromptKind::pkSaveDrawing);
    EXPECT_EQ(FPrompts.Requests()[1].Caption, texts::kSaveDrawingTitle);
    EXPECT_EQ(FPrompts.Requests()[2].Kind, TPromptKind::pkOpenDrawing);
    EXPECT_EQ(FPrompts.Requests()[2].Caption, texts::kOpenDrawingTitle);
}

// A modified drawing whose save the user declined stays modified under its own name.
TEST_F(FileFlowsTest, OpenOfAFileTheDrawingRefusesChangesNothing)
{
    FHost.FFileName = FOther;
    FPrompts.AnswerMessage(TModalResult::mrNo).AnswerFile(FText);
    FFlows.Open();
    EXPECT_EQ(FHost.FLoaded, QStringList{FText});
    ExpectUnchanged(FOther, true);
    EXPECT_EQ(FHost.FEnabledChanges, (QList<bool>{false, true}));
}

TEST_F(FileFlowsTest, OpenCancelledEnablesTheWindowAgainAndKeepsTheDrawing)
{
    FHost.FModified = false;
    FPrompts.AnswerFile(QString());
    FFlows.Open();
    EXPECT_TRUE(FHost.FLoaded.isEmpty());
    EXPECT_EQ(FHost.FEnabledChanges, (QList<bool>{false, true}));
    ExpectUnchanged(QString(), false);
}

TEST_F(FileFlowsTest, RecentLoadsThePathGivenAndLeavesTheDrawingUnmodified)
{
    FPrompts.AnswerMessage(TModalResult::mrNo);
    FFlows.LoadRecent(FDrawing);
    EXPECT_EQ(FPrompts.Requests()[0].Text, texts::kSaveBeforeRecent);
    EXPECT_EQ(FHost.FLoaded, QStringList{FDrawing});
    EXPECT_EQ(FHost.FFileName, FDrawing);
    EXPECT_FALSE(FHost.FModified);
    EXPECT_EQ(FHost.FUndoCleared, 1);
    EXPECT_EQ(FHost.FTitles, 1);
}

TEST_F(FileFlowsTest, RecentStopsWhenTheSaveFirstIsCancelledOrFails)
{
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(QString());
    FFlows.LoadRecent(FDrawing);
    FHost.FFileName = FOther;
    FHost.FSaveWorks = false;
    FPrompts.AnswerMessage(TModalResult::mrYes);
    FFlows.LoadRecent(FDrawing);
    EXPECT_TRUE(FHost.FLoaded.isEmpty());
    EXPECT_EQ(FHost.FFileName, FOther);
}

TEST_F(FileFlowsTest, RecentReportsMissingAndLoadedFilesAndChangesNothingForOnesRefused)
{
    FHost.FFileName = FDrawing;
    FPrompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrOk);
    FFlows.LoadRecent(FFolder.filePath("gone.lmd"));
    EXPECT_EQ(LastMessage(), texts::kFileNotFound + FFolder.filePath("gone.lmd"));
    FPrompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrOk);
    FFlows.LoadRecent(FDrawing);
    EXPECT_EQ(LastMessage(), texts::kAlreadyLoaded);
    EXPECT_TRUE(FHost.FLoaded.isEmpty());
    FPrompts.AnswerMessage(TModalResult::mrNo);
    FFlows.LoadRecent(FText);
    EXPECT_EQ(FHost.FLoaded, QStringList{FText});
    ExpectUnchanged(FDrawing, true);
}

// Through Open and a recent item alike, into a named drawing or an untitled one: the readable
// part comes in without a name, modified, with no undo steps, fitted to the window under a new
// title, and the damaged file never enters the recent list.
TEST_F(FileFlowsTest, TheReadablePartOfADamagedFileComesInUntitled)
{
    FHost.FDamaged = {FOther};
    for (const bool recent : {false, true}) {
        for (const QString& before : {FDrawing, QString()}) {
            FHost.FFileName = before;
            FHost.FModified = false;
            FHost.FUndoCleared = 0;
            const int fits = FHost.FFits, titles = FHost.FTitles;
            if (recent) {
                FFlows.LoadRecent(FOther);
            } else {
                FPrompts.AnswerFile(FOther);
                FFlows.Open();
            }
            SCOPED_TRACE(before.toStdString() + (recent ? " recent" : " open"));
            EXPECT_TRUE(FHost.FFileName.isEmpty());
            EXPECT_TRUE(FHost.FModified);
            EXPECT_EQ(FHost.FUndoCleared, 1);
            EXPECT_EQ(FHost.FFits, fits + 1);
            EXPECT_EQ(FHost.FTitles, titles + 1);
            EXPECT_TRUE(FSettings.ReadRecentFiles()[0].isEmpty());
        }
    }
}

TEST_F(FileFlowsTest, SaveShowsTheNameOnlyWhenWritten)
{
    FHost.FFileName = FDrawing;
    FPrompts.AnswerMessage(TModalResult::mrOk);
    FFlows.Save();
    EXPECT_EQ(LastMessage(), texts::kSavedAs + FDrawing);
    FHost.FSaveWorks = false;
    FFlows.Save();
    EXPECT_EQ(FPrompts.Requests().size(), 1u);
    EXPECT_EQ(FHost.FTitles, 2);
}

} // namespace
} // namespace kdraw
