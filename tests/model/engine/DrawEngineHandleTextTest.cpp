// The draw engine's handle marks and text on the recording canvas: the integer boxes and lines of
// every handle shape, and the anchor, font and measured size of straight and turned text.

#include "model/engine/TLMDrawEngine.h"
#include "model/geometry/Geometry.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

class DrawEngineHandleTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        Bind(2.0, 10.0, 20.0);
        FRecorder.Clear();
    }

    // Millimetres scaled by zoom and shifted, without rounding.
    void Bind(double zoom, double offsetX = 0.0, double offsetY = 0.0)
    {
        FEngine.SetConverters(test::ScaledConverters(zoom, offsetX, offsetY));
    }

    const TCanvasCall& OnlyCall(Kind kind) const
    {
        const TCanvasCall* found = nullptr;
        for (const TCanvasCall& call : FRecorder.Calls()) {
            if (call.Kind != kind)
                continue;
            EXPECT_EQ(found, nullptr) << "more than one call of the kind";
            found = &call;
        }
        EXPECT_NE(found, nullptr);
        return found ? *found : FRecorder.Calls().front();
    }

    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

// (5, 5) mm lands on pixel (20, 30); half-size 3 pixels.
TEST_F(DrawEngineHandleTextTest, EveryHandleShapeDrawsItsMarkAroundTheConvertedPoint)
{
    struct Row {
        std::uint8_t Shape;
        double HalfSize;
        QStringList Calls;
    };
    const Row rows[] = {
        {0, 3.0, {"Rectangle 17,27,23,33"}},
        {1, 3.0, {"Ellipse 16,26,24,34"}},
        {2, 3.0, {"MoveTo 20,27", "LineTo 20,27 20,33", "MoveTo 17,30", "LineTo 17,30 23,30"}},
        {3, 3.0, {"MoveTo 17,33", "LineTo 17,33 23,27", "MoveTo 23,33", "LineTo 23,33 17,27"}},
        {4, 3.0, {"MoveTo 20,33", "LineTo 20,33 20,27", "LineTo 20,27 26,30", "LineTo 26,30 20,33"}},
        {5, 3.0, {"Ellipse 14,24,26,36", "Ellipse 17,27,23,33"}},
        // Fractional half-sizes are rounded at the corners, halves to even.
        {0, 2.5, {"Rectangle 18,28,22,32"}},
        {6, 3.0, {}},
        {255, 3.0, {}},
    };
    for (const Row& row : rows) {
        FRecorder.Clear();
        FCanvas.SetPenMode(TPenMode::pmXor);
        FEngine.DrawHandleShape(static_cast<THandleShape>(row.Shape), clBlue, 5.0, 5.0, row.HalfSize);
        EXPECT_EQ(FRecorder.Descriptions(), row.Calls) << "shape " << int(row.Shape);
        for (const TCanvasCall& call : FRecorder.Calls()) {
            EXPECT_EQ(call.State.Pen, (TPen{clBlue, 1, TPenStyle::psSolid, TPenMode::pmCopy}));
            if (call.State.Brush.Style == TBrushStyle::bsSolid) {
                EXPECT_EQ(call.State.Brush.Color, clBlue);
            }
        }
    }
}

