// The window of kdraw on the offscreen platform, used as a user uses it: tools from the menu,
// drawing, selecting and editing with the mouse, menu shortcuts, and the title following the
// drawing's file.

#include "app/window/TEditorWindow.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TRounding.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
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

TEST_F(EditorWindow, TitleShowsTheFileName)
{
    Editor().SetFileName(QStringLiteral("/tmp/plan.lmd"));
    Editor().OnFileNameChange(&Editor());
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kredix  /tmp/plan.lmd"));
}

} // namespace
} // namespace kdraw
