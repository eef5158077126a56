// The draw engine on the recording canvas: rounding of converted coordinates, arrowheads at two
// zooms, paths and arcs with their point counts, hit regions built once, and the unbound engine.

#include "model/engine/TLMDrawEngine.h"
#include "model/geometry/ArcBezier.h"
#include "model/geometry/Geometry.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

// An engine drawing onto a recording canvas. The converters scale millimetres by Zoom and shift
// by Offset without rounding, so the engine's own rounding shows in the recorded pixels.
class DrawEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        Bind(1.0);
        FRecorder.Clear();
    }

    void Bind(double zoom, double offsetX = 0.0, double offsetY = 0.0)
    {
        FEngine.SetConverters(test::ScaledConverters(zoom, offsetX, offsetY));
    }

    std::vector<TCanvasCall> CallsOf(Kind kind) const
    {
        std::vector<TCanvasCall> found;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == kind)
                found.push_back(call);
        return found;
    }

    std::vector<Kind> Kinds() const
    {
        std::vector<Kind> kinds;
        for (const TCanvasCall& call : FRecorder.Calls())
            kinds.push_back(call.Kind);
        return kinds;
    }

    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST_F(DrawEngineTest, ConvertedCoordinatesRoundHalvesToEven)
{
    struct Row {
        double X, Y;
        QPoint Expected;
    };
    const Row rows[] = {
        {2.5, 3.5, {2, 4}}, {-2.5, -3.5, {-2, -4}}, {0.5, 1.5, {0, 2}}, {2.4999, 2.5001, {2, 3}}, {7.0, -0.5, {7, 0}},
    };
    for (const Row& row : rows) {
        FRecorder.Clear();
        FEngine.WorldMoveTo(row.X, row.Y);
        FEngine.PixelLineTo(row.X, row.Y);
        ASSERT_EQ(FRecorder.Calls().size(), 2u);
        EXPECT_EQ(FRecorder.Calls()[0].Points.front(), row.Expected) << row.X << "," << row.Y;
        EXPECT_EQ(FRecorder.Calls()[1].Points.back(), row.Expected) << row.X << "," << row.Y;
    }
    // The conversion happens before the rounding: 1.25 mm at zoom 2 is 2.5 px, rounded to 2.
    Bind(2.0, 0.5, 0.0);
    FRecorder.Clear();
    FEngine.WorldMoveTo(1.0, 1.25);
    EXPECT_EQ(FRecorder.Calls().at(0).Points.front(), QPoint(2, 2));
}

TEST_F(DrawEngineTest, UnboundEngineDrawsNothingAndBuildsNoRegion)
{
    FEngine.ClearConverters();
    EXPECT_FALSE(FEngine.HasConverters());
    TRegion region;
    TDoublePointArr points = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
    const TDoublePointArr original = points;

    FEngine.WorldMoveTo(1, 1);
    FEngine.WorldLineTo(2, 2);
    FEngine.WorldBezierTo(1, 1, 2, 2, 3, 3);
    FEngine.WorldPolygon(points, region);
    FEngine.WorldPolyline(points);
    EXPECT_TRUE(FEngine.PolygonRegion(points).IsNone());
    FEngine.DrawCircle({5, 5}, 3, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, region);
    FEngine.DrawEllipse({5, 5}, 3, 2, 0.5, 500, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid},
                        region);
    FEngine.DrawLineEnds({0, 0}, {10, 0}, {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsBothSolid});
    FEngine.DrawPixelLineEnds({0, 0}, {10, 0}, {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsBothSolid});
    FEngine.DrawPath(points, 4, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, true, region);
    const auto [start, end] = FEngine.DrawArc({0, 0}, 10, 0, 1, TArcKind::akPie, {clBlack, 1, TPenStyle::psSolid},
                                              {clRed, TBrushStyle::bsSolid}, region);

    EXPECT_TRUE(FRecorder.Calls().empty());
    EXPECT_TRUE(region.IsNone());
    EXPECT_EQ(points, original);
    // The arc's end points are geometry, not drawing: the figure still gets its handles.
    EXPECT_DOUBLE_EQ(start.X, 10.0);
    EXPECT_NEAR(end.X, 10.0 * std::cos(1.0), 1e-12);

    double x = 1, y = 2, length = 3;
    EXPECT_FALSE(FEngine.WorldToScreen(x, y));
    EXPECT_FALSE(FEngine.MMToPixels(length));
    EXPECT_FALSE(FEngine.ScreenToWorld(x, y));
    EXPECT_FALSE(FEngine.PixelsToMM(length));
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(length, 3.0);
}

