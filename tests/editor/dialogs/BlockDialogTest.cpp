// The block library dialog driven on the offscreen platform over a block folder of its own: the
// libraries and their sorted names, names that would leave the folder refused, new libraries,
// adding blocks (copied in from elsewhere, never over a file), removing a block, the preview
// scaled and centred (also for a block without width or height), and a name dragged from the
// list onto the drawing.

#include "tests/editor/dialogs/PalettePromptSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "document/TDragController.h"
#include "editor/TEditorPromptService.h"
#include "editor/dialogs/BlockLibraryFile.h"
#include "editor/dialogs/DialogTexts.h"
#include "editor/dialogs/TBlockForm.h"
#include "editor/dialogs/TLMBlockDlg.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/system/TTextCodec.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::TTestFigureClass;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class BlockDialog : public ::testing::Test {
protected:
    BlockDialog()
    {
        Folder = Dir.path() + QLatin1Char('/');
        Editor.SetBlockDirectory(Folder);
    }
    ~BlockDialog() override
    {
        Form().hide();
        Dialog().SetCadControl(nullptr);
    }

    static TLMBlockDlg& Dialog() { return TLMBlockDlg::Shared(); }
    static TBlockForm& Form() { return *Dialog().Form(); }
    static QStringList Libraries()
    {
        QStringList names;
        for (int i = 0; i < Form().ComboBox1()->count(); ++i)
            names << Form().ComboBox1()->itemText(i);
        return names;
    }
    static QStringList Names()
    {
        QStringList names;
        for (int i = 0; i < Form().BlockLBox()->count(); ++i)
            names << Form().BlockLBox()->item(i)->text();
        return names;
    }
    // A block file: the record of a box-shaped figure of the class named "TBlock".
    void WriteBlock(const QString& path, TDoublePoint p1, TDoublePoint p3)
    {
        auto block = BlockClass.Make(nullptr, nullptr, p1, TDoublePoint{p3.X, p1.Y}, p3, TDoublePoint{p1.X, p3.Y});
        QByteArray record;
        TRecordWriter writer(record);
        block->SaveToStream(writer);
        WriteAll(path, record);
    }
    void SelectLibrary(const QString& name)
    {
        Form().ComboBox1()->setCurrentIndex(Form().ComboBox1()->findText(name));
        Form().ComboBox1Click();
    }

    QTemporaryDir Dir;
    QString Folder;
    TLumera Editor;
    TTestFigureClass BlockClass{QStringLiteral("TBlock"), TShapeKind::skBox};
    test::TRegisteredClasses Registered{&BlockClass};
};

TEST_F(BlockDialog, LibrariesAndTheirNamesAreListedSorted)
{
    WriteAll(Folder + QStringLiteral("beta.lml"), "b\r\nA\r\n");
    WriteAll(Folder + QStringLiteral("Alfa.LML"), "x\r\n");
    WriteAll(Folder + QStringLiteral("notes.txt"), "y\r\n");
    Editor.ShowBlockDialog();
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Bloki"));
    EXPECT_EQ(Libraries(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("beta")}));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("x")});
    SelectLibrary(QStringLiteral("beta"));
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("A"), QStringLiteral("b")}));
    EXPECT_EQ(Form().BlockLBox()->currentRow(), 0);
}

// "Nowa biblioteka" pressed in the palette, a tool window, while the drawing's window stays the
// active one (as some window managers leave it): the real prompt stands on the palette that asked,
// shows its text, field and buttons, and Escape closes it.
TEST_F(BlockDialog, ThePromptOfAToolWindowStandsOnThatWindow)
{
    Editor.resize(400, 300);
    Editor.show();
    Editor.ShowBlockDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    Editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor));
    TEditorPromptService service;
    TPromptServiceScope scope(service);
    QWidget* parent = nullptr;
    bool complete = false;
    QTimer::singleShot(0, [&] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        parent = prompt->parentWidget();
        complete = prompt->labelText() == texts::kNewLibraryPrompt && prompt->findChild<QLineEdit*>()
                   && prompt->findChildren<QPushButton*>().size() == 2;
        QTest::keyClick(prompt, Qt::Key_Escape);
    });
    QTest::mouseClick(Form().SpeedButton1(), Qt::LeftButton);
    EXPECT_EQ(parent, &Form());
    EXPECT_TRUE(complete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Escape closed the prompt";
    EXPECT_EQ(Libraries(), QStringList());
    Editor.hide();
}

