#include "document/TLMDrawBox.h"
#include "platform/canvas/TRecordingCanvasBackend.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace kredix;

namespace {

// A drawing box whose near-point search answers with a fixed point.
class TNearPointBox : public TLMDrawBox {
public:
    std::optional<TDoublePoint> Near;
    bool FindNearPoint(double& x, double& y) override
    {
        if (!Near)
            return false;
        x = Near->X;
        y = Near->Y;
        return true;
    }
};

int EngineState(const TLMDrawBox& box, int id)
{
    return box.FindEventEngine(id)->State();
}

} // namespace

TEST(DrawBoxMapping, FourOriginCorners)
{
    struct Case {
        THorzZero h;
        TVertZero v;
        int dx, dy; // pixel of (10, 20) mm relative to the page's top-left corner
    };
    const Case cases[] = {
        {THorzZero::vzLeft, TVertZero::vzBottom, 40, 840 - 80},
        {THorzZero::vzLeft, TVertZero::vzTop, 40, 80},
        {THorzZero::vzRight, TVertZero::vzBottom, 1188 - 40, 840 - 80},
        {THorzZero::vzRight, TVertZero::vzTop, 1188 - 40, 80},
    };
    for (const Case& c : cases) {
        TLMDrawBox box;
        box.SetWorkWidth(297);
        box.SetWorkHeight(210);
        box.SetHorizontalZero(c.h);
        box.SetVerticalZero(c.v);
        ASSERT_EQ(box.PageWidthPx(), 1188);
        ASSERT_EQ(box.PageHeightPx(), 840);
        double x = 10;
        double y = 20;
        box.WorldToScreen(x, y);
        EXPECT_EQ(x, box.PageLeft() + c.dx);
        EXPECT_EQ(y, box.PageTop() + c.dy);
        box.ScreenToWorld(x, y);
        EXPECT_DOUBLE_EQ(x, 10);
        EXPECT_DOUBLE_EQ(y, 20);
    }
}

TEST(DrawBoxMapping, RoundsHalvesToEven)
{
    TLMDrawBox box;
    box.SetVerticalZero(TVertZero::vzTop);
    const struct {
        double mm;
        int px;
    } cases[] = {{0.125, 0}, {0.375, 2}, {0.625, 2}, {0.875, 4}, {-0.125, 0}, {-0.375, -2}};
    for (const auto& c : cases) {
        double x = c.mm;
        double y = c.mm;
        box.WorldToScreen(x, y);
        EXPECT_EQ(x, box.PageLeft() + c.px) << c.mm;
        EXPECT_EQ(y, box.PageTop() + c.px) << c.mm;
        double v = c.mm;
        box.MMToPixels(v);
        EXPECT_EQ(v, c.px);
    }
    double v = 6;
    box.PixelsToMM(v);
    EXPECT_DOUBLE_EQ(v, 1.5);
}

TEST(DrawBoxPage, LayoutTableWithOrientation)
{
    struct Case {
        TPageLayout layout;
        TPageOrient orient;
        double w, h;
    };
    const Case cases[] = {
        {TPageLayout::plA0, TPageOrient::poPortrait, 841, 1189},
        {TPageLayout::plA3, TPageOrient::poLandscape, 420, 297},
        {TPageLayout::plA4, TPageOrient::poPortrait, 210, 297},
        {TPageLayout::plA6, TPageOrient::poPortrait, 105, 148},
        {TPageLayout::plB4, TPageOrient::poLandscape, 353, 250},
        {TPageLayout::plB5, TPageOrient::poPortrait, 176, 250},
        {TPageLayout::plTabloid, TPageOrient::poPortrait, 279, 431},
        {TPageLayout::plLetter, TPageOrient::poLandscape, 279, 215},
    };
    for (const Case& c : cases) {
        TLMDrawBox box;
        box.SetPageOrient(c.orient);
        box.SetPageLayout(c.layout);
        EXPECT_EQ(box.WorkWidth(), c.w) << int(c.layout);
        EXPECT_EQ(box.WorkHeight(), c.h) << int(c.layout);
        EXPECT_EQ(EngineState(box, kPageLayoutEngineId), int(c.layout));
        EXPECT_TRUE(box.Modified());
    }
}

