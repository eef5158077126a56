#include "model/geometry/Geometry.h"
#include "tests/model/geometry/PointTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kredix;

namespace {

using test::ExpectNear;

constexpr double kEps = 1e-9;

} // namespace

TEST(Geometry, AngleBetweenTakesExactAxisBranches)
{
    struct Case {
        TDoublePoint b;
        double angle;
    };
    const Case cases[] = {
        {{0, 0}, 0.0},          {{0, 5}, kPi / 2},
        {{0, -5}, 3 * kPi / 2}, {{5, 0}, 0.0},
        {{-5, 0}, kPi},         {{1, 1}, kPi / 4},
        {{-1, 1}, 3 * kPi / 4}, {{-1, -1}, 5 * kPi / 4},
        {{1, -1}, 7 * kPi / 4}, {{1, std::sqrt(3.0)}, kPi / 3},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleBetween({0, 0}, c.b), c.angle, kEps) << c.b.X << "," << c.b.Y;
        if (std::trunc(c.b.Y) == c.b.Y) {
            EXPECT_EQ(AngleOfIntPoints({3, 4}, QPoint(3 + int(c.b.X), 4 + int(c.b.Y))),
                      AngleBetween({3, 4}, {3 + c.b.X, 4 + c.b.Y}));
        }
    }
    // Axis directions are exact, not merely close.
    EXPECT_EQ(AngleBetween({2, 2}, {2, 9}), kPi / 2);
    EXPECT_EQ(AngleBetween({2, 2}, {-7, 2}), kPi);
}

TEST(Geometry, AngleTenthsSetQuadrantOnlyOffTheAxes)
{
    struct Case {
        QPoint b;
        int tenths;
        int quadrant;
    };
    const Case cases[] = {
        {{1, 1}, 450, 1},  {{-1, 1}, 1350, 2},  {{-1, -1}, 2250, 3}, {{1, -1}, 3150, 4},  {{0, 0}, 0, -1},
        {{0, 5}, 900, -1}, {{0, -5}, 2700, -1}, {{5, 0}, 0, -1},     {{-5, 0}, 1800, -1}, {{2, 1}, 266, 1},
    };
    for (const Case& c : cases) {
        int quadrant = -1;
        EXPECT_EQ(AngleTenthsOfIntPoints({0, 0}, c.b, quadrant), c.tenths) << c.b.x() << "," << c.b.y();
        EXPECT_EQ(quadrant, c.quadrant) << c.b.x() << "," << c.b.y();
    }
}

TEST(Geometry, PointOperations)
{
    ExpectNear(MidPoint({0, 0}, {4, -2}), {2, -1});
    ExpectNear(OffsetPoint({1, 1}, 2, 3), {3, 4});
    ExpectNear(PointAlong({0, 0}, {3, 4}, 5), {3, 4});
    ExpectNear(PointAlong({1, 1}, {1, 1}, 5), {1, 1});
    ExpectNear(PointBeyond({0, 0}, {3, 4}, 5), {6, 8});
    ExpectNear(PointBeyond({1, 1}, {1, 1}, 5), {1, 1});
    ExpectNear(RotatePoint({1, 1}, {2, 1}, kPi / 2), {1, 2});
    EXPECT_EQ(RotateIntPoint(900, {0, 0}, {10, 0}), QPoint(0, -10));
    EXPECT_EQ(RotateIntPoint(-450, {5, 5}, {15, 5}), QPoint(12, 12));
    EXPECT_DOUBLE_EQ(PointDistance({0, 0}, {3, 4}), 5.0);
}

TEST(Geometry, RoundingGoesHalfToEven)
{
    EXPECT_EQ(RoundPoint({0.5, 1.5}), QPoint(0, 2));
    EXPECT_EQ(RoundXY(2.5, -2.5), QPoint(2, -2));
    EXPECT_EQ(DoubleToRect(0.5, 1.5, 2.5, 3.5), (TRect{0, 2, 2, 4}));
}