TEST_F(DrawEngineTest, SetCanvasNullReturnsToTheEnginesOwnCanvas)
{
    FEngine.SetCanvas(nullptr);
    FEngine.WorldLineTo(5, 5);
    EXPECT_TRUE(FRecorder.Calls().empty());
    EXPECT_EQ(FEngine.GetCanvas().PenPos(), QPoint(5, 5));
}

// Arrowheads in millimetres: the tip on the line's end, 5 mm long and 2 mm wide at any zoom.
struct ArrowRow {
    TRowStyle Style;
    int Filled;
    int Light;
};

class ArrowHeadTest : public DrawEngineTest, public ::testing::WithParamInterface<std::tuple<ArrowRow, double>> {};

TEST_P(ArrowHeadTest, TipsOnTheEndsAndSizeFollowsTheZoom)
{
    const auto [row, zoom] = GetParam();
    Bind(zoom, 3.0, 7.0);
    const QPointF a(3 + 10 * zoom, 7 + 20 * zoom);
    const QPointF b(3 + 40 * zoom, 7 + 5 * zoom);
    FEngine.DrawLineEnds({10, 20}, {40, 5}, {clRed, 2, TPenStyle::psDash, row.Style});

    const auto polygons = CallsOf(Kind::Polygon);
    const auto polylines = CallsOf(Kind::Polyline);
    EXPECT_EQ(static_cast<int>(polygons.size()), row.Filled);
    EXPECT_EQ(static_cast<int>(polylines.size()), row.Light);
    std::vector<TCanvasCall> heads = polygons;
    heads.insert(heads.end(), polylines.begin(), polylines.end());
    const bool leftFirst = row.Style == TRowStyle::rsBothSolid || row.Style == TRowStyle::rsBothLight
                           || row.Style == TRowStyle::rsLeftSolid || row.Style == TRowStyle::rsLeftLight;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const TCanvasCall& head = heads[i];
        ASSERT_EQ(head.Points.size(), 3u);
        const QPointF tip = (i == 0 && leftFirst) ? a : b;
        EXPECT_LE(Distance(head.Points[1], tip), 0.71);
        const QPointF base = (QPointF(head.Points[0]) + QPointF(head.Points[2])) / 2.0;
        EXPECT_NEAR(Distance(base, tip), 5.0 * zoom, 1.0);
        EXPECT_NEAR(Distance(head.Points[0], head.Points[2]), 2.0 * zoom, 1.5);
        // Solid in the line's colour, never dashed.
        EXPECT_EQ(head.State.Pen.Style, TPenStyle::psSolid);
        EXPECT_EQ(head.State.Pen.Color, clRed);
        EXPECT_EQ(head.State.Brush.Color, clRed);
        EXPECT_EQ(head.State.Brush.Style, TBrushStyle::bsSolid);
    }
    // The line comes last, over the arrowheads, in its own pen style with the brush cleared.
    const auto lines = CallsOf(Kind::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(FRecorder.Calls().back().Kind, Kind::LineTo);
    EXPECT_EQ(lines[0].State.Pen.Style, TPenStyle::psDash);
    EXPECT_EQ(lines[0].State.Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(lines[0].State.Brush.Color, clNone);
}

INSTANTIATE_TEST_SUITE_P(
    RowStylesAtTwoZooms, ArrowHeadTest,
    ::testing::Combine(::testing::Values(ArrowRow{TRowStyle::rsNone, 0, 0}, ArrowRow{TRowStyle::rsRightSolid, 1, 0},
                                         ArrowRow{TRowStyle::rsLeftSolid, 1, 0}, ArrowRow{TRowStyle::rsBothSolid, 2, 0},
                                         ArrowRow{TRowStyle::rsRightLight, 0, 1},
                                         ArrowRow{TRowStyle::rsLeftLight, 0, 1},
                                         ArrowRow{TRowStyle::rsBothLight, 0, 2}),
                       ::testing::Values(1.0, 7.5)));

TEST_F(DrawEngineTest, ArrowHeadCornersAreExactOnTheAxes)
{
    Bind(10.0);
    struct Row {
        double X1, Y1, X2, Y2;
        QPoint First, Tip, Second;
    };
    // A vertical line drawn upwards gets strokes from (X2 - 1, Y2 + 5) and (X2 + 1, Y2 + 5) mm.
    const Row rows[] = {
        {20, 30, 20, 10, {190, 150}, {200, 100}, {210, 150}},
        {20, 10, 20, 30, {210, 250}, {200, 300}, {190, 250}},
        {10, 20, 30, 20, {250, 190}, {300, 200}, {250, 210}},
        {30, 20, 10, 20, {150, 210}, {100, 200}, {150, 190}},
    };
    for (const Row& row : rows) {
        FRecorder.Clear();
        FEngine.DrawLineEnds({row.X1, row.Y1}, {row.X2, row.Y2},
                             {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsRightLight});
        const auto heads = CallsOf(Kind::Polyline);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].Points, (std::vector<QPoint>{row.First, row.Tip, row.Second}));
    }
}

