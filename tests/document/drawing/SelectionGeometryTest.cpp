// The selection as a whole: moving with bound lines, aligning and spreading (whole-millimetre
// slots in Y, exact in X), mirroring a copy, turning by the stored degree factor, arrays with their
// counts and cut-down requests, bounds, and binding a line end to the lowest figure hit.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/drawing/TDrawingTexts.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TRectangle.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kredix {
namespace {

constexpr TFigurePen kPen{1, TPenStyle::psSolid, clBlack};
constexpr TFigureBrush kBrush{TBrushStyle::bsClear, clNone};

class SelectionGeometryTest : public ::testing::Test {
protected:
    TFigurePtr AddBox(double x1, double y1, double x2, double y2)
    {
        TFigurePtr box = TRectangle::Create(FDrawing.GetLayer(0), &FDrawing, 1, {x1, y1}, {x2, y2}, kPen, kBrush);
        FDrawing.AddFigure(box);
        return box;
    }
    // A box of height 2 whose vertical centre is at y (x from 0 to 4).
    TFigurePtr AddBoxCentredAtY(double y) { return AddBox(0, y - 1, 4, y + 1); }
    TFigurePtr AddBoxCentredAtX(double x) { return AddBox(x - 1, 0, x + 1, 4); }
    void SelectAll()
    {
        FDrawing.SelectAll(0);
        FDrawing.Refresh();
    }
    std::vector<double> Centres(bool vertical) const
    {
        std::vector<double> centres;
        for (const TFigurePtr& figure : FDrawing.Figures()) {
            const TDoubleRect box = figure->GetBoundsRect();
            centres.push_back(vertical ? (box.Top + box.Bottom) / 2 : (box.Left + box.Right) / 2);
        }
        return centres;
    }

