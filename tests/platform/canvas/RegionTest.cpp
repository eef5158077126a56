#include "platform/canvas/TRegion.h"

#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace kredix;

namespace {

// A five-pointed star drawn in one stroke: its centre is covered twice, so the alternate rule
// leaves it out and the winding rule keeps it.
std::vector<QPoint> Pentagram()
{
    return {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
}

struct ShapeCase {
    const char* name;
    TRegion region;
    TRect bounds;
    std::vector<QPoint> inside;
    std::vector<QPoint> outside;
};

} // namespace

TEST(Region, ShapesCoverPixelsWithTheirRightAndBottomEdgesOutside)
{
    const std::vector<ShapeCase> cases = {
        {"rectangle",
         TRegion::Rectangle({0, 0, 10, 10}),
         {0, 0, 10, 10},
         {{0, 0}, {9, 9}},
         {{10, 5}, {5, 10}, {-1, 0}}},
        {"reversed rectangle", TRegion::Rectangle({10, 10, 0, 0}), {0, 0, 10, 10}, {{0, 0}, {9, 9}}, {{10, 10}}},
        {"ellipse",
         TRegion::Ellipse({0, 0, 10, 20}),
         {0, 0, 10, 20},
         {{5, 10}, {0, 10}, {9, 10}, {5, 0}, {5, 19}},
         {{0, 0}, {9, 19}, {10, 10}, {5, 20}}},
        {"square polygon",
         TRegion::Polygon(std::vector<QPoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, TFillMode::fmAlternate),
         {0, 0, 10, 10},
         {{0, 0}, {9, 9}},
         {{10, 0}, {0, 10}}},
        {"pentagram alternate",
         TRegion::Polygon(Pentagram(), TFillMode::fmAlternate),
         {2, 1, 98, 90},
         {{50, 20}, {10, 37}},
         {{50, 50}, {0, 0}}},
        {"pentagram winding",
         TRegion::Polygon(Pentagram(), TFillMode::fmWinding),
         {2, 1, 98, 90},
         {{50, 20}, {50, 50}},
         {{0, 0}, {50, 95}}},
        {"degenerate polygon",
         TRegion::Polygon(std::vector<QPoint>{{0, 0}, {10, 10}}, TFillMode::fmAlternate),
         {},
         {},
         {{0, 0}, {5, 5}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.region.IsReal());
        EXPECT_EQ(c.region.Bounds(), c.bounds);
        for (QPoint p : c.inside)
            EXPECT_TRUE(c.region.Contains(p)) << p.x() << "," << p.y();
        for (QPoint p : c.outside)
            EXPECT_FALSE(c.region.Contains(p)) << p.x() << "," << p.y();
    }
}

TEST(Region, PathRegionFollowsFillRuleAcrossFigures)
{
    // Two overlapping squares drawn the same way round: the overlap is a hole only by alternate.
    QPainterPath path;
    path.addRect(0, 0, 20, 20);
    path.addRect(10, 10, 20, 20);
    const TRegion alternate = TRegion::FromPath(path, TFillMode::fmAlternate);
    const TRegion winding = TRegion::FromPath(path, TFillMode::fmWinding);
    EXPECT_FALSE(alternate.Contains(15, 15));
    EXPECT_TRUE(winding.Contains(15, 15));
    for (const TRegion* r : {&alternate, &winding}) {
        EXPECT_TRUE(r->Contains(5, 5));
        EXPECT_TRUE(r->Contains(25, 25));
        EXPECT_FALSE(r->Contains(25, 5));
        EXPECT_EQ(r->Bounds(), (TRect{0, 0, 30, 30}));
    }
    // An open figure counts as closed.
    QPainterPath open;
    open.moveTo(0, 0);
    open.lineTo(10, 0);
    open.lineTo(10, 10);
    const TRegion triangle = TRegion::FromPath(open, TFillMode::fmAlternate);
    EXPECT_TRUE(triangle.Contains(8, 2));
    EXPECT_FALSE(triangle.Contains(2, 8));
}

TEST(Region, ThreeStates)
{
    const TRegion none;
    const TRegion placeholder = TRegion::Placeholder();
    const TRegion emptyReal = TRegion::Rectangle({5, 5, 5, 5});
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.IsPresent());
    EXPECT_TRUE(placeholder.IsPresent());
    EXPECT_TRUE(placeholder.IsPlaceholder());
    EXPECT_FALSE(placeholder.Contains(0, 0));
    EXPECT_EQ(placeholder.Bounds(), TRect{});
    EXPECT_TRUE(emptyReal.IsReal());
    EXPECT_TRUE(emptyReal.IsEmpty());
    EXPECT_NE(placeholder, emptyReal);

    TRegion copy = TRegion::Rectangle({0, 0, 4, 4});
    const TRegion original = copy;
    copy.Offset(10, 0);
    EXPECT_TRUE(original.Contains(0, 0));
    EXPECT_FALSE(copy.Contains(0, 0));
    EXPECT_TRUE(copy.Contains(10, 0));
    copy.Clear();
    EXPECT_TRUE(copy.IsNone());
}

TEST(Region, CombineModesAndStates)
{
    const TRegion a = TRegion::Rectangle({0, 0, 10, 10});
    const TRegion b = TRegion::Rectangle({5, 0, 15, 10});
    struct Case {
        TCombineMode mode;
        bool at2, at7, at12;
        TRect bounds;
    };
    const Case cases[] = {
        {TCombineMode::cmAnd, false, true, false, {5, 0, 10, 10}},
        {TCombineMode::cmOr, true, true, true, {0, 0, 15, 10}},
        {TCombineMode::cmXor, true, false, true, {0, 0, 15, 10}},
        {TCombineMode::cmDiff, true, false, false, {0, 0, 5, 10}},
    };
    for (const Case& c : cases) {
        const TRegion r = a.Combined(b, c.mode);
        SCOPED_TRACE(int(c.mode));
        EXPECT_TRUE(r.IsReal());
        EXPECT_EQ(r.Contains(2, 5), c.at2);
        EXPECT_EQ(r.Contains(7, 5), c.at7);
        EXPECT_EQ(r.Contains(12, 5), c.at12);
        EXPECT_EQ(r.Bounds(), c.bounds);
    }
    const TRegion none;
    const TRegion placeholder = TRegion::Placeholder();
    EXPECT_TRUE(none.Combined(none, TCombineMode::cmOr).IsNone());
    EXPECT_TRUE(none.Combined(placeholder, TCombineMode::cmOr).IsPlaceholder());
    const TRegion withPlaceholder = placeholder.Combined(a, TCombineMode::cmOr);
    EXPECT_TRUE(withPlaceholder.IsReal());
    EXPECT_EQ(withPlaceholder.Bounds(), a.Bounds());
    EXPECT_TRUE(none.Combined(a, TCombineMode::cmAnd).IsEmpty());
}

TEST(Region, HugeCoordinatesAreCutToTheLimitWithoutLosingTheInside)
{
    constexpr int far = 1'000'000'000;
    const std::vector<QPoint> triangle{{-far, -far}, {far, -far}, {0, far}};
    const TRegion region = TRegion::Polygon(triangle, TFillMode::fmWinding);
    EXPECT_TRUE(region.Contains(0, 0));
    EXPECT_TRUE(region.Contains(1000, -1000));
    EXPECT_FALSE(region.Contains(TRegion::kRegionLimit + 10, 0));
    const TRect bounds = region.Bounds();
    EXPECT_GE(bounds.Left, -TRegion::kRegionLimit);
    EXPECT_LE(bounds.Right, TRegion::kRegionLimit);

    const TRegion ellipse = TRegion::Ellipse({-far, -far, far, far});
    EXPECT_TRUE(ellipse.Contains(0, 0));
    EXPECT_TRUE(ellipse.Contains(TRegion::kRegionLimit - 1, 0));

    TRegion moved = TRegion::Rectangle({0, 0, 10, 10});
    moved.Offset(std::numeric_limits<int>::max(), 0);
    EXPECT_LE(moved.Bounds().Right, TRegion::kRegionLimit + 1);
}

// A path limited to an area gives the pixels of the whole path inside that area, whatever part of
// the path lies outside it. (The edges here cross the areas' sides at whole pixels, where cutting
// the path moves no edge.)
TEST(Region, PathLimitedToAnAreaKeepsItsPixelsThere)
{
    struct Case {
        const char* name;
        QPolygonF polygon;
        QRect within;
    };
    constexpr double far = 2000;
    constexpr double beyond = 2.0 * TRegion::kRegionLimit;
    const Case cases[] = {
        {"diamond far larger than the area", QPolygonF({{0, -far}, {far, 0}, {0, far}, {-far, 0}}),
         QRect(-5, -5, 20, 12)},
        {"diamond crossing the area", QPolygonF({{0, -40}, {40, 0}, {0, 40}, {-40, 0}}), QRect(-10, -20, 30, 25)},
        {"bow tie crossing the area", QPolygonF({{-30, -30}, {30, 30}, {30, -30}, {-30, 30}}), QRect(-20, -10, 35, 20)},
        {"shape beside the area", QPolygonF({{100, 100}, {200, 100}, {150, 200}}), QRect(0, 0, 50, 50)},
        {"area reaching past the limit", QPolygonF({{-beyond, -4}, {beyond, -4}, {beyond - 8, 4}, {-beyond, 4}}),
         QRect(TRegion::kRegionLimit - 40, -10, 100, 20)},
    };
    for (const Case& c : cases) {
        QPainterPath path;
        path.addPolygon(c.polygon);
        for (const TFillMode mode : {TFillMode::fmAlternate, TFillMode::fmWinding}) {
            const TRegion limited = TRegion::FromPath(path, mode, c.within);
            const QRegion expected = TRegion::FromPath(path, mode).Pixels().intersected(c.within);
            EXPECT_TRUE(limited.IsReal()) << c.name;
            EXPECT_EQ(limited.Pixels(), expected) << c.name;
        }
    }
}

// A figure as tall as the limit square (a far curve of a drawing painted at a high zoom) gets its
// region; its pixels are found a band of rows at a time, so the region comes whole and nothing
// waits minutes for it. The pixels lie within a pixel of the shape's edges.
TEST(Region, ShapeAsTallAsTheLimitSquareHasItsWholeRegion)
{
    constexpr double radius = TRegion::kRegionLimit - 100;
    QPainterPath diamond;
    diamond.addPolygon(QPolygonF({{0, -radius}, {radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}}));
    QPainterPath farCurve;
    farCurve.moveTo(0, 0);
    farCurve.cubicTo(1e9, 1e9, -1e9, 1e9, 10, 10);
    farCurve.closeSubpath();
    for (const TFillMode mode : {TFillMode::fmAlternate, TFillMode::fmWinding}) {
        const TRegion region = TRegion::FromPath(diamond, mode);
        for (const double at : {-radius + 2, -radius / 2, -1.0, 0.0, radius / 3, radius - 2}) {
            const int y = static_cast<int>(at);
            const int half = static_cast<int>(radius - std::abs(at));
            EXPECT_TRUE(region.Contains(0, y)) << y;
            EXPECT_TRUE(region.Contains(half - 2, y)) << y;
            EXPECT_TRUE(region.Contains(-half + 2, y)) << y;
            EXPECT_FALSE(region.Contains(half + 2, y)) << y;
            EXPECT_FALSE(region.Contains(-half - 2, y)) << y;
        }
        const TRegion curve = TRegion::FromPath(farCurve, mode);
        EXPECT_FALSE(curve.IsEmpty());
        EXPECT_LE(curve.Bounds().Bottom, TRegion::kRegionLimit + 1);
    }
}