TEST_F(DrawEngineTest, PixelArrowHeadsTakeTheirSizeFromTheZoomAndKeepThePenStyle)
{
    for (double zoom : {2.0, 6.0}) {
        Bind(zoom);
        FRecorder.Clear();
        FCanvas.SetPenStyle(TPenStyle::psDot);
        FEngine.DrawPixelLineEnds({100.4, 100.6}, {300.5, 180.5},
                                  {clBlue, 1, TPenStyle::psDot, TRowStyle::rsBothSolid});
        const auto heads = CallsOf(Kind::Polygon);
        ASSERT_EQ(heads.size(), 2u);
        const QPointF ends[] = {QPointF(100, 101), QPointF(300, 180)};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(QPointF(heads[i].Points[1]), ends[i]);
            const QPointF base = (QPointF(heads[i].Points[0]) + QPointF(heads[i].Points[2])) / 2.0;
            EXPECT_NEAR(Distance(base, ends[i]), 5.0 * zoom, 1.0);
            EXPECT_NEAR(Distance(heads[i].Points[0], heads[i].Points[2]), 2.0 * zoom, 1.5);
            // Outlined in whatever style the canvas held, not reset to solid.
            EXPECT_EQ(heads[i].State.Pen.Style, TPenStyle::psDot);
        }
        const auto lines = CallsOf(Kind::LineTo);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Points, (std::vector<QPoint>{{100, 101}, {300, 180}}));
        EXPECT_EQ(lines[0].State.Pen.Style, TPenStyle::psDot);
    }
}

TEST_F(DrawEngineTest, ZeroLengthLineGetsNoArrowHeads)
{
    Bind(4.0);
    FEngine.DrawLineEnds({5, 5}, {5, 5}, {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsBothSolid});
    FEngine.DrawPixelLineEnds({5.2, 5.2}, {4.9, 4.9}, {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsBothLight});
    FEngine.DrawArrowHead(true, 1, 1, 1, 1);
    FEngine.DrawPixelArrowHead(3, 3, 3, 3, 2, 10, false);
    EXPECT_TRUE(CallsOf(Kind::Polygon).empty());
    EXPECT_TRUE(CallsOf(Kind::Polyline).empty());
    EXPECT_EQ(CallsOf(Kind::LineTo).size(), 2u);
}

