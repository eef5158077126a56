// The main window with the real editor component, used as a user uses it: tools from the menu and
// the shortcuts, drawing and editing with the mouse, undo by shortcut, the exit command ending the
// application, a drawing saved and opened again with the title following its file, and an undo
// after a save marking the title and making the exit command ask.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "editor/lumera/TLumera.h"
#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/TRounding.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TDoublePoint;

class MainWindowUserTest : public ::testing::Test, protected test::TShownMainWindow {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }
};

TEST_F(MainWindowUserTest, UserDrawsHoversSelectsAndUndoes)
{
    QTest::keyClick(F.Window.get(), Qt::Key_F3, Qt::ControlModifier);
    Click({20, 30});
    Click({60, 30});
    F.Window->Action("Prostokt1")->trigger();
    Click({80, 40});
    Click({120, 70});
    ASSERT_EQ(Editor().Figures().size(), 2u);
    EXPECT_EQ(Editor().Figures()[1]->ClassName(), QStringLiteral("TRectangle"));
    EXPECT_TRUE(Editor().Modified());
    F.Window->Action("Selektor1")->trigger();
    Mouse(QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(F.Window->InfoText().startsWith(QStringLiteral("Linia("))) << F.Window->InfoText().toStdString();
    Click({40, 30});
    EXPECT_TRUE(Editor().Figures()[0]->GetSelected());
    EXPECT_TRUE(F.Window->Action("MoveOButton")->isEnabled()) << "the selection enables the transform bar";
    Editor().setFocus();
    QTest::keyClick(&Editor(), Qt::Key_Delete);
    ASSERT_EQ(Editor().Figures().size(), 1u);
    QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor().Figures().size(), 2u);
}

TEST_F(MainWindowUserTest, UserSavesStartsAgainAndOpensTheDrawing)
{
    F.Window->Action("Okrg1")->trigger();
    Click({50, 50});
    Click({70, 50});
    ASSERT_EQ(Editor().Figures().size(), 1u);
    const QString file = F.Folder.filePath("rysunki/plan.lmd");
    FPrompts.AnswerFile(F.Folder.filePath("rysunki/plan")).AnswerMessage(kredix::TModalResult::mrOk);
    F.Window->Action("Zapisz1")->trigger();
    EXPECT_EQ(F.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC  ") + file);
    EXPECT_FALSE(Editor().Modified());
    const std::size_t asked = FPrompts.Requests().size();
    FPrompts.AnswerMessage(kredix::TModalResult::mrYes);
    F.Window->Action("Nowyrysunek1")->trigger();
    EXPECT_EQ(FPrompts.Requests().size(), asked + 1) << "saved: no question about saving";
    EXPECT_TRUE(Editor().Figures().empty());
    EXPECT_EQ(F.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC  "));
    FPrompts.AnswerFile(file);
    F.Window->Action("Otwrz1")->trigger();
    ASSERT_EQ(Editor().Figures().size(), 1u);
    EXPECT_EQ(Editor().Figures()[0]->ClassName(), QStringLiteral("TCircle"));
    EXPECT_EQ(F.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC  ") + file);
}

// Undo after a save makes the drawing differ from its file: the title marks it and "Zakończ" asks;
// Redo comes back to the file and the mark goes.
TEST_F(MainWindowUserTest, UndoAfterSavingMarksTheTitleAndQuitAsks)
{
    F.Window->Action("Okrg1")->trigger();
    Click({50, 50});
    Click({70, 50});
    const QString file = F.Folder.filePath("rysunki/plan.lmd");
    const QString prefix = QStringLiteral("Kredix 2.8 wersja CNC  ");
    FPrompts.AnswerFile(F.Folder.filePath("rysunki/plan")).AnswerMessage(kredix::TModalResult::mrOk);
    F.Window->Action("Zapisz1")->trigger();
    EXPECT_EQ(F.Window->windowTitle(), prefix + file);
    F.Window->Action("Cofnij1")->trigger();
    EXPECT_TRUE(Editor().Figures().empty());
    EXPECT_EQ(F.Window->windowTitle(), prefix + QStringLiteral("*") + file);
    FPrompts.AnswerMessage(kredix::TModalResult::mrCancel);
    F.Window->Action("Zakocz1")->trigger();
    ASSERT_TRUE(FPrompts.AllAnswered());
    EXPECT_EQ(FPrompts.Requests().back().Text, kredix::texts::kSaveBeforeExit);
    F.Window->Action("Przywr1")->trigger();
    EXPECT_EQ(Editor().Figures().size(), 1u);
    EXPECT_FALSE(Editor().Modified());
    EXPECT_EQ(F.Window->windowTitle(), prefix + file);
}

// The pointer grabbed by the ruler delivers the whole drag to it, as the window system does: the
// guide lands where the button is released over the drawing, and one from the left ruler too.
TEST_F(MainWindowUserTest, UserDragsGuidesFromBothRulersOntoTheDrawing)
{
    const auto drag = [this](QWidget* ruler, TDoublePoint to) {
        double x = to.X;
        double y = to.Y;
        Editor().WorldToScreen(x, y);
        const QPoint global =
            Editor().Surface()->mapToGlobal(QPoint(kredix::RoundHalfEven(x), kredix::RoundHalfEven(y)));
        QTest::mousePress(ruler, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(ruler->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(ruler, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(ruler->mapFromGlobal(global)), QPointF(global),
                            Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(ruler, &release);
    };
    drag(Editor().HorzRuler(), {60, 40});
    drag(Editor().VertRuler(), {90, 70});
    ASSERT_EQ(Editor().Guides().size(), 2u);
    EXPECT_EQ(Editor().Guides()[0].Kind, kredix::kGuideHorizontal);
    EXPECT_NEAR(Editor().Guides()[0].Position, 40, 1.0);
    EXPECT_EQ(Editor().Guides()[1].Kind, kredix::kGuideVertical);
    EXPECT_NEAR(Editor().Guides()[1].Position, 90, 1.0);
}

} // namespace
} // namespace kdraw