    TDrawingDocument FDrawing;
};

TEST_F(SelectionGeometryTest, MovingTheSelectionMovesABoundLineOnceAndUndoes)
{
    const TFigurePtr left = AddBox(0, 0, 10, 10);
    const TFigurePtr right = AddBox(30, 0, 40, 10);
    auto line = std::shared_ptr<TLine>(TLine::Create(FDrawing.GetLayer(0), &FDrawing, 1, {10, 5}, {30, 5}, kPen, {}));
    FDrawing.AddFigure(line);
    line->BindStart(left.get());
    line->BindEnd(right.get());
    SelectAll();
    int moved = 0;
    FDrawing.OnFigureMoved = [&](TFigure&, double dx, double dy) {
        EXPECT_EQ(dx, 5.0);
        EXPECT_EQ(dy, -2.0);
        ++moved;
    };
    FDrawing.MoveSelection(5, -2);
    EXPECT_EQ(moved, 3);
    EXPECT_EQ(line->GetPoint(1), (TDoublePoint{15, 3}));
    EXPECT_EQ(line->GetPoint(2), (TDoublePoint{35, 3}));
    EXPECT_EQ(left->GetPoint(1), (TDoublePoint{5, -2}));
    EXPECT_TRUE(FDrawing.Modified());
    FDrawing.Undo();
    EXPECT_EQ(line->GetPoint(1), (TDoublePoint{10, 5}));
    EXPECT_EQ(right->GetPoint(1), (TDoublePoint{30, 0}));
}

TEST_F(SelectionGeometryTest, NothingSelectedMovesNothingAndRecordsNothing)
{
    AddBox(0, 0, 1, 1);
    FDrawing.MoveSelection(1, 1);
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
    EXPECT_FALSE(FDrawing.Modified());
}

struct TAlignCase {
    int First;
    int Second;
    std::int32_t VerticalZero;
    std::int32_t HorizontalZero;
    TDoubleRect Expected; // of the second box; the first is the reference (0, 0, 10, 10)
};

class AlignTest : public SelectionGeometryTest, public ::testing::WithParamInterface<TAlignCase> {};

TEST_P(AlignTest, TheOtherFiguresFollowTheReference)
{
    const TAlignCase& c = GetParam();
    FDrawing.SetPageFrame({c.VerticalZero, c.HorizontalZero, 297, 210});
    AddBox(0, 0, 10, 10);
    AddBox(20, 30, 24, 32);
    SelectAll();
    FDrawing.AlignSelection(c.First, c.Second);
    EXPECT_EQ(FDrawing.Figures()[1]->GetBoundsRect(), c.Expected);
    EXPECT_EQ(FDrawing.Figures()[0]->GetBoundsRect(), (TDoubleRect{0, 0, 10, 10}));
}

INSTANTIATE_TEST_SUITE_P(Edges, AlignTest,
                         ::testing::Values(TAlignCase{1, 0, 0, 0, {20, 8, 24, 10}},    // top, zero at the bottom: MaxY
                                           TAlignCase{1, 0, 1, 0, {20, 0, 24, 2}},     // top, zero at the top: MinY
                                           TAlignCase{2, 0, 0, 0, {20, 0, 24, 2}},     // bottom, zero at the bottom
                                           TAlignCase{2, 0, 1, 0, {20, 8, 24, 10}},    // bottom, zero at the top
                                           TAlignCase{3, 0, 0, 0, {20, 4, 24, 6}},     // vertical centres
                                           TAlignCase{0, 1, 0, 0, {0, 30, 4, 32}},     // left, zero at the left
                                           TAlignCase{0, 1, 0, 1, {6, 30, 10, 32}},    // left, zero at the right
                                           TAlignCase{0, 2, 0, 0, {6, 30, 10, 32}},    // right
                                           TAlignCase{0, 3, 0, 0, {3, 30, 7, 32}},     // horizontal centres
                                           TAlignCase{3, 3, 0, 0, {3, 4, 7, 6}},       // both
                                           TAlignCase{0, 0, 0, 0, {20, 30, 24, 32}})); // nothing

TEST_F(SelectionGeometryTest, TheFirstSelectedMarkChoosesTheReference)
{
    AddBox(0, 0, 10, 10);
    AddBox(20, 30, 24, 32);
    FDrawing.SelectWithInArea(0, {19, 29, 25, 33}, false);
    FDrawing.SelectWithInArea(0, {-1, -1, 11, 11}, true);
    FDrawing.Refresh();
    FDrawing.AlignSelection(0, 1);
    EXPECT_EQ(FDrawing.Figures()[0]->GetBoundsRect(), (TDoubleRect{20, 0, 30, 10}));
}

struct TSpreadCase {
    const char* Name;
    bool Vertical;
    std::vector<double> Centres;
    std::vector<double> Expected;
};

class SpreadTest : public SelectionGeometryTest, public ::testing::WithParamInterface<TSpreadCase> {};

TEST_P(SpreadTest, InnerFiguresTakeTheNearestFreeSlot)
{
    const TSpreadCase& c = GetParam();
    for (double centre : c.Centres)
        c.Vertical ? AddBoxCentredAtY(centre) : AddBoxCentredAtX(centre);
    SelectAll();
    FDrawing.AlignSelection(c.Vertical ? 0 : 4, c.Vertical ? 4 : 0);
    EXPECT_EQ(Centres(c.Vertical), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Slots, SpreadTest,
                         ::testing::Values(TSpreadCase{"EvenSteps", true, {0, 1, 2, 7, 20}, {0, 5, 10, 15, 20}},
                                           // a step of 2.5: the offsets 2.5 and 7.5 round to 2 and 8
                                           TSpreadCase{"HalvesToEven", true, {0, 1, 3, 9, 10}, {0, 2, 5, 8, 10}},
                                           TSpreadCase{"FarFigureTakesFreeSlot", true, {0, 9, 8, 10}, {0, 7, 3, 10}},
                                           TSpreadCase{"ExactInX", false, {0, 1, 3, 9, 10}, {0, 2.5, 5, 7.5, 10}}),
                         [](const ::testing::TestParamInfo<TSpreadCase>& info) { return info.param.Name; });

TEST_F(SelectionGeometryTest, TwoFiguresAreNeverSpread)
{
    AddBoxCentredAtY(0);
    AddBoxCentredAtY(7);
    SelectAll();
    FDrawing.AlignSelection(0, 4);
    EXPECT_EQ(Centres(true), (std::vector<double>{0, 7}));
}

TEST_F(SelectionGeometryTest, RotationUsesTheStoredDegreeFactor)
{
    auto line = std::shared_ptr<TLine>(TLine::Create(FDrawing.GetLayer(0), &FDrawing, 1, {10, 0}, {20, 0}, kPen, {}));
    FDrawing.AddFigure(line);
    SelectAll();
    FDrawing.RotateSelection({0, 0}, 0);
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
    FDrawing.RotateSelection({0, 0}, 90);
    const double turned = 90 * 0.017453;
    EXPECT_NEAR(line->GetPoint(1).X, 10 * std::cos(turned), 1e-12);
    EXPECT_NEAR(line->GetPoint(1).Y, 10 * std::sin(turned), 1e-12);
    FDrawing.Undo();
    EXPECT_EQ(line->GetPoint(1), (TDoublePoint{10, 0}));
}

TEST_F(SelectionGeometryTest, MirroringACopyLeavesTheOriginalAndOneUndoRemovesTheCopy)
{
    const TFigurePtr original = AddBox(10, 0, 20, 10);
    SelectAll();
    FDrawing.MirrorSelection({0, -5}, {0, 5}, true);
    ASSERT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_FALSE(original->GetSelected());
    EXPECT_EQ(original->GetBoundsRect(), (TDoubleRect{10, 0, 20, 10}));
    EXPECT_TRUE(FDrawing.Figures()[1]->GetSelected());
    EXPECT_EQ(FDrawing.Figures()[1]->GetBoundsRect(), (TDoubleRect{-20, 0, -10, 10}));
    EXPECT_EQ(FDrawing.UndoList().Count(), 1);
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
}

TEST_F(SelectionGeometryTest, ScalingRecordsNoUndo)
{
    AddBox(0, 0, 10, 10);
    SelectAll();
    FDrawing.ScaleSelection({0, 0}, 2, 3);
    EXPECT_EQ(FDrawing.Figures()[0]->GetBoundsRect(), (TDoubleRect{0, 0, 20, 30}));
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
}

TEST_F(SelectionGeometryTest, DuplicatesBecomeTheSelection)
{
    const TFigurePtr original = AddBox(0, 0, 10, 10);
    SelectAll();
    int inserted = 0;
    FDrawing.OnObjectInserted = [&] { ++inserted; };
    FDrawing.DuplicateSelection(5, 5);
    ASSERT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_EQ(inserted, 1);
    EXPECT_FALSE(original->GetSelected());
    ASSERT_EQ(FDrawing.Selection().size(), 1u);
    EXPECT_EQ(FDrawing.Selection()[0]->GetBoundsRect(), (TDoubleRect{5, 5, 15, 15}));
}

TEST_F(SelectionGeometryTest, SelectionRectAndBoundsOrderTheirValuesDifferently)
{
    EXPECT_EQ(FDrawing.GetSelectionRect(), TDoubleRect{});
    AddBox(1, 2, 3, 4);
    AddBox(-1, 5, 2, 6);
    SelectAll();
    EXPECT_EQ(FDrawing.GetSelectionRect(), (TDoubleRect{-1, 6, 3, 2}));
    double maxX, maxY, minX, minY;
    FDrawing.GetSelectionBounds(maxX, maxY, minX, minY);
    EXPECT_EQ((std::vector<double>{maxX, maxY, minX, minY}), (std::vector<double>{3, 6, -1, 2}));
}

std::vector<TDoublePoint> Origins(const TDrawingDocument& drawing, std::size_t from)
{
    std::vector<TDoublePoint> origins;
    for (std::size_t i = from; i < drawing.Figures().size(); ++i) {
        const TDoubleRect box = drawing.Figures()[i]->GetBoundsRect();
        origins.push_back({box.Left, box.Top});
    }
    return origins;
}

TEST_F(SelectionGeometryTest, RectangularArrayMakesCopiesRowByRowAsOneStep)
{
    AddBox(0, 0, 1, 1);
    SelectAll();
    FDrawing.ArrayRectSelection(3, 2, 10, 5);
    EXPECT_EQ(Origins(FDrawing, 1), (std::vector<TDoublePoint>{{10, 0}, {20, 0}, {0, 5}, {10, 5}, {20, 5}}));
    EXPECT_TRUE(FDrawing.Figures()[0]->GetSelected());
    EXPECT_FALSE(FDrawing.Figures()[1]->GetSelected());
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
}

TEST_F(SelectionGeometryTest, PolarArrayDividesTheCircleEvenly)
{
    for (double angle : {1.0, -1.0}) {
        TDrawingDocument drawing;
        drawing.AddFigure(TRectangle::Create(drawing.GetLayer(0), &drawing, 1, {9, -1}, {11, 1}, kPen, kBrush));
        drawing.SelectAll(0);
        drawing.Refresh();
        drawing.ArrayPolarSelection({0, 0}, angle);
        ASSERT_EQ(drawing.Figures().size(), 6u) << angle;
        const TDoubleRect second = drawing.Figures()[1]->GetBoundsRect();
        EXPECT_NEAR((second.Left + second.Right) / 2, 10 * std::cos(kPi / 3), 1e-9);
        EXPECT_NEAR((second.Top + second.Bottom) / 2, angle * 10 * std::sin(kPi / 3), 1e-9);
    }
}

TEST_F(SelectionGeometryTest, PolarArrayAboveHalfACircleMakesNoCopy)
{
    AddBox(0, 0, 1, 1);
    SelectAll();
    FDrawing.ArrayPolarSelection({0, 0}, 4.0);
    FDrawing.ArrayPolarSelection({0, 0}, 0.0);
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.UndoList().Count(), 1);
}

TEST_F(SelectionGeometryTest, HugeArraysAreCutDownAndTheUserIsTold)
{
    AddBox(0, 0, 1, 1);
    SelectAll();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    FDrawing.ArrayRectSelection(1000000, 1000000, 0.001, 0.001);
    const std::size_t rectCopies = FDrawing.Figures().size() - 1;
    EXPECT_LE(rectCopies, std::size_t(kMaxArrayCopies));
    FDrawing.ArrayPolarSelection({0, 0}, 1e-300);
    const std::size_t polarCopies = FDrawing.Figures().size() - 1 - rectCopies;
    EXPECT_EQ(polarCopies, std::size_t(kMaxArrayCount - 1));
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kArrayCut.arg(rectCopies));
    EXPECT_EQ(prompts.Requests()[1].Text, texts::kArrayCut.arg(polarCopies));
}

