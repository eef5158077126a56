// Selecting with the mouse: by click (Shift and Ctrl add and take away), by rubber band (Shift and
// Ctrl add), a band on one line selects nothing, zooming to a rectangle; every band leaves the
// surface as a fresh repaint shows it.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TRectangle.h"

namespace kredix::test {
namespace {

// Three horizontal lines 30 mm long at y 20, 40 and 60, starting at x 20.
class Selecting : public ShownEditor {
protected:
    Selecting()
    {
        for (double y : {20.0, 40.0, 60.0}) {
            TFigurePtr line =
                TLine::Create(Doc().GetLayer(0), &Doc(), 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone);
            Doc().AddFigure(line);
        }
        E.Refresh();
        E.SetModified(false);
    }

    std::vector<bool> Selected() const
    {
        std::vector<bool> flags;
        for (const TFigurePtr& figure : E.Figures())
            flags.push_back(figure->GetSelected());
        return flags;
    }
    using Flags = std::vector<bool>;
};

TEST_F(Selecting, ClickSelectsShiftAndCtrlAddAndTakeAway)
{
    Click({30, 20});
    EXPECT_EQ(Selected(), (Flags{true, false, false}));
    Click({30, 40});
    EXPECT_EQ(Selected(), (Flags{false, true, false}));
    Click({30, 60}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Flags{false, true, true}));
    Click({30, 20}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (Flags{true, true, true}));
    // A selected figure clicked with Shift is taken away; a click on empty paper drops the rest.
    Click({30, 40}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (Flags{true, false, true}));
    EXPECT_EQ(E.ClickCount(), 0);
    Click({150, 120});
    EXPECT_EQ(Selected(), (Flags{false, false, false}));
    EXPECT_FALSE(E.Modified());
    ExpectCleanSurface();
}

TEST_F(Selecting, ClickWithoutMovementOnlySelects)
{
    const QByteArray before = RecordOf(*E.Figures()[1]);
    Press({30, 40});
    EXPECT_TRUE(E.MouseState().DragArmed);
    Release({30, 40});
    EXPECT_FALSE(E.MouseState().DragArmed);
    EXPECT_FALSE(TDragController::Instance().Dragging());
    EXPECT_EQ(RecordOf(*E.Figures()[1]), before);
    EXPECT_TRUE(E.Figures()[1]->GetSelected());
    EXPECT_EQ(Doc().UndoList().Count(), 0);
}

TEST_F(Selecting, RubberBandSelectsWhatLiesWhollyInside)
{
    struct TBand {
        TDoublePoint From;
        TDoublePoint To;
        Qt::KeyboardModifiers Mods;
        Flags Want;
    };
    const TBand bands[] = {
        {{10, 10}, {60, 45}, {}, {true, true, false}},
        {{10, 55}, {60, 65}, Qt::ShiftModifier, {true, true, true}},
        {{60, 70}, {10, 35}, {}, {false, true, true}}, // corners in the other order
        {{10, 10}, {60, 25}, Qt::ControlModifier, {true, true, true}},
        {{25, 10}, {60, 70}, {}, {false, false, false}}, // cuts the lines: none inside
        {{10, 10}, {10, 70}, {}, {false, false, false}}, // same x: nothing
    };
    for (const TBand& band : bands) {
        Drag(band.From, band.To, band.Mods);
        EXPECT_EQ(Selected(), band.Want) << band.From.X << "," << band.From.Y;
        EXPECT_EQ(E.ClickCount(), 0);
        EXPECT_EQ(E.TempFigure().Figure(), nullptr);
        ExpectCleanSurface();
    }
}

// While the band is drawn its ghost is the dashed rectangle from the start to the cursor.
TEST_F(Selecting, BandGhostFollowsTheCursor)
{
    const QImage clean = E.ScreenImage().copy();
    Press({10, 10});
    Move({60, 45}, Qt::LeftButton);
    ASSERT_NE(E.TempFigure().Figure(), nullptr);
    EXPECT_TRUE(E.TempFigure().Shown());
    EXPECT_EQ(E.TempFigure()->GetPoint(1), (TDoublePoint{10, 10}));
    EXPECT_EQ(E.TempFigure()->GetPoint(3), (TDoublePoint{60, 45}));
    EXPECT_FALSE(E.ScreenImage() == clean);
    Release({60, 45});
    EXPECT_TRUE(E.ScreenImage() == clean || E.Figures()[0]->GetSelected());
}

TEST_F(Selecting, ZoomToolFramesTheBand)
{
    E.SetTool(TToolKind::tkZoom, QString());
    Drag({20, 20}, {70, 45});
    const double want =
        std::min((E.ClientBox()->width() - 35) / (4.0 * 50), (E.ClientBox()->height() - 35) / (4.0 * 25)) * 100;
    EXPECT_EQ(E.Scale(), RoundHalfEven(want));
    EXPECT_EQ(E.ClickCount(), 0);
    ExpectCleanSurface();
    // A band on one line zooms nowhere; the right button draws a band too.
    const int scale = E.Scale();
    Drag({30, 30}, {30, 40});
    EXPECT_EQ(E.Scale(), scale);
    E.SetScale(100);
    Press({20, 20}, Qt::RightButton);
    Move({70, 45}, Qt::RightButton);
    Release({70, 45}, Qt::RightButton);
    EXPECT_EQ(E.Scale(), RoundHalfEven(want));
    EXPECT_TRUE(E.MenusShownAt.empty());
}

TEST_F(Selecting, DoubleClickEditsTheFigureUnderItOnceAndStartsNoBand)
{
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TMathGraph"));
    Move({100, 100});
    Click({100, 100});
    Move({140, 130});
    Click({140, 130});
    E.SetTool(TToolKind::tkSelect, QString());
    Click({100, 115});
    ASSERT_TRUE(E.Figures().back()->GetSelected());
    TScriptedPromptService prompts;
    prompts.AnswerText(QStringLiteral("sin(x)"));
    TPromptServiceScope scope(prompts);
    const QPoint at = Pixel({100, 115});
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(Surface()->mapToGlobal(at)), Qt::LeftButton, held, {});
        QApplication::sendEvent(Surface(), &event);
    }
    EXPECT_TRUE(prompts.AllAnswered());
    EXPECT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(E.ClickCount(), 0);
    EXPECT_EQ(E.TempFigure().Figure(), nullptr);
    EXPECT_FALSE(E.MouseState().SkipNextPush);
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// Moving the selection by dragging it: the ghost follows, the drop moves every selected figure by
// the distance dragged as one undo step, and the surface is left clean.
TEST_F(Selecting, DragMovesTheSelectionAsOneStep)
{
    const QByteArray first = RecordOf(*E.Figures()[0]);
    Click({30, 40});
    Click({30, 60}, Qt::LeftButton, Qt::ShiftModifier);
    Press({30, 40});
    Move({31, 41}, Qt::LeftButton);
    ASSERT_TRUE(TDragController::Instance().Dragging());
    ASSERT_TRUE(E.TempFigure().Shown()); // the dashed box round both
    Move({45.5, 52}, Qt::LeftButton);
    EXPECT_EQ(E.TempFigure()->GetPoint(1), (TDoublePoint{35.5, 72}));
    Release({45.5, 52});
    EXPECT_FALSE(TDragController::Instance().Dragging());
    EXPECT_EQ(E.Figures()[1]->GetPoint(1), (TDoublePoint{35.5, 52}));
    EXPECT_EQ(E.Figures()[2]->GetPoint(2), (TDoublePoint{65.5, 72}));
    EXPECT_EQ(RecordOf(*E.Figures()[0]), first);
    EXPECT_TRUE(E.Modified());
    ExpectCleanSurface();
    E.DoCommand(dcUndo);
    EXPECT_EQ(E.Figures()[1]->GetPoint(1), (TDoublePoint{20, 40}));
    EXPECT_EQ(E.Figures()[2]->GetPoint(2), (TDoublePoint{50, 60}));
    E.DoCommand(dcRedo);
    EXPECT_EQ(E.Figures()[1]->GetPoint(1), (TDoublePoint{35.5, 52}));
}