// The window manager learns whose tool window the palette is from its transient parent. A palette
// without one (Qt then names a hidden window of its own) is taken by a minimal window manager for a
// window of no owner that it hands the focus to whenever it activates the prompt asked from it; the
// modal prompt hands the focus straight back, and the two pass it to and fro, taking no key (the
// test under a window manager, tests/wm, shows that). Here: the prompt stands on the palette, the
// palette on the drawing's window, and a name typed and confirmed with Enter makes the library.
TEST_F(BlockDialog, ThePromptStandsOnThePaletteAndThePaletteOnTheDrawingsWindow)
{
    Editor.resize(400, 300);
    Editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Editor));
    Editor.ShowBlockDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    TEditorPromptService service;
    TPromptServiceScope scope(service);
    const QWindow* promptOwner = nullptr;
    test::AnswerNextTextPrompt(QStringLiteral("nowa"), promptOwner);
    QTest::mouseClick(Form().SpeedButton1(), Qt::LeftButton);
    EXPECT_EQ(promptOwner, Form().windowHandle());
    EXPECT_EQ(Form().windowHandle()->transientParent(), Editor.windowHandle())
        << "the palette is a tool window of the drawing's window";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Enter closed the prompt";
    EXPECT_TRUE(QFile::exists(Folder + QStringLiteral("nowa.lml")));
    EXPECT_EQ(Libraries(), QStringList{QStringLiteral("nowa")});
    Editor.hide();
}

TEST_F(BlockDialog, NamesThatLeaveTheFolderAreNotRead)
{
    WriteAll(Folder + QStringLiteral("lib.lml"),
             "../evil\r\nsub/x\r\n\r\n..\r\nok\r\nwin\\dir\r\n" + ToCp1250(QStringLiteral("żuraw")) + "\n");
    Editor.ShowBlockDialog();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("ok"), QStringLiteral("żuraw")}));
}

TEST_F(BlockDialog, NewLibraryIsAnEmptyFileUnderAPlainUnusedName)
{
    WriteAll(Folder + QStringLiteral("stara.lml"), "a\r\n");
    Editor.ShowBlockDialog();
    TScriptedPromptService prompts;
    prompts.AnswerText(QStringLiteral("nowa"))
        .AnswerText(QStringLiteral("nowa"))
        .AnswerMessage(TModalResult::mrOk)
        .AnswerText(QStringLiteral("Nowa"))
        .AnswerText(QStringLiteral("../poza"))
        .AnswerText(QStringLiteral("a/b"))
        .AnswerText(QString())
        .CancelQuery(TPromptKind::pkText);
    TPromptServiceScope scope(prompts);
    Form().NewLibrary1Click();
    ASSERT_TRUE(QFile::exists(Folder + QStringLiteral("nowa.lml")));
    EXPECT_TRUE(ReadAll(Folder + QStringLiteral("nowa.lml")).isEmpty());
    EXPECT_EQ(Form().ComboBox1()->currentText(), QStringLiteral("nowa"));
    EXPECT_TRUE(Names().isEmpty());
    Form().NewLibrary1Click(); // the same name again
    EXPECT_EQ(prompts.Requests()[2].Text, QStringLiteral("Biblioteka nowa już istnieje."));
    EXPECT_EQ(prompts.Requests()[2].MessageKind, TMsgDlgType::mtError);
    Form().NewLibrary1Click(); // letter case makes another name
    for (int i = 0; i < 4; ++i)
        Form().NewLibrary1Click();
    EXPECT_TRUE(prompts.AllAnswered());
    EXPECT_EQ(Libraries(), (QStringList{QStringLiteral("nowa"), QStringLiteral("Nowa"), QStringLiteral("stara")}));
    EXPECT_FALSE(QFile::exists(Dir.path() + QStringLiteral("/../poza.lml")));
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_EQ(prompts.Requests()[0].Caption, QStringLiteral("Utwórz nową bibliotekę"));
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Wprowadź nazwę nowej biblioteki:"));
}