// Angles from a macro or a plug-in that are no finite number make no array and are told.
TEST_F(SelectionGeometryTest, PolarArrayOfAnAngleThatIsNoNumberIsRefusedWithAMessage)
{
    AddBox(0, 0, 1, 1);
    SelectAll();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    for (double angle : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()})
        FDrawing.ArrayPolarSelection({0, 0}, angle);
    EXPECT_TRUE(prompts.AllAnswered());
    for (const TPromptRecord& request : prompts.Requests())
        EXPECT_EQ(request.Text, texts::kArrayAngleRefused);
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
}

TEST_F(SelectionGeometryTest, ALineEndBindsToTheLowestFigureHit)
{
    const TFigurePtr lower = AddBox(0, 0, 10, 10);
    AddBox(10, 0, 20, 10);
    auto line = std::shared_ptr<TLine>(TLine::Create(FDrawing.GetLayer(0), &FDrawing, 1, {10, 5}, {30, 5}, kPen, {}));
    FDrawing.AddFigure(line);
    FDrawing.BoundLinePoint(*line, 1, {10, 5});
    EXPECT_EQ(line->GetStartFigure(), lower.get());
    EXPECT_EQ(line->GetEndFigure(), nullptr);
    EXPECT_TRUE(FDrawing.Modified());
}

} // namespace
} // namespace kredix
