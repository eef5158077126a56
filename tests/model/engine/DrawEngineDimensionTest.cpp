// The draw engine's dimensions on the recording canvas at 4 pixels per millimetre: where the
// label goes and how it is set (background, escapement), leader lengths, end marks, the circle
// variant's through line, coinciding points, and the hit region.

#include "model/engine/TLMDrawEngine.h"
#include "model/geometry/Geometry.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

constexpr double kZoom = 4.0;

class DrawEngineDimensionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(test::ScaledConverters(kZoom));
        FRecorder.Clear();
        FStyle.Text = QStringLiteral("123");
        FStyle.FontName = QStringLiteral("Liberation Mono");
        FStyle.Color = clBlue;
        FStyle.FontHeight = 5.0;
    }

    std::vector<const TCanvasCall*> CallsOf(Kind kind) const
    {
        std::vector<const TCanvasCall*> calls;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == kind)
                calls.push_back(&call);
        return calls;
    }
    const TCanvasCall& Label() const
    {
        const auto texts = CallsOf(Kind::TextOut);
        EXPECT_EQ(texts.size(), 1u);
        return *texts.front();
    }
    // The label's width in pixels as the engine measures it.
    int LabelWidth() const { return TFontMetrics::TextExtent(Label().State.Font, FStyle.Text).width(); }
    // The LineTo calls as (from, to) pairs.
    std::vector<std::pair<QPoint, QPoint>> Lines() const
    {
        std::vector<std::pair<QPoint, QPoint>> lines;
        for (const TCanvasCall* call : CallsOf(Kind::LineTo))
            lines.emplace_back(call->Points[0], call->Points[1]);
        return lines;
    }
    bool HasLine(QPoint a, QPoint b) const
    {
        for (const auto& [from, to] : Lines())
            if ((from == a && to == b) || (from == b && to == a))
                return true;
        return false;
    }

    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
    TDimensionStyle FStyle;
    TRegion FRegion;
};

// Points (10, 20) and (40, 20) mm, the line at Y 30 mm: pixels 40 to 160 at Y 120.
TEST_F(DrawEngineDimensionTest, HorizontalInsideLabelIsCentredOverAWhiteBox)
{
    FStyle.TextAlign = 0;
    FEngine.DrawHDimension({10, 20}, {40, 20}, {25, 30}, FStyle, FRegion);
    const TCanvasCall& label = Label();
    EXPECT_EQ(label.State.BkMode, TBkMode::bmOpaque);
    EXPECT_EQ(label.State.BkColor, clWhite);
    EXPECT_EQ(label.State.Font.Angle, 0);
    EXPECT_EQ(label.State.Font.Color, clBlue);
    EXPECT_EQ(label.State.Font.Height, 20);
    EXPECT_EQ(label.Points[0], QPoint(40 + (120 - LabelWidth()) / 2, 110));
    // Extension lines 1 mm off the points to 1 mm past the line; the line with both arrowheads.
    EXPECT_TRUE(HasLine({40, 84}, {40, 124}));
    EXPECT_TRUE(HasLine({160, 84}, {160, 124}));
    EXPECT_TRUE(HasLine({40, 120}, {160, 120}));
    EXPECT_EQ(CallsOf(Kind::Polygon).size(), 2u);
    // The canvas gets its font back.
    EXPECT_EQ(FCanvas.Font(), TFont());
}

// Outside left: the left leader is 8 mm plus the label long; the label starts 4 pixels inside it.
TEST_F(DrawEngineDimensionTest, HorizontalOutsideLeftLeaderCarriesTheLabel)
{
    FStyle.Placement = 1;
    FEngine.DrawHDimension({10, 20}, {40, 20}, {25, 30}, FStyle, FRegion);
    const int w = LabelWidth();
    EXPECT_TRUE(HasLine({40 - 32 - w, 120}, {40, 120}));
    EXPECT_TRUE(HasLine({160, 120}, {192, 120}));
    EXPECT_EQ(Label().Points[0], QPoint(40 - 32 - w + 4, 100));
    EXPECT_EQ(Label().State.BkMode, TBkMode::bmTransparent);
}

TEST_F(DrawEngineDimensionTest, HorizontalLeaderPlacementsWriteTheLabelUpwards)
{
    FStyle.Placement = 3;
    FEngine.DrawHDimension({10, 20}, {40, 20}, {25, 30}, FStyle, FRegion);
    EXPECT_EQ(Label().State.Font.Angle, 900);
    const int w = LabelWidth();
    // The vertical line at X1 - G from Y3 - W - G/2 down to Y3.
    EXPECT_TRUE(HasLine({8, 120 - w - 16}, {8, 120}));
    EXPECT_EQ(Label().Points[0], QPoint(8 - 20, 120 - 16 + 6));
}

TEST_F(DrawEngineDimensionTest, VerticalInsideLabelIsUprightAndShelvesAreLevel)
{
    FEngine.DrawVDimension({10, 10}, {10, 40}, {30, 25}, FStyle, FRegion);
    EXPECT_EQ(Label().State.Font.Angle, 900);
    EXPECT_EQ(Label().Points[0], QPoint(120 - 20, 100 + LabelWidth() / 2));
    FRecorder.Clear();
    FStyle.Placement = 4;
    FEngine.DrawVDimension({10, 10}, {10, 40}, {30, 25}, FStyle, FRegion);
    EXPECT_EQ(Label().State.Font.Angle, 0);
    const int w = LabelWidth();
    // The shelf at Y1 - G runs right from X3.
    EXPECT_TRUE(HasLine({120, 8}, {120 + w + 16, 8}));
    EXPECT_EQ(Label().Points[0], QPoint(124, 8 - 20));
}