TEST_F(DrawEngineTest, PathWithoutThreeNPlusOnePointsDrawsNothing)
{
    const TDoublePointArr points(7, TDoublePoint{1, 1});
    for (int count : {-4, 0, 1, 2, 3, 5, 6, 10}) {
        TRegion region;
        FEngine.DrawPath(points, count, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, true, region);
        EXPECT_TRUE(FRecorder.Calls().empty()) << count;
        EXPECT_TRUE(region.IsNone()) << count;
    }
}

TEST_F(DrawEngineTest, PathDrawsTheFirstCountPointsAndLeavesTheListAlone)
{
    Bind(2.0);
    const TDoublePointArr points = {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {99, 99}};
    TRegion region;
    FEngine.DrawPath(points, 4, {clBlack, 3, TPenStyle::psDash}, {clRed, TBrushStyle::bsSolid}, false, region);
    EXPECT_EQ(points[1].X, 10.0);
    const auto beziers = CallsOf(Kind::PolyBezier);
    ASSERT_FALSE(beziers.empty());
    EXPECT_EQ(beziers[0].Points, (std::vector<QPoint>{{0, 0}, {20, 0}, {20, 20}, {40, 20}}));
    EXPECT_EQ(beziers[0].State.Pen.Style, TPenStyle::psDash);
    EXPECT_EQ(beziers[0].State.Pen.Width, 3);
    EXPECT_TRUE(CallsOf(Kind::StrokeAndFillPath).empty());
    EXPECT_TRUE(region.IsReal());
}

TEST_F(DrawEngineTest, FilledPathIsStrokedAndFilledInOnePath)
{
    const TDoublePointArr points = {{0, 0},   {0, 0},   {40, 0},  {40, 0}, {40, 0},
                                    {40, 40}, {40, 40}, {40, 40}, {0, 0},  {0, 0}};
    TRegion region;
    FEngine.DrawPath(points, 10, {clBlack, 1, TPenStyle::psSolid}, {clGreen, TBrushStyle::bsCross}, true, region);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::BeginPath, Kind::PolyBezier, Kind::EndPath, Kind::StrokeAndFillPath,
                                          Kind::BeginPath, Kind::PolyBezier, Kind::EndPath}));
    const auto fill = CallsOf(Kind::StrokeAndFillPath);
    EXPECT_EQ(fill[0].State.Brush.Color, clGreen);
    EXPECT_EQ(fill[0].State.Brush.Style, TBrushStyle::bsCross);
    ASSERT_TRUE(region.IsReal());
    EXPECT_TRUE(region.Contains(30, 20));
    EXPECT_FALSE(region.Contains(10, 30));
}

// Arc point counts: 3n + 1 for the arc itself, six more for a pie, three more for a chord.
struct ArcRow {
    double Start, End;
    int ArcPoints;
};

class ArcKindTest : public DrawEngineTest, public ::testing::WithParamInterface<std::tuple<ArcRow, int>> {};