TEST(DrawBoxPage, OrientationAndCustomSizes)
{
    TLMDrawBox box;
    box.SetPageLayout(TPageLayout::plA4);
    box.SetPageOrient(TPageOrient::poLandscape);
    EXPECT_EQ(box.WorkWidth(), 297);
    EXPECT_EQ(box.WorkHeight(), 210);
    EXPECT_EQ(EngineState(box, kPageOrientEngineId), 0);

    box.SetWorkWidth(150); // narrower than high: portrait, custom, engines untouched
    EXPECT_EQ(box.PageLayout(), TPageLayout::plCustom);
    EXPECT_EQ(box.PageOrient(), TPageOrient::poPortrait);
    EXPECT_EQ(EngineState(box, kPageLayoutEngineId), int(TPageLayout::plA4));
    EXPECT_EQ(EngineState(box, kPageOrientEngineId), 0);

    TLMDrawBox square;
    square.SetPageOrient(TPageOrient::poLandscape);
    EXPECT_EQ(square.WorkWidth(), 100);
    EXPECT_EQ(square.WorkHeight(), 100);
}

TEST(DrawBoxPage, UnsoundSizesAreRefusedOrClamped)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        double wantPage;
        double wantStep;
    };
    const Case cases[] = {
        {0, 100, 5},
        {-3, 100, 5},
        {nan, 100, 5},
        {inf, 100, 5},
        {1e-9, kMinPageMM, kMinGridStepMM},
        {1e12, kMaxPageMM, kMaxGridStepMM},
        {42, 42, 42},
    };
    for (const Case& c : cases) {
        TLMDrawBox box;
        box.SetWorkWidth(c.value);
        box.SetWorkHeight(c.value);
        box.SetGridStep(c.value);
        EXPECT_EQ(box.WorkWidth(), c.wantPage) << c.value;
        EXPECT_EQ(box.WorkHeight(), c.wantPage) << c.value;
        EXPECT_EQ(box.GridStep(), c.wantStep) << c.value;
    }
}

