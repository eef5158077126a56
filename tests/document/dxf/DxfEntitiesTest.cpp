// Entities and their shapes in world coordinates: colours, object coordinate systems, block
// insertions, arcs, bulges and the outlines of solids and meshes.

#include "DxfTestSupport.h"
#include "document/dxf/DXF_Blocks.h"
#include "document/dxf/DXF_Polylines.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

using namespace kredix;
using namespace kredix::test;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-9;

void ExpectPoint(const Point3D& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.x, x, kEps) << what;
    EXPECT_NEAR(p.y, y, kEps) << what;
}

std::vector<TRecordedShape> ShapesOf(const DXF_Entity& entity, const Matrix4& placement = IdentityMatrix4)
{
    TShapeRecorder recorder;
    entity.AddShapes(placement, recorder);
    return recorder.Shapes;
}

TEST(DxfColour, TableByNumberModulo13AndNegativeNumbersAsTheirMagnitude)
{
    EXPECT_EQ(DxfColour(1), clRed);
    EXPECT_EQ(DxfColour(7), clBlack);
    EXPECT_EQ(DxfColour(14), clRed);
    EXPECT_EQ(DxfColour(12), clGray);
    EXPECT_EQ(DxfColour(256), clFuchsia);
    EXPECT_EQ(DxfColour(-3), clLime);
    EXPECT_EQ(DxfColour(INT_MIN), DxfColour(static_cast<int>((2147483648LL) % 13)));
}

TEST(DxfGeometry, ArbitraryAxisRule)
{
    Point3D ax;
    Point3D ay;
    ArbitraryAxes({0, 0, -1}, ax, ay);
    ExpectPoint(ax, -1, 0, "mirrored normal: X turns round");
    ExpectPoint(ay, 0, 1);
    const Point3D nearZ = NormalizePoint3D({0.01, 0, 0.99995});
    ArbitraryAxes(nearZ, ax, ay);
    const Point3D fromY = NormalizePoint3D(CrossProduct3D(AxisY3D, nearZ));
    ExpectPoint(ax, fromY.x, fromY.y, "within 1/64: from the world Y axis");
    const Point3D beyond = NormalizePoint3D({0.02, 0, 0.9998});
    ArbitraryAxes(beyond, ax, ay);
    const Point3D fromZ = NormalizePoint3D(CrossProduct3D(AxisZ3D, beyond));
    ExpectPoint(ax, fromZ.x, fromZ.y, "beyond 1/64: from the world Z axis");
}

TEST(DxfGeometry, AZeroOrBrokenExtrusionIsTheWorldZAxis)
{
    EXPECT_EQ(NormalizeExtrusion({0, 0, 0}), AxisZ3D);
    EXPECT_EQ(NormalizeExtrusion({1e308, 1e308, 0}), AxisZ3D);
    const Circle_ circle(NormalizeExtrusion({0, 0, 0}), {3, 4, 0}, 2, 1);
    EXPECT_FALSE(circle.OCS().has_value());
    const auto shapes = ShapesOf(circle);
    ASSERT_EQ(shapes.size(), 1u);
    ExpectPoint(shapes[0].Arc.Centre, 3, 4);
    EXPECT_FALSE(std::isnan(shapes[0].Arc.Radius()));
}

TEST(DxfEntities, CircleAndArcWithAMirroredNormal)
{
    const Circle_ circle({0, 0, -1}, {10, 5, 0}, 5, 1);
    const TDxfArcShape c = ShapesOf(circle)[0].Arc;
    ExpectPoint(c.Centre, -10, 5);
    EXPECT_NEAR(c.Radius(), 5, kEps);
    EXPECT_TRUE(c.IsFull());

    // 0 to 90 degrees in the mirrored system runs from world 90 to 180 degrees.
    const Arc_ arc({0, 0, -1}, {0, 0, 0}, 2, 0, 90, 1);
    const TDxfArcShape a = ShapesOf(arc)[0].Arc;
    EXPECT_TRUE(a.IsCircular());
    EXPECT_TRUE(a.IsMirrored());
    EXPECT_NEAR(a.StartAngle(), kPi / 2, kEps);
    EXPECT_NEAR(a.EndAngle(), kPi, kEps);
}

