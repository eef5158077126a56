#include "model/geometry/ArcBezier.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "tests/model/geometry/PointTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kredix;

namespace {

using test::ExpectNear;

constexpr double kEps = 1e-9;

TDoublePoint OnCircle(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

TEST(ArcBezier, NormalizeAngleFoldsIntoHalfOpenRange)
{
    const std::pair<double, double> cases[] = {
        {4.0, 4.0 - kTwoPi}, {-4.0, kTwoPi - 4.0},    {kPi, -kPi}, {-kPi, -kPi}, {0.0, 0.0},
        {1.0, 1.0},          {7 * kTwoPi + 1.0, 1.0},
    };
    for (const auto& [angle, expected] : cases)
        EXPECT_NEAR(NormalizeAngle(angle), expected, 1e-9) << angle;
}

TEST(ArcBezier, PieceCountFollowsTheSweep)
{
    struct Case {
        double start, end;
        std::size_t points;
    };
    const Case cases[] = {
        {0.0, 1.0, 4},  {0.0, 3.0, 7},   {0.0, -1.0, 13}, {0.0, kPi / 2, 4},
        {2.0, 1.0, 13}, {-3.0, 3.0, 13}, {0.0, 2.0, 7},
    };
    for (const Case& c : cases) {
        T2DPointArray points;
        ASSERT_TRUE(UnitArcBezier(points, c.start, c.end)) << c.start << " " << c.end;
        ASSERT_EQ(points.size(), c.points) << c.start << " " << c.end;
        ExpectNear(points.front(), OnCircle(c.start));
        ExpectNear(points.back(), OnCircle(c.end));
        for (std::size_t i = 0; i < points.size(); i += 3)
            EXPECT_NEAR(std::hypot(points[i].X, points[i].Y), 1.0, kEps);
    }
}

TEST(ArcBezier, AnglesWithoutArcProduceNothing)
{
    const std::pair<double, double> cases[] = {{1.0, 1.0}, {0.0, kTwoPi}, {-kPi, kPi}, {0.5, 0.5 + 1e-14}};
    for (const auto& [start, end] : cases) {
        T2DPointArray kept{{7, 7}, {8, 8}};
        EXPECT_FALSE(UnitArcBezier(kept, start, end));
        EXPECT_EQ(kept, (T2DPointArray{{7, 7}, {8, 8}}));

        T2DPointArray arc{{7, 7}};
        EXPECT_FALSE(ArcToBezier(arc, 5, 5, 10, start, end));
        EXPECT_TRUE(arc.empty());
        // The arc figures treat them as the full circle instead of reading missing points.
        EXPECT_TRUE(ArcHit({15, 5}, {5, 5}, TArcKind::akPie, 10, start, end));
        EXPECT_EQ(ArcBounds({5, 5}, TArcKind::akChord, 10, start, end), DoubleRect(-5, -5, 15, 15));
    }
}

// An angle that is not finite (an arc's end read as NaN from a damaged record) gives no arc.
TEST(ArcBezier, AnglesThatAreNotFiniteProduceNothing)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const std::pair<double, double> cases[] = {{nan, 1.0}, {0.0, nan}, {inf, 1.0}, {0.0, -inf}, {nan, inf}};
    for (const auto& [start, end] : cases) {
        T2DPointArray arc{{7, 7}};
        EXPECT_FALSE(ArcToBezier(arc, 5, 5, 10, start, end));
        EXPECT_TRUE(arc.empty());
    }
}

TEST(ArcBezier, ArcToBezierScalesAndMoves)
{
    T2DPointArray points;
    ASSERT_TRUE(ArcToBezier(points, 10, 20, 5, 0.0, kPi / 2));
    ASSERT_EQ(points.size(), 4u);
    ExpectNear(points[0], {15, 20});
    ExpectNear(points[3], {10, 25});
    const double k = 4.0 / 3.0 * (std::sqrt(2.0) - 1.0) * 5;
    ExpectNear(points[1], {15, 20 + k});
    ExpectNear(points[2], {10 + k, 25});
}

TEST(ArcBezier, PointHelpersIgnoreEmptySpans)
{
    T2DPointArray points{{1, 0}, {0, 2}};
    RotatePoints(points, kPi / 2);
    ExpectNear(points[0], {0, 1});
    ExpectNear(points[1], {-2, 0});
    ScalePoints(points, 2, 3);
    TranslatePoints(points, 1, 1);
    ExpectNear(points[1], {-3, 1});
    RotatePoints({}, 1.0);
    ScalePoints({}, 2, 2);
    TranslatePoints({}, 2, 2);
}

TEST(BezierGeometry, SamplingHitsAndBounds)
{
    const TDoublePoint p0{0, 0}, p1{0, 10}, p2{10, 10}, p3{10, 0};
    ExpectNear(BezierPoint(p0, p1, p2, p3, 500, 0), p0);
    ExpectNear(BezierPoint(p0, p1, p2, p3, 500, 500), p3);
    ExpectNear(BezierPoint(p0, p1, p2, p3, 2, 1), {5, 7.5});
    EXPECT_TRUE(BezierPieceHit(p0, p1, p2, p3, {5, 7.7}));
    EXPECT_FALSE(BezierPieceHit(p0, p1, p2, p3, {5, 7.9}));

    const TDoubleRect box = BezierPieceBounds(p0, p1, p2, p3);
    EXPECT_NEAR(box.Bottom, 7.5, kEps);
    EXPECT_EQ(box.Top, 0.0);
    EXPECT_EQ(box.Right, 10.0);
}

TEST(BezierGeometry, BoundsReachTheCurvesExtremesBetweenSamples)
{
    // The y extreme of this piece lies at t = 1/3, which no sample of the fixed grid hits exactly;
    // an S-shaped piece turns on both sides of its chord. Each box is checked against dense samples.
    struct TCase {
        TDoublePoint P0, P1, P2, P3;
    };
    const TCase cases[] = {
        {{0, 0}, {0, 20}, {10, 0}, {10, -5}},
        {{0, 0}, {10, 30}, {20, -30}, {30, 0}},
        {{5, 5}, {5, 5}, {5, 5}, {5, 5}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
    };
    for (const TCase& c : cases) {
        const TDoubleRect box = BezierPieceBounds(c.P0, c.P1, c.P2, c.P3);
        TDoubleRect dense{c.P0.X, c.P0.Y, c.P0.X, c.P0.Y};
        for (int i = 0; i <= 100000; ++i) {
            const TDoublePoint p = BezierPoint(c.P0, c.P1, c.P2, c.P3, 100000, i);
            dense = {std::min(dense.Left, p.X), std::min(dense.Top, p.Y), std::max(dense.Right, p.X),
                     std::max(dense.Bottom, p.Y)};
        }
        EXPECT_NEAR(box.Left, dense.Left, 1e-6);
        EXPECT_NEAR(box.Top, dense.Top, 1e-6);
        EXPECT_NEAR(box.Right, dense.Right, 1e-6);
        EXPECT_NEAR(box.Bottom, dense.Bottom, 1e-6);
    }
}

TEST(BezierGeometry, PathsUseWholePiecesOnly)
{
    // Five points: one whole piece and a stray point that must not start a second piece.
    const TDoublePointArr path{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {50, 50}};
    EXPECT_TRUE(BezierPathHit(path, {10, 0}));
    EXPECT_FALSE(BezierPathHit(path, {30, 30}));
    EXPECT_FALSE(BezierPathHit({{0, 0}, {1, 1}, {2, 2}}, {0, 0}));
    const TDoubleRect box = BezierPathBounds(path);
    EXPECT_EQ(box.Right, 10.0);
    TDoublePointArr flat;
    FlattenBezier(path, flat, 1000);
    EXPECT_EQ(flat.size(), 2u);
    EXPECT_EQ(BezierPathBounds({}), TDoubleRect{});
}

TEST(BezierGeometry, CircleOutlineBandIsExclusive)
{
    struct Case {
        TDoublePoint p;
        double r;
        bool hit;
    };
    const Case cases[] = {
        {{9, 3}, 10, false}, // exactly 0.9 of the squared radius
        {{9.1, 3}, 10, true}, {{10, 0}, 10, true}, {{10.4, 0}, 10, true}, {{11, 0}, 10, false}, {{0, 0}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CircleOutlineHit(c.p, {0, 0}, c.r), c.hit) << c.p.X << "," << c.p.Y;
}

TEST(BezierGeometry, ArcKindsCloseTheirOutline)
{
    struct Case {
        TDoublePoint q;
        bool open, pie, chord;
    };
    const Case cases[] = {
        {{10, 0}, true, true, true},     // arc start
        {{5, 0}, false, true, false},    // on the radius to the start
        {{0, 5}, false, true, false},    // on the radius to the end
        {{5, 5}, false, false, true},    // on the chord
        {{-10, 0}, false, false, false}, // on the circle outside the arc
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArcHit(c.q, {0, 0}, TArcKind::akArc, 10, 0, kPi / 2), c.open) << c.q.X << "," << c.q.Y;
        EXPECT_EQ(ArcHit(c.q, {0, 0}, TArcKind::akPie, 10, 0, kPi / 2), c.pie) << c.q.X << "," << c.q.Y;
        EXPECT_EQ(ArcHit(c.q, {0, 0}, TArcKind::akChord, 10, 0, kPi / 2), c.chord) << c.q.X << "," << c.q.Y;
    }
    EXPECT_TRUE(ArcHit({0, 10}, {0, 0}, TArcKind::akArc, 10, 1.0, 1.0));

    const TDoubleRect open = ArcBounds({0, 0}, TArcKind::akArc, 10, 0, kPi / 2);
    EXPECT_NEAR(open.Left, 0, 1e-9);
    EXPECT_NEAR(open.Right, 10, 1e-9);
    EXPECT_NEAR(open.Bottom, 10, 1e-9);
    const TDoubleRect pie = ArcBounds({0, 0}, TArcKind::akPie, 10, kPi / 4, 3 * kPi / 4);
    EXPECT_NEAR(pie.Top, 0, 1e-9);
    EXPECT_EQ(ArcBounds({1, 1}, TArcKind::akPie, 2, 0.5, 0.5), DoubleRect(-1, -1, 3, 3));
}

namespace {

// A straight cubic from (0, 0) to (100, 0) with evenly spaced control points, so sample i lies
// at x = i / 5.
TDoublePointArr FlattenLine(double step, TDoublePointArr out = {})
{
    FlattenCubic({0, 0}, {100.0 / 3, 0}, {200.0 / 3, 0}, true, step, out, {100, 0});
    return out;
}

std::vector<double> Xs(const TDoublePointArr& points)
{
    std::vector<double> xs;
    for (const TDoublePoint& p : points)
        xs.push_back(p.X);
    return xs;
}

void ExpectXs(const TDoublePointArr& points, const std::vector<double>& expected)
{
    const std::vector<double> xs = Xs(points);
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;
}

} // namespace

TEST(BezierGeometry, FlattenCubicSharesOutTheRemainder)
{
    // Remainder 9.4 of step 30.1 (under half): joins the last chord, step grows by Round(9.4 / 3).
    ExpectXs(FlattenLine(30.1), {0, 33.2, 66.4, 100});
    // Remainder 29.6 of step 35.1 (between half and 0.9): three equal chords of 33.27.
    ExpectXs(FlattenLine(35.1), {0, 33.4, 66.8, 100});
    // Remainder 47.8 of step 52.1 (0.9 or more): stays a chord of its own.
    ExpectXs(FlattenLine(52.1), {0, 52.2, 100});
    // A step longer than the piece gives its two ends.
    ExpectXs(FlattenLine(500), {0, 100});
    // Output is appended to.
    ExpectXs(FlattenLine(500, {{-1, 0}}), {-1, 0, 100});
}

TEST(BezierGeometry, FlattenBezierShortcutsStraightPieces)
{
    const TDoublePointArr path{{0, 0}, {0.01, 0.01}, {9.99, 0}, {10, 0}, {10, 5}, {15, 5}, {20, 0}};
    TDoublePointArr out{{-5, -5}};
    FlattenBezier(path, out, 1.0);
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[0], (TDoublePoint{-5, -5}));
    EXPECT_EQ(out[1], (TDoublePoint{0, 0}));
    EXPECT_EQ(out[2], (TDoublePoint{10, 0}));
    EXPECT_EQ(out.back(), (TDoublePoint{20, 0}));

    TDoublePointArr none;
    FlattenBezier({{0, 0}, {1, 1}, {2, 2}}, none, 1.0);
    EXPECT_TRUE(none.empty());
}

TEST(BezierGeometry, WalkBezierRoundsOnlyStoppedChords)
{
    const TDoublePoint p0{0, 0}, p1{100.0 / 3, 0}, p2{200.0 / 3, 0}, p3{100, 0};
    TDoublePoint out, start;
    int index = 0;
    EXPECT_EQ(WalkBezier(p0, p1, p2, p3, 500, false, out, start, index, 30.1), 30.0);
    EXPECT_EQ(index, 151);
    EXPECT_NEAR(out.X, 30.2, 1e-9);
    index = 400;
    EXPECT_NEAR(WalkBezier(p0, p1, p2, p3, 500, true, out, start, index, 1.0), 20.0, 1e-9);
    EXPECT_EQ(index, 500);
    EXPECT_NEAR(start.X, 80.0, 1e-9);
    EXPECT_EQ(out, p3);
    index = 500;
    EXPECT_EQ(WalkBezier(p0, p1, p2, p3, 500, false, out, start, index, 1.0), 0.0);
}