TEST_F(BlockDialog, AddedBlocksAreCopiedInWithoutOverwritingAndTheListIsSavedSorted)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QLatin1Char('/');
    WriteAll(Folder + QStringLiteral("lib.lml"), "b\r\na\r\n");
    WriteAll(outside + QStringLiteral("żuraw.lmb"), "outside");
    WriteAll(outside + QStringLiteral("b.lmb"), "outside b");
    WriteAll(Folder + QStringLiteral("b.lmb"), "inside b");
    WriteAll(Folder + QStringLiteral("c.lmb"), "inside c");
    Editor.ShowBlockDialog();
    TScriptedPromptService prompts;
    prompts.AnswerFiles(
        {outside + QStringLiteral("żuraw.lmb"), outside + QStringLiteral("b.lmb"), Folder + QStringLiteral("c.lmb")});
    TPromptServiceScope scope(prompts);
    Form().AddBlocksToLibrary1Click();
    EXPECT_EQ(prompts.Requests()[0].Filter, QStringLiteral("Bloki Kredix|*.lmb"));
    EXPECT_EQ(prompts.Requests()[0].InitialDir, Folder);
    EXPECT_EQ(Names(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("żuraw")}));
    EXPECT_EQ(ReadAll(Folder + QStringLiteral("lib.lml")),
              "a\r\nb\r\nc\r\n" + ToCp1250(QStringLiteral("żuraw")) + "\r\n");
    EXPECT_EQ(ReadAll(Folder + QStringLiteral("żuraw.lmb")), "outside");
    EXPECT_EQ(ReadAll(Folder + QStringLiteral("b.lmb")), "inside b");
    EXPECT_EQ(ReadAll(Folder + QStringLiteral("c.lmb")), "inside c");
}

TEST_F(BlockDialog, RemovingABlockKeepsItsFile)
{
    WriteAll(Folder + QStringLiteral("lib.lml"), "a\r\nb\r\n");
    WriteBlock(Folder + QStringLiteral("a.lmb"), {0, 0}, {10, 10});
    Editor.ShowBlockDialog();
    Form().RemoveFromLibrary1Click();
    EXPECT_EQ(Names(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(ReadAll(Folder + QStringLiteral("lib.lml")), "b\r\n");
    EXPECT_TRUE(QFile::exists(Folder + QStringLiteral("a.lmb")));
    Form().RemoveFromLibrary1Click();
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_EQ(Form().PreviewFigure(), nullptr);
}

struct TPreviewCase {
    TDoublePoint P1;
    TDoublePoint P3;
    TDoubleRect Shown; // (MinX, MinY, MaxX, MaxY) in the box
};

TEST_F(BlockDialog, PreviewIsScaledToFitAndCentred)
{
    const TPreviewCase cases[] = {
        {{10, 20}, {220, 70}, {0.5, 40.5, 105.5, 65.5}}, // 210 x 50: half size
        {{0, 0}, {50, 210}, {40.5, 0.5, 65.5, 105.5}},   // 50 x 210
        {{10, 20}, {220, 20}, {0.5, 53, 105.5, 53}},     // no height: the width decides
        {{30, 10}, {30, 80}, {53, 0.5, 53, 105.5}},      // no width: the height decides
        {{30, 30}, {30, 30}, {53, 53, 53, 53}},          // a point: not scaled
    };
    QStringList lines;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        lines << QStringLiteral("b%1").arg(i);
        WriteBlock(Folder + lines.back() + QStringLiteral(".lmb"), cases[i].P1, cases[i].P3);
    }
    WriteAll(Folder + QStringLiteral("lib.lml"), lines.join(QStringLiteral("\r\n")).toLatin1());
    Editor.ShowBlockDialog();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Form().BlockLBox()->setCurrentRow(static_cast<int>(i));
        Form().BlockLBoxClick();
        ASSERT_NE(Form().PreviewFigure(), nullptr) << i;
        const TDoubleRect shown = Form().PreviewFigure()->GetBoundsRect();
        EXPECT_DOUBLE_EQ(shown.Left, cases[i].Shown.Left) << i;
        EXPECT_DOUBLE_EQ(shown.Top, cases[i].Shown.Top) << i;
        EXPECT_DOUBLE_EQ(shown.Right, cases[i].Shown.Right) << i;
        EXPECT_DOUBLE_EQ(shown.Bottom, cases[i].Shown.Bottom) << i;
        EXPECT_EQ(Form().BlockBox()->toolTip(), Folder + lines[static_cast<int>(i)] + QStringLiteral(".lmb"));
    }
    // The name already previewed is not read again.
    const TFigure* shown = Form().PreviewFigure();
    Form().BlockLBoxClick();
    EXPECT_EQ(Form().PreviewFigure(), shown);
}

