// Rectangles and stars: the handle drags of a box in its own frame (proportional corners, sides,
// zero-size boxes, turned boxes), handles, ghosts, and the star's vertices, bounds and handles.

#include "tests/model/figures/basic/BasicFigureTestSupport.h"
#include "tests/model/geometry/PointTestSupport.h"

#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/geometry/Geometry.h"

#include <array>
#include <cmath>

namespace kredix {
namespace {

using test::BasicFigureTest;
using test::ExpectNear;

using TCorners = std::array<TDoublePoint, 4>;

class RectangleTest : public BasicFigureTest {
protected:
    // The box (0, 0), (20, 0), (20, 10), (0, 10): W = 20, H = 10.
    std::unique_ptr<TRectangle> Box(TDoublePoint p1 = {0, 0}, TDoublePoint p3 = {20, 10})
    {
        return TRectangle::Create(Layer(), &FHost, 1, p1, p3, TFigurePen{}, TFigureBrush{});
    }
    static TCorners CornersOf(const TFigure& figure)
    {
        return {figure.GetPoint(1), figure.GetPoint(2), figure.GetPoint(3), figure.GetPoint(4)};
    }
    static void ExpectCorners(const TFigure& figure, const TCorners& expected)
    {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            ExpectNear(figure.GetPoint(i + 1), expected[static_cast<std::size_t>(i)], 1e-9);
        }
    }
};

// A handle of the box above dragged from its position by (dx, dy) in world coordinates.
struct TBoxDrag {
    const char* Name;
    int Handle;
    double Dx;
    double Dy;
    bool Proportional;
    TCorners Expected;
};

const TBoxDrag kBoxDrags[] = {
    // The worked example: corner 3 by (10, 1) gives U = 10, V = 5; without proportion (10, 1).
    {"Corner3Proportional", 5, 10, 1, true, {{{0, 0}, {30, 0}, {30, 15}, {0, 15}}}},
    {"Corner3Free", 5, 10, 1, false, {{{0, 0}, {30, 0}, {30, 11}, {0, 11}}}},
    {"Corner3Shrinks", 5, -4, -1, true, {{{0, 0}, {16, 0}, {16, 8}, {0, 8}}}},
    {"Corner3TieHeightLeads", 5, 2, 1, true, {{{0, 0}, {22, 0}, {22, 11}, {0, 11}}}},
    {"Corner1GrowsAwayFromTheLargerCorner", 1, -10, -1, true, {{{-10, -5}, {20, -5}, {20, 10}, {-10, 10}}}},
    {"Corner2HeightLeads", 3, 1, -6, true, {{{0, -6}, {32, -6}, {32, 10}, {0, 10}}}},
    {"Corner4Free", 7, -2, 3, false, {{{-2, 0}, {20, 0}, {20, 13}, {-2, 13}}}},
    {"Side12MovesAcrossOnly", 2, 7, -3, true, {{{0, -3}, {20, -3}, {20, 10}, {0, 10}}}},
    {"Side23MovesAcrossOnly", 4, 5, 9, true, {{{0, 0}, {25, 0}, {25, 10}, {0, 10}}}},
    {"Side34MovesAcrossOnly", 6, -1, 2, false, {{{0, 0}, {20, 0}, {20, 12}, {0, 12}}}},
    {"Side41MovesAcrossOnly", 8, -3, 4, false, {{{-3, 0}, {20, 0}, {20, 10}, {-3, 10}}}},
};

class BoxDragTest : public RectangleTest, public ::testing::WithParamInterface<TBoxDrag> {};

TEST_P(BoxDragTest, GhostTakesTheNewCornersAndTheBoxTakesThemOnRelease)
{
    const TBoxDrag& drag = GetParam();
    auto box = Box();
    box->SetCornerHandlesOnly(drag.Proportional);
    box->Select();
    TModPoint& handle = *box->GetHandles()[static_cast<std::size_t>(drag.Handle - 1)].Get();
    ASSERT_EQ(handle.Index, drag.Handle);
    auto ghost = box->CreateGhost();
    const double x = handle.X + drag.Dx;
    const double y = handle.Y + drag.Dy;
    box->DragHandleGhost(&FHost, handle, *ghost, x, y, {});
    ExpectCorners(*ghost, drag.Expected);
    ExpectCorners(*box, {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}});
    box->DragHandle(&FHost, handle, *ghost, x, y, {});
    ExpectCorners(*box, drag.Expected);
}