TEST_P(ArcKindTest, PointCountsFillAndEnds)
{
    const auto [row, kind] = GetParam();
    Bind(10.0, 500.0, 500.0);
    for (TBrushStyle brush : {TBrushStyle::bsClear, TBrushStyle::bsSolid}) {
        FRecorder.Clear();
        TRegion region;
        const auto [start, end] = FEngine.DrawArc({0, 0}, 20, row.Start, row.End, static_cast<TArcKind>(kind),
                                                  {clBlack, 1, TPenStyle::psSolid}, {clRed, brush}, region);
        const auto beziers = CallsOf(Kind::PolyBezier);
        ASSERT_FALSE(beziers.empty());
        const int appended = kind == 1 ? 6 : kind == 2 ? 3 : 0;
        EXPECT_EQ(static_cast<int>(beziers[0].Points.size()), row.ArcPoints + appended);
        const bool filled = kind != 0 && brush != TBrushStyle::bsClear;
        EXPECT_EQ(CallsOf(Kind::StrokeAndFillPath).size(), filled ? 1u : 0u);
        // Every kind gets its hit region, an outlined pie too.
        EXPECT_TRUE(region.IsReal());
        EXPECT_NEAR(start.X, 20 * std::cos(row.Start), 1e-9);
        EXPECT_NEAR(start.Y, 20 * std::sin(row.Start), 1e-9);
        EXPECT_NEAR(end.X, 20 * std::cos(row.End), 1e-9);
        EXPECT_NEAR(end.Y, 20 * std::sin(row.End), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndSweeps, ArcKindTest,
                         ::testing::Combine(::testing::Values(ArcRow{0.0, 1.0, 4}, ArcRow{0.0, 3.0, 7},
                                                              ArcRow{0.0, -1.0, 13}, ArcRow{0.0, 4.0, 10},
                                                              ArcRow{5.5, 0.5, 4}),
                                            ::testing::Values(0, 1, 2)));

TEST_F(DrawEngineTest, ArcWithEqualOrWholeTurnAnglesIsTheFullCircle)
{
    Bind(2.0);
    for (int kind : {0, 1, 2}) {
        for (double end : {0.0, kTwoPi, -2 * kTwoPi}) {
            FRecorder.Clear();
            TRegion region;
            const auto [start, stop] =
                FEngine.DrawArc({10, 20}, 5, 0.0, end, static_cast<TArcKind>(kind), {clBlack, 1, TPenStyle::psSolid},
                                {clRed, TBrushStyle::bsSolid}, region);
            const auto ellipses = CallsOf(Kind::Ellipse);
            ASSERT_EQ(ellipses.size(), 1u) << kind << " " << end;
            EXPECT_EQ(ellipses[0].Box, (TRect{10, 30, 30, 50}));
            EXPECT_EQ(start, (TDoublePoint{15, 20}));
            EXPECT_EQ(stop, (TDoublePoint{15, 20}));
            EXPECT_TRUE(region.IsReal());
        }
    }
}

TEST_F(DrawEngineTest, ArcTooSmallToConvertDrawsNothing)
{
    TRegion region;
    const auto [start, end] = FEngine.DrawArc({10, 20}, 5, 0.0, 1e-13, TArcKind::akPie,
                                              {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, region);
    EXPECT_TRUE(FRecorder.Calls().empty());
    EXPECT_TRUE(region.IsNone());
    EXPECT_EQ(start, (TDoublePoint{15, 20}));
    EXPECT_EQ(end, (TDoublePoint{15, 20}));
}

// A region the figure already holds, real or placeholder, is never replaced or changed.
TEST_F(DrawEngineTest, RegionsAreBuiltOnlyWhenNoneIsHeld)
{
    const TRegion held = TRegion::Rectangle(TRect{1000, 1000, 1002, 1002});
    const std::vector<std::function<void(TRegion&)>> primitives = {
        [&](TRegion& r) {
            TDoublePointArr p = {{0, 0}, {30, 0}, {30, 30}};
            FEngine.WorldPolygon(p, r);
        },
        [&](TRegion& r) {
            TDoublePointArr p = {{0, 0}, {30, 0}, {30, 30}};
            FEngine.DrawPolygon(p, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, r);
        },
        [&](TRegion& r) {
            FEngine.DrawCircle({20, 20}, 10, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, r);
        },
        [&](TRegion& r) {
            FEngine.DrawPixelCircle({20, 20}, 10, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, r);
        },
        [&](TRegion& r) {
            FEngine.DrawEllipse({20, 20}, 10, 5, 0.0, 500, {clBlack, 1, TPenStyle::psSolid},
                                {clRed, TBrushStyle::bsSolid}, r);
        },
        [&](TRegion& r) {
            FEngine.DrawEllipse({20, 20}, 10, 5, 0.3, 500, {clBlack, 1, TPenStyle::psSolid},
                                {clRed, TBrushStyle::bsSolid}, r);
        },
        [&](TRegion& r) {
            const TDoublePointArr p = {{0, 0}, {10, 0}, {20, 30}, {30, 30}};
            FEngine.DrawPath(p, 4, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, true, r);
        },
        [&](TRegion& r) {
            FEngine.DrawArc({20, 20}, 10, 0, 2, TArcKind::akPie, {clBlack, 1, TPenStyle::psSolid},
                            {clRed, TBrushStyle::bsSolid}, r);
        },
    };
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        TRegion none;
        primitives[i](none);
        EXPECT_TRUE(none.IsReal()) << i;
        EXPECT_FALSE(none.IsEmpty()) << i;
        TRegion real = held;
        primitives[i](real);
        EXPECT_EQ(real, held) << i;
        TRegion placeholder = TRegion::Placeholder();
        primitives[i](placeholder);
        EXPECT_TRUE(placeholder.IsPlaceholder()) << i;
    }
}

TEST_F(DrawEngineTest, PolygonConvertsTheCallersListInPlace)
{
    Bind(3.0, 1.0, 2.0);
    TDoublePointArr points = {{1, 1}, {2.5, 0}, {0, 4}};
    TRegion region;
    FEngine.DrawPolygon(points, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, region);
    EXPECT_EQ(points, (TDoublePointArr{{4, 5}, {8.5, 2}, {1, 14}}));
    EXPECT_EQ(CallsOf(Kind::Polygon).at(0).Points, (std::vector<QPoint>{{4, 5}, {8, 2}, {1, 14}}));
}

TEST_F(DrawEngineTest, TurnedEllipseIsAPolygonOfSegmentsPlusOnePoints)
{
    TRegion region;
    TDoubleRect bounds;
    bounds = FEngine.DrawEllipse({50, 40}, 20, 10, kPi / 2, 8, {clBlack, 1, TPenStyle::psSolid},
                                 {clRed, TBrushStyle::bsSolid}, region);
    const auto polygons = CallsOf(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].Points.size(), 9u);
    EXPECT_EQ(polygons[0].Points.front(), polygons[0].Points.back());
    // A quarter turn swaps the axes: 10 mm across, 20 mm down and up.
    EXPECT_NEAR(bounds.Left, 40, 1e-9);
    EXPECT_NEAR(bounds.Right, 60, 1e-9);
    EXPECT_NEAR(bounds.Top, 20, 1e-9);
    EXPECT_NEAR(bounds.Bottom, 60, 1e-9);

    FRecorder.Clear();
    bounds = FEngine.DrawEllipse({50, 40}, 20, 10, 0.5, 0, {clBlack, 1, TPenStyle::psSolid},
                                 {clRed, TBrushStyle::bsSolid}, region);
    bounds = FEngine.DrawEllipse({50, 40}, 20, 10, 0.5, -3, {clBlack, 1, TPenStyle::psSolid},
                                 {clRed, TBrushStyle::bsSolid}, region);
    EXPECT_TRUE(CallsOf(Kind::Polygon).empty());
    EXPECT_EQ(bounds, (TDoubleRect{50, 40, 50, 40}));

    bounds = FEngine.DrawEllipse({50, 40}, 20, 10, 0.0, 0, {clBlack, 1, TPenStyle::psSolid},
                                 {clRed, TBrushStyle::bsSolid}, region);
    EXPECT_EQ(bounds, (TDoubleRect{30, 30, 70, 50}));
    EXPECT_EQ(CallsOf(Kind::Ellipse).at(0).Box, (TRect{30, 30, 70, 50}));
}

TEST_F(DrawEngineTest, BezierToContinuesFromTheCurrentPosition)
{
    Bind(2.0);
    FEngine.WorldMoveTo(1, 1);
    FEngine.WorldBezierTo(2, 2, 3, 3, 4.25, 4);
    const auto pieces = CallsOf(Kind::PolyBezierTo);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].Points, (std::vector<QPoint>{{2, 2}, {4, 4}, {6, 6}, {8, 8}}));
}