TEST(DxfArcShape, ExtentsTakeEveryAxisPointTheArcPasses)
{
    struct Case {
        double Start, End;
        double MinX, MinY, MaxX, MaxY;
    };
    const double s10 = std::sin(10 * kPi / 180), c10 = std::cos(10 * kPi / 180);
    const double s30 = std::sin(30 * kPi / 180), c45 = std::cos(45 * kPi / 180);
    const Case cases[] = {
        {350, 10, c10, -s10, 1, s10}, // passes 0 degrees
        {10, 100, -s10, s10, c10, 1}, // passes 90 degrees
        {45, 30, -1, -1, 1, 1},       // nearly a full circle inside one quadrant: all four
        {30, 45, c45, s30, std::cos(30 * kPi / 180), c45},
    };
    for (const Case& k : cases) {
        const TDxfArcShape arc = TDxfArcShape::FromAngles(Origin3D, 1, k.Start * kPi / 180, k.End * kPi / 180);
        Point3D min = arc.PointAt(arc.Start);
        Point3D max = min;
        arc.GrowExtents(min, max);
        EXPECT_NEAR(min.x, k.MinX, 1e-12) << k.Start << " to " << k.End;
        EXPECT_NEAR(min.y, k.MinY, 1e-12) << k.Start << " to " << k.End;
        EXPECT_NEAR(max.x, k.MaxX, 1e-12) << k.Start << " to " << k.End;
        EXPECT_NEAR(max.y, k.MaxY, 1e-12) << k.Start << " to " << k.End;
    }
}

TEST(DxfArcShape, BulgeMakesAnArcSegment)
{
    const auto ccw = TDxfArcShape::FromBulge({0, 0, 0}, {10, 0, 0}, 1);
    ASSERT_TRUE(ccw);
    ExpectPoint(ccw->Centre, 5, 0);
    ExpectPoint(ccw->PointAt(ccw->Start), 0, 0);
    ExpectPoint(ccw->PointAt(ccw->End), 10, 0);
    ExpectPoint(ccw->PointAt((ccw->Start + ccw->End) / 2), 5, -5, "counter-clockwise passes below");

    const auto cw = TDxfArcShape::FromBulge({0, 0, 0}, {10, 0, 0}, -std::tan(kPi / 8)); // a quarter circle
    ASSERT_TRUE(cw);
    ExpectPoint(cw->PointAt(cw->Start), 0, 0);
    ExpectPoint(cw->PointAt(cw->End), 10, 0);
    EXPECT_NEAR(cw->End - cw->Start, kPi / 2, kEps);
    EXPECT_GT(cw->PointAt((cw->Start + cw->End) / 2).y, 0) << "clockwise passes above";
    EXPECT_FALSE(TDxfArcShape::FromBulge({1, 1, 0}, {1, 1, 0}, 1));
    EXPECT_FALSE(TDxfArcShape::FromBulge({0, 0, 0}, {1, 0, 0}, 0));
}

TEST(DxfEntities, PolylineBulgesBecomeArcSegments)
{
    const Polyline_ polyline(AxisZ3D, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1, false, {1, 0, 0});
    const TDxfPathShape path = ShapesOf(polyline)[0].Path;
    ASSERT_EQ(path.Arcs.size(), 3u);
    ASSERT_TRUE(path.Arcs[0]);
    EXPECT_FALSE(path.Arcs[1]);
    EXPECT_FALSE(path.Arcs[2]);
    ExpectPoint(path.Arcs[0]->Centre, 5, 0);
}

TEST(DxfEntities, PolylineClosingRuleAndMeshesThatKeepEveryVertex)
{
    const Polyline_ repeated(AxisZ3D, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 1, false);
    EXPECT_TRUE(repeated.Closed());
    EXPECT_EQ(repeated.Points().size(), 2u);
    const Polyline_ flagged(AxisZ3D, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 1, true);
    EXPECT_EQ(flagged.Points().size(), 3u);
    const Polygon_mesh_ mesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}}, 1, 0, 2, 2);
    EXPECT_EQ(mesh.Points().size(), 4u);
    EXPECT_FALSE(mesh.Closed());
}