TEST_F(DrawEngineHandleTextTest, RingIsOutlinedBeforeItsDotIsFilled)
{
    FEngine.DrawHandleShape(THandleShape::hsRing, clRed, 5.0, 5.0, 3.0);
    ASSERT_EQ(FRecorder.Calls().size(), 2u);
    EXPECT_EQ(FRecorder.Calls()[0].State.Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(FRecorder.Calls()[1].State.Brush.Style, TBrushStyle::bsSolid);
}

TEST_F(DrawEngineHandleTextTest, UnboundEngineDrawsNoHandle)
{
    FEngine.ClearConverters();
    FEngine.DrawHandleShape(THandleShape::hsSquare, clBlue, 5.0, 5.0, 3.0);
    EXPECT_TRUE(FRecorder.Calls().empty());
}

// --- Text ------------------------------------------------------------------------------------------

TFont TestFont()
{
    TFont font;
    font.Name = QStringLiteral("Liberation Sans");
    font.Color = clNavy;
    return font;
}

TEST_F(DrawEngineHandleTextTest, StraightTextIsAnchoredAtTheConvertedPointInTheCellHeight)
{
    Bind(4.0, 0.5, 0.0);
    const auto [height, width] =
        FEngine.DrawText(QStringLiteral("Kredix"), TestFont(), 10.0, 20.0, 0.0, 15.0, 0.0, 0.0);
    const TCanvasCall& text = OnlyCall(Kind::TextOut);
    EXPECT_EQ(text.Points.front(), QPoint(40, 80)); // 40.5 rounds to the even 40
    EXPECT_EQ(text.Text, QStringLiteral("Kredix"));
    EXPECT_EQ(text.State.Font.Height, 60);
    EXPECT_EQ(text.State.Font.Angle, 0);
    EXPECT_EQ(text.State.Font.Width, 0);
    EXPECT_EQ(text.State.Font.Color, clNavy);
    EXPECT_EQ(text.State.BkMode, TBkMode::bmTransparent);
}

TEST_F(DrawEngineHandleTextTest, TurnedTextMovesItsAnchorAThirdOfTheLeadingTowardsItsTop)
{
    Bind(4.0);
    TFont cell = TestFont();
    cell.Height = 60;
    const int shift = TFontMetrics::Metrics(cell).InternalLeading / 3;
    ASSERT_GT(shift, 0);
    struct Row {
        double Angle;
        int Escapement;
        QPoint Anchor;
    };
    // Anchor pixel (40, 80). A world angle of -pi/2 turns the text counter-clockwise on the screen
    // (its top faces left); +pi/2 clockwise (its top faces right); pi upside down.
    const Row rows[] = {
        {-kPi / 2, 900, {40 - shift, 80}},
        {kPi / 2, -900, {40 + shift, 80}},
        {kPi, -1800, {40, 80 + shift}},
    };
    for (const Row& row : rows) {
        FRecorder.Clear();
        const auto [height, width] =
            FEngine.DrawText(QStringLiteral("Kredix"), TestFont(), 10.0, 20.0, row.Angle, 15.0, 0.0, 0.0);
        const TCanvasCall& text = OnlyCall(Kind::TextOut);
        EXPECT_EQ(text.State.Font.Angle, row.Escapement);
        EXPECT_EQ(text.Points.front(), row.Anchor) << row.Angle;
        EXPECT_EQ(FCanvas.Font().Angle, 0) << "the canvas font is left unturned";
    }
}

TEST_F(DrawEngineHandleTextTest, WidthRatioSetsTheCharacterWidth)
{
    Bind(4.0);
    TFont cell = TestFont();
    cell.Height = 60;
    const int average = TFontMetrics::Metrics(cell).AveCharWidth;
    struct Row {
        double Ratio;
        int Width;
    };
    const Row rows[] = {
        {0.5, RoundHalfEven(0.5 * average)},
        {-2.0, 7}, // 2 mm is 8 pixels, less one
        {-0.1, 1}, // 0.4 pixels less one: never below a pixel
        {0.001, 1},
    };
    for (const Row& row : rows) {
        FRecorder.Clear();
        const auto [height, width] =
            FEngine.DrawText(QStringLiteral("W"), TestFont(), 10.0, 20.0, 0.0, 15.0, row.Ratio, 0.0);
        EXPECT_EQ(OnlyCall(Kind::TextOut).State.Font.Width, row.Width) << row.Ratio;
    }
}

TEST_F(DrawEngineHandleTextTest, MeasuredSizeCountsSpacingBetweenLettersOnly)
{
    Bind(4.0);
    const auto [height, width] =
        FEngine.DrawText(QStringLiteral("Kredix"), TestFont(), 10.0, 20.0, kPi / 6, 15.0, 0.0, 1.5);
    const TCanvasCall& text = OnlyCall(Kind::TextOut);
    EXPECT_EQ(text.State.CharacterExtra, 6);
    TFont unturned = text.State.Font;
    unturned.Angle = 0;
    const QSize plain = TFontMetrics::TextExtent(unturned, QStringLiteral("Kredix"));
    EXPECT_EQ(width, plain.width() + 5 * 6);
    EXPECT_EQ(height, plain.height());
    EXPECT_EQ(FCanvas.TextCharacterExtra(), 0);
}

TEST_F(DrawEngineHandleTextTest, UnboundEngineDrawsNoTextAndMeasuresNothing)
{
    FEngine.ClearConverters();
    const auto [height, width] =
        FEngine.DrawText(QStringLiteral("Kredix"), TestFont(), 10.0, 20.0, 0.0, 15.0, 0.0, 0.0);
    EXPECT_TRUE(FRecorder.Calls().empty());
    EXPECT_EQ(height, 0);
    EXPECT_EQ(width, 0);
}

// Text turned a quarter turn counter-clockwise runs upwards from its anchor (its top-left corner)
// with its top to the left: its ink lies right of and above the anchor, none left of or below it.
TEST(DrawEngineTextImage, TurnedTextInkLiesWhereTheTurnPutsIt)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        TLMDrawEngine engine;
        engine.SetCanvas(&paint.Canvas);
        engine.SetConverters(test::ScaledConverters(4.0));
        const auto [height, width] =
            engine.DrawText(QStringLiteral("MMMM"), TestFont(), 25.0, 40.0, -kPi / 2, 5.0, 0.0, 0.0);
        ASSERT_GT(width, 20);
    }
    auto inkIn = [&](QRect box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    // Anchor at pixel (100, 160); the cell is 20 pixels high.
    EXPECT_GT(inkIn(QRect(QPoint(100, 100), QPoint(122, 160))), 100);
    EXPECT_EQ(inkIn(QRect(QPoint(0, 0), QPoint(96, 199))), 0);
    EXPECT_EQ(inkIn(QRect(QPoint(0, 163), QPoint(199, 199))), 0);
}

} // namespace
} // namespace kredix