// Shapes far away or of any size reach the canvas within the pixel bound, so that no box of a
// centre and a radius and no span between two points leaves the int range. (Regions are held as
// placeholders: their own bound is the region's.)
TEST_F(DrawEngineTest, HugeShapesStayWithinThePixelBound)
{
    static_assert(TLMDrawEngine::kPixelLimit <= INT_MAX / 3);
    const TStroke pen{clBlack, 1, TPenStyle::psSolid, TRowStyle::rsBothSolid};
    const TFill fill{clRed, TBrushStyle::bsSolid};
    constexpr double far = 1e12;
    const std::vector<std::pair<const char*, std::function<void()>>> shapes = {
        {"circle of a huge radius",
         [&] {
             TRegion r = TRegion::Placeholder();
             FEngine.DrawCircle({86, 40}, 3e9, pen, fill, r);
         }},
        {"far circle",
         [&] {
             TRegion r = TRegion::Placeholder();
             FEngine.DrawCircle({far, -far}, 5, pen, fill, r);
         }},
        {"pixel circle at the int limit",
         [&] {
             TRegion r = TRegion::Placeholder();
             FEngine.DrawPixelCircle({86, -5}, INT_MAX, pen, fill, r);
         }},
        {"ellipse",
         [&] {
             TRegion r = TRegion::Placeholder();
             FEngine.DrawEllipse({-far, 0}, far, 1e300, 0.0, 8, pen, fill, r);
         }},
        {"turned ellipse",
         [&] {
             TRegion r = TRegion::Placeholder();
             FEngine.DrawEllipse({0, 0}, far, far, 0.5, 8, pen, fill, r);
         }},
        {"polygon",
         [&] {
             TDoublePointArr p = {{-far, -far}, {far, 0}, {0, far}};
             TRegion r = TRegion::Placeholder();
             FEngine.DrawPolygon(p, pen, fill, r);
         }},
        {"line with arrowheads",
         [&] {
             FEngine.DrawLineEnds({-far, 1}, {far, 2}, pen);
         }},
        {"pixel line with arrowheads",
         [&] {
             FEngine.DrawPixelLineEnds({-far, 1}, {far, 2}, pen);
         }},
        {"arc",
         [&] {
             TRegion r = TRegion::Placeholder();
             FEngine.DrawArc({far, far}, far, 0, 1, TArcKind::akPie, pen, fill, r);
         }},
        {"path",
         [&] {
             const TDoublePointArr p = {{0, 0}, {far, 0}, {far, far}, {-far, far}};
             TRegion r = TRegion::Placeholder();
             FEngine.DrawPath(p, 4, pen, fill, true, r);
         }},
        {"pixel ellipse", [&] { FEngine.PixelEllipse(-1e300, -far, 1e300, far); }},
        {"motif circle",
         [&] {
             FEngine.WorldCircle({far, 0}, far);
         }},
    };
    // A point lies within the bound, a box of a centre and a radius within twice the bound.
    const auto inBound = [](int v) { return std::abs(v) <= 2 * TLMDrawEngine::kPixelLimit; };
    for (const auto& [name, draw] : shapes) {
        FRecorder.Clear();
        draw();
        EXPECT_FALSE(FRecorder.Calls().empty()) << name;
        for (const TCanvasCall& call : FRecorder.Calls()) {
            for (const QPoint& p : call.Points)
                EXPECT_TRUE(inBound(p.x()) && inBound(p.y())) << name << ": " << call.Describe().toStdString();
            EXPECT_TRUE(inBound(call.Box.Left) && inBound(call.Box.Top) && inBound(call.Box.Right)
                        && inBound(call.Box.Bottom))
                << name << ": " << call.Describe().toStdString();
        }
    }
}

TEST_F(DrawEngineTest, CircleOfAHugeRadiusKeepsItsCentre)
{
    TRegion region;
    FEngine.DrawCircle({86, 40}, 3e9, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, region);
    const TRect box = CallsOf(Kind::Ellipse).at(0).Box;
    EXPECT_EQ(box, (TRect{86 - TLMDrawEngine::kPixelLimit, 40 - TLMDrawEngine::kPixelLimit,
                          86 + TLMDrawEngine::kPixelLimit, 40 + TLMDrawEngine::kPixelLimit}));
}

} // namespace
} // namespace kredix
