// Line patterns laid along paths on the recording canvas: the five built-in patterns along a
// straight line and a polyline corner (exact pixels), along a Bezier and an arc (copies on the
// path, one unbroken stroke), copy counts and stretches on straight and curved pieces, patterns
// that cannot be laid, repeated vertices, and the motif primitives.

#include "model/engine/TLMDrawEngine.h"
#include "model/geometry/ArcBezier.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "model/patterns/TPatternList.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

// A polyline's path through the vertices: every piece straight (controls equal to its ends).
TDoublePointArr StraightPath(std::initializer_list<TDoublePoint> vertices)
{
    TDoublePointArr path;
    for (const TDoublePoint& v : vertices) {
        if (!path.empty())
            path.insert(path.end(), {path.back(), v});
        path.push_back(v);
    }
    return path;
}

// A cubic from a to b whose controls lie at its thirds: curved by the rules (controls differ from
// the ends) but straight on the page, its samples evenly spaced, so walked distances are known.
TDoublePointArr EvenCurve(TDoublePoint a, TDoublePoint b)
{
    const double dx = (b.X - a.X) / 3.0;
    const double dy = (b.Y - a.Y) / 3.0;
    return {a, {a.X + dx, a.Y + dy}, {a.X + 2 * dx, a.Y + 2 * dy}, b};
}

// Shortest distance from p to the path, over its samples.
double DistanceToPath(TDoublePoint p, const TDoublePointArr& path)
{
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 3 < path.size(); k += 3)
        for (int i = 0; i <= 2000; ++i)
            best =
                std::min(best, PointDistance(p, BezierPoint(path[k], path[k + 1], path[k + 2], path[k + 3], 2000, i)));
    return best;
}

// An engine on a recording canvas; the converters scale millimetres by a zoom without rounding.
class PatternDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        Bind(10.0);
        FPatterns.AddBuiltInPatterns();
    }

    void Bind(double zoom)
    {
        FZoom = zoom;
        FEngine.SetConverters(test::ScaledConverters(zoom));
    }

    const TPattern& BuiltIn(const QString& name) const { return *FPatterns.GetPattern(FPatterns.IndexOfName(name)); }

    // Strokes the path with the pattern through DrawPath, without a region, and returns what the
    // canvas recorded.
    QStringList Draw(const TPattern& pattern, const TDoublePointArr& path)
    {
        FRecorder.Clear();
        TRegion noRegion = TRegion::Placeholder();
        FEngine.DrawPath(path, static_cast<int>(path.size()),
                         {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsNone, &pattern}, {clNone, TBrushStyle::bsClear},
                         false, noRegion);
        return FRecorder.Descriptions();
    }

    std::vector<TCanvasCall> CallsOf(Kind kind) const
    {
        std::vector<TCanvasCall> found;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == kind)
                found.push_back(call);
        return found;
    }

    TDoublePoint ToWorld(QPointF p) const { return {p.x() / FZoom, p.y() / FZoom}; }

    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
    TPatternList FPatterns;
    double FZoom = 1.0;
};

// --- The built-in patterns along straight paths (exact pixels, 10 per millimetre) --------------------

struct TStraightRow {
    const char* Name;
    QStringList Line;   // along (0, 0) - (10, 0)
    QStringList Corner; // then on to (10, 10)
};

class BuiltInStraightTest : public PatternDrawTest, public ::testing::WithParamInterface<TStraightRow> {};

TEST_P(BuiltInStraightTest, CopiesFillEachPieceAndTurnAtTheCorner)
{
    const TStraightRow& row = GetParam();
    const TPattern& pattern = BuiltIn(QString::fromLatin1(row.Name));
    EXPECT_EQ(Draw(pattern, StraightPath({{0, 0}, {10, 0}})), row.Line);
    EXPECT_EQ(Draw(pattern, StraightPath({{0, 0}, {10, 0}, {10, 10}})), row.Line + row.Corner);
    for (const TCanvasCall& call : FRecorder.Calls())
        EXPECT_EQ(call.State.Pen.Style, TPenStyle::psSolid);
}

