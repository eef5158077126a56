// The window of kdraw on the offscreen platform, used as a user uses it: tools from the menu,
// drawing, selecting and editing with the mouse, menu shortcuts, and the title following the
// drawing's file.

#include "app/window/TEditorWindow.h"
#include "document/TDragController.h"
#include "editor/dialogs/TBlockForm.h"
#include "editor/dialogs/TLMBlockDlg.h"
#include "editor/lumera/TLumera.h"
#include "editor/lumera/TLumeraCommands.h"
#include "platform/system/TRounding.h"
#include "platform/system/TScriptedPromptService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TDoublePoint;

class EditorWindow : public ::testing::Test {
protected:
    EditorWindow()
    {
        Window.resize(1000, 760);
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Editor().SetGrids(false);
        Editor().SetWorkWidth(200);
        Editor().SetWorkHeight(150);
        Editor().SetScale(100);
    }

    kredix::TLumera& Editor() { return *Window.Lumera1(); }

    void Mouse(QEvent::Type type, TDoublePoint p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        double x = p.X;
        double y = p.Y;
        Editor().WorldToScreen(x, y);
        const QPoint pixel(kredix::RoundHalfEven(x), kredix::RoundHalfEven(y));
        QWidget* surface = Editor().Surface();
        QMouseEvent event(type, QPointF(pixel), QPointF(surface->mapToGlobal(pixel)), button, held, {});
        QApplication::sendEvent(surface, &event);
    }
    void Click(TDoublePoint p)
    {
        Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    void Drag(TDoublePoint from, TDoublePoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, {(from.X + to.X) / 2, (from.Y + to.Y) / 2}, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    TEditorWindow Window;
};

TEST_F(EditorWindow, HoldsTheEditorUnderAMenuOfItsCommands)
{
    EXPECT_EQ(Window.centralWidget(), &Editor());
    EXPECT_EQ(Editor().objectName(), QStringLiteral("Lumera1"));
    QStringList menus;
    for (QAction* action : Window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus.join(QLatin1Char(' ')), QStringLiteral("Pliki Edycja Narzędzia Zmiany Palety Opcje ekranu"));
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kredix  "));
    EXPECT_TRUE(Editor().Document().BlockDirectory().endsWith(QStringLiteral("/bloki/")));
}

TEST_F(EditorWindow, UserDrawsSelectsEditsAndUndoes)
{
    Window.Command(QStringLiteral("Linia"))->trigger();
    Click({20, 30});
    Click({60, 30});
    Window.Command(QStringLiteral("Prostokąt"))->trigger();
    Click({80, 40});
    Click({120, 70});
    ASSERT_EQ(Editor().Figures().size(), 2u);
    EXPECT_TRUE(Editor().Modified());

    Window.Command(QStringLiteral("Selektor"))->trigger();
    Click({40, 30});
    ASSERT_TRUE(Editor().Figures()[0]->GetSelected());
    EXPECT_FALSE(Editor().Figures()[1]->GetSelected());
    Drag({60, 30}, {60, 50}); // the line's end handle
    EXPECT_EQ(Editor().Figures()[0]->GetPoint(2), (TDoublePoint{60, 50}));

    // The menu's shortcut undoes the edit; the editor keeps Delete for itself.
    Editor().setFocus();
    QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor().Figures()[0]->GetPoint(2), (TDoublePoint{60, 30}));
    QTest::keyClick(&Editor(), Qt::Key_Delete);
    ASSERT_EQ(Editor().Figures().size(), 1u);
    EXPECT_EQ(Editor().Figures()[0]->ClassName(), QStringLiteral("TRectangle"));
    QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor().Figures().size(), 2u);
}

TEST_F(EditorWindow, UserSavesAndReopensTheDrawing)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/plan.lmd");
    Window.Command(QStringLiteral("Okrąg"))->trigger();
    Click({50, 50});
    Click({70, 50});
    const double radius = Editor().Figures().at(0)->GetRadius();
    kredix::TScriptedPromptService prompts;
    prompts.AnswerFile(dir.path() + QStringLiteral("/plan")).AnswerMessage(kredix::TModalResult::mrNo).AnswerFile(file);
    kredix::TPromptServiceScope scope(prompts);
    Window.Command(QStringLiteral("Zapisz"))->trigger();
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kredix  ") + file);
    EXPECT_FALSE(Editor().Modified());
    Editor().SetModified(true);
    Window.Command(QStringLiteral("Nowy"))->trigger();
    EXPECT_TRUE(Editor().Figures().empty());
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kredix  "));
    Window.Command(QStringLiteral("Otwórz"))->trigger();
    ASSERT_EQ(Editor().Figures().size(), 1u);
    EXPECT_EQ(Editor().Figures()[0]->ClassName(), QStringLiteral("TCircle"));
    EXPECT_DOUBLE_EQ(Editor().Figures()[0]->GetRadius(), radius);
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kredix  ") + file);
    EXPECT_TRUE(prompts.AllAnswered());
}

// A block name dragged from the block palette lands where it is dropped, as one undo step.
TEST_F(EditorWindow, BlockFromThePaletteIsDroppedIntoTheDrawing)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    Editor().SetBlockDirectory(folder);
    Window.Command(QStringLiteral("Linia"))->trigger();
    Click({20, 20});
    Click({40, 30});
    Editor().DoCommand(kredix::dcSelectAll);
    Editor().MakeSelectionBlock(folder + QStringLiteral("okno.lmb"));
    Editor().DoCommand(kredix::dcClear);
    QFile library(folder + QStringLiteral("Okna.lml"));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.write("okno\r\n");
    library.close();
    Window.Command(QStringLiteral("Paleta bloków"))->trigger();
    kredix::TBlockForm& form = *kredix::TLMBlockDlg::Shared().Form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QListWidget* list = form.BlockLBox();
    ASSERT_EQ(list->count(), 1);

    const QPoint item = list->visualItemRect(list->item(0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, item);
    QMouseEvent away(QEvent::MouseMove, QPointF(item + QPoint(30, 0)),
                     QPointF(list->viewport()->mapToGlobal(item + QPoint(30, 0))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &away);
    ASSERT_TRUE(kredix::TDragController::Instance().Dragging());
    Mouse(QEvent::MouseMove, {100, 80}, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {100, 80}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(Editor().Figures().size(), 1u);
    const kredix::TDoubleRect box = Editor().Figures()[0]->GetBoundsRect();
    EXPECT_DOUBLE_EQ((box.Left + box.Right) / 2, 100);
    EXPECT_DOUBLE_EQ((box.Top + box.Bottom) / 2, 80);
    Editor().DoCommand(kredix::dcUndo);
    EXPECT_TRUE(Editor().Figures().empty());
    form.hide();
    kredix::TLMBlockDlg::Shared().SetCadControl(nullptr);
}

TEST_F(EditorWindow, TitleShowsTheFileName)
{
    Editor().SetFileName(QStringLiteral("/tmp/plan.lmd"));
    Editor().OnFileNameChange(&Editor());
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kredix  /tmp/plan.lmd"));
}

} // namespace
} // namespace kdraw