TEST_F(Selecting, SingleFigureDragsItsOwnOutlineAndSnapsOnTheGrid)
{
    E.SetGridStep(5);
    E.SetSnapToGrids(true);
    Click({31, 40});
    Press({31, 40}); // snapped to 30, 40 where the drag starts
    EXPECT_EQ(E.MouseState().DragStart, (TDoublePoint{30, 40}));
    Move({32, 41}, Qt::LeftButton);
    ASSERT_TRUE(E.TempFigure().Shown());
    EXPECT_EQ(E.TempFigure()->ClassName(), QStringLiteral("TLine"));
    Move({41, 56}, Qt::LeftButton);
    Release({41, 56}); // snapped to 40, 55
    EXPECT_EQ(E.Figures()[1]->GetPoint(1), (TDoublePoint{30, 55}));
    ExpectCleanSurface();
}

TEST_F(Selecting, MoveLockedSelectionIsNotDragged)
{
    Click({30, 40});
    E.Figures()[1]->SetMoveLocked(1);
    Drag({30, 40}, {60, 70});
    EXPECT_EQ(E.Figures()[1]->GetPoint(1), (TDoublePoint{20, 40}));
    EXPECT_TRUE(E.Figures()[1]->GetSelected());
    EXPECT_EQ(Doc().UndoList().Count(), 0);
}

} // namespace
} // namespace kredix::test