INSTANTIATE_TEST_SUITE_P(Drags, BoxDragTest, ::testing::ValuesIn(kBoxDrags),
                         [](const auto& info) { return std::string(info.param.Name); });

// A box turned by any angle stays a box under every handle drag: opposite sides equal and
// adjacent sides square.
class TurnedBoxDragTest : public RectangleTest, public ::testing::WithParamInterface<std::tuple<double, int, bool>> {};

TEST_P(TurnedBoxDragTest, StaysARectangle)
{
    const auto [degrees, handleIndex, proportional] = GetParam();
    auto box = Box();
    box->Rotate({3, 4}, degrees * kPi / 180.0);
    box->SetCornerHandlesOnly(proportional);
    auto ghost = box->CreateGhost();
    DragBoxHandle(*box, handleIndex, proportional, *ghost, 17.5, -6.25);
    const TCorners c = CornersOf(*ghost);
    const auto side = [&](int i, int j) { return PointDistance(c[i], c[j]); };
    EXPECT_NEAR(side(0, 1), side(2, 3), 1e-9);
    EXPECT_NEAR(side(1, 2), side(3, 0), 1e-9);
    const double dot = (c[1].X - c[0].X) * (c[3].X - c[0].X) + (c[1].Y - c[0].Y) * (c[3].Y - c[0].Y);
    EXPECT_NEAR(dot, 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedBoxDragTest,
                         ::testing::Combine(::testing::Values(30.0, 90.0, 120.0, 200.0), ::testing::Range(1, 9),
                                            ::testing::Bool()));

// A proportional corner drag of a box with a side of length 0 has no proportion to keep: it
// moves freely and never writes NaN or infinity.
class FlatBoxDragTest : public RectangleTest, public ::testing::WithParamInterface<std::pair<TDoublePoint, int>> {};

TEST_P(FlatBoxDragTest, MovesFreelyWithoutNaN)
{
    const auto [p3, handleIndex] = GetParam();
    auto box = Box({5, 5}, p3);
    auto ghost = box->CreateGhost();
    DragBoxHandle(*box, handleIndex, true, *ghost, 9, 12);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(std::isfinite(ghost->GetPoint(i).X) && std::isfinite(ghost->GetPoint(i).Y)) << i;
    }
    const TDoublePoint dragged = ghost->GetPoint((handleIndex + 1) / 2);
    ExpectNear(dragged, {9, 12}, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FlatBoxDragTest,
                         ::testing::Values(std::pair{TDoublePoint{5, 10}, 5}, std::pair{TDoublePoint{15, 5}, 5},
                                           std::pair{TDoublePoint{5, 5}, 1}, std::pair{TDoublePoint{5, 5}, 7}));

TEST_F(RectangleTest, EightHandlesAtCornersAndSideMidpointsWhateverTheCornerFlag)
{
    for (const bool cornersOnly : {true, false}) {
        auto box = Box();
        box->SetCornerHandlesOnly(cornersOnly);
        box->Select();
        const auto handles = test::HandlesOf(*box);
        ASSERT_EQ(handles.size(), 8u);
        const TDoublePoint expected[] = {{0, 0}, {10, 0}, {20, 0}, {20, 5}, {20, 10}, {10, 10}, {0, 10}, {0, 5}};
        for (int i = 0; i < 8; ++i) {
            const auto& h = handles[static_cast<std::size_t>(i)];
            EXPECT_EQ((std::tuple{h.Kind, h.Shape, h.Color, h.Index}),
                      (std::tuple{THandleKind::hkBox, THandleShape::hsSquare, kEditHandleColor, i + 1}));
            EXPECT_EQ((TDoublePoint{h.X, h.Y}), expected[i]);
        }
    }
}

TEST_F(RectangleTest, CreationAndGhostOfATurnedBox)
{
    auto ghost = TRectangle::Class().CreateAt(2, 3);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->ClickStep(1, 2, 3));
    ghost->MoveStep(1, 8, 7);
    ExpectCorners(*ghost, {{{2, 3}, {8, 3}, {8, 7}, {2, 7}}});
    EXPECT_TRUE(ghost->ClickStep(2, 8, 7));
    FHost.Defaults.BrushStyle = TBrushStyle::bsSolid;
    FHost.Defaults.BrushColor = 0x0000AA;
    const auto box = TRectangle::Class().FinishCreate(&FHost, Layer(), *ghost);
    ASSERT_NE(box, nullptr);
    ExpectCorners(*box, {{{2, 3}, {8, 3}, {8, 7}, {2, 7}}});
    EXPECT_EQ((std::tuple{box->GetBrushStyle(), box->GetBrushColor(), box->GetReal()}),
              (std::tuple{TBrushStyle::bsSolid, 0x0000AA, std::uint8_t{1}}));

    box->Rotate({0, 0}, 0.5);
    const auto turnedGhost = box->CreateGhost();
    ExpectCorners(*turnedGhost, CornersOf(*box));
    EXPECT_EQ((std::tuple{turnedGhost->GetBrushStyle(), turnedGhost->GetPenColor(), turnedGhost->GetReal()}),
              (std::tuple{TBrushStyle::bsClear, TFigure::kGhostPenColor, std::uint8_t{0}}));
}