TEST(DxfEntities, SolidOutlineRunsFirstSecondFourthThird)
{
    const Solid_ solid(AxisZ3D, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}}, 1, 0);
    EXPECT_EQ(solid.Points()[2], (Point3D{0, 10, 0})) << "corners kept as read";
    const TDxfPathShape path = ShapesOf(solid)[0].Path;
    ASSERT_EQ(path.Points.size(), 4u);
    EXPECT_TRUE(path.Closed);
    ExpectPoint(path.Points[2], 10, 10);
    ExpectPoint(path.Points[3], 0, 10);
    const Solid_ triangle(AxisZ3D, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, 1, 0);
    EXPECT_EQ(ShapesOf(triangle)[0].Path.Points.size(), 3u);
}

TEST(DxfEntities, MeshRowsAndColumnsAndPolyfaceFaces)
{
    std::vector<Point3D> grid;
    for (int m = 0; m < 2; ++m)
        for (int n = 0; n < 3; ++n)
            grid.push_back({double(n), double(m), 0});
    const Polygon_mesh_ mesh(grid, 1, 32, 3, 2);
    const auto shapes = ShapesOf(mesh);
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].Path.Points.size(), 3u);
    EXPECT_TRUE(shapes[0].Path.Closed) << "closed in N";
    EXPECT_EQ(shapes[2].Path.Points.size(), 2u);
    EXPECT_FALSE(shapes[2].Path.Closed);

    const Polyface_mesh_ faces({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1,
                               {{0, 1, 2, -1}, {-1, 0, 1, 2}, {0, 1, 99, INT_MAX}, {2, 1, 0, 0}});
    const auto outlines = ShapesOf(faces);
    ASSERT_EQ(outlines.size(), 3u) << "a face whose first index is negative makes nothing";
    EXPECT_EQ(outlines[0].Path.Points.size(), 3u);
    EXPECT_EQ(outlines[1].Path.Points.size(), 2u) << "indices past the vertices are left out";
    EXPECT_EQ(outlines[2].Path.Points.size(), 4u);
}

TEST(DxfEntities, InsertScalesBeforeItTurns)
{
    Block_ block(QStringLiteral("B"), Origin3D);
    block.AddEntity(std::make_unique<Line_>(Point3D{0, 0, 0}, Point3D{1, 0, 0}, 1));
    TDxfBlockIndex index;
    index.Add(block);
    Insert_ insert(AxisZ3D, QStringLiteral("B"), {}, 1, 90, {2, 1, 1}, {5, 5, 0}, 1);
    insert.ResolveBlocks(index, 1);
    const auto shapes = ShapesOf(insert);
    ASSERT_EQ(shapes.size(), 1u);
    ExpectPoint(shapes[0].A, 5, 5);
    ExpectPoint(shapes[0].B, 5, 7, "the x scale acts along the block's own x axis");
}

TEST(DxfEntities, InsertedCircleTakesScaleRotationAndMirror)
{
    Block_ block(QStringLiteral("B"), Origin3D);
    block.AddEntity(std::make_unique<Arc_>(AxisZ3D, Point3D{10, 0, 0}, 5, 0, 90, 1));
    TDxfBlockIndex index;
    index.Add(block);
    Insert_ mirrored(AxisZ3D, QStringLiteral("B"), {}, 1, 0, {-2, 2, 1}, Origin3D, 1);
    mirrored.ResolveBlocks(index, 1);
    const TDxfArcShape arc = ShapesOf(mirrored)[0].Arc;
    ExpectPoint(arc.Centre, -20, 0);
    EXPECT_NEAR(arc.Radius(), 10, kEps);
    EXPECT_NEAR(arc.StartAngle(), kPi / 2, kEps);
    EXPECT_NEAR(arc.EndAngle(), kPi, kEps);

    Insert_ stretched(AxisZ3D, QStringLiteral("B"), {}, 1, 0, {1, 3, 1}, Origin3D, 1);
    stretched.ResolveBlocks(index, 1);
    EXPECT_FALSE(ShapesOf(stretched)[0].Arc.IsCircular()) << "an unequal scale makes it elliptic";
}

} // namespace
