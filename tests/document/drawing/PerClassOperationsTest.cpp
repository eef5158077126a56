// The setters of the closed-polyline and arc-style defaults: selected figures of the class change
// as one undo step; with none selected the default changes and the drawing stays unmodified. The
// selection's common closed state, arc style and line binding.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

constexpr TFigurePen kPen{1, TPenStyle::psSolid, clBlack};
constexpr TFigureBrush kBrush{TBrushStyle::bsClear, clNone};

class PerClassTest : public ::testing::Test {
protected:
    PerClassTest()
    {
        TLayer* layer = FDrawing.GetLayer(0);
        FPolyline =
            TPolyline::Create(layer, &FDrawing, 1, {{0, 0}, {10, 0}, {10, 10}}, kPen, kBrush, TRowStyle::rsNone, false);
        FArc = TArc::Create(layer, &FDrawing, 1, {30, 30}, 5, 0.5, 2.0, kPen, kBrush, TArcKind::akArc);
        FBox = TRectangle::Create(layer, &FDrawing, 1, {50, 50}, {60, 60}, kPen, kBrush);
        FLine = TLine::Create(layer, &FDrawing, 1, {52, 55}, {80, 55}, kPen, TRowStyle::rsNone);
        for (const TFigurePtr& figure : {FPolyline, FArc, FBox, FLine})
            FDrawing.AddFigure(figure);
        FDrawing.SetModified(false);
    }
    void Select(std::initializer_list<int> positions)
    {
        test::SelectOnly(FDrawing, positions);
        FDrawing.Refresh();
    }

    TDrawingDocument FDrawing;
    TFigurePtr FPolyline;
    TFigurePtr FArc;
    TFigurePtr FBox;
    TFigurePtr FLine;
};

TEST_F(PerClassTest, WithoutAFigureOfTheClassTheDefaultChangesQuietly)
{
    Select({2});
    FDrawing.SetDefaultPLineClosed(true);
    FDrawing.SetDefaultArcStyle(TArcKind::akChord);
    EXPECT_TRUE(FDrawing.GetDefaults().PLineClosed);
    EXPECT_EQ(FDrawing.GetDefaults().ArcStyle, TArcKind::akChord);
    EXPECT_FALSE(FDrawing.Modified());
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
    EXPECT_TRUE(FDrawing.GetSelectionPLineClosed());
}

TEST_F(PerClassTest, SelectedFiguresOfTheClassChangeAsOneUndoStep)
{
    Select({0, 1, 2});
    const auto before = test::Snapshot(FDrawing);
    FDrawing.SetDefaultPLineClosed(true);
    FDrawing.SetDefaultArcStyle(TArcKind::akPie);
    EXPECT_TRUE(static_cast<TPolyline&>(*FPolyline).IsClosed());
    EXPECT_EQ(static_cast<TArc&>(*FArc).GetArcStyle(), 1);
    EXPECT_FALSE(FDrawing.GetDefaults().PLineClosed);
    EXPECT_EQ(FDrawing.GetDefaults().ArcStyle, TArcKind::akArc);
    EXPECT_TRUE(FDrawing.Modified());
    EXPECT_TRUE(FDrawing.GetSelectionPLineClosed());
    EXPECT_EQ(FDrawing.GetSelectionArcStyle(), TArcKind::akPie);
    EXPECT_EQ(FDrawing.UndoList().Count(), 2);
    FDrawing.Undo();
    FDrawing.Undo();
    EXPECT_EQ(test::Snapshot(FDrawing), before);
}

TEST_F(PerClassTest, LinesCountAsBoundWhenEveryOneHasABoundEnd)
{
    Select({3});
    EXPECT_FALSE(FDrawing.GetSelectionLinesBound());
    static_cast<TLine&>(*FLine).BindStart(FBox.get());
    Select({3, 2});
    EXPECT_TRUE(FDrawing.GetSelectionLinesBound());
    Select({3, 0});
    EXPECT_FALSE(FDrawing.GetSelectionLinesBound());
}

} // namespace
} // namespace kredix