// ZygZag (4, gap 0): two copies of 5 mm per 10 mm piece. Kwiatek (3): three of 3.33. Sinus (6):
// one of 10. Przycisk and Kwadraty (3, gap 0.5): three copies of 3 mm at 0, 3.5 and 7.
INSTANTIATE_TEST_SUITE_P(
    Patterns, BuiltInStraightTest,
    ::testing::Values(
        TStraightRow{"ZygZag",
                     {"MoveTo 0,0", "LineTo 0,0 25,20", "LineTo 25,20 50,0", "LineTo 50,0 75,20", "LineTo 75,20 100,0"},
                     {"LineTo 100,0 80,25", "LineTo 80,25 100,50", "LineTo 100,50 80,75", "LineTo 80,75 100,100"}},
        TStraightRow{"Kwiatek",
                     {"MoveTo 0,0", "PolyBezierTo 0,0 0,20 33,20 33,0", "PolyBezierTo 33,0 33,20 67,20 67,0",
                      "PolyBezierTo 67,0 67,20 100,20 100,0"},
                     {"PolyBezierTo 100,0 80,0 80,33 100,33", "PolyBezierTo 100,33 80,33 80,67 100,67",
                      "PolyBezierTo 100,67 80,67 80,100 100,100"}},
        TStraightRow{"Sinus",
                     {"MoveTo 0,0", "PolyBezierTo 0,0 0,20 50,20 50,0", "PolyBezierTo 50,0 50,-20 100,-20 100,0"},
                     {"PolyBezierTo 100,0 80,0 80,50 100,50", "PolyBezierTo 100,50 120,50 120,100 100,100"}},
        TStraightRow{"Przycisk",
                     {"MoveTo 0,0", "Ellipse 0,-15,30,15", "Ellipse 35,-15,65,15", "Ellipse 70,-15,100,15"},
                     {"Ellipse 85,0,115,30", "Ellipse 85,35,115,65", "Ellipse 85,70,115,100"}},
        TStraightRow{"Kwadraty",
                     {"MoveTo 0,0", "Polygon 0,0 0,30 30,30 30,0", "Polygon 35,0 35,30 65,30 65,0",
                      "Polygon 70,0 70,30 100,30 100,0"},
                     {"Polygon 100,0 70,0 70,30 100,30", "Polygon 100,35 70,35 70,65 100,65",
                      "Polygon 100,70 70,70 70,100 100,100"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- The built-in patterns along curves -----------------------------------------------------------------

// Where each copy of a built-in ends on the path: the pen position after every k-th stroke call
// of the segment pass, or the anchor of each object (circle centre, polygon's first vertex, which
// the motif puts on the path).
struct TCurveRow {
    const char* Name;
    int StrokesPerCopy; // segment patterns; 0 for object patterns
};

class BuiltInCurveTest : public PatternDrawTest, public ::testing::WithParamInterface<TCurveRow> {
protected:
    // Copy ends (segment patterns) or anchors (object patterns) in millimetres.
    std::vector<TDoublePoint> CopyPoints() const
    {
        std::vector<TDoublePoint> points;
        int strokes = 0;
        for (const TCanvasCall& call : FRecorder.Calls()) {
            if ((call.Kind == Kind::LineTo || call.Kind == Kind::PolyBezierTo)
                && ++strokes % GetParam().StrokesPerCopy == 0)
                points.push_back(ToWorld(call.Points.back()));
            if (call.Kind == Kind::Ellipse)
                points.push_back(ToWorld(
                    QRectF(QPointF(call.Box.Left, call.Box.Top), QPointF(call.Box.Right, call.Box.Bottom)).center()));
            if (call.Kind == Kind::Polygon)
                points.push_back(ToWorld(call.Points.front()));
        }
        return points;
    }

    void ExpectCopiesAlong(const TDoublePointArr& path, double pathLength)
    {
        const TPattern& pattern = BuiltIn(QString::fromLatin1(GetParam().Name));
        Draw(pattern, path);
        // The segment path is one stroke: the pen is put down once, at the path's start.
        const std::vector<TCanvasCall> moves = CallsOf(Kind::MoveTo);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Points[0], RoundXY(path[0].X * FZoom, path[0].Y * FZoom));

        const std::vector<TDoublePoint> copies = CopyPoints();
        const double perCopy = pattern.GetPeriod();
        EXPECT_GE(copies.size(), static_cast<std::size_t>(pathLength / perCopy) - 2);
        EXPECT_LE(copies.size(), static_cast<std::size_t>(pathLength / perCopy) + 2);
        for (const TDoublePoint& p : copies)
            EXPECT_LT(DistanceToPath(p, path), 0.3) << p.X << "," << p.Y;
        if (GetParam().StrokesPerCopy > 0) {
            EXPECT_EQ(CallsOf(Kind::LineTo).size() + CallsOf(Kind::PolyBezierTo).size(),
                      copies.size() * static_cast<std::size_t>(GetParam().StrokesPerCopy));
        }
    }
};

TEST_P(BuiltInCurveTest, CopiesFollowABezier)
{
    ExpectCopiesAlong({{0, 0}, {15, 20}, {45, 20}, {60, 0}}, 76.0);
}

TEST_P(BuiltInCurveTest, CopiesFollowAnArc)
{
    TDoublePointArr arc;
    ASSERT_TRUE(ArcToBezier(arc, 0, 0, 20, 0, kPi));
    ASSERT_EQ(arc.size(), 7u);
    ExpectCopiesAlong(arc, 20 * kPi);
}

INSTANTIATE_TEST_SUITE_P(Patterns, BuiltInCurveTest,
                         ::testing::Values(TCurveRow{"ZygZag", 2}, TCurveRow{"Kwiatek", 1}, TCurveRow{"Sinus", 2},
                                           TCurveRow{"Przycisk", 0}, TCurveRow{"Kwadraty", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Copy counts and stretches -----------------------------------------------------------------------

// A motif of one line object along its whole length: each copy draws MoveTo its start, LineTo
// its end, so the recorder shows where every copy lies and how long it is.
TPattern Measure(double length, double gap)
{
    TVector motif;
    motif.AddObject(TVectorObject::CreateLine({0, 0}, {length, 0}));
    return TPattern(&motif, gap, length);
}

struct TCopy {
    double Start;
    double Length;
};

std::vector<TCopy> RecordedCopies(const std::vector<TCanvasCall>& lines, double zoom)
{
    std::vector<TCopy> copies;
    for (const TCanvasCall& call : lines)
        copies.push_back({call.Points[0].x() / zoom, (call.Points[1].x() - call.Points[0].x()) / zoom});
    return copies;
}

TEST_F(PatternDrawTest, StraightPiecesCarryEqualCopiesAndGaps)
{
    Bind(1000.0);
    struct Row {
        double PieceLength, Length, Gap;
        std::vector<double> Starts;
        double CopyLength;
    };
    const Row rows[] = {
        {10, 4, 0, {0, 5}, 5},                            // n = 2
        {10, 3, 0.5, {0, 3.5, 7}, 3},                     // three periods less one gap: own length
        {10.5, 3, 0.5, {0, 3.6667, 7.3333}, 3 + 0.5 / 3}, // trunc(11 / 3.5) = 3
        {2, 3, 0.5, {0}, 2},                              // shorter than Length: one squeezed copy
        {10, 3, 0, {0, 3.3333, 6.6667}, 10.0 / 3},
        {1, 3, -2.5, {0}, 1}, // a gap that steps backwards
    };
    for (const Row& row : rows) {
        Draw(Measure(row.Length, row.Gap), StraightPath({{0, 0}, {row.PieceLength, 0}}));
        const std::vector<TCopy> copies = RecordedCopies(CallsOf(Kind::LineTo), FZoom);
        ASSERT_EQ(copies.size(), row.Starts.size()) << row.PieceLength << " " << row.Length << " " << row.Gap;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            EXPECT_NEAR(copies[i].Start, row.Starts[i], 0.001) << row.PieceLength << " copy " << i;
            EXPECT_NEAR(copies[i].Length, row.CopyLength, 0.002) << row.PieceLength << " copy " << i;
        }
    }
}

TEST_F(PatternDrawTest, SlopedAndUpwardPiecesWalkTheirOwnDirection)
{
    Draw(BuiltIn(TPatternList::kZygZag), StraightPath({{0, 0}, {6, 8}, {6, -2}}));
    // (0,0)-(6,8): two copies of 5 mm; (6,8)-(6,-2): two copies of 5 mm downwards in Y.
    const std::vector<TCanvasCall> lines = CallsOf(Kind::LineTo);
    ASSERT_EQ(lines.size(), 8u);
    const QPoint ends[] = {{30, 40}, {60, 80}, {60, 30}, {60, -20}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(2 * i + 1)].Points[1], ends[i]) << i;
}

// Curved pieces: a motif of one circle of radius 1 at its start, on an evenly sampled 4 mm-period
// walk; the circles show each copy's start and stretch (the radius is stretched with the copy).
TEST_F(PatternDrawTest, CurvedPiecesShareOutTheirLastShortStep)
{
    Bind(100.0);
    TVector dot;
    dot.AddObject(TVectorObject::CreateCircle({0, 0}, 1.0));
    const TPattern pattern(&dot, 0.0, 4.0);
    struct Row {
        const char* Case;
        double PieceLength;
        std::vector<double> Starts;
        std::vector<double> Stretches;
    };
    const Row rows[] = {
        {"one short walk", 3.0, {0}, {0.75}},
        {"remainder below half a period: the last copy takes it", 9.0, {0, 4.014}, {1.0, 4.986 / 4}},
        {"remainder grows the step by whole millimetres", 5.5, {0}, {5.5 / 5}},
        {"remainder up to 0.9 of a period: equal steps",
         11.0,
         {0, 3.674, 7.348},
         {4 / 3.664, 4 / 3.664, 3.652 / 3.664}},
        {"remainder of 0.9 of a period or more: a copy of its own", 11.8, {0, 4.012, 8.024}, {1.0, 1.0, 0.944}},
    };
    for (const Row& row : rows) {
        Draw(pattern, EvenCurve({0, 0}, {row.PieceLength, 0}));
        const std::vector<TCanvasCall> circles = CallsOf(Kind::Ellipse);
        ASSERT_EQ(circles.size(), row.Starts.size()) << row.Case;
        for (std::size_t i = 0; i < circles.size(); ++i) {
            const TRect& box = circles[i].Box;
            EXPECT_NEAR((box.Left + box.Right) / 2.0 / FZoom, row.Starts[i], 0.01) << row.Case << " copy " << i;
            EXPECT_NEAR((box.Right - box.Left) / 2.0 / FZoom, row.Stretches[i], 0.01) << row.Case << " copy " << i;
        }
    }
}

// --- Faults: patterns that cannot be laid, repeated vertices, malformed counts -------------------------

TEST_F(PatternDrawTest, PatternsThatCannotBeLaidDrawNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const TVector& zigzag = *BuiltIn(TPatternList::kZygZag).GetMotif();
    const struct {
        const char* Case;
        double Length, Gap;
        bool Motif;
    } rows[] = {
        {"Length and Gap 0", 0, 0, true}, {"Length 0 with a gap", 0, 1, true}, {"Length NaN", nan, 1, true},
        {"Length negative", -2, 5, true}, {"Length infinite", inf, 1, true},   {"Gap NaN", 4, nan, true},
        {"period 0", 4, -4, true},        {"period negative", 4, -5, true},    {"no motif", 4, 0, false},
    };
    const TDoublePointArr path = {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {15, 5}, {20, 5}, {30, 0}};
    for (const auto& row : rows) {
        const TPattern pattern(row.Motif ? &zigzag : nullptr, row.Gap, row.Length);
        EXPECT_FALSE(pattern.CanBeLaid()) << row.Case;
        EXPECT_TRUE(Draw(pattern, path).isEmpty()) << row.Case;
    }
}

TEST_F(PatternDrawTest, RepeatedVerticesAddNoCopies)
{
    for (const QString& name : {TPatternList::kZygZag, TPatternList::kPrzycisk}) {
        const QStringList expected = Draw(BuiltIn(name), StraightPath({{0, 0}, {10, 0}, {10, 10}}));
        EXPECT_EQ(Draw(BuiltIn(name), StraightPath({{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}})), expected)
            << name.toStdString();
    }
    // A curved piece that starts and ends where it is (a loop) still carries copies.
    Draw(BuiltIn(TPatternList::kPrzycisk), {{0, 0}, {10, 10}, {-10, 10}, {0, 0}});
    EXPECT_GE(CallsOf(Kind::Ellipse).size(), 3u);
}

TEST_F(PatternDrawTest, TinyLengthsAreBoundedPerPiece)
{
    Draw(Measure(1e-9, 0.0), StraightPath({{0, 0}, {10, 0}}));
    const std::vector<TCanvasCall> lines = CallsOf(Kind::LineTo);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(TLMDrawEngine::kMaxPatternCopies));
    EXPECT_EQ(lines.back().Points[1], QPoint(100, 0));
}

TEST_F(PatternDrawTest, OnlyWholePiecesWithinTheListAreWalked)
{
    const TPattern& squares = BuiltIn(TPatternList::kKwadraty);
    const TDoublePointArr path = StraightPath({{0, 0}, {10, 0}, {10, 10}});
    for (int count : {7, 9, 100, 6, 3, 0, -4}) {
        FRecorder.Clear();
        FEngine.DrawPatternAlongPath(path, count, squares);
        const std::size_t pieces = count >= 7 ? 2 : count >= 4 ? 1 : 0;
        EXPECT_EQ(CallsOf(Kind::Polygon).size(), 3 * pieces) << count;
    }
}

// --- Through DrawPath: fill, region, pen -------------------------------------------------------------

TEST_F(PatternDrawTest, FilledPatternPathFillsTheCopiesAndKeepsThePathRegion)
{
    const TDoublePointArr path = StraightPath({{0, 0}, {10, 0}, {10, 10}});
    TRegion plain;
    FEngine.DrawPath(path, 7, {clBlack, 1, TPenStyle::psSolid}, {clRed, TBrushStyle::bsSolid}, true, plain);
    FRecorder.Clear();

    TRegion region;
    FEngine.DrawPath(path, 7, {clBlue, 3, TPenStyle::psDash, TRowStyle::rsNone, &BuiltIn(TPatternList::kKwadraty)},
                     {clRed, TBrushStyle::bsSolid}, true, region);
    std::vector<Kind> kinds;
    for (const TCanvasCall& call : FRecorder.Calls())
        kinds.push_back(call.Kind);
    const std::vector<Kind> expected = {
        Kind::BeginPath, Kind::MoveTo,     Kind::Polygon, Kind::Polygon, Kind::Polygon,
        Kind::Polygon,   Kind::Polygon,    Kind::Polygon, Kind::EndPath, Kind::StrokeAndFillPath,
        Kind::BeginPath, Kind::PolyBezier, Kind::EndPath};
    EXPECT_EQ(kinds, expected);
    const TCanvasCall fill = CallsOf(Kind::StrokeAndFillPath).front();
    EXPECT_EQ(fill.State.Pen.Color, clBlue);
    EXPECT_EQ(fill.State.Pen.Width, 3);
    EXPECT_EQ(fill.State.Pen.Style, TPenStyle::psSolid);
    EXPECT_EQ(fill.State.Brush.Style, TBrushStyle::bsSolid);
    EXPECT_EQ(CallsOf(Kind::Polygon).front().State.Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(region, plain);
}

// --- Motif primitives --------------------------------------------------------------------------------

TEST_F(PatternDrawTest, MotifPrimitivesConvertAndRound)
{
    FRecorder.Clear();
    FEngine.WorldLine({0.05, 1}, {2, 3.25});
    FEngine.WorldBezier({0, 0}, {1, 2}, {3, 2}, {4, 0.15});
    FEngine.WorldCircle({2, 3}, 1.25);
    FEngine.WorldDot({2, 3});
    TDoublePointArr open = {{0, 0}, {1, 1}, {2, 0}};
    TDoublePointArr closed = open;
    FEngine.DrawPointList(open, false);
    FEngine.DrawPointList(closed, true);
    EXPECT_EQ(FRecorder.Descriptions(),
              QStringList({"MoveTo 0,10", "LineTo 0,10 20,32", "PolyBezier 0,0 10,20 30,20 40,2", "Ellipse 8,18,32,42",
                           "Ellipse 19,29,21,31", "Polyline 0,0 10,10 20,0", "Polygon 0,0 10,10 20,0"}));
    EXPECT_EQ(open[1].X, 10.0); // converted in place
    EXPECT_EQ(closed[2].X, 20.0);
}

TEST_F(PatternDrawTest, MotifEllipseIsAClosedTurnedPolygon)
{
    FRecorder.Clear();
    FEngine.WorldEllipse({5, 5}, 2, 1, kPi / 2);
    const std::vector<TCanvasCall> polygons = CallsOf(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    const std::vector<QPoint>& points = polygons[0].Points;
    ASSERT_EQ(points.size(), static_cast<std::size_t>(TLMDrawEngine::kMotifEllipseSteps + 1));
    EXPECT_EQ(points.front(), points.back());
    // t = 0: u = 20 px along the X radius, turned a quarter: (cx, cy + 20).
    EXPECT_EQ(points.front(), QPoint(50, 70));
    // t = pi/2: v = 10 px along the Y radius: (cx + 10, cy).
    EXPECT_EQ(points[TLMDrawEngine::kMotifEllipseSteps / 4], QPoint(60, 50));
    // The motif's ellipse object turns with its piece: along (0, 0)-(0, 2) its X radius runs
    // down the piece, from (0, 0) to (0, 2).
    TVector motif;
    motif.AddObject(TVectorObject::CreateEllipse({1, 0}, 1, 0.5));
    Draw(TPattern(&motif, 0, 2), StraightPath({{0, 0}, {0, 2}}));
    const std::vector<TCanvasCall> turned = CallsOf(Kind::Polygon);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].Points.front(), QPoint(0, 20));
    EXPECT_EQ(turned[0].Points[TLMDrawEngine::kMotifEllipseSteps / 2], QPoint(0, 0));
    EXPECT_EQ(turned[0].Points[TLMDrawEngine::kMotifEllipseSteps / 4], QPoint(5, 10));
}

TEST_F(PatternDrawTest, UnboundEngineDrawsNoPattern)
{
    FEngine.ClearConverters();
    FRecorder.Clear();
    FEngine.DrawPatternAlongPath(StraightPath({{0, 0}, {10, 0}}), 4, BuiltIn(TPatternList::kSinus));
    FEngine.WorldEllipse({0, 0}, 1, 1, 0);
    FEngine.WorldCircle({0, 0}, 1);
    FEngine.WorldDot({0, 0});
    FEngine.WorldBezier({0, 0}, {1, 1}, {2, 1}, {3, 0});
    EXPECT_TRUE(FRecorder.Calls().empty());
}

} // namespace
} // namespace kredix