TEST(Geometry, SamePointAndRectTestsUseTheirTolerances)
{
    EXPECT_TRUE(SamePointApprox({1, 1}, {1.019, 0.981}));
    EXPECT_FALSE(SamePointApprox({1, 1}, {1.03, 1}));
    const TDoubleRect r = DoubleRect(0, 0, 10, 5);
    EXPECT_TRUE(PointInDoubleRect({10, 5}, r));
    EXPECT_TRUE(PointInDoubleRect({0, 0}, r));
    EXPECT_FALSE(PointInDoubleRect({10.001, 2}, r));
}

TEST(Geometry, ScaleByOneKeepsTheCoordinateBitForBit)
{
    const TDoublePoint p{0.1, 0.7};
    const TDoublePoint scaled = ScalePoint({0.3, 0.2}, p, 1.0, 2.0);
    EXPECT_EQ(scaled.X, 0.1);
    EXPECT_NEAR(scaled.Y, 1.2, kEps);
}

TEST(Geometry, MirrorPointByLineKind)
{
    ExpectNear(MirrorPoint({1, 7}, {3, 0}, {3, 9}), {5, 7});  // vertical
    ExpectNear(MirrorPoint({1, 7}, {0, 2}, {9, 2}), {1, -3}); // horizontal
    ExpectNear(MirrorPoint({1, 0}, {0, 0}, {5, 5}), {0, 1});  // diagonal
    ExpectNear(MirrorPoint({4, 1}, {2, 2}, {2, 2}), {0, 1});  // coincident: treated as vertical
}

TEST(Geometry, LineEquationsTellThreeKindsApart)
{
    TLineEquation line;
    EXPECT_FALSE(LineEquation({1, 1}, {1, 1}, line));
    ASSERT_TRUE(LineEquation({0, 1}, {2, 5}, line));
    EXPECT_FALSE(line.Vertical);
    EXPECT_DOUBLE_EQ(line.Slope, 2.0);
    EXPECT_DOUBLE_EQ(line.Intercept, 1.0);
    ASSERT_TRUE(LineEquation({0, 3}, {7, 3}, line));
    EXPECT_EQ(line.Slope, 0.0);
    EXPECT_EQ(line.Intercept, 3.0);
    ASSERT_TRUE(LineEquation({4, 0}, {4, 7}, line));
    EXPECT_TRUE(line.Vertical);
    EXPECT_EQ(line.X, 4.0);

    EXPECT_FALSE(PerpendicularBisector({1, 1}, {1, 1}, line));
    ASSERT_TRUE(PerpendicularBisector({0, 0}, {0, 4}, line));
    EXPECT_FALSE(line.Vertical);
    EXPECT_EQ(line.Slope, 0.0);
    EXPECT_EQ(line.Intercept, 2.0);
    ASSERT_TRUE(PerpendicularBisector({0, 0}, {4, 0}, line));
    EXPECT_TRUE(line.Vertical);
    EXPECT_EQ(line.X, 2.0);
    ASSERT_TRUE(PerpendicularBisector({0, 0}, {4, 2}, line));
    EXPECT_DOUBLE_EQ(line.Slope, -2.0);
    EXPECT_DOUBLE_EQ(line.Intercept, 5.0);
}

