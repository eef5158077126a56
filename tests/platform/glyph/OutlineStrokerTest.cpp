// The outline walk on hand-made outlines: a start on the curve after control points, a contour
// of control points only (implied midpoints, implied start), a cubic piece, exact ends of curved
// pieces, rounding with the advance, outlines whose contour table is wrong; and the stroke
// collection's count of contours, bounds and lookup.

#include "platform/glyph/TOutlineStroker.h"

#include <gtest/gtest.h>

#include <vector>

namespace kredix::glyph {
namespace {

// An outline over points in whole pixels (26.6 as FreeType holds them) and their tags.
struct TTestOutline {
    std::vector<FT_Vector> Points;
    std::vector<char> Tags;
    std::vector<short> Contours;

    void Add(double x, double y, char tag)
    {
        Points.push_back({static_cast<FT_Pos>(x * 64), static_cast<FT_Pos>(y * 64)});
        Tags.push_back(tag);
    }
    void EndContour() { Contours.push_back(static_cast<short>(Points.size() - 1)); }

    FT_Outline View()
    {
        FT_Outline outline{};
        outline.n_points = static_cast<short>(Points.size());
        outline.n_contours = static_cast<short>(Contours.size());
        outline.points = Points.data();
        outline.tags = Tags.data();
        outline.contours = Contours.data();
        return outline;
    }
};

constexpr char kOn = FT_CURVE_TAG_ON;
constexpr char kConic = FT_CURVE_TAG_CONIC;
constexpr char kCubic = FT_CURVE_TAG_CUBIC;

TStrokeCollection Stroke(TTestOutline& outline, int precision, int advance = 0)
{
    TStrokeCollection strokes;
    TOutlineStroker stroker(strokes, precision);
    stroker.SetAdvance(advance);
    const FT_Outline view = outline.View();
    stroker.AddOutline(view);
    return strokes;
}

// Every contour's strokes join end to start and the last returns to the first's start.
void ExpectClosedChains(const TStrokeCollection& strokes)
{
    const std::vector<TStroke>& all = strokes.Strokes();
    std::size_t first = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool lastOfContour = i + 1 == all.size() || all[i + 1].Contour != all[i].Contour;
        const TStroke& next = lastOfContour ? all[first] : all[i + 1];
        EXPECT_EQ((std::pair{all[i].X2, all[i].Y2}), (std::pair{next.X1, next.Y1})) << "stroke " << i;
        if (lastOfContour)
            first = i + 1;
    }
}

TEST(OutlineStrokerTest, ContourStartsAtItsFirstPointOnTheCurve)
{
    // A triangle whose first point is a quadratic control: the walk starts at (10, 0).
    TTestOutline outline;
    outline.Add(5, -5, kConic);
    outline.Add(10, 0, kOn);
    outline.Add(10, 10, kOn);
    outline.Add(0, 0, kOn);
    outline.EndContour();
    const TStrokeCollection strokes = Stroke(outline, 1);
    const std::vector<TStroke> expected = {
        {0, 10, 0, 10, 10},
        {0, 10, 10, 0, 0},
        {0, 0, 0, 10, 0}, // the quadratic piece through the control point (5, -5), in one stroke
    };
    EXPECT_EQ(strokes.Strokes(), expected);
}

TEST(OutlineStrokerTest, ControlPointsOnlyMeetAtImpliedMidpoints)
{
    // Four quadratic controls on the corners of a square: the outline runs through the midpoints
    // of its sides, starting at the one between the last and the first control.
    TTestOutline outline;
    outline.Add(0, 0, kConic);
    outline.Add(20, 0, kConic);
    outline.Add(20, 20, kConic);
    outline.Add(0, 20, kConic);
    outline.EndContour();
    const TStrokeCollection one = Stroke(outline, 1);
    const std::vector<TStroke> diamond = {
        {0, 0, 10, 10, 0}, {0, 10, 0, 20, 10}, {0, 20, 10, 10, 20}, {0, 10, 20, 0, 10}};
    EXPECT_EQ(one.Strokes(), diamond);

    const TStrokeCollection two = Stroke(outline, 2);
    ASSERT_EQ(two.Count(), 8);
    // Halfway along the first piece: a/4 + b/2 + e/4 = (2.5, 2.5), rounded halves to even.
    EXPECT_EQ((std::pair{two.Strokes()[0].X2, two.Strokes()[0].Y2}), (std::pair{2, 2}));
    ExpectClosedChains(two);
}

TEST(OutlineStrokerTest, CubicPieceBecomesPrecisionStrokesEndingOnItsEnd)
{
    TTestOutline outline;
    outline.Add(0, 0, kOn);
    outline.Add(0, 30, kCubic);
    outline.Add(30, 30, kCubic);
    outline.Add(30, 0, kOn);
    outline.EndContour();
    const TStrokeCollection strokes = Stroke(outline, 3);
    ASSERT_EQ(strokes.Count(), 4); // three on the curve, one closing
    EXPECT_EQ(strokes.Strokes()[0].X1, 0);
    // At t = 1/3 the weights are 8/27, 4/9, 2/9, 1/27: x = 60/9 + 30/27 = 7.78, y = 120/9 + 60/9 = 20.
    EXPECT_EQ((std::pair{strokes.Strokes()[0].X2, strokes.Strokes()[0].Y2}), (std::pair{8, 20}));
    EXPECT_EQ((std::pair{strokes.Strokes()[2].X2, strokes.Strokes()[2].Y2}), (std::pair{30, 0}));
    EXPECT_EQ(strokes.Strokes()[3], (TStroke{0, 30, 0, 0, 0}));
}

TEST(OutlineStrokerTest, CurvedPieceEndingOnTheStartAddsNoClosingStroke)
{
    // The last piece is a quadratic back to the start: with many steps its computed end could
    // miss the start by a rounding error; it ends on the start exactly, so no stroke of no
    // length closes the contour.
    TTestOutline outline;
    outline.Add(0.3, 0.7, kOn);
    outline.Add(40.1, 0.3, kOn);
    outline.Add(20.9, 33.3, kConic);
    outline.EndContour();
    for (const int precision : {1, 3, 7, 10, 49, 100}) {
        const TStrokeCollection strokes = Stroke(outline, precision);
        EXPECT_EQ(strokes.Count(), 1 + precision) << precision;
        ExpectClosedChains(strokes);
    }
}

TEST(OutlineStrokerTest, EndsAreRoundedHalvesToEvenThenShiftedByTheAdvance)
{
    TTestOutline outline;
    outline.Add(2.5, 3.5, kOn);
    outline.Add(5.5, 3.5, kOn);
    outline.Add(5.5, -2.5, kOn);
    outline.EndContour();
    const TStrokeCollection strokes = Stroke(outline, 8, 100);
    ASSERT_EQ(strokes.Count(), 3);
    EXPECT_EQ(strokes.Strokes()[0], (TStroke{0, 102, 4, 106, 4}));
    EXPECT_EQ(strokes.Strokes()[1], (TStroke{0, 106, 4, 106, -2}));
}

TEST(OutlineStrokerTest, ContoursAreNumberedOnAcrossOutlines)
{
    TTestOutline square;
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        square.Add(x, y, kOn);
    square.EndContour();
    for (const auto& [x, y] : {std::pair{2, 2}, {8, 2}, {8, 8}})
        square.Add(x, y, kOn);
    square.EndContour();

    TStrokeCollection strokes;
    TOutlineStroker stroker(strokes, 4);
    const FT_Outline view = square.View();
    stroker.AddOutline(view);
    stroker.SetAdvance(20);
    stroker.AddOutline(view);
    EXPECT_EQ(strokes.Count(), 14);
    EXPECT_EQ(strokes.ContourCount(), 4);
    EXPECT_EQ(strokes.Strokes()[7], (TStroke{2, 20, 0, 30, 0}));
    EXPECT_EQ(strokes.GetBounds(), (TRect{0, 0, 30, 10}));
}

TEST(OutlineStrokerTest, AContourTableThatIsWrongEndsTheOutline)
{
    TTestOutline outline;
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}})
        outline.Add(x, y, kOn);
    outline.EndContour();
    outline.Contours.push_back(1);  // goes backwards
    outline.Contours.push_back(50); // beyond the points
    EXPECT_EQ(Stroke(outline, 1).Count(), 3);
    outline.Contours = {50};
    EXPECT_EQ(Stroke(outline, 1).Count(), 0);
}

