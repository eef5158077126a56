// The draw engine on a real image through the painter back-end: an XOR ghost drawn twice leaves
// every byte as it was, and a figure drawn in copy mode really changes pixels.

#include "model/engine/TLMDrawEngine.h"
#include "platform/canvas/TImageCanvas.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace kredix {
namespace {

// A page with some content under the ghost, so that XOR meets more than plain white.
QImage MakePage()
{
    QImage image(240, 180, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(20, 20, 80, 60, QColor(200, 30, 30));
    painter.fillRect(120, 90, 90, 70, QColor(10, 120, 240));
    return image;
}

// One pass over the kinds of ghosts the editor draws: lines with both kinds of arrowheads, a
// filled polygon, a Bezier path, a filled pie, a chord, a circle and a turned ellipse.
void DrawGhost(TLMDrawEngine& engine)
{
    TRegion region = TRegion::Placeholder();
    engine.DrawLineEnds({5, 5}, {50, 30}, {clLime, 1, TPenStyle::psSolid, TRowStyle::rsBothSolid});
    engine.DrawLineEnds({10, 40}, {60, 40}, {clLime, 3, TPenStyle::psDash, TRowStyle::rsBothLight});
    engine.DrawPixelLineEnds({20, 150}, {200, 100}, {clLime, 1, TPenStyle::psDot, TRowStyle::rsRightSolid});
    TDoublePointArr polygon = {{30, 10}, {70, 15}, {55, 45}, {35, 35}};
    engine.DrawPolygon(polygon, {clLime, 2, TPenStyle::psSolid}, {clLime, TBrushStyle::bsSolid}, region);
    const TDoublePointArr path = {{5, 50}, {20, 30}, {40, 70}, {55, 50}, {60, 45}, {70, 45}, {75, 55}};
    engine.DrawPath(path, 7, {clLime, 1, TPenStyle::psSolid}, {clLime, TBrushStyle::bsDiagCross}, true, region);
    engine.DrawArc({60, 25}, 12, 0.3, 4.0, TArcKind::akPie, {clLime, 1, TPenStyle::psSolid},
                   {clLime, TBrushStyle::bsSolid}, region);
    engine.DrawArc({25, 25}, 10, 2.0, 5.0, TArcKind::akChord, {clLime, 2, TPenStyle::psSolid},
                   {clLime, TBrushStyle::bsClear}, region);
    engine.DrawCircle({40, 30}, 8, {clLime, 1, TPenStyle::psSolid}, {clLime, TBrushStyle::bsClear}, region);
    engine.DrawEllipse({45, 40}, 15, 6, 0.7, 100, {clLime, 1, TPenStyle::psSolid}, {clLime, TBrushStyle::bsSolid},
                       region);
}

class DrawEngineImageTest : public ::testing::Test {
protected:
    void SetUp() override { FEngine.SetConverters(test::ScaledConverters(3.0, 0.5, -0.25)); }

    TLMDrawEngine FEngine;
};

TEST_F(DrawEngineImageTest, XorGhostDrawnTwiceRestoresEveryByte)
{
    QImage image = MakePage();
    const QImage original = image.copy();
    const auto drawXorGhost = [&] {
        TImageCanvas paint(image);
        paint.Canvas.SetPenMode(TPenMode::pmXor);
        FEngine.SetCanvas(&paint.Canvas);
        DrawGhost(FEngine);
        FEngine.SetCanvas(nullptr);
    };
    drawXorGhost();
    EXPECT_NE(image, original);
    drawXorGhost();
    ASSERT_EQ(image.sizeInBytes(), original.sizeInBytes());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
              QByteArray(reinterpret_cast<const char*>(original.constBits()), original.sizeInBytes()));
}

TEST_F(DrawEngineImageTest, SolidArrowHeadIsFilledInTheLineColour)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        FEngine.SetCanvas(&paint.Canvas);
        FEngine.DrawLineEnds({10, 10}, {60, 10}, {clBlue, 1, TPenStyle::psSolid, TRowStyle::rsRightSolid});
        FEngine.SetCanvas(nullptr);
    }
    // Inside the arrowhead, 3 mm behind the tip and 0.3 mm off the line: filled blue.
    EXPECT_EQ(image.pixelColor(RoundHalfEven(57 * 3.0 + 0.5), RoundHalfEven(10.3 * 3.0 - 0.25)), QColor(0, 0, 255));
    // Beyond the tip nothing is drawn.
    EXPECT_EQ(image.pixelColor(RoundHalfEven(62 * 3.0), 30), QColor(Qt::white));
}

} // namespace
} // namespace kredix
