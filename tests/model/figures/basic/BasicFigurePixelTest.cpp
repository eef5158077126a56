// Every basic figure class painted onto a real image through the painter back-end at two zooms:
// arrowheads of lines and open polylines, a polyline stroked with a built-in line pattern
// instead of its pen, the fills of closed shapes and what stays white around them, probed at a
// few pixels each.

#include "tests/model/figures/basic/BasicFigureTestSupport.h"
#include "tests/model/geometry/PointTestSupport.h"

#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"
#include "model/geometry/Geometry.h"
#include "platform/canvas/TImageCanvas.h"

#include <QImage>

#include <numbers>

namespace kredix {
namespace {

constexpr TColor kPen = clBlue;
constexpr TColor kBrush = clLime;
constexpr TFigurePen kPenOfTest{1, TPenStyle::psSolid, kPen};
constexpr TFigureBrush kFilled{TBrushStyle::bsSolid, kBrush};
const QColor kWhite(Qt::white);

// The page drawn on: 80 by 60 mm.
constexpr double kPageWidth = 80.0;
constexpr double kPageHeight = 60.0;

class BasicFigurePixelTest : public test::BasicFigureTest, public ::testing::WithParamInterface<double> {
protected:
    double Zoom() const { return GetParam(); }

    // The figure drawn alone on a white page at the test's zoom.
    QImage Paint(TFigure& figure)
    {
        QImage image(RoundHalfEven(kPageWidth * Zoom()), RoundHalfEven(kPageHeight * Zoom()), QImage::Format_RGB32);
        image.fill(Qt::white);
        FEngine.SetConverters(test::ScaledConverters(Zoom()));
        {
            TImageCanvas paint(image);
            FEngine.SetCanvas(&paint.Canvas);
            figure.Draw(FEngine, false);
            FEngine.SetCanvas(nullptr);
        }
        return image;
    }

    // The pixel under the millimetre point.
    QPoint PixelOf(TDoublePoint p) const { return {RoundHalfEven(p.X * Zoom()), RoundHalfEven(p.Y * Zoom())}; }
    QColor ColorAt(const QImage& image, TDoublePoint p) const { return image.pixelColor(PixelOf(p)); }