TEST(OutlineStrokerTest, ACubicControlWithoutItsPairEndsTheWalkAndClosesTheContour)
{
    TTestOutline outline;
    outline.Add(0, 0, kOn);
    outline.Add(10, 0, kOn);
    outline.Add(10, 10, kCubic);
    outline.Add(0, 10, kOn);
    outline.EndContour();
    const std::vector<TStroke> expected = {{0, 0, 0, 10, 0}, {0, 10, 0, 0, 0}};
    EXPECT_EQ(Stroke(outline, 5).Strokes(), expected);
}

TEST(StrokeCollectionTest, EmptyCollectionAndLookupOutOfRange)
{
    TStrokeCollection strokes;
    EXPECT_EQ(strokes.ContourCount(), 0);
    EXPECT_EQ(strokes.GetBounds(), TRect{});
    strokes.Add({3, -5, 7, 4, -1});
    TStroke out{9, 9, 9, 9, 9};
    EXPECT_FALSE(strokes.GetStroke(1, out));
    EXPECT_FALSE(strokes.GetStroke(-1, out));
    EXPECT_EQ(out, (TStroke{9, 9, 9, 9, 9}));
    EXPECT_TRUE(strokes.GetStroke(0, out));
    EXPECT_EQ(out, (TStroke{3, -5, 7, 4, -1}));
    EXPECT_EQ(strokes.ContourCount(), 4);
    EXPECT_EQ(strokes.GetBounds(), (TRect{-5, -1, 4, 7}));
    strokes.Clear();
    EXPECT_EQ(strokes.Count(), 0);
}

} // namespace
} // namespace kredix::glyph