TEST_F(RectangleTest, HitOnTheOutlineInPixelsAndInsideOnlyWithABrush)
{
    auto box = Box();
    box->SetPenWidth(1);
    EXPECT_TRUE(box->HitTest(10, 0.45));
    EXPECT_FALSE(box->HitTest(10, 5));
    box->SetBrushStyle(TBrushStyle::bsSolid);
    box->Draw(FEngine, false);
    EXPECT_TRUE(box->HitTest(10, 5));
    EXPECT_FALSE(box->HitTest(30, 5));
}

// --- Stars -----------------------------------------------------------------------------------------

class StarTest : public BasicFigureTest {
protected:
    std::unique_ptr<TStar> Star(double radius, int percent)
    {
        auto star = TStar::Create(Layer(), &FHost, 1, {50, 50}, radius, TFigurePen{}, TFigureBrush{});
        star->SetInnerPercent(percent);
        return star;
    }
};

struct TStarShape {
    int Percent;
    double InnerOffset;  // of each inner vertex from the centre along each axis
    double BoundsMargin; // of the box from the centre
};

class StarShapeTest : public StarTest, public ::testing::WithParamInterface<TStarShape> {};

TEST_P(StarShapeTest, TipsOnTheAxesInnerVerticesOnTheDiagonals)
{
    const auto [percent, q, margin] = GetParam();
    const auto star = Star(10, percent);
    const std::array<TDoublePoint, 8> expected = {{{40, 50},
                                                   {50 - q, 50 + q},
                                                   {50, 60},
                                                   {50 + q, 50 + q},
                                                   {60, 50},
                                                   {50 + q, 50 - q},
                                                   {50, 40},
                                                   {50 - q, 50 - q}}};
    const auto vertices = star->Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i)
        ExpectNear(vertices[i], expected[i], 1e-12);
    EXPECT_EQ(star->GetBoundsRect(), (TDoubleRect{50 - margin, 50 - margin, 50 + margin, 50 + margin}));
}

INSTANTIATE_TEST_SUITE_P(Percents, StarShapeTest,
                         ::testing::Values(TStarShape{0, 0.0, 10}, TStarShape{25, 2.5, 10}, TStarShape{100, 10, 10},
                                           TStarShape{125, 12.5, 12}, TStarShape{150, 15, 15}));