TEST(DrawBoxGrid, CountLeavesOutTheBorderLine)
{
    const struct {
        double work, step;
        long long n;
    } cases[] = {{100, 5, 19}, {102, 5, 20}, {5, 5, 0}, {4, 5, 0}, {100, 0, 0}, {0.75, 0.25, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(TLMDrawBox::GridCount(c.work, c.step), c.n) << c.work << " / " << c.step;
}

TEST(DrawBoxGrid, DrawsCountedLinesAndSkipsTooDenseGrids)
{
    auto gridLines = [](TLMDrawBox& box) {
        TRecordingCanvasBackend rec;
        TCanvas canvas(&rec);
        box.DrawPageGridGuides(canvas);
        int lines = 0;
        for (const TCanvasCall& call : rec.Calls())
            lines += call.Kind == TCanvasCallKind::LineTo && call.State.Pen.Color == clSilver;
        return lines;
    };
    TLMDrawBox box;
    box.Surface()->resize(2000, 2000);
    box.UpdatePageLayout();
    EXPECT_EQ(gridLines(box), 19 + 19);
    box.SetWorkWidth(102);
    EXPECT_EQ(gridLines(box), 20 + 19);
    box.SetGridStep(0.25); // 1 px at Z = 4: not drawn
    EXPECT_EQ(gridLines(box), 0);
    box.SetGridStep(0.5); // 2 px: drawn
    EXPECT_EQ(gridLines(box), 203 + 199);
}

TEST(DrawBoxSnap, CandidatesAndTies)
{
    struct Case {
        const char* name;
        double step;
        std::vector<TGuideLine> guides;
        std::optional<TDoublePoint> near;
        TDoublePoint in, out;
    };
    // Scale 100: Z = 4, the snap distance is 3 mm.
    const std::vector<Case> cases = {
        {"grid", 10, {}, {}, {11, 38}, {10, 40}},
        {"exactly the distance does not snap", 10, {}, {}, {13, 50}, {13, 50}},
        {"just inside the distance snaps", 10, {}, {}, {12.975, 50}, {10, 50}},
        {"grid beats an equally near guide", 10, {{kGuideVertical, 12}}, {}, {11, 50}, {10, 50}},
        {"closer guide wins", 10, {{kGuideVertical, 10.5}}, {}, {10.4, 50}, {10.5, 50}},
        {"grid beats an equally near point", 10, {}, TDoublePoint{12, 55}, {11, 50}, {10, 50}},
        {"closer near point wins", 10, {}, TDoublePoint{11.2, 55}, {11, 53}, {11.2, 55}},
        {"axes are independent", 10, {{kGuideHorizontal, 33}}, {}, {21, 32}, {20, 33}},
        {"no grid value beyond the page", 10, {}, {}, {99, 1}, {99, 1}},
    };
    for (const Case& c : cases) {
        TNearPointBox box;
        box.SetGridStep(c.step);
        box.SetSnapToGrids(true);
        box.SetSnapToGuides(true);
        box.SetSnapToNearPoint(true);
        box.Guides() = c.guides;
        box.Near = c.near;
        box.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
        double x = c.in.X;
        double y = c.in.Y;
        box.SnapPoint(x, y);
        EXPECT_DOUBLE_EQ(x, c.out.X) << c.name;
        EXPECT_DOUBLE_EQ(y, c.out.Y) << c.name;
    }
}

TEST(DrawBoxSnap, MidpointBetweenGridLinesGoesToTheLowerOne)
{
    TLMDrawBox box;
    box.SetScale(10); // Z = 0.4: snap distance 30 mm
    box.SetGridStep(10);
    box.SetSnapToGrids(true);
    box.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    double x = 15;
    double y = 25;
    box.SnapPoint(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST(DrawBoxSnap, HugeGridSnapsArithmetically)
{
    TLMDrawBox box;
    box.SetWorkWidth(kMaxPageMM);
    box.SetWorkHeight(kMaxPageMM);
    box.SetGridStep(1e-9); // clamped to 0.01 mm: ten million lines per side
    box.SetSnapToGrids(true);
    box.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    double x = 12345.6749;
    double y = 0.001;
    box.SnapPoint(x, y);
    EXPECT_NEAR(x, 12345.67, 1e-9);
    EXPECT_NEAR(y, 0.01, 1e-12); // the first grid line; none lies on the border
}

TEST(DrawBoxSnap, ToolKindGatesSnapping)
{
    TLMDrawBox box;
    box.SetGridStep(10);
    box.SetSnapToGrids(true);
    auto snapped = [&box] {
        double x = 11;
        double y = 50;
        box.SnapPoint(x, y);
        return x == 10;
    };
    box.SetTool(TToolKind::tkZoom, QString());
    EXPECT_FALSE(snapped());
    box.SetTool(TToolKind::tkSelect, QString());
    EXPECT_FALSE(snapped());
    QObject source;
    TDragController::Instance().BeginDrag(&source);
    EXPECT_TRUE(snapped());
    TDragController::Instance().Cancel();
    EXPECT_FALSE(snapped());
    box.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    EXPECT_TRUE(snapped());
}

TEST(DrawBoxZoom, ScaleLimits)
{
    struct Case {
        int start;
        std::function<void(TLMDrawBox&)> act;
        int want;
    };
    const std::vector<Case> cases = {
        {100, [](TLMDrawBox& b) { b.SetScale(0); }, 100},
        {100, [](TLMDrawBox& b) { b.SetScale(3001); }, 100},
        {100, [](TLMDrawBox& b) { b.SetScale(-5); }, 100},
        {3000, [](TLMDrawBox& b) { b.ZoomIn(); }, 3000},
        {2990, [](TLMDrawBox& b) { b.ZoomIn(); }, 3000},
        {10, [](TLMDrawBox& b) { b.ZoomOut(); }, 10},
        {5, [](TLMDrawBox& b) { b.ZoomOut(); }, 5},
        {100, [](TLMDrawBox& b) { b.ZoomOut(); }, 90},
        {250, [](TLMDrawBox& b) { b.ZoomActualSize(); }, 100},
    };
    for (const Case& c : cases) {
        TLMDrawBox box;
        box.SetScale(c.start);
        int scaleEvents = 0;
        box.OnScale = [&](QObject*) { ++scaleEvents; };
        c.act(box);
        EXPECT_EQ(box.Scale(), c.want) << c.start;
        EXPECT_DOUBLE_EQ(box.ZoomFactor(), c.want / 100.0 * 4.0);
        EXPECT_EQ(scaleEvents, c.want != c.start ? 1 : 0);
        EXPECT_FALSE(box.Modified());
    }
}

TEST(DrawBoxLayout, NarrowPageIsCentredAndWidePageScrolls)
{
    TLMDrawBox box;
    box.Surface()->resize(400, 300);
    box.SetWorkWidth(50);  // 200 px
    box.SetWorkHeight(75); // 300 px: as high as the surface, so it scrolls
    EXPECT_FALSE(box.HorzBarVisible());
    EXPECT_EQ(box.PageLeft(), 100);
    EXPECT_TRUE(box.VertBarVisible());
    EXPECT_EQ(box.VertScrollBar()->Max(), 310);
    EXPECT_EQ(box.VertScrollBar()->PageSize(), 300);
    EXPECT_EQ(box.VertScrollBar()->SmallChange(), 20);
    EXPECT_EQ(box.VertScrollBar()->LargeChange(), 80);
    EXPECT_EQ(box.TickMode(), 3);
}

TEST(DrawBoxLayout, ScrollIncrementsAreAtLeastOnePixel)
{
    TLMDrawBox box;
    box.Surface()->resize(400, 300);
    box.SetWorkWidth(kMaxPageMM);
    box.SetScale(1); // Z = 0.04: 5 mm is 0.2 px
    ASSERT_TRUE(box.HorzBarVisible());
    EXPECT_EQ(box.HorzScrollBar()->SmallChange(), 1);
    EXPECT_EQ(box.HorzScrollBar()->LargeChange(), 1);
}

TEST(DrawBoxGuides, PickGuideTellsWhetherOneWasFound)
{
    TLMDrawBox box;
    box.Guides() = {{kGuideVertical, 0.0}, {kGuideHorizontal, 50.0}};
    EXPECT_FALSE(box.PickGuide(10, 10).has_value());
    EXPECT_FALSE(box.PickGuide(2.01, 47.99).has_value());

    const std::optional<double> atZero = box.PickGuide(2.0, 10);
    ASSERT_TRUE(atZero.has_value());
    EXPECT_EQ(*atZero, 0.0);
    EXPECT_TRUE(TDragController::Instance().Dragging());
    EXPECT_EQ(TDragController::Instance().Source(), box.VertRuler());
    TDragController::Instance().Cancel();
    ASSERT_EQ(box.Guides().size(), 1u);

    EXPECT_EQ(box.PickGuide(0, 48.0), 50.0);
    EXPECT_EQ(TDragController::Instance().Source(), box.HorzRuler());
    TDragController::Instance().Cancel();
    EXPECT_TRUE(box.Guides().empty());
}

TEST(DrawBoxState, SettersBroadcastAndMarkModified)
{
    struct Case {
        std::function<void(TLMDrawBox&)> set;
        int engine, state;
    };
    const std::vector<Case> cases = {
        {[](TLMDrawBox& b) { b.SetGrids(false); }, kGridsEngineId, 0},
        {[](TLMDrawBox& b) { b.SetGuidesVisible(false); }, kGuidesVisibleEngineId, 0},
        {[](TLMDrawBox& b) { b.SetSnapToGrids(true); }, kSnapToGridsEngineId, 1},
        {[](TLMDrawBox& b) { b.SetSnapToGuides(true); }, kSnapToGuidesEngineId, 1},
        {[](TLMDrawBox& b) { b.SetSnapToNearPoint(true); }, kSnapToNearPointEngineId, 1},
        {[](TLMDrawBox& b) { b.SetGridColor(0x123456); }, kGridColorEngineId, 0x123456},
        {[](TLMDrawBox& b) { b.SetGuideColor(clRed); }, kGuideColorEngineId, clRed},
        {[](TLMDrawBox& b) { b.SetBackGround(clBlack); }, kBackGroundEngineId, clBlack},
        {[](TLMDrawBox& b) { b.SetPageColor(clYellow); }, kPageColorEngineId, clYellow},
        {[](TLMDrawBox& b) { b.SetGuideTrace(TGuideTraces::gtSixty); }, kGuideTraceEngineId, 4},
    };
    for (const Case& c : cases) {
        TLMDrawBox box;
        int heard = -1;
        box.AddEventListener(c.engine, &box,
                             [&](int, int state, const QString&, double, std::uint8_t) { heard = state; });
        c.set(box);
        EXPECT_EQ(heard, c.state) << c.engine;
        EXPECT_TRUE(box.Modified()) << c.engine;
    }
}

TEST(PanelRegistry, FirstEngineOfAnIdAnswers)
{
    TLMPanel panel;
    EXPECT_EQ(panel.FindEventEngine(kRulerVisibleEngineId)->State(), 1);
    TEventEngine* first = panel.AddEventEngine(500, 1, QString(), 0);
    panel.AddEventEngine(500, 2, QString(), 0);
    EXPECT_EQ(panel.FindEventEngine(500), first);
    int calls = 0;
    TEventItem* item = panel.AddEventListener(500, &panel, [&](int, int state, const QString&, double, std::uint8_t) {
        EXPECT_EQ(state, 1);
        ++calls;
    });
    EXPECT_EQ(calls, 1); // called at once
    EXPECT_EQ(panel.AddEventListener(999, &panel, [](int, int, const QString&, double, std::uint8_t) {}), nullptr);
    panel.RemoveEventListener(999, item); // unknown id: nothing
    panel.RemoveEventListener(500, item);
    first->SetState(1);
    EXPECT_EQ(calls, 1);
}

TEST(PanelRulers, SystemChangeDoesNotMarkModified)
{
    TLMPanel panel;
    panel.SetRulerSystem(TRulerSystem::rsWhitworth);
    EXPECT_EQ(panel.FindEventEngine(kRulerSystemEngineId)->State(), 1);
    EXPECT_FALSE(panel.Modified());
    EXPECT_EQ(panel.TickMode(), 2);
    panel.SetRulerVisible(false);
    EXPECT_EQ(panel.FindEventEngine(kRulerVisibleEngineId)->State(), 0);
}
