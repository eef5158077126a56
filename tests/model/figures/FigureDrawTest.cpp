// What the figure base class draws itself: the handle marks of a selected figure (grey on a
// grayed layer) with their device positions cached, and the XOR centre mark of a rotation drag.

#include "tests/model/engine/EngineTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "platform/canvas/TRecordingCanvasBackend.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

class FigureDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(test::ScaledConverters(2.5, 1.0));
        FHost.Engine = &FEngine;
        FRecorder.Clear();
    }

    test::TTestFigureClass FBox{QStringLiteral("TTestBox"), TShapeKind::skBox};
    test::TFakeFigureHost FHost;
    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

TEST_F(FigureDrawTest, HandleMarksInTheirColourOrGreyAndTheirDevicePositions)
{
    auto box = FBox.Make(&FHost, FHost.GetLayer(0), TDoublePoint{0, 0}, TDoublePoint{10, 0}, TDoublePoint{10, 4},
                         TDoublePoint{0, 4});
    box->Select();
    for (const bool grayed : {false, true}) {
        FRecorder.Clear();
        box->DrawHandles(FEngine, grayed);
        ASSERT_EQ(FRecorder.Calls().size(), 4u);
        for (const TCanvasCall& call : FRecorder.Calls()) {
            EXPECT_EQ(call.Kind, Kind::Rectangle);
            EXPECT_EQ(call.State.Brush.Color, grayed ? 0xC0C0C0 : 0xFF0000);
            EXPECT_EQ(call.State.Pen.Mode, TPenMode::pmCopy);
        }
    }
    // Corner 2 at (10, 0) mm: 26 pixels, a half-size of 3 on each side.
    EXPECT_EQ(FRecorder.Calls()[1].Box, (TRect{23, -3, 29, 3}));
    const TModPoint& corner3 = *box->GetHandles()[2].Get();
    EXPECT_EQ(corner3.DeviceX, 26);
    EXPECT_EQ(corner3.DeviceY, 10);
}

TEST_F(FigureDrawTest, CentreMarkIsARingAndADotInXorAtTheRotationCentre)
{
    auto box = FBox.Make(&FHost, FHost.GetLayer(0), TDoublePoint{0, 0}, TDoublePoint{10, 0}, TDoublePoint{10, 4},
                         TDoublePoint{0, 4});
    box->SetRotationCentre({4, 2}); // 11, 5 in pixels
    box->DrawCenterMark(FEngine, false);
    ASSERT_EQ(FRecorder.Calls().size(), 2u) << FRecorder.Descriptions().join(u'\n').toStdString();
    const TCanvasCall& ring = FRecorder.Calls()[0];
    const TCanvasCall& dot = FRecorder.Calls()[1];
    EXPECT_EQ(ring.Box, (TRect{5, -1, 17, 11}));
    EXPECT_EQ(ring.State.Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(dot.Box, (TRect{8, 2, 14, 8}));
    EXPECT_EQ(dot.State.Brush.Style, TBrushStyle::bsSolid);
    for (const TCanvasCall& call : FRecorder.Calls()) {
        EXPECT_EQ(call.Kind, Kind::Ellipse);
        EXPECT_EQ(call.State.Pen.Mode, TPenMode::pmXor);
        EXPECT_EQ(call.State.Pen.Color, 0x00FF00);
    }
}

} // namespace
} // namespace kredix
