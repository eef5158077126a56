// The Windows metafile back-end holds 16-bit coordinates: what lies beyond them is cut along the
// lines it lies on, never clamped (a clamped far end would turn the line), and the cut keeps
// polygons closed on the range's border.

#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TCoordinateCut.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/metafile/TWmfCanvasBackend.h"
#include "platform/metafile/WmfFunctions.h"

#include <QLineF>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kredix {
namespace {

// The points of every record of the function in a WMF: LineTo and ExtTextOut as their point,
// polylines and polygons as their point lists.
std::vector<std::vector<QPoint>> PointsOf(const QByteArray& file, std::uint32_t function)
{
    TMetafile metafile;
    EXPECT_EQ(metafile.LoadFromBytes(file), TMetafileError::meNone);
    std::vector<std::vector<QPoint>> found;
    for (const TMetafileRecord& record : metafile.Records()) {
        if (record.Type != function)
            continue;
        const TMetafileRecordView r(metafile.RecordBytes(record));
        std::vector<QPoint> points;
        if (function == wmf::kLineTo || function == wmf::kExtTextOut) {
            points.push_back(r.Point16YX(6));
        } else {
            const int count = r.U16(6);
            for (int i = 0; i < count; ++i)
                points.push_back(r.Point16(8 + 4 * i));
        }
        found.push_back(points);
    }
    return found;
}

QByteArray Draw(void (*draw)(TCanvas&))
{
    TWmfCanvasBackend backend(QRect(0, 0, 1000, 1000), 96);
    TCanvas canvas(&backend);
    draw(canvas);
    return backend.Finish();
}

// True when the point lies on the line through a and b (within a rounding step).
bool OnLine(QPoint p, QPointF a, QPointF b)
{
    const QLineF line(a, b);
    const double cross = (p.x() - a.x()) * line.dy() - (p.y() - a.y()) * line.dx();
    return std::abs(cross) / line.length() <= 1.0;
}

TEST(WmfCoordinateCut, ALineBeyondSixteenBitsEndsOnTheRangesBorderAlongItsDirection)
{
    const QByteArray file = Draw([](TCanvas& c) {
        c.MoveTo(10, 10);
        c.LineTo(100010, 50010);
    });
    const auto ends = PointsOf(file, wmf::kLineTo);
    ASSERT_EQ(ends.size(), 1u);
    const QPoint end = ends[0][0];
    EXPECT_EQ(end.x(), 32767);
    EXPECT_TRUE(OnLine(end, {10, 10}, {100010, 50010})) << end.y();
    EXPECT_NE(end.y(), 32767); // clamping would have turned the line
}

TEST(WmfCoordinateCut, APolylineLeavingAndReenteringTheRangeBecomesTwoPieces)
{
    const QByteArray file = Draw([](TCanvas& c) {
        const std::array<QPoint, 4> points{QPoint(0, 0), QPoint(40000, 0), QPoint(40000, 100), QPoint(0, 100)};
        c.Polyline(points);
    });
    const auto pieces = PointsOf(file, wmf::kPolyline);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], (std::vector<QPoint>{{0, 0}, {32767, 0}}));
    EXPECT_EQ(pieces[1], (std::vector<QPoint>{{32767, 100}, {0, 100}}));
}

TEST(WmfCoordinateCut, APolygonIsCutToTheRangeAndARectangleBeyondItBecomesOne)
{
    const QByteArray file = Draw([](TCanvas& c) {
        const std::array<QPoint, 3> triangle{QPoint(0, 0), QPoint(65534, 0), QPoint(0, 200)};
        c.Polygon(triangle);
        c.Rectangle(-50000, 10, 100, 20);
        c.TextOut(40000, 5, QStringLiteral("daleko"));
        c.TextOut(5, 5, QStringLiteral("blisko"));
    });
    const auto polygons = PointsOf(file, wmf::kPolygon);
    ASSERT_EQ(polygons.size(), 2u);
    for (const auto& polygon : polygons)
        for (const QPoint& p : polygon)
            EXPECT_TRUE(kInt16Range.Contains(QPointF(p))) << p.x() << "," << p.y();
    EXPECT_EQ(polygons[0], (std::vector<QPoint>{{0, 0}, {32767, 0}, {32767, 100}, {0, 200}}));
    EXPECT_TRUE(PointsOf(file, wmf::kRectangle).empty());
    EXPECT_EQ(PointsOf(file, wmf::kExtTextOut), (std::vector<std::vector<QPoint>>{{QPoint(5, 5)}}));
}

TEST(WmfCoordinateCut, SegmentsWhollyOutsideAreDroppedAndInsideOnesKept)
{
    QLineF outside(40000, 0, 50000, 10);
    EXPECT_FALSE(CutSegment(outside, kInt16Range));
    QLineF inside(1, 2, 3, 4);
    ASSERT_TRUE(CutSegment(inside, kInt16Range));
    EXPECT_EQ(inside, QLineF(1, 2, 3, 4));
    EXPECT_TRUE(CutPolygon(QPolygonF({{40000, 0}, {50000, 0}, {45000, 10}}), kInt16Range).isEmpty());
}

} // namespace
} // namespace kredix
