// Ellipses, circles and arcs: axis rules, ring hit bands, bounds, the arc's angles under turning,
// mirroring, inversion and page-corner changes, its handles, drags and context menu, and the
// centre calculator of an arc through two points.

#include "tests/model/figures/basic/BasicFigureTestSupport.h"
#include "tests/model/geometry/PointTestSupport.h"

#include "model/figures/TMenuItem.h"
#include "model/figures/basic/FigureTexts.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TClcPnt.h"
#include "model/figures/basic/TEllipse.h"
#include "model/geometry/Geometry.h"

#include <cmath>

namespace kredix {
namespace {

using test::BasicFigureTest;
using test::ExpectNear;

constexpr TFigureBrush kClear{TBrushStyle::bsClear, clNone};
constexpr TFigureBrush kSolid{TBrushStyle::bsSolid, clBlue};

// --- Centre of an arc through two points --------------------------------------------------------------

struct TCentreCase {
    const char* Name;
    TClcPntData In;
    TDoublePoint Centre1;
    TDoublePoint Centre2;
};

const TCentreCase kCentreCases[] = {
    {"VerticalLineTouchesTheCircle", {0, 0, 2, 0, 1, 5, 1}, {1, 0}, {1, 0}},
    {"SlopedLine", {0, 0, 2, 2, 0, 2, 2}, {0, 2}, {2, 0}},
    {"HorizontalChordWithTheReferenceOnTheMidpoint", {0, 0, 2, 0, 1, 0, std::sqrt(2.0)}, {1, -1}, {1, 1}},
    // A reference point on the midpoint of a chord that is not horizontal: the line is the
    // chord's perpendicular bisector, so both centres lie at the radius from both ends.
    {"VerticalChordWithTheReferenceOnTheMidpoint", {0, 0, 0, 2, 0, 1, 2}, {-std::sqrt(3.0), 1}, {std::sqrt(3.0), 1}},
    {"SlopedChordWithTheReferenceOnTheMidpoint", {0, 0, 2, 2, 1, 1, 2}, {0, 2}, {2, 0}},
};

class ArcCentreTest : public ::testing::TestWithParam<TCentreCase> {};

TEST_P(ArcCentreTest, BothCandidatesAndTheMidpoint)
{
    TClcPntData data = GetParam().In;
    TClcPnt calculator;
    calculator.SetData(data);
    calculator.Calculate(data);
    ExpectNear({data.MidX, data.MidY}, MidPoint({data.X1, data.Y1}, {data.X2, data.Y2}), 1e-12);
    ExpectNear({data.Centre1X, data.Centre1Y}, GetParam().Centre1, 1e-9);
    ExpectNear({data.Centre2X, data.Centre2Y}, GetParam().Centre2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Chords, ArcCentreTest, ::testing::ValuesIn(kCentreCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ArcCentre, NoSolutionRaisesTheMessageAndLeavesTheRecord)
{
    for (const double radius : {0.5, std::nan(""), -HUGE_VAL}) {
        TClcPntData data{0, 0, 2, 0, 1, 5, radius};
        const TClcPntData before = data;
        TClcPnt calculator;
        calculator.SetData(data);
        try {
            calculator.Calculate(data);
            ADD_FAILURE() << radius;
        } catch (const EArcRadius& error) {
            EXPECT_EQ(error.Message(), texts::ArcRadiusTooSmall);
        }
        EXPECT_EQ(data.Centre2X, before.Centre2X);
    }
}

// --- Ellipses --------------------------------------------------------------------------------------

class EllipseTest : public BasicFigureTest {
protected:
    std::unique_ptr<TEllipse> Ellipse(TDoublePoint p2, TDoublePoint p3, const TFigureBrush& brush = kClear)
    {
        return TEllipse::CreateFromPoints(Layer(), &FHost, 1, {0, 0}, p2, p3, TFigurePen{}, brush);
    }
};

TEST_F(EllipseTest, AxisDirectionRules)
{
    const std::pair<TDoublePoint, double> cases[] = {
        {{5, 0}, 0.0},      {{-5, 0}, kPi},     {{0, 0}, kPi},
        {{0, 5}, -kPi / 2}, {{0, -5}, kPi / 2}, {{3, 4}, std::atan2(4, 3)},
    };
    for (const auto& [axis, angle] : cases) {
        auto ellipse = Ellipse(axis, {0, 2});
        ellipse->UpdateGeometry();
        EXPECT_DOUBLE_EQ(ellipse->GetAngle2(), angle) << axis.X << " " << axis.Y;
        EXPECT_DOUBLE_EQ(ellipse->GetRadius1(), PointDistance({0, 0}, axis));
    }
}

// Points along the first axis at sqrt(h) of the radius: the ring is hit for 0.9 < h < 1.1 only.
class RingBandTest : public EllipseTest, public ::testing::WithParamInterface<std::pair<double, bool>> {};

TEST_P(RingBandTest, EllipseAndCircleAlike)
{
    const auto [h, hit] = GetParam();
    const double angle = 0.7;
    auto ellipse = TEllipse::Create(Layer(), &FHost, 1, {0, 0}, 10, 4, angle, TFigurePen{}, kClear);
    EXPECT_EQ(ellipse->HitTest(10 * std::sqrt(h) * std::cos(angle), 10 * std::sqrt(h) * std::sin(angle)), hit);
    const auto circle = TCircle::Create(Layer(), &FHost, 1, {1, 1}, 10, TFigurePen{}, kClear);
    EXPECT_EQ(circle->HitTest(1, 1 + 10 * std::sqrt(h)), hit);
}

INSTANTIATE_TEST_SUITE_P(Ratios, RingBandTest,
                         ::testing::Values(std::pair{0.9 - 1e-9, false}, std::pair{0.9 + 1e-9, true},
                                           std::pair{0.95, true}, std::pair{1.1 - 1e-9, true},
                                           std::pair{1.1 + 1e-9, false}, std::pair{0.5, false}));

// On a large circle the band reaches millimetres from the line: there only points within the pen
// width and the hit margin of the line (in pixels, 4 a millimetre here) hit the outline.
TEST_F(EllipseTest, ALargeCircleIsHitOnlyNearItsLine)
{
    const auto circle = TCircle::Create(Layer(), &FHost, 1, {0, 0}, 100, TFigurePen{}, kClear);
    const std::pair<double, bool> cases[] = {{100, true}, {100.7, true}, {99.3, true}, {96.5, false}, {103.5, false}};
    for (const auto& [distance, hit] : cases)
        EXPECT_EQ(circle->HitTest(distance * std::cos(0.4), distance * std::sin(0.4)), hit) << distance;
}

TEST_F(EllipseTest, ZeroSecondRadiusIsNeverHitOnItsOutlineButItsInsideIsTested)
{
    auto ellipse = Ellipse({10, 0}, {0, 0}, kSolid);
    EXPECT_FALSE(ellipse->HitTest(10, 0));
    const auto circle = TCircle::Create(Layer(), &FHost, 1, {0, 0}, 0, TFigurePen{}, kSolid);
    EXPECT_FALSE(circle->HitTest(0, 0));
    auto filled = Ellipse({10, 0}, {0, 5}, kSolid);
    EXPECT_FALSE(filled->HitTest(2, 1));
    filled->Draw(FEngine, false);
    EXPECT_TRUE(filled->HitTest(2, 1));
}

// A new ellipse has bounds and a hit test before it is ever drawn (its geometry comes from its
// points until a draw or transform caches it).
TEST_F(EllipseTest, BoundsAndHitBeforeTheFirstDraw)
{
    auto ellipse = Ellipse({10, 0}, {0, 4});
    EXPECT_EQ(ellipse->GetBoundsRect(), (TDoubleRect{-10, -4, 10, 4}));
    EXPECT_TRUE(ellipse->HitTest(10, 0));

    auto turned = TEllipse::Create(Layer(), &FHost, 1, {0, 0}, 10, 10, kPi / 3, TFigurePen{}, kClear);
    const TDoubleRect box = turned->GetBoundsRect();
    EXPECT_NEAR(box.Right, 10, 1e-3);
    EXPECT_NEAR(box.Top, -10, 1e-3);
    turned->Draw(FEngine, false);
    EXPECT_EQ(turned->GetBoundsRect(), turned->GetBox());
}

TEST_F(EllipseTest, ClicksHandlesAndAxisDrags)
{
    auto ghost = TEllipse::Class().CreateAt(1, 1);
    ASSERT_NE(ghost, nullptr);
    ghost->MoveStep(1, 6, 1);
    EXPECT_FALSE(ghost->ClickStep(2, 6, 1));
    ghost->MoveStep(2, 1, 3);
    EXPECT_TRUE(ghost->ClickStep(3, 1, 4));
    auto ellipse = TEllipse::Class().FinishCreate(&FHost, Layer(), *ghost);
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->GetBoundsRect(), (TDoubleRect{-4, -2, 6, 4}));

    ellipse->Select();
    const auto handles = test::HandlesOf(*ellipse);
    ASSERT_EQ(handles.size(), 3u);
    EXPECT_EQ((std::tuple{handles[0].Kind, handles[0].Shape, handles[0].Color, handles[0].Index}),
              (std::tuple{THandleKind::hkMarker, THandleShape::hsPlus, clRed, 0}));
    EXPECT_EQ((std::tuple{handles[2].Kind, handles[2].Index, handles[2].X, handles[2].Y}),
              (std::tuple{THandleKind::hkEllipseAxis, 3, 1.0, 4.0}));

    TModPoint& axis = *ellipse->GetHandles()[1].Get();
    auto dragGhost = ellipse->CreateGhost();
    ellipse->DragHandleGhost(&FHost, axis, *dragGhost, 1, 9, {});
    EXPECT_EQ(dragGhost->GetPoint(2), (TDoublePoint{1, 9}));
    ellipse->DragHandle(&FHost, axis, *dragGhost, 1, 9, {});
    EXPECT_EQ(ellipse->GetBoundsRect(), (TDoubleRect{-2, -7, 4, 9}));
}

// --- Circles ---------------------------------------------------------------------------------------

TEST_F(EllipseTest, CircleClicksHandlesAndRadiusDrag)
{
    auto ghost = TCircle::Class().CreateAt(2, 2);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetRadius(), 0);
    ghost->MoveStep(1, 5, 6);
    EXPECT_EQ(ghost->GetRadius(), 5);
    EXPECT_TRUE(ghost->ClickStep(2, 5, 6));
    auto circle = TCircle::Class().FinishCreate(&FHost, Layer(), *ghost);
    ASSERT_NE(circle, nullptr);
    circle->Select();
    const auto handles = test::HandlesOf(*circle);
    ASSERT_EQ(handles.size(), 4u);
    EXPECT_EQ((TDoublePoint{handles[0].X, handles[0].Y}), (TDoublePoint{2, 7}));
    TModPoint& radius = *circle->GetHandles()[0].Get();
    auto dragGhost = circle->CreateGhost();
    circle->DragHandleGhost(&FHost, radius, *dragGhost, 2, 10, {});
    circle->DragHandle(&FHost, radius, *dragGhost, 2, 10, {});
    EXPECT_EQ(circle->GetRadius(), 8);
    EXPECT_EQ(circle->GetBoundsRect(), (TDoubleRect{-6, -6, 10, 10}));
}

// --- Arcs ------------------------------------------------------------------------------------------

class ArcTest : public BasicFigureTest {
protected:
    std::unique_ptr<TArc> Arc(double start, double end, int style = 0, const TFigureBrush& brush = kClear)
    {
        return TArc::Create(Layer(), &FHost, 1, {0, 0}, 10, start, end, TFigurePen{}, brush,
                            static_cast<TArcKind>(style));
    }
};

TEST_F(ArcTest, EqualAnglesAreTheWholeCircle)
{
    auto arc = Arc(1, 1);
    arc->Draw(FEngine, false);
    EXPECT_EQ(arc->GetPoint(2), (TDoublePoint{10, 0}));
    EXPECT_EQ(arc->GetPoint(3), (TDoublePoint{10, 0}));
    EXPECT_EQ(arc->GetBoundsRect(), (TDoubleRect{-10, -10, 10, 10}));
    EXPECT_TRUE(arc->HitTest(-10, 0));
    arc->Select();
    const TModPoint& radius = *arc->GetHandles().back().Get();
    EXPECT_EQ((std::tuple{radius.Index, radius.X, radius.Y}), (std::tuple{TArc::kRadiusHandle, 10.0, 0.0}));
}

TEST_F(ArcTest, AnArcThroughAngleZeroAndItsRadiusHandleOnTheUndrawnSide)
{
    auto arc = Arc(3 * kPi / 2, kPi / 2);
    arc->Draw(FEngine, false);
    EXPECT_TRUE(arc->HitTest(10, 0));
    EXPECT_FALSE(arc->HitTest(-10, 0));
    ExpectNear(arc->GetPoint(2), {0, -10}, 1e-9);
    arc->Select();
    const auto handles = test::HandlesOf(*arc);
    ASSERT_EQ(handles.size(), 4u);
    EXPECT_EQ((std::tuple{handles[0].Kind, handles[0].Index}), (std::tuple{THandleKind::hkMarker, TArc::kStartHandle}));
    EXPECT_EQ((std::tuple{handles[1].Kind, handles[2].Index}), (std::tuple{THandleKind::hkArcPoint, TArc::kEndHandle}));
    EXPECT_EQ((std::tuple{handles[3].Size, handles[3].Color}), (std::tuple{2.0, clRed}));
    ExpectNear({handles[3].X, handles[3].Y}, {-10, 0}, 1e-9);
}

TEST_F(ArcTest, InvertingTwiceRestoresAndOnceDrawsTheOtherPart)
{
    auto arc = Arc(0, kPi / 2);
    EXPECT_TRUE(arc->HitTest(7.0710678, 7.0710678));
    arc->Invert();
    EXPECT_FALSE(arc->HitTest(7.0710678, 7.0710678));
    EXPECT_TRUE(arc->HitTest(-10, 0));
    arc->Invert();
    EXPECT_EQ((std::tuple{arc->GetStartAngle(), arc->GetEndAngle()}), (std::tuple{0.0, kPi / 2}));
}

// An arc that has not been drawn yet (its points 2 and 3 still at the centre) keeps its stretch
// of the circle when it is turned or mirrored.
TEST_F(ArcTest, TurningAndMirroringCarryTheAnglesBeforeTheFirstDraw)
{
    auto turned = Arc(0, kPi / 2);
    turned->Rotate({0, 0}, kPi / 2);
    EXPECT_DOUBLE_EQ(turned->GetStartAngle(), kPi / 2);
    EXPECT_DOUBLE_EQ(turned->GetEndAngle(), kPi);
    ExpectNear(turned->GetPoint(3), {-10, 0}, 1e-9);

    auto mirrored = Arc(0, kPi / 2);
    mirrored->Mirror({5, 0}, {5, 1});
    ExpectNear(mirrored->GetPoint(1), {10, 0}, 1e-12);
    EXPECT_DOUBLE_EQ(mirrored->GetStartAngle(), kPi / 2);
    EXPECT_DOUBLE_EQ(mirrored->GetEndAngle(), kPi);
    EXPECT_TRUE(mirrored->HitTest(10 - 7.0710678, 7.0710678));
}

TEST_F(ArcTest, ChangingBothPageCornersTurnsBothAnglesByAHalfTurnInOrder)
{
    auto arc = Arc(0.5, 1.5);
    arc->ZeroChanged(1, 1);
    EXPECT_DOUBLE_EQ(arc->GetStartAngle(), 0.5 - kPi);
    EXPECT_DOUBLE_EQ(arc->GetEndAngle(), 1.5 - kPi);
    ExpectNear(arc->GetPoint(1), {FHost.WorkWidth, FHost.WorkHeight}, 1e-12);
    auto flippedOnce = Arc(0.5, 1.5);
    flippedOnce->ZeroChanged(1, 0);
    EXPECT_DOUBLE_EQ(flippedOnce->GetStartAngle(), kTwoPi - 1.5);
    EXPECT_DOUBLE_EQ(flippedOnce->GetEndAngle(), kTwoPi - 0.5);
}

TEST_F(ArcTest, ClicksAndHandleDrags)
{
    auto ghost = TArc::Class().CreateAt(0, 0);
    ASSERT_NE(ghost, nullptr);
    ghost->MoveStep(1, 0, 5);
    EXPECT_FALSE(ghost->ClickStep(2, 0, 4));
    EXPECT_TRUE(ghost->ClickStep(3, -3, 0));
    FHost.Defaults.ArcStyle = TArcKind::akPie;
    auto made = TArc::Class().FinishCreate(&FHost, Layer(), *ghost);
    auto* arc = dynamic_cast<TArc*>(made.get());
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ((std::tuple{arc->GetRadius(), arc->GetStartAngle(), arc->GetEndAngle(), arc->GetArcStyle()}),
              (std::tuple{4.0, kPi / 2, kPi, 1}));

    TModPoint radius(arc, THandleKind::hkArcPoint, THandleShape::hsCircle, clRed, 2, 0, 0, TArc::kRadiusHandle);
    auto dragGhost = arc->CreateGhost();
    arc->DragHandleGhost(&FHost, radius, *dragGhost, 6, 0, {});
    auto& ghostArc = dynamic_cast<TArc&>(*dragGhost);
    EXPECT_EQ((std::tuple{ghostArc.GetRadius(), ghostArc.GetEndAngle()}), (std::tuple{6.0, kPi / 2}));
    arc->DragHandle(&FHost, radius, *dragGhost, 6, 0, {});
    EXPECT_EQ((std::tuple{arc->GetRadius(), arc->GetEndAngle()}), (std::tuple{6.0, kPi}));
    TModPoint end(arc, THandleKind::hkArcPoint, THandleShape::hsSquare, clBlue, 3, 0, 0, TArc::kEndHandle);
    arc->DragHandle(&FHost, end, *dragGhost, 0, -1, {});
    EXPECT_DOUBLE_EQ(arc->GetEndAngle(), 3 * kPi / 2);
}

TEST_F(ArcTest, ContextMenuSetsTheStyleAndInverts)
{
    auto arc = Arc(0, 1, 1);
    TMenuItem menu;
    int tag = 100;
    arc->FillPopupMenu(menu, tag);
    EXPECT_EQ(tag, 104);
    ASSERT_EQ(menu.Items.size(), 4u);
    const QString captions[] = {texts::ArcOpen, texts::ArcPie, texts::ArcChord, texts::ArcInvert};
    for (int i = 0; i < 4; ++i) {
        const TMenuItem& item = menu.Items[static_cast<std::size_t>(i)];
        EXPECT_EQ((std::tuple{item.Caption, item.Tag, item.Checked}), (std::tuple{captions[i], 100 + i, i == 1}));
    }
    arc->PopupCommand(102);
    EXPECT_EQ(arc->GetArcStyle(), 2);
    arc->PopupCommand(103);
    EXPECT_EQ((std::tuple{arc->GetStartAngle(), arc->GetEndAngle()}), (std::tuple{1.0, 0.0}));
    arc->PopupCommand(104);
    arc->PopupCommand(99);
    EXPECT_EQ(arc->GetArcStyle(), 2);
}

TEST_F(ArcTest, InsideOnlyForPiesChordsAndWholeCirclesWithABrush)
{
    const std::tuple<int, double, bool> cases[] = {{0, kPi / 2, false}, {1, kPi / 2, true}, {0, 0.0, true}};
    for (const auto& [style, end, inside] : cases) {
        auto arc = Arc(0, end, style, kSolid);
        arc->Draw(FEngine, false);
        EXPECT_EQ(arc->HitTest(3, 2), inside) << style << " " << end;
    }
}

} // namespace
} // namespace kredix