TEST(Geometry, SnapsMoveOneCoordinate)
{
    struct Case {
        const char* name;
        void (*snap)(TDoublePoint, TDoublePoint, double&, double&);
        TDoublePoint a, b, p, expected;
    };
    const Case cases[] = {
        {"line, y nearer", SnapToLineAxis, {0, 0}, {10, 5}, {4, 5}, {4, 2}},
        {"line, x nearer", SnapToLineAxis, {0, 0}, {5, 10}, {1, 5}, {2.5, 5}},
        {"line, tie moves y", SnapToLineAxis, {0, 0}, {10, 10}, {3, 5}, {3, 3}},
        {"line, horizontal", SnapToLineAxis, {0, 2}, {9, 2}, {3, 7}, {3, 2}},
        {"line, vertical", SnapToLineAxis, {2, 0}, {2, 9}, {3, 7}, {2, 7}},
        {"line, coincident", SnapToLineAxis, {2, 2}, {2, 2}, {3, 7}, {3, 7}},
        {"bisector, sloped rounds", SnapToBisectorAxis, {0, 0}, {4, 2}, {0, 0}, {2, 0}},
        {"bisector, horizontal rounds", SnapToBisectorAxis, {0, 0}, {0, 5}, {7, 9}, {7, 2}},
        {"bisector, vertical unrounded", SnapToBisectorAxis, {0, 0}, {5, 0}, {7, 9}, {2.5, 9}},
        {"centre, sloped", CentreOnBisector, {0, 0}, {4, 2}, {0, 5}, {0, 5}},
        {"centre, on the line", CentreOnBisector, {0, 0}, {4, 2}, {0, 0}, {2, 1}},
        {"centre, vertical", CentreOnBisector, {0, 0}, {0, 6}, {5, 9}, {5, 3}},
        {"centre, horizontal", CentreOnBisector, {0, 0}, {6, 0}, {5, 9}, {3, 9}},
    };
    for (const Case& c : cases) {
        double x = c.p.X;
        double y = c.p.Y;
        c.snap(c.a, c.b, x, y);
        EXPECT_NEAR(x, c.expected.X, kEps) << c.name;
        EXPECT_NEAR(y, c.expected.Y, kEps) << c.name;
    }
}

