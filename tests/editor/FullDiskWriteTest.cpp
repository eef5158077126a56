// The editor's writers on a real full (or read-only) file system: the drawing saved by the editor's
// Save, the block library list, the GUI definition and the rich-text file. None reports success,
// each keeps the old file and says why in Polish.

#include "document/drawing/TDrawingTexts.h"
#include "editor/TRichTextTexts.h"
#include "editor/TfrmRichEdit.h"
#include "editor/dialogs/DialogTexts.h"
#include "editor/dialogs/TBlockForm.h"
#include "editor/dialogs/TLMBlockDlg.h"
#include "editor/gui/GuiDefinitionFile.h"
#include "editor/gui/TGuiTexts.h"
#include "editor/lumera/TLumera.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"
#include "tests/FullDisk.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::OldFileBytes;

const QString kNoSpaceKept = texts::WriteOldFileKept.arg(texts::WriteNoSpace);

class EditorFullDisk : public test::FullDiskTest {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(Prompts.AllAnswered()) << Prompts.Failures().join(QStringLiteral("; ")).toStdString();
    }
    // The one message shown: an error box with this text.
    void ExpectOneError(const QString& text)
    {
        ASSERT_EQ(Prompts.Requests().size(), 1u);
        EXPECT_EQ(Prompts.Requests()[0].Text, text);
        EXPECT_EQ(Prompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
    }

    TScriptedPromptService Prompts;
    TPromptServiceScope Scope{Prompts};
};

TEST_F(EditorFullDisk, SavingTheDrawingFailsAndKeepsTheOldFile)
{
    const QString name = QStringLiteral("rysunek.lmd");
    PutOldFileAndFill(name);
    TLumera editor;
    editor.Document().AddFigure(TLine::Create(editor.Document().GetLayer(0), &editor.Document(), 1, {0, 0}, {10, 0},
                                              TFigurePen{1, TPenStyle::psSolid, clBlack}, std::nullopt));
    editor.SetModified(true);
    editor.SetFileName(Disk.Path(name));
    Prompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(editor.SaveDrawing());
    EXPECT_TRUE(editor.Modified());
    ExpectOneError(texts::kCannotSave.arg(Disk.Path(name), kNoSpaceKept));
    ExpectOldFileKept(name);
}

// An editor whose exit command only counts that it would end the program.
class TExitCounter : public TLumera {
public:
    void TerminateApplication() override { ++Terminations; }
    int Terminations = 0;
};

TEST_F(EditorFullDisk, TheExitCommandDoesNotEndTheProgramWhenTheSaveFailed)
{
    const QString name = QStringLiteral("rysunek.lmd");
    PutOldFileAndFill(name);
    TExitCounter editor;
    editor.SetModified(true);
    editor.SetFileName(Disk.Path(name));
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    editor.ExitProgram();
    EXPECT_EQ(editor.Terminations, 0);
    EXPECT_TRUE(editor.Modified());
    ASSERT_EQ(Prompts.Requests().size(), 2u);
    EXPECT_EQ(Prompts.Requests()[1].Text, texts::kCannotSave.arg(Disk.Path(name), kNoSpaceKept));
    ExpectOldFileKept(name);
}

TEST_F(EditorFullDisk, TheGuiDefinitionIsKept)
{
    const QString name = QStringLiteral("GUI.Dat");
    PutOldFileAndFill(name);
    TGuiDefinition definition;
    definition.SetEnabled(true);
    try {
        SaveGuiDefinitionFile(Disk.Path(name), definition);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), texts::kGuiFileSaveFailed.arg(Disk.Path(name), kNoSpaceKept));
    }
    ExpectOldFileKept(name);
}

TEST_F(EditorFullDisk, TheRichTextFileIsKept)
{
    const QString name = QStringLiteral("tekst.rtf");
    PutOldFileAndFill(name);
    TfrmRichEdit dialog;
    dialog.SetRtf("{\\rtf1 nowy tekst}");
    Prompts.AnswerFile(Disk.Path(name)).AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    dialog.SaveToFile1Click();
    ASSERT_EQ(Prompts.Requests().size(), 3u);
    EXPECT_EQ(Prompts.Requests()[2].Text, texts::RichEditCannotWrite.arg(name, kNoSpaceKept));
    ExpectOldFileKept(name);
}

// The block library dialog over a block folder on the small file system.
class BlockLibraryFullDisk : public EditorFullDisk {
protected:
    void SetUp() override
    {
        EditorFullDisk::SetUp();
        Editor.SetBlockDirectory(Disk.Folder());
    }
    ~BlockLibraryFullDisk() override
    {
        Form().hide();
        TLMBlockDlg::Shared().SetCadControl(nullptr);
    }
    static TBlockForm& Form() { return *TLMBlockDlg::Shared().Form(); }

    TLumera Editor;
};

TEST_F(BlockLibraryFullDisk, ARemovalThatCannotBeSavedShowsTheErrorBox)
{
    const QString name = QStringLiteral("lib.lml");
    PutOldFileAndFill(name);
    Editor.ShowBlockDialog();
    ASSERT_GT(Form().BlockLBox()->count(), 1);
    Prompts.AnswerMessage(TModalResult::mrOk);
    Form().RemoveFromLibrary1Click();
    ExpectOneError(texts::kLibraryNotWritten.arg(Disk.Path(name), kNoSpaceKept));
    ExpectOldFileKept(name);
}

TEST_F(BlockLibraryFullDisk, ALibraryThatCannotBeCreatedIsNotListed)
{
    ASSERT_TRUE(Disk.MakeReadOnly());
    Editor.ShowBlockDialog();
    Prompts.AnswerText(QStringLiteral("nowa")).AnswerMessage(TModalResult::mrOk);
    Form().NewLibrary1Click();
    ASSERT_EQ(Prompts.Requests().size(), 2u);
    EXPECT_EQ(Prompts.Requests()[1].Text,
              texts::kLibraryNotWritten.arg(Disk.Path(QStringLiteral("nowa.lml")), texts::WriteReadOnly));
    EXPECT_EQ(Form().ComboBox1()->count(), 0);
    EXPECT_TRUE(Disk.Names().isEmpty());
}

} // namespace
} // namespace kredix