TEST_F(DrawEngineDimensionTest, CoincidingPointsGetTheirExtensionLinesOnly)
{
    FEngine.DrawVDimension({10, 20}, {30, 20}, {5, 20}, FStyle, FRegion);
    EXPECT_EQ(CallsOf(Kind::LineTo).size(), 2u);
    EXPECT_TRUE(CallsOf(Kind::TextOut).empty());
    FRecorder.Clear();
    FEngine.DrawHDimension({10, 20}, {10, 40}, {10, 50}, FStyle, FRegion);
    EXPECT_EQ(CallsOf(Kind::LineTo).size(), 2u);
    EXPECT_EQ(CallsOf(Kind::TextOut).size(), 1u) << "the horizontal variant keeps its label";
}

// An aligned dimension at 30 degrees: turned with the dimension its label has the escapement of
// the pixel angle; Flat keeps it level on a horizontal shelf.
TEST_F(DrawEngineDimensionTest, AlignedLabelTurnsUnlessFlat)
{
    const TDoublePoint p1{10, 10};
    const TDoublePoint p2{10 + 40 * std::cos(kPi / 6), 10 + 40 * std::sin(kPi / 6)};
    FStyle.Placement = 1;
    FEngine.DrawADimension(p1, p2, {0, 30}, FStyle, FRegion);
    EXPECT_EQ(Label().State.Font.Angle, -300);
    FRecorder.Clear();
    FStyle.Flat = true;
    FEngine.DrawADimension(p1, p2, {0, 30}, FStyle, FRegion);
    EXPECT_EQ(Label().State.Font.Angle, 0);
    const int w = LabelWidth();
    bool shelf = false;
    for (const auto& [from, to] : Lines())
        shelf = shelf || (from.y() == to.y() && std::abs(from.x() - to.x()) == w + 16);
    EXPECT_TRUE(shelf);
}

TEST_F(DrawEngineDimensionTest, TicksSlantTheSameWayAndDotsHaveAMillimetreRadius)
{
    FStyle.EndStyle = 3;
    FStyle.Text.clear();
    FEngine.DrawHDimension({10, 20}, {40, 20}, {25, 30}, FStyle, FRegion);
    EXPECT_TRUE(HasLine({44, 116}, {36, 124}));
    EXPECT_TRUE(HasLine({164, 116}, {156, 124}));
    FRecorder.Clear();
    FStyle.EndStyle = 2;
    FEngine.DrawHDimension({10, 20}, {40, 20}, {25, 30}, FStyle, FRegion);
    const auto dots = CallsOf(Kind::Ellipse);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0]->Box, (TRect{36, 116, 44, 124}));
    EXPECT_EQ(dots[0]->State.Brush.Style, TBrushStyle::bsSolid);
}

// With the through line only that line carries arrowheads; the leaders carry none.
TEST_F(DrawEngineDimensionTest, CircleThroughLineTakesTheArrowheads)
{
    FStyle.Placement = 1;
    FStyle.SecondLeader = true;
    FEngine.DrawCDimension({10, 20}, {40, 20}, FStyle, FRegion);
    EXPECT_EQ(CallsOf(Kind::Polygon).size(), 2u);
    EXPECT_FALSE(HasLine({40, 80}, {160, 80}));
    FRecorder.Clear();
    FStyle.ThroughLine = true;
    FEngine.DrawCDimension({10, 20}, {40, 20}, FStyle, FRegion);
    EXPECT_TRUE(HasLine({40, 80}, {160, 80}));
    EXPECT_EQ(CallsOf(Kind::Polygon).size(), 2u);
    FRecorder.Clear();
    FStyle.SecondLeader = false;
    FStyle.ThroughLine = false;
    FEngine.DrawCDimension({10, 20}, {40, 20}, FStyle, FRegion);
    EXPECT_FALSE(HasLine({160, 80}, {192, 80})) << "no second leader";
    EXPECT_EQ(Label().State.Font.Color, FStyle.FontColor);
}

TEST_F(DrawEngineDimensionTest, RegionCoversTheLinesAndTheLabelAndIsKeptWhenPresent)
{
    FEngine.DrawHDimension({10, 20}, {40, 20}, {25, 30}, FStyle, FRegion);
    ASSERT_TRUE(FRegion.IsReal());
    EXPECT_TRUE(FRegion.Contains(100, 121));
    EXPECT_TRUE(FRegion.Contains(41, 100));
    EXPECT_TRUE(FRegion.Contains(100, 105)) << "the label above the line";
    EXPECT_FALSE(FRegion.Contains(100, 140));
    TRegion placeholder = TRegion::Placeholder();
    FStyle.Text.clear();
    FEngine.DrawADimension({10, 20}, {40, 20}, {25, 30}, FStyle, placeholder);
    EXPECT_TRUE(placeholder.IsPlaceholder());
}

} // namespace
} // namespace kredix