    // True when the pixel under p or one of its eight neighbours has the colour: a one-pixel
    // outline lies on the rounded point or next to it, as the rasteriser places it.
    bool InkNear(const QImage& image, TDoublePoint p, TColor color) const
    {
        const QPoint at = PixelOf(p);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(at.x() + dx, at.y() + dy)
                    && image.pixelColor(at.x() + dx, at.y() + dy) == ToQColor(color))
                    return true;
        return false;
    }
};

// --- Lines and arrowheads ------------------------------------------------------------------------

TEST_P(BasicFigurePixelTest, LineWithSolidArrowheadsAtBothEnds)
{
    auto line = TLine::Create(Layer(), &FHost, 1, {10, 30}, {60, 30}, kPenOfTest, TRowStyle::rsBothSolid);
    const QImage image = Paint(*line);
    EXPECT_TRUE(InkNear(image, {35, 30}, kPen)) << "the line itself";
    // 4 mm behind each tip the head is 0.8 mm wide on either side: filled half a millimetre off
    // the line.
    EXPECT_EQ(ColorAt(image, {14, 30.5}), ToQColor(kPen)) << "head at point 1";
    EXPECT_EQ(ColorAt(image, {56, 29.5}), ToQColor(kPen)) << "head at point 2";
    // Beyond the tips and away from the heads the page stays white.
    EXPECT_EQ(ColorAt(image, {8, 30}), kWhite);
    EXPECT_EQ(ColorAt(image, {62, 30}), kWhite);
    EXPECT_EQ(ColorAt(image, {35, 30.5}), kWhite);
}

TEST_P(BasicFigurePixelTest, LineWithALightArrowheadAtPointTwoOnly)
{
    auto line = TLine::Create(Layer(), &FHost, 1, {10, 30}, {60, 30}, kPenOfTest, TRowStyle::rsRightLight);
    const QImage image = Paint(*line);
    // The two strokes of the light head end at the base corners 5 mm behind the tip, 1 mm off.
    EXPECT_TRUE(InkNear(image, {55, 29}, kPen));
    EXPECT_TRUE(InkNear(image, {55, 31}, kPen));
    // Between them the head is not filled, and point 1 has no head.
    EXPECT_EQ(ColorAt(image, {56, 29.5}), kWhite);
    EXPECT_EQ(ColorAt(image, {14, 30.5}), kWhite);
}

TEST_P(BasicFigurePixelTest, VertexIsARedStarOfFourStrokes)
{
    auto vertex = TVertex::Create(Layer(), &FHost, 1, {40, 30});
    const QImage image = Paint(*vertex);
    for (const TDoublePoint p : {TDoublePoint{40, 30}, {39.5, 30}, {40, 30.5}, {40.5, 30.5}, {39.5, 30.5}})
        EXPECT_TRUE(InkNear(image, p, TVertex::kColor)) << p.X << "," << p.Y;
    // Between the strokes, and past their half size of 1 mm, nothing.
    EXPECT_EQ(ColorAt(image, {40.9, 30.45}), kWhite);
    EXPECT_EQ(ColorAt(image, {41.6, 30}), kWhite);
}

// --- Polylines -----------------------------------------------------------------------------------

// An open polyline (10, 20) - (50, 20) - (50, 40) with a solid head at each end, stroked with the
// zigzag pattern: 4 mm copies from the path's start, each up 2 mm to the left of its direction
// (towards +Y along +X) and back to the path.
class PolylinePixelTest : public BasicFigurePixelTest {
protected:
    std::unique_ptr<TPolyline> Zigzag(TRowStyle ends)
    {
        auto polyline = TPolyline::Create(Layer(), &FHost, 1, {{10, 20}, {50, 20}, {50, 40}}, kPenOfTest,
                                          TFigureBrush{}, ends, false);
        polyline->SetPattern(FHost.Patterns.GetPattern(FHost.Patterns.IndexOfName(TPatternList::kZygZag)));
        return polyline;
    }
};

TEST_P(PolylinePixelTest, PatternReplacesThePenAlongThePath)
{
    auto polyline = Zigzag(TRowStyle::rsNone);
    const QImage image = Paint(*polyline);
    // On the first side, copy 5 peaks at (28, 22) and meets the path again at (30, 20).
    EXPECT_TRUE(InkNear(image, {28, 22}, kPen));
    EXPECT_TRUE(InkNear(image, {30, 20}, kPen));
    EXPECT_TRUE(InkNear(image, {29, 21}, kPen));
    // Under the peak the straight pen line is not drawn.
    EXPECT_EQ(ColorAt(image, {28, 20}), kWhite);
    EXPECT_EQ(ColorAt(image, {28, 18}), kWhite);
    // On the second side, running down, the copies lean to -X: a peak at (48, 34).
    EXPECT_TRUE(InkNear(image, {48, 34}, kPen));
    EXPECT_EQ(ColorAt(image, {50, 34}), kWhite);
}

TEST_P(PolylinePixelTest, ArrowheadsAreDrawnOverThePattern)
{
    const TDoublePoint insideStartHead{14, 19.5};
    const TDoublePoint insideEndHead{50.5, 36};
    auto plain = Zigzag(TRowStyle::rsNone);
    const QImage without = Paint(*plain);
    EXPECT_EQ(ColorAt(without, insideStartHead), kWhite);
    EXPECT_EQ(ColorAt(without, insideEndHead), kWhite);

    auto headed = Zigzag(TRowStyle::rsBothSolid);
    const QImage with = Paint(*headed);
    EXPECT_EQ(ColorAt(with, insideStartHead), ToQColor(kPen));
    EXPECT_EQ(ColorAt(with, insideEndHead), ToQColor(kPen));
}

TEST_P(PolylinePixelTest, ClosedPolylineIsFilledAndGetsNoArrowheads)
{
    auto polyline = TPolyline::Create(Layer(), &FHost, 1, {{10, 10}, {50, 10}, {50, 40}, {10, 40}}, kPenOfTest, kFilled,
                                      TRowStyle::rsBothSolid, true);
    const QImage image = Paint(*polyline);
    EXPECT_EQ(ColorAt(image, {30, 25}), ToQColor(kBrush));
    EXPECT_TRUE(InkNear(image, {30, 10}, kPen));
    EXPECT_TRUE(InkNear(image, {10, 25}, kPen)) << "the closing side";
    EXPECT_EQ(ColorAt(image, {14, 10.5}), ToQColor(kBrush)) << "no head at vertex 1";
    EXPECT_EQ(ColorAt(image, {55, 25}), kWhite);
}

// --- Closed shapes -------------------------------------------------------------------------------

TEST_P(BasicFigurePixelTest, RectangleIsOutlinedAndFilled)
{
    auto box = TRectangle::Create(Layer(), &FHost, 1, {10, 10}, {50, 40}, kPenOfTest, kFilled);
    const QImage image = Paint(*box);
    EXPECT_EQ(ColorAt(image, {30, 25}), ToQColor(kBrush));
    EXPECT_EQ(ColorAt(image, {11, 11}), ToQColor(kBrush));
    for (const TDoublePoint p : {TDoublePoint{30, 10}, {50, 25}, {30, 40}, {10, 25}})
        EXPECT_TRUE(InkNear(image, p, kPen)) << p.X << "," << p.Y;
    EXPECT_EQ(ColorAt(image, {9, 25}), kWhite);
    EXPECT_EQ(ColorAt(image, {51, 41}), kWhite);
}

TEST_P(BasicFigurePixelTest, StarIsFilledBetweenItsTips)
{
    // Radius 20 about (40, 30), inner vertices at 25 %: (±5, ±5) from the centre.
    auto star = TStar::Create(Layer(), &FHost, 1, {40, 30}, 20, kPenOfTest, kFilled);
    const QImage image = Paint(*star);
    EXPECT_EQ(ColorAt(image, {40, 30}), ToQColor(kBrush));
    EXPECT_EQ(ColorAt(image, {52, 30}), ToQColor(kBrush)) << "inside the right tip";
    for (const TDoublePoint p : {TDoublePoint{20, 30}, {60, 30}, {40, 10}, {40, 50}, {45, 35}})
        EXPECT_TRUE(InkNear(image, p, kPen)) << p.X << "," << p.Y;
    // Between two tips, beyond the inner vertex (45, 35).
    EXPECT_EQ(ColorAt(image, {48, 38}), kWhite);
}

TEST_P(BasicFigurePixelTest, TurnedEllipseFollowsItsAxes)
{
    // Radii 20 and 6, the first axis turned by 45 degrees.
    auto ellipse = TEllipse::Create(Layer(), &FHost, 1, {40, 30}, 20, 6, std::numbers::pi / 4, kPenOfTest, kFilled);
    const QImage image = Paint(*ellipse);
    // Point 2 ends the long axis, point 3 the short one; each is drawn on the outline.
    const TDoublePoint c{40, 30};
    const TDoublePoint longEnd = ellipse->GetPoint(2);
    const TDoublePoint shortEnd = ellipse->GetPoint(3);
    const auto along = [&](TDoublePoint end, double f) {
        return TDoublePoint{c.X + (end.X - c.X) * f, c.Y + (end.Y - c.Y) * f};
    };
    EXPECT_EQ(ColorAt(image, c), ToQColor(kBrush));
    EXPECT_EQ(ColorAt(image, along(longEnd, 0.9)), ToQColor(kBrush));
    EXPECT_EQ(ColorAt(image, along(longEnd, -0.9)), ToQColor(kBrush));
    EXPECT_EQ(ColorAt(image, along(shortEnd, 0.6)), ToQColor(kBrush));
    EXPECT_TRUE(InkNear(image, longEnd, kPen));
    EXPECT_TRUE(InkNear(image, shortEnd, kPen));
    // Across the long axis the ellipse is only 6 mm wide.
    EXPECT_EQ(ColorAt(image, along(shortEnd, 1.5)), kWhite);
    EXPECT_EQ(ColorAt(image, along(shortEnd, -1.5)), kWhite);
}

TEST_P(BasicFigurePixelTest, CircleIsOutlinedAtItsRadius)
{
    auto circle = TCircle::Create(Layer(), &FHost, 1, {40, 30}, 15, kPenOfTest, kFilled);
    const QImage image = Paint(*circle);
    EXPECT_EQ(ColorAt(image, {40, 30}), ToQColor(kBrush));
    EXPECT_EQ(ColorAt(image, {53, 30}), ToQColor(kBrush));
    for (const TDoublePoint p : {TDoublePoint{55, 30}, {25, 30}, {40, 15}, {40, 45}})
        EXPECT_TRUE(InkNear(image, p, kPen)) << p.X << "," << p.Y;
    EXPECT_EQ(ColorAt(image, {51, 41}), kWhite) << "outside the circle, inside its box";
}

TEST_P(BasicFigurePixelTest, PieFillsOnlyItsSweep)
{
    // A quarter from angle 0 to a quarter turn.
    auto pie =
        TArc::Create(Layer(), &FHost, 1, {40, 30}, 20, 0, std::numbers::pi / 2, kPenOfTest, kFilled, TArcKind::akPie);
    const QImage image = Paint(*pie);
    // Angles grow from +X towards +Y: the sweep runs from (60, 30) to (40, 50).
    test::ExpectNear(pie->GetPoint(2), {60, 30}, 1e-6);
    test::ExpectNear(pie->GetPoint(3), {40, 50}, 1e-6);
    EXPECT_EQ(ColorAt(image, {47, 37}), ToQColor(kBrush));
    EXPECT_EQ(ColorAt(image, {33, 23}), kWhite);
    EXPECT_EQ(ColorAt(image, {47, 23}), kWhite);
    for (const TDoublePoint p : {TDoublePoint{50, 30}, {40, 40}, {60, 30}, {40, 50}, {54.14, 44.14}})
        EXPECT_TRUE(InkNear(image, p, kPen)) << p.X << "," << p.Y;
}

TEST_P(BasicFigurePixelTest, OpenArcHasNoFill)
{
    auto arc =
        TArc::Create(Layer(), &FHost, 1, {40, 30}, 20, 0, std::numbers::pi, kPenOfTest, kFilled, TArcKind::akArc);
    const QImage image = Paint(*arc);
    // Half a turn from (60, 30) through (40, 50) to (20, 30): only the curve, not its chord.
    for (const TDoublePoint p : {TDoublePoint{60, 30}, {40, 50}, {20, 30}})
        EXPECT_TRUE(InkNear(image, p, kPen)) << p.X << "," << p.Y;
    for (const TDoublePoint p : {TDoublePoint{40, 30}, {40, 40}, {40, 10}, {30, 30}})
        EXPECT_EQ(ColorAt(image, p), kWhite) << p.X << "," << p.Y;
}

INSTANTIATE_TEST_SUITE_P(Zooms, BasicFigurePixelTest, ::testing::Values(3.0, 8.0),
                         [](const auto& info) { return "Zoom" + std::to_string(static_cast<int>(info.param)); });
INSTANTIATE_TEST_SUITE_P(Zooms, PolylinePixelTest, ::testing::Values(3.0, 8.0),
                         [](const auto& info) { return "Zoom" + std::to_string(static_cast<int>(info.param)); });

} // namespace
} // namespace kredix