// A click on a name previews that block, also after another library was loaded or a block was
// removed from the list.
TEST_F(BlockDialog, AClickPreviewsTheClickedBlockAfterALoadOrARemoval)
{
    // Wide blocks show 105 pixels wide, tall ones 25.
    const auto wide = [this](const QString& name) { WriteBlock(Folder + name + ".lmb", {0, 0}, {210, 50}); };
    const auto tall = [this](const QString& name) { WriteBlock(Folder + name + ".lmb", {0, 0}, {50, 210}); };
    wide("a");
    tall("b");
    wide("c");
    tall("d");
    wide("e");
    WriteAll(Folder + QStringLiteral("jeden.lml"), "a\r\nb\r\nc\r\n");
    WriteAll(Folder + QStringLiteral("dwa.lml"), "e\r\nd\r\n");
    WriteAll(Folder + QStringLiteral("pusta.lml"), "");
    Editor.ShowBlockDialog();
    QListWidget* list = Form().BlockLBox();
    const auto click = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    const auto shownWidth = [&] {
        const TFigure* figure = Form().PreviewFigure();
        return figure ? figure->GetBoundsRect().Right - figure->GetBoundsRect().Left : -1.0;
    };
    SelectLibrary(QStringLiteral("jeden"));
    click(1);
    EXPECT_EQ(Form().BlockBox()->toolTip(), Folder + "b.lmb");

    SelectLibrary(QStringLiteral("dwa"));
    EXPECT_EQ(Form().BlockBox()->toolTip(), Folder + "d.lmb") << "the first name, d, is previewed";
    click(1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("e"));
    EXPECT_EQ(Form().BlockBox()->toolTip(), Folder + "e.lmb");
    EXPECT_DOUBLE_EQ(shownWidth(), 105.0);

    SelectLibrary(QStringLiteral("jeden"));
    click(1);
    Form().RemoveFromLibrary1Click();
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(Form().BlockBox()->toolTip(), Folder + "a.lmb");
    click(1);
    EXPECT_EQ(Form().BlockBox()->toolTip(), Folder + "c.lmb");
    EXPECT_DOUBLE_EQ(shownWidth(), 105.0);
    click(0);
    EXPECT_EQ(Form().BlockBox()->toolTip(), Folder + "a.lmb");

    SelectLibrary(QStringLiteral("pusta"));
    EXPECT_EQ(Form().PreviewFigure(), nullptr) << "an empty library previews nothing";
}

TEST_F(BlockDialog, FilesThatAreNoBlocksShowNoPreview)
{
    WriteAll(Folder + QStringLiteral("lib.lml"), "brak\r\nobcy\r\nucięty\r\n");
    WriteAll(Folder + QStringLiteral("obcy.lmb"), "TLine\0junk");
    WriteAll(Folder + ToCp1250(QStringLiteral("ucięty.lmb")), "TBlock");
    Editor.ShowBlockDialog();
    for (int row = 0; row < 3; ++row) {
        Form().BlockLBox()->setCurrentRow(row);
        Form().BlockLBoxClick();
        EXPECT_EQ(Form().PreviewFigure(), nullptr) << row;
    }
}

// The list is the source of the drag; the host of the drawing takes the drop on the surface.
TEST_F(BlockDialog, NameDraggedFromTheListIsDroppedOnTheDrawing)
{
    WriteAll(Folder + QStringLiteral("lib.lml"), "okno\r\n");
    Editor.resize(700, 500);
    Editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Editor));
    Editor.ShowBlockDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    QListWidget* list = Form().BlockLBox();
    QObject* droppedFrom = nullptr;
    TDoublePoint droppedAt;
    Editor.OnSurfaceDragOver = [&](QObject*, QObject* source, double, double, TDragState, bool& accept) {
        accept = source == list;
    };
    Editor.OnSurfaceDragDrop = [&](QObject*, QObject* source, double x, double y) {
        droppedFrom = source;
        droppedAt = {x, y};
    };
    const QPoint item = list->visualItemRect(list->item(0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, item);
    QMouseEvent away(QEvent::MouseMove, QPointF(item + QPoint(30, 0)),
                     QPointF(list->viewport()->mapToGlobal(item + QPoint(30, 0))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &away);
    ASSERT_TRUE(TDragController::Instance().Dragging());
    EXPECT_EQ(TDragController::Instance().Source(), list);
    double x = 40;
    double y = 30;
    Editor.WorldToScreen(x, y);
    const QPoint target = Editor.Surface()->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
    QMouseEvent over(QEvent::MouseMove, QPointF(Editor.Surface()->mapFromGlobal(target)), QPointF(target), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(Editor.Surface(), &over);
    QMouseEvent drop(QEvent::MouseButtonRelease, QPointF(Editor.Surface()->mapFromGlobal(target)), QPointF(target),
                     Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(Editor.Surface(), &drop);
    EXPECT_FALSE(TDragController::Instance().Dragging());
    EXPECT_EQ(droppedFrom, list);
    EXPECT_DOUBLE_EQ(droppedAt.X, 40);
    EXPECT_DOUBLE_EQ(droppedAt.Y, 30);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("okno"));
}

} // namespace
} // namespace kredix
