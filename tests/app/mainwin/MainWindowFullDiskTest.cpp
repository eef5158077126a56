// The main window on a program folder that is a real full file system: Save (Ctrl+S) of a
// modified or an unmodified drawing, Save As, the save on closing, the autosave, the settings
// file and the macro file. None shows the "saved" message for a failed write, the window stays
// open with its drawing when the save on closing failed, and every old file keeps its bytes.

#include "app/export/ExportTexts.h"
#include "app/mainwin/MacroText.h"
#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"
#include "app/mainwin/TForm1.h"
#include "document/drawing/TDrawingTexts.h"
#include "editor/lumera/TLumera.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/Exception.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"
#include "tests/FullDisk.h"

#include <QAction>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace kdraw {
namespace {

using kredix::TModalResult;
using kredix::TMsgDlgType;
using kredix::test::OldFileBytes;

const QString kNoSpaceKept = kredix::texts::WriteOldFileKept.arg(kredix::texts::WriteNoSpace);
const QString kDrawing = QStringLiteral("rysunek.lmd");

class MainWindowFullDisk : public kredix::test::FullDiskTest {
protected:
    void SetUp() override
    {
        FullDiskTest::SetUp();
        if (IsSkipped())
            return;
        TForm1Options options;
        options.ProgramFolder = Disk.Folder();
        Window = std::make_unique<TForm1>(std::move(options));
        Editor = Window->Lumera1();
        Editor->Document().AddFigure(
            kredix::TLine::Create(Editor->Document().GetLayer(0), &Editor->Document(), 1, {0, 0}, {10, 0},
                                  kredix::TFigurePen{1, kredix::TPenStyle::psSolid, kredix::clBlack}, std::nullopt));
    }
    void TearDown() override
    {
        EXPECT_TRUE(Prompts.AllAnswered()) << Prompts.Failures().join(QStringLiteral("; ")).toStdString();
    }

    // The old file put, its name given to the drawing, the disk filled; what the folder holds then.
    QStringList PutOldDrawingAndFill()
    {
        EXPECT_TRUE(Disk.Put(kDrawing, OldFileBytes()));
        Editor->SetFileName(Disk.Path(kDrawing));
        Disk.Fill();
        return Disk.Names();
    }
    // After the questions asked first, the only message was the error of a drawing that could not
    // be saved, and nothing changed.
    void ExpectSaveRefused(const QStringList& namesBefore, const QStringList& askedFirst = {})
    {
        EXPECT_EQ(Messages(),
                  askedFirst + QStringList{kredix::texts::kCannotSave.arg(Disk.Path(kDrawing), kNoSpaceKept)});
        EXPECT_EQ(Prompts.Requests().back().MessageKind, TMsgDlgType::mtError);
        EXPECT_EQ(Disk.Read(kDrawing), OldFileBytes());
        EXPECT_EQ(Disk.Names(), namesBefore);
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& request : Prompts.Requests())
            if (request.Kind == kredix::TPromptKind::pkMessage)
                texts << request.Text;
        return texts;
    }

    kredix::TScriptedPromptService Prompts;
    kredix::TPromptServiceScope Scope{Prompts};
    std::unique_ptr<TForm1> Window;
    kredix::TLumera* Editor = nullptr;
};

class SaveOnFullDisk : public MainWindowFullDisk, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveOnFullDisk, ShowsTheErrorAndNeverTheSavedMessage)
{
    const QStringList names = PutOldDrawingAndFill();
    Editor->SetModified(GetParam());
    Prompts.AnswerMessage(TModalResult::mrOk);
    Window->Action(QStringLiteral("Zapisz1"))->trigger();
    ExpectSaveRefused(names);
    EXPECT_TRUE(Editor->Modified() || !GetParam());
}

INSTANTIATE_TEST_SUITE_P(ModifiedOrNot, SaveOnFullDisk, ::testing::Bool());

TEST_F(MainWindowFullDisk, SaveAsShowsTheErrorAndKeepsTheOldFile)
{
    const QStringList names = PutOldDrawingAndFill();
    Editor->SetFileName(QString());
    Editor->SetModified(true);
    Prompts.AnswerFile(Disk.Path(kDrawing)).AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    Window->Action(QStringLiteral("Zapiszjako1"))->trigger();
    ExpectSaveRefused(names, {kredix::texts::ReplaceQuestion.arg(Disk.Path(kDrawing))});
    EXPECT_TRUE(Editor->Modified());
}

TEST_F(MainWindowFullDisk, AFailedSaveOnClosingKeepsTheWindowAndTheDrawing)
{
    const QStringList names = PutOldDrawingAndFill();
    Editor->SetModified(true);
    Window->show();
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Editor->Figures().size(), 1u);
    EXPECT_TRUE(Editor->Modified());
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1], kredix::texts::kCannotSave.arg(Disk.Path(kDrawing), kNoSpaceKept));
    EXPECT_EQ(Disk.Read(kDrawing), OldFileBytes());
    EXPECT_EQ(Disk.Names(), names);
}

TEST_F(MainWindowFullDisk, AFailedAutosaveKeepsTheOldBackupAndSaysSoInTheStatusLine)
{
    PutOldFileAndFill(texts::kAutoSaveFile);
    const QStringList names = Disk.Names();
    QSignalSpy finished(&Window->AutoSave(), &TAutoSave::Finished);
    Window->AutoSave().Timer1Timer();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(Window->InfoText(), texts::kAutoSaveFailed.arg(Disk.Path(texts::kAutoSaveFile)));
    EXPECT_EQ(Disk.Read(texts::kAutoSaveFile), OldFileBytes());
    QStringList expected = names;
    expected << Window->AutoSave().RunMarkName().section(QLatin1Char('/'), -1);
    expected.sort();
    QStringList left = Disk.Names();
    left.sort();
    EXPECT_EQ(left, expected) << "no temporary is left; only the run's empty mark is new";
}

TEST_F(MainWindowFullDisk, TheSettingsFileIsKeptAndTheFailureShown)
{
    PutOldFileAndFill(texts::kIniFile);
    Prompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(Window->Settings().AddRecentFile(QStringLiteral("/home/u/nowy.lmd")));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0], texts::kSettingsNotWritten.arg(Disk.Path(texts::kIniFile), kNoSpaceKept));
    EXPECT_EQ(Disk.Read(texts::kIniFile), OldFileBytes());
}

TEST_F(MainWindowFullDisk, TheMacroFileIsKept)
{
    PutOldFileAndFill(QStringLiteral("makro.cmf"));
    try {
        WriteMacroFile(Disk.Path(QStringLiteral("makro.cmf")), {QStringLiteral("begin"), QStringLiteral("end.")});
        ADD_FAILURE() << "no exception";
    } catch (const kredix::Exception& error) {
        EXPECT_EQ(error.Message(), texts::kWriteFailed.arg(Disk.Path(QStringLiteral("makro.cmf")), kNoSpaceKept));
    }
    EXPECT_EQ(Disk.Read(QStringLiteral("makro.cmf")), OldFileBytes());
}

} // namespace
} // namespace kdraw