TEST(Geometry, ArcCentreFromChord)
{
    struct Case {
        TDoublePoint a, b;
        double sweep;
        TDoublePoint centre;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, kPi, {5, 0}},      {{0, 0}, {10, 0}, kPi + 0.0009, {5, 0}},
        {{0, 0}, {10, 0}, kPi / 2, {5, -5}}, {{0, 0}, {10, 0}, 3 * kPi / 2, {5, 5}},
        {{0, 0}, {0, 10}, kPi / 2, {5, 5}},  {{0, 0}, {10, 0}, 0.0, {5, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(ArcCentreFromChord(c.a, c.b, c.sweep), c.centre);
}

TEST(Geometry, VertexControlPointsFollowTheTangentInBothSenses)
{
    const double d = 2.5 * std::sqrt(0.5);
    TDoublePoint prev, next;
    VertexControlPoints({-10, 0}, {0, 0}, {0, 10}, prev, next, false);
    ExpectNear(prev, {-d, -d});
    ExpectNear(next, {d, d});
    VertexControlPoints({0, 10}, {0, 0}, {-10, 0}, prev, next, false);
    ExpectNear(prev, {d, d});
    ExpectNear(next, {-d, -d});
    VertexControlPoints({-10, 0}, {0, 0}, {0, 10}, prev, next, true);
    ExpectNear(prev, {0, -2.5});
    ExpectNear(next, {2.5, 0});
    VertexControlPoints({-10, 0}, {0, 0}, {10, 0}, prev, next, false);
    ExpectNear(prev, {-2.5, 0});
    ExpectNear(next, {2.5, 0});
}

TEST(Geometry, PointNearSegmentStaysInsideTheGrownRectangle)
{
    struct Case {
        TDoublePoint a, b, q;
        double pen;
        bool hit;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, {50, -3}, 10, false}, // wide pen, but 3 px is outside the rectangle
        {{0, 0}, {100, 0}, {50, -2}, 0, true},    {{0, 0}, {100, 0}, {103, 0}, 10, false},
        {{0, 0}, {100, 100}, {50, 55}, 1, false}, {{0, 0}, {100, 100}, {50, 54}, 1, true},
        {{5, 5}, {5, 5}, {8, 2}, 1, true},        {{5, 5}, {5, 5}, {9, 5}, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointNearSegment(c.a, c.b, c.q, c.pen), c.hit) << c.q.X << "," << c.q.Y;
    EXPECT_EQ(GrownSegmentRect({10, 5}, {0, 8}), DoubleRect(-2, 3, 12, 10));
}

TEST(Geometry, RegionsCoverTheTurnedBox)
{
    const TRegion flat = SegmentRegion({50, 10}, {10, 10});
    EXPECT_TRUE(flat.Contains(QPoint(30, 11)));
    EXPECT_FALSE(flat.Contains(QPoint(30, 14)));
    EXPECT_FALSE(flat.Contains(QPoint(55, 10)));
    const TRegion diagonal = SegmentRegion({0, 0}, {30, 30});
    EXPECT_TRUE(diagonal.Contains(QPoint(15, 15)));
    EXPECT_FALSE(diagonal.Contains(QPoint(15, 0)));
    const TRegion box = BoxRegion({0, 0}, 10, 5, kPi / 2);
    EXPECT_TRUE(box.Contains(QPoint(-2, 5)));
    EXPECT_FALSE(box.Contains(QPoint(2, 5)));
}

TEST(Geometry, EllipseBounds)
{
    EXPECT_EQ(EllipseBounds(500, 1, 2, 10, 5, 0.0), DoubleRect(-9, -3, 11, 7));
    const TDoubleRect turned = EllipseBounds(500, 0, 0, 10, 5, kPi / 2);
    EXPECT_NEAR(turned.Left, -5, 1e-9);
    EXPECT_NEAR(turned.Right, 5, 1e-9);
    EXPECT_NEAR(turned.Top, -10, 1e-9);
    EXPECT_NEAR(turned.Bottom, 10, 1e-9);
    const TDoubleRect noSteps = EllipseBounds(0, 0, 0, 10, 5, 1.0);
    EXPECT_LE(noSteps.Left, noSteps.Right);
}

TEST(Geometry, RotationTransformMatchesTheWorldTransformLayout)
{
    const QTransform t = RotationTransform(kPi / 6);
    EXPECT_NEAR(t.m11(), std::cos(kPi / 6), kEps);
    EXPECT_NEAR(t.m12(), 0.5, kEps);
    EXPECT_NEAR(t.m21(), -0.5, kEps);
    EXPECT_NEAR(t.m22(), std::cos(kPi / 6), kEps);
    EXPECT_EQ(t.dx(), 0.0);
}

TEST(Geometry, StepAlongSegmentAdvancesOnlySlopedPieces)
{
    double travelled = 5;
    TDoublePoint p{-1, -1};
    EXPECT_EQ(StepAlongSegment({0, 0}, {3, 4}, travelled, p, {9, 9}, 5), 5);
    ExpectNear(p, {6, 8});
    EXPECT_EQ(travelled, 10);

    StepAlongSegment({0, 0}, {-10, 0}, travelled, p, {-2, 0}, 3);
    ExpectNear(p, {-5, 0});
    EXPECT_EQ(travelled, 10);
    StepAlongSegment({0, 0}, {0, 10}, travelled, p, {0, 2}, 3);
    ExpectNear(p, {0, 5});

    p = {7, 7};
    EXPECT_EQ(StepAlongSegment({1, 1}, {1, 1}, travelled, p, {0, 0}, 4), 4);
    EXPECT_EQ(p, (TDoublePoint{7, 7}));
}

TEST(Geometry, SplitCommaListCountsEveryFieldFound)
{
    struct Case {
        const char* text;
        int result;
        QString first, second;
    };
    const Case cases[] = {
        {"Line1,Line2", 2, "Line1", "Line2"},
        {"Line1,", 1, "Line1", ""},
        {",Line2", 2, "", "Line2"},
        {"", 0, "", ""},
        {"a,b,c", 3, "a", "b"}, // more fields than room: the count shows it
    };
    for (const Case& c : cases) {
        QString fields[2];
        EXPECT_EQ(SplitCommaList(QString::fromUtf8(c.text), fields), c.result) << c.text;
        EXPECT_EQ(fields[0], c.first) << c.text;
        EXPECT_EQ(fields[1], c.second) << c.text;
    }
}