TEST_F(StarTest, RadiusHandlesAndADepthHandleRoundedToWholeMillimetres)
{
    auto star = Star(10, 25);
    star->Select();
    const auto handles = test::HandlesOf(*star);
    ASSERT_EQ(handles.size(), 5u);
    EXPECT_EQ((TDoublePoint{handles[0].X, handles[0].Y}), (TDoublePoint{50, 60}));
    EXPECT_EQ((TDoublePoint{handles[3].X, handles[3].Y}), (TDoublePoint{40, 50}));
    const auto& depth = handles[4];
    EXPECT_EQ((std::tuple{depth.Kind, depth.Index, depth.Shape, depth.Color}),
              (std::tuple{THandleKind::hkRadius, 1, THandleShape::hsCircle, TStar::kDepthHandleColor}));
    EXPECT_EQ((TDoublePoint{depth.X, depth.Y}), (TDoublePoint{48, 52})); // 2.5 rounds to 2
}

// The depth handle dragged to x (the centre is at 50, radius 10).
class StarDepthTest : public StarTest, public ::testing::WithParamInterface<std::tuple<double, double, int>> {};

TEST_P(StarDepthTest, InnerPercentFromTheDistanceLeftOfTheCentre)
{
    const auto [radius, x, expected] = GetParam();
    auto star = Star(radius, 25);
    TModPoint depth(star.get(), THandleKind::hkRadius, THandleShape::hsCircle, TStar::kDepthHandleColor, 3, 0, 0, 1);
    auto ghost = star->CreateGhost();
    star->DragHandleGhost(&FHost, depth, *ghost, x, 47, {});
    star->DragHandle(&FHost, depth, *ghost, x, 47, {});
    EXPECT_EQ(star->GetInnerPercent(), expected);
    EXPECT_EQ(star->GetRadius(), radius);
}

INSTANTIATE_TEST_SUITE_P(Drags, StarDepthTest,
                         ::testing::Values(std::tuple{10.0, 47.0, 30}, std::tuple{10.0, 35.0, 150},
                                           std::tuple{10.0, 55.0, 0}, std::tuple{8.0, 49.0, 12},
                                           std::tuple{0.0, 45.0, 25}));

TEST_F(StarTest, RadiusDragCreationAndTurningMovesOnlyTheCentre)
{
    auto star = Star(10, 40);
    TModPoint radius(star.get(), THandleKind::hkRadius, THandleShape::hsSquare, kEditHandleColor, 3, 50, 60, 0);
    auto ghost = star->CreateGhost();
    EXPECT_EQ(dynamic_cast<TStar&>(*ghost).GetInnerPercent(), 40);
    star->DragHandleGhost(&FHost, radius, *ghost, 53, 54, {});
    star->DragHandle(&FHost, radius, *ghost, 53, 54, {});
    EXPECT_EQ(star->GetRadius(), 5);

    star->Rotate({0, 0}, kPi / 2);
    ExpectNear(star->GetPoint(1), {-50, 50}, 1e-9);
    ExpectNear(star->Vertices()[2], {-50, 55}, 1e-9);

    auto created = TStar::Class().CreateAt(1, 1);
    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(created->ClickStep(1, 1, 1));
    created->MoveStep(5, 4, 5);
    EXPECT_EQ(created->GetRadius(), 5);
    EXPECT_TRUE(created->ClickStep(2, 1, 3));
    const auto real = TStar::Class().FinishCreate(&FHost, Layer(), *created);
    EXPECT_EQ(real->GetRadius(), 2);
    EXPECT_EQ(dynamic_cast<TStar&>(*real).GetInnerPercent(), 25);
}

TEST_F(StarTest, HitOnTheEightSidesAndInsideOnlyWithABrush)
{
    auto star = Star(10, 0);
    EXPECT_TRUE(star->HitTest(45, 50.2)); // on the horizontal spike
    EXPECT_FALSE(star->HitTest(45, 53));
    star->SetInnerPercent(100);
    star->SetBrushStyle(TBrushStyle::bsSolid);
    star->Draw(FEngine, false);
    EXPECT_TRUE(star->HitTest(45, 53));
    EXPECT_FALSE(star->HitTest(65, 65));
}

} // namespace
} // namespace kredix
