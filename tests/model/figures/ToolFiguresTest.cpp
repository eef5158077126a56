// The tool figures: their click sequences, the operation each starts when complete (degrees for
// the rotation, radians for the polar array, counts rounded half to even for the rectangular
// array, a copy when Shift was held for the mirror), that they make no figure, and that the
// rectangular array draws a bounded number of ticks however small its spacing.

#include "tests/model/engine/EngineTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/tools/TToolFigures.h"
#include "platform/canvas/TRecordingCanvasBackend.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

struct TToolCase {
    const char* Name;
    const TFigureClass& (*Class)();
    std::vector<TDoublePoint> Clicks; // the first makes the tool, each other is a click
    Qt::KeyboardModifiers Shift;
    QString Call;
};

class ToolFiguresTest : public ::testing::TestWithParam<TToolCase> {
protected:
    test::TFakeFigureHost FHost;
};

// Moves to each later point before clicking it, as the editor does; only the last click completes.
TEST_P(ToolFiguresTest, TheLastClickCompletesAndStartsTheOperation)
{
    const TToolCase& c = GetParam();
    const TFigureClass& toolClass = c.Class();
    std::unique_ptr<TFigure> tool = toolClass.CreateAt(c.Clicks[0].X, c.Clicks[0].Y);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->GetReal(), 0);
    EXPECT_EQ(tool->GetDrawing(), nullptr);
    EXPECT_FALSE(tool->ClickStep(1, c.Clicks[0].X, c.Clicks[0].Y));
    for (std::size_t i = 1; i < c.Clicks.size(); ++i) {
        tool->MoveStep(static_cast<int>(i), c.Clicks[i].X, c.Clicks[i].Y);
        EXPECT_EQ(tool->ClickStep(static_cast<int>(i) + 1, c.Clicks[i].X, c.Clicks[i].Y), i + 1 == c.Clicks.size());
    }
    FHost.LastShift = c.Shift;
    EXPECT_EQ(toolClass.FinishCreate(&FHost, nullptr, *tool), nullptr);
    EXPECT_EQ(FHost.Calls, QStringList{c.Call});
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolFiguresTest,
    ::testing::Values(
        TToolCase{"Rotate", &TRotate::Class, {{0, 0}, {10, 0}, {0, 10}}, {}, "Rotate 0 0 90"},
        TToolCase{"RotateSameDirection", &TRotate::Class, {{1, 1}, {2, 2}, {5, 5}}, {}, "Rotate 1 1 0"},
        TToolCase{"ArrayPol", &TArrayPol::Class, {{0, 0}, {0, 10}, {10, 0}}, {}, "ArrayPolar -1.5708"},
        TToolCase{"Move", &TMove::Class, {{1, 2}, {4, 6}}, {}, "Move 3 4"},
        TToolCase{"Duplicate", &TDuplicate::Class, {{1, 2}, {0, 0}}, {}, "Duplicate -1 -2"},
        TToolCase{"Mirror", &TMirror::Class, {{0, 0}, {0, 9}}, {}, "Mirror 0"},
        TToolCase{"MirrorCopy", &TMirror::Class, {{0, 0}, {0, 9}}, Qt::ShiftModifier, "Mirror 1"},
        // 5 / 2 = 2.5 rounds to 2 copies: 3 columns; 7 / 2 = 3.5 rounds to 4: 5 rows
        TToolCase{"ArrayRectHalves", &TArrayRect::Class, {{0, 0}, {2, 0}, {0, 2}, {5, 0}, {0, 7}}, {}, "ArrayRect 3 5"},
        TToolCase{
            "ArrayRectNoSpacing", &TArrayRect::Class, {{0, 0}, {0, 0}, {0, 3}, {50, 0}, {0, 6}}, {}, "ArrayRect 1 3"},
        TToolCase{"ArrayRectHuge",
                  &TArrayRect::Class,
                  {{0, 0}, {1e-9, 0}, {0, 1}, {1e9, 0}, {0, 1}},
                  {},
                  QStringLiteral("ArrayRect %1 2").arg(kMaxArrayCount + 2)}),
    [](const ::testing::TestParamInfo<TToolCase>& info) { return info.param.Name; });

TEST(ToolFiguresDrawTest, RubberBandsInXorGreenAndBoundedTicks)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas;
    canvas.SetBackend(&recorder);
    TLMDrawEngine engine;
    engine.SetCanvas(&canvas);
    engine.SetConverters(test::ScaledConverters(1.0, 1.0));
    std::unique_ptr<TFigure> tool = TArrayRect::Class().CreateAt(0, 0);
    tool->MoveStep(1, 1e-6, 0);
    tool->ClickStep(2, 1e-6, 0);
    tool->MoveStep(2, 0, 10);
    tool->ClickStep(3, 0, 10);
    tool->MoveStep(3, 1e6, 0);
    tool->Draw(engine, false);
    ASSERT_FALSE(recorder.Calls().empty());
    EXPECT_LE(recorder.Calls().size(), std::size_t(2 + kMaxArrayCount + 1) * 4);
    for (const TCanvasCall& call : recorder.Calls()) {
        if (call.Kind != TCanvasCallKind::LineTo)
            continue;
        EXPECT_EQ(call.State.Pen.Mode, TPenMode::pmXor);
        EXPECT_EQ(call.State.Pen.Color, TFigure::kGhostPenColor);
    }
}

} // namespace
} // namespace kredix
