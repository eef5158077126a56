// Blocks from the editor: a block made from the selection under a name that must stay in the
// block folder, the block-file tool and the tool that asks for the block file, each insertion one
// undo step, and the clipboard keys.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kredix::test {
namespace {

class Blocks : public ShownEditor {
protected:
    Blocks()
    {
        Folder = Dir.path() + QStringLiteral("/bloki/");
        QDir().mkpath(Folder);
        E.SetBlockDirectory(Folder);
    }
    TFigurePtr AddLine(double y)
    {
        TFigurePtr line =
            TLine::Create(Doc().GetLayer(0), &Doc(), 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone);
        Doc().AddFigure(line);
        E.Refresh();
        return line;
    }
    // A block file "okno.lmb" of a line from (20, y) to (50, y), made through the make-block command.
    QString MakeBlock()
    {
        const TFigurePtr line = AddLine(20);
        line->Select();
        E.Refresh();
        TScriptedPromptService prompts;
        prompts.AnswerText(QStringLiteral("okno"));
        TPromptServiceScope scope(prompts);
        E.DoCommand(dcMakeBlock);
        EXPECT_TRUE(prompts.AllAnswered());
        EXPECT_EQ(prompts.Requests()[0].Caption, QStringLiteral("Utwórz blok"));
        EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Podaj nazwę tworzonego bloku:"));
        E.DoCommand(dcClear);
        return Folder + QStringLiteral("okno.lmb");
    }

    QTemporaryDir Dir;
    QString Folder;
};

TEST_F(Blocks, MakeBlockWritesIntoTheBlockFolderOnly)
{
    const QString block = MakeBlock();
    QFile file(block);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("TBlock"));

    AddLine(20)->Select();
    E.Refresh();
    TScriptedPromptService prompts;
    prompts.AnswerText(QStringLiteral("../poza")).AnswerText(QStringLiteral("a/b")).AnswerText(QString());
    TPromptServiceScope scope(prompts);
    for (int i = 0; i < 3; ++i)
        E.DoCommand(dcMakeBlock);
    EXPECT_TRUE(prompts.AllAnswered());
    EXPECT_FALSE(QFile::exists(Dir.path() + QStringLiteral("/poza.lmb")));
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("okno.lmb")});
}

TEST_F(Blocks, BlockFileToolInsertsTheBlockWhereClickedAsOneStep)
{
    const QString block = MakeBlock();
    E.CommandParameters().File = block;
    E.DoCommand(dcBlockFileTool);
    Click({80, 60});
    ASSERT_EQ(E.Figures().size(), 1u);
    const TFigurePtr inserted = E.Figures()[0];
    EXPECT_TRUE(inserted->GetClass().InheritsFrom(u"TBlock"));
    const TDoubleRect box = inserted->GetBoundsRect();
    EXPECT_DOUBLE_EQ((box.Left + box.Right) / 2, 80);
    EXPECT_DOUBLE_EQ((box.Top + box.Bottom) / 2, 60);
    EXPECT_TRUE(inserted->GetSelected());
    EXPECT_TRUE(E.Modified());
    E.DoCommand(dcUndo);
    EXPECT_TRUE(E.Figures().empty());
    E.DoCommand(dcRedo);
    EXPECT_EQ(E.Figures().size(), 1u);

    // The right button inserts nothing; Shift keeps the selection.
    Click({100, 60}, Qt::RightButton);
    EXPECT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(E.ClickCount(), 0);
    E.Figures()[0]->Select();
    E.Refresh();
    Click({120, 60}, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(E.Figures().size(), 2u);
    EXPECT_TRUE(E.Figures()[0]->GetSelected());
}

TEST_F(Blocks, InsertBlockToolAsksForTheFile)
{
    const QString block = MakeBlock();
    E.DoCommand(dcInsertBlockTool);
    TScriptedPromptService prompts;
    prompts.AnswerFile(block).AnswerFile(QString());
    TPromptServiceScope scope(prompts);
    Click({60, 60});
    Click({90, 60});
    EXPECT_EQ(E.Figures().size(), 1u);
    EXPECT_TRUE(prompts.AllAnswered());
    EXPECT_EQ(prompts.Requests()[0].Filter, QStringLiteral("Bloki Kredix (*.lmb)|*.LMB"));
    EXPECT_EQ(prompts.Requests()[0].InitialDir, Folder);
}

TEST_F(Blocks, ClipboardKeysCopyCutAndPaste)
{
    const TFigurePtr line = AddLine(20);
    line->Select();
    E.Refresh();
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(E.Figures().size(), 2u);
    EXPECT_EQ(E.Figures()[1]->GetPoint(1), line->GetPoint(1));
    E.DoCommand(dcUndo);
    EXPECT_EQ(E.Figures().size(), 1u);
    line->Select();
    E.Refresh();
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(E.Figures().empty());
    Key(Qt::Key_V); // without Ctrl: taken, nothing done
    EXPECT_TRUE(E.Figures().empty());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(E.Figures().size(), 1u);
}

TEST_F(Blocks, AlignCommandsLineTheSelectionUp)
{
    const TFigurePtr a = AddLine(20);
    const TFigurePtr b =
        TLine::Create(Doc().GetLayer(0), &Doc(), 1, {60, 40}, {80, 40}, TFigurePen{}, TRowStyle::rsNone);
    Doc().AddFigure(b);
    E.DoCommand(dcSelectAll);
    E.DoCommand(dcAlignLeft);
    EXPECT_DOUBLE_EQ(a->GetBoundsRect().Left, b->GetBoundsRect().Left);
    E.DoCommand(dcUndo);
    EXPECT_DOUBLE_EQ(b->GetBoundsRect().Left, 60);
}

} // namespace
} // namespace kredix::test
