// The function graph figure: a new graph from a dragged box, its context menu, the origin that
// follows the box's centre until its handle is dragged, what it draws (frame, axes, curve, marks,
// grey on a grayed layer, nothing raised for a bad formula or a tiny zoom), its handles, its
// formula prompt, its copy and its record: a hand-made fixture read and written back byte for
// byte, an older record with the unit in tenths, and older snapshots reloaded into a changed graph.

#include "tests/model/figures/basic/BasicFigureTestSupport.h"

#include "model/figures/TMenuItem.h"
#include "model/figures/graph/GraphTexts.h"
#include "model/figures/graph/TMathGraph.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/TScriptedPromptService.h"

#include <QImage>

namespace kredix {
namespace {

using test::ReadFixture;
using test::RecordOf;

constexpr TColor kPenColor = 0x0000FF;

class MathGraphTest : public test::BasicFigureTest {
protected:
    MathGraphTest()
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
    }

    std::unique_ptr<TMathGraph> NewGraph(TDoublePoint p1 = {0, 0}, TDoublePoint p3 = {100, 60})
    {
        return TMathGraph::Create(Layer(), &FHost, 1, p1, p3, {2, TPenStyle::psSolid, kPenColor},
                                  {TBrushStyle::bsClear, clNone});
    }

    std::unique_ptr<TMathGraph> Fixture(const char* name)
    {
        return ReadAs<TMathGraph>(ReadFixture(QStringLiteral("figures/") + QLatin1String(name)));
    }

    std::vector<const TCanvasCall*> CallsOf(TCanvasCallKind kind, TColor penColor) const
    {
        std::vector<const TCanvasCall*> calls;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == kind && call.State.Pen.Color == penColor)
                calls.push_back(&call);
        return calls;
    }

    int TextCount() const
    {
        return static_cast<int>(std::count_if(FRecorder.Calls().begin(), FRecorder.Calls().end(),
                                              [](const TCanvasCall& c) { return c.Kind == TCanvasCallKind::TextOut; }));
    }

    test::TRegisteredClasses FGraphClass{&TMathGraph::Class()};
    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
};

TEST_F(MathGraphTest, ANewGraphDraggedAsABoxCentresItsOriginAndTakesThePenEverywhere)
{
    FHost.Defaults.PenColor = 0x123456;
    FHost.Defaults.PenWidth = 3;
    FHost.Defaults.PenStyle = TPenStyle::psDot;
    auto ghost = TMathGraph::Class().CreateAt(0, 0);
    ASSERT_NE(ghost, nullptr);
    ghost->MoveStep(1, 100, 60);
    EXPECT_TRUE(ghost->ClickStep(2, 100, 60));
    const auto made = TMathGraph::Class().FinishCreate(&FHost, Layer(), *ghost);
    const auto* graph = dynamic_cast<const TMathGraph*>(made.get());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->ClassName(), QStringLiteral("TMathGraph"));
    EXPECT_EQ(graph->GetPointCount(), 5);
    EXPECT_EQ(graph->GetPoint(3), (TDoublePoint{100, 60}));
    EXPECT_EQ(graph->GetPoint(5), (TDoublePoint{50, 30}));
    EXPECT_EQ(graph->GetBasePoint(5), (TDoublePoint{50, 30}));
    EXPECT_EQ(graph->GetFormula(), QStringLiteral("Sin(x)"));
    EXPECT_EQ(graph->GetUnitLength(), 8.0);
    EXPECT_EQ(graph->GetScaleMarks(), TMathGraph::kMarksBoth);
    EXPECT_EQ(graph->GetLabelStep(), 1);
    EXPECT_TRUE(graph->GetOriginCentred());
    for (const TFigurePen& pen : {graph->GetFramePen(), graph->GetAxisPen()})
        EXPECT_EQ((std::tuple{pen.Width, pen.Style, pen.Color}), (std::tuple{3, TPenStyle::psDot, 0x123456}));
    EXPECT_EQ(graph->GetMarkColor(), 0x123456);
    EXPECT_EQ(graph->GetShapeKind(), TShapeKind::skBox);
}

TEST_F(MathGraphTest, MenuCentresTheOriginAndEnlargesOrReducesTheUnit)
{
    auto graph = NewGraph();
    TMenuItem menu;
    int nextTag = 100;
    graph->FillPopupMenu(menu, nextTag);
    EXPECT_EQ(nextTag, 103);
    ASSERT_EQ(menu.Items.size(), 3u);
    EXPECT_EQ((std::tuple{menu.Items[0].Caption, menu.Items[0].Tag}), (std::tuple{texts::GraphCentreOrigin, 100}));
    EXPECT_EQ((std::tuple{menu.Items[1].Caption, menu.Items[1].Tag}), (std::tuple{texts::GraphEnlarge, 101}));
    EXPECT_EQ((std::tuple{menu.Items[2].Caption, menu.Items[2].Tag}), (std::tuple{texts::GraphReduce, 102}));

    graph->PopupCommand(102);
    EXPECT_EQ(graph->GetUnitLength(), 10.0); // 8 - 30 is held at 10
    graph->PopupCommand(101);
    EXPECT_EQ(graph->GetUnitLength(), 40.0);
    graph->PopupCommand(102);
    EXPECT_EQ(graph->GetUnitLength(), 10.0);

    graph->Move(5, 5);
    graph->SetPoint(5, {1, 2});
    graph->PopupCommand(100);
    EXPECT_EQ(graph->GetPoint(5), (TDoublePoint{55, 35}));
    EXPECT_EQ(graph->GetBasePoint(5), (TDoublePoint{55, 35}));
}

TEST_F(MathGraphTest, RotatingOrMirroringLeavesThePointsUnchanged)
{
    auto graph = NewGraph();
    const TDoublePointArr points = graph->GetPoints();
    graph->Rotate({0, 0}, 1.0);
    graph->Mirror({0, 0}, {1, 1});
    EXPECT_EQ(graph->GetPoints(), points);
}

TEST_F(MathGraphTest, NineHandlesTheLastOnTheOrigin)
{
    auto graph = NewGraph();
    graph->CreateHandles();
    const std::vector<test::THandleValues> handles = test::HandlesOf(*graph);
    ASSERT_EQ(handles.size(), 9u);
    const TDoublePoint places[] = {{0, 0}, {50, 0}, {100, 0}, {100, 30}, {100, 60}, {50, 60}, {0, 60}, {0, 30}};
    for (int i = 0; i < 8; ++i) {
        const test::THandleValues& h = handles[static_cast<std::size_t>(i)];
        EXPECT_EQ(
            (std::tuple{h.Index, h.X, h.Y, h.Kind, h.Shape, h.Color, h.Size}),
            (std::tuple{i + 1, places[i].X, places[i].Y, THandleKind::hkBox, THandleShape::hsSquare, 0xFF0000, 3.0}));
    }
    const test::THandleValues& origin = handles[8];
    EXPECT_EQ((std::tuple{origin.Index, origin.X, origin.Y, origin.Kind, origin.Shape, origin.Color, origin.Size}),
              (std::tuple{9, 50.0, 30.0, THandleKind::hkBox, THandleShape::hsCircle, 0x0000FF, 2.0}));
}

TEST_F(MathGraphTest, TheOriginFollowsTheCentreUntilItsHandleIsDragged)
{
    auto graph = NewGraph();
    graph->SetCornerHandlesOnly(false); // corners drag freely, not in proportion
    graph->CreateHandles();
    const auto drag = [&](int index, double x, double y) {
        TModPoint& handle = *FHost.Handles[static_cast<std::size_t>(index - 1)];
        auto ghost = graph->CreateGhost();
        graph->DragHandleGhost(&FHost, handle, *ghost, x, y, {});
        graph->DragHandle(&FHost, handle, *ghost, x, y, {});
        return ghost->GetPoint(5);
    };
    // The corner 3 (handle 5) dragged: the origin goes to the new centre.
    EXPECT_EQ(drag(5, 120, 80), (TDoublePoint{60, 40}));
    EXPECT_EQ(graph->GetPoint(5), (TDoublePoint{60, 40}));
    // The origin's handle dragged: it stays where it was put, also through later resizing.
    EXPECT_EQ(drag(9, 10, 15), (TDoublePoint{10, 15}));
    EXPECT_FALSE(graph->GetOriginCentred());
    EXPECT_EQ(graph->GetPoint(5), (TDoublePoint{10, 15}));
    drag(5, 200, 100);
    EXPECT_EQ(graph->GetPoint(3), (TDoublePoint{200, 100}));
    EXPECT_EQ(graph->GetPoint(5), (TDoublePoint{10, 15}));
    // Centred again, it follows again.
    graph->CentreOrigin();
    EXPECT_EQ(drag(5, 40, 20), (TDoublePoint{20, 10}));
}

TEST_F(MathGraphTest, DrawsTheFrameTheAxesAndForARealGraphTheCurve)
{
    auto graph = NewGraph();
    graph->SetFramePen({1, TPenStyle::psSolid, 0x00AA00});
    graph->SetAxisPen({1, TPenStyle::psSolid, 0xAA0000});
    graph->SetMarkColor(0x00AAAA);
    graph->Draw(FEngine, false);
    const auto frames = CallsOf(TCanvasCallKind::Polygon, 0x00AA00);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->Points, (std::vector<QPoint>{{0, 0}, {400, 0}, {400, 240}, {0, 240}}));
    const auto axes = CallsOf(TCanvasCallKind::LineTo, 0xAA0000);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0]->Points, (std::vector<QPoint>{{0, 120}, {400, 120}}));
    EXPECT_EQ(axes[1]->Points, (std::vector<QPoint>{{200, 0}, {200, 240}}));
    EXPECT_EQ(CallsOf(TCanvasCallKind::LineTo, kPenColor).size(), 401u); // one per pixel column
    EXPECT_FALSE(CallsOf(TCanvasCallKind::LineTo, 0x00AAAA).empty());
    EXPECT_GT(TextCount(), 0);
    EXPECT_TRUE(graph->GetRegion().IsReal());
    EXPECT_TRUE(graph->HitTest(50, 30));
    EXPECT_FALSE(graph->HitTest(150, 30));

    // A ghost and a graph without a formula show frame and axes only.
    FRecorder.Clear();
    auto ghost = graph->CreateGhost();
    ghost->Draw(FEngine, false);
    EXPECT_EQ(FCanvas.Pen().Mode, TPenMode::pmXor);
    EXPECT_EQ(CallsOf(TCanvasCallKind::LineTo, TFigure::kGhostPenColor).size(), 2u);
    EXPECT_EQ(TextCount(), 0);
    FRecorder.Clear();
    graph->SetFormula(QString());
    graph->Draw(FEngine, false);
    EXPECT_TRUE(CallsOf(TCanvasCallKind::LineTo, kPenColor).empty());
}

struct MarksRow {
    std::uint8_t Marks;
    bool Ticks;
    bool Labels;
};

class MathGraphMarks : public MathGraphTest, public ::testing::WithParamInterface<MarksRow> {};

TEST_P(MathGraphMarks, ScaleMarksChooseTicksAndLabels)
{
    auto graph = NewGraph();
    graph->SetMarkColor(0x00AAAA);
    graph->SetScaleMarks(GetParam().Marks);
    graph->Draw(FEngine, false);
    EXPECT_EQ(!CallsOf(TCanvasCallKind::LineTo, 0x00AAAA).empty(), GetParam().Ticks);
    EXPECT_EQ(TextCount() > 0, GetParam().Labels);
}

INSTANTIATE_TEST_SUITE_P(Marks, MathGraphMarks,
                         ::testing::Values(MarksRow{0, false, false}, MarksRow{1, true, false},
                                           MarksRow{2, false, true}, MarksRow{3, true, true},
                                           MarksRow{7, false, false}));

TEST_F(MathGraphTest, OnAGrayedLayerEveryColourIsGrey)
{
    auto graph = NewGraph();
    graph->SetBrushStyle(TBrushStyle::bsSolid);
    graph->SetBrushColor(0x00FFFF);
    graph->Draw(FEngine, true);
    for (const TCanvasCall& call : FRecorder.Calls()) {
        if (call.Kind != TCanvasCallKind::LineTo && call.Kind != TCanvasCallKind::Polygon
            && call.Kind != TCanvasCallKind::TextOut)
            continue;
        EXPECT_EQ(call.State.Pen.Color, TFigure::kGrayedColor) << call.Describe().toStdString();
        if (call.Kind == TCanvasCallKind::Polygon) {
            EXPECT_EQ(call.State.Brush.Color, TFigure::kGrayedColor);
        }
        if (call.Kind == TCanvasCallKind::TextOut) {
            EXPECT_EQ(call.State.Font.Color, TFigure::kGrayedColor);
        }
    }
}

TEST_F(MathGraphTest, AFormulaThatDoesNotCompileOrATinyZoomStillDrawsTheRest)
{
    auto graph = NewGraph();
    graph->SetAxisPen({1, TPenStyle::psSolid, 0xAA0000});
    graph->SetMarkColor(0x00AAAA);
    graph->SetFormula(QStringLiteral("Sin(x) + 1"));
    EXPECT_NO_THROW(graph->Draw(FEngine, false));
    EXPECT_TRUE(CallsOf(TCanvasCallKind::LineTo, kPenColor).empty());
    EXPECT_EQ(CallsOf(TCanvasCallKind::LineTo, 0xAA0000).size(), 2u);
    EXPECT_FALSE(CallsOf(TCanvasCallKind::LineTo, 0x00AAAA).empty());

    FRecorder.Clear();
    graph->SetFormula(QStringLiteral("Sin(x)"));
    graph->FreeRegion();
    FEngine.SetConverters(test::ScaledConverters(0.01 * 96 / 25.4)); // 1 % zoom
    EXPECT_NO_THROW(graph->Draw(FEngine, false));
    EXPECT_EQ(TextCount(), 0);
    EXPECT_FALSE(CallsOf(TCanvasCallKind::Polygon, kPenColor).empty());
}

TEST_F(MathGraphTest, TheFormulaPromptSetsTheFormulaWithoutCheckingIt)
{
    auto graph = NewGraph();
    TScriptedPromptService scripted;
    TPromptServiceScope scope(scripted);
    scripted.AnswerText(QStringLiteral("X^2 / 2")).CancelQuery(TPromptKind::pkText);
    EXPECT_TRUE(graph->EditContent());
    EXPECT_EQ(graph->GetFormula(), QStringLiteral("X^2 / 2"));
    ASSERT_EQ(scripted.Requests().size(), 1u);
    EXPECT_EQ(scripted.Requests()[0].Caption, texts::GraphFormulaCaption);
    EXPECT_EQ(scripted.Requests()[0].Text, texts::GraphFormulaPrompt);
    EXPECT_FALSE(graph->EditContent());
    EXPECT_EQ(graph->GetFormula(), QStringLiteral("X^2 / 2"));
    EXPECT_TRUE(scripted.AllAnswered());
}

TEST_F(MathGraphTest, ACloneIsAFullCopy)
{
    auto graph = Fixture("mathgraph.rec");
    ASSERT_NE(graph, nullptr);
    graph->SetPoint(5, {33, 44});
    auto copy = graph->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetHandle(), graph->GetHandle());
    copy->SetName(graph->Name());
    EXPECT_EQ(RecordOf(*copy), RecordOf(*graph));
}

TEST_F(MathGraphTest, TheFixtureReadsAndWritesBackByteForByte)
{
    const QByteArray fixture = ReadFixture(QStringLiteral("figures/mathgraph.rec"));
    ASSERT_FALSE(fixture.isEmpty());
    auto graph = ReadAs<TMathGraph>(fixture);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(RecordOf(*graph), fixture);
    EXPECT_EQ(graph->Name(), QStringLiteral("Wykres ćwiczeń"));
    EXPECT_EQ(graph->GetLayer(), FHost.GetLayer(1));
    EXPECT_EQ(graph->GetPoint(5), (TDoublePoint{40, 50}));
    EXPECT_EQ(graph->GetFormula(), QStringLiteral("0.5*X^2-Sin(x)"));
    EXPECT_EQ(graph->GetUnitLength(), 12.5);
    EXPECT_EQ(graph->GetScaleMarks(), 2);
    EXPECT_EQ(graph->GetLabelStep(), 2);
    EXPECT_EQ(graph->GetMarkColor(), 0x008000);
    EXPECT_EQ(graph->GetBrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(graph->GetBrushColor(), 0xFFFFFF);
    const TFigurePen axis = graph->GetAxisPen();
    const TFigurePen frame = graph->GetFramePen();
    EXPECT_EQ((std::tuple{axis.Width, axis.Style, axis.Color}), (std::tuple{1, TPenStyle::psDot, 0xFF0000}));
    EXPECT_EQ((std::tuple{frame.Width, frame.Style, frame.Color}), (std::tuple{3, TPenStyle::psSolid, clLayerColor}));
    // The stored origin is kept, and the graph follows the box's centre again.
    EXPECT_TRUE(graph->GetOriginCentred());
}

TEST_F(MathGraphTest, AnOlderRecordGivesItsUnitInTenthsAndDefaultsForWhatItLacks)
{
    auto graph = Fixture("old-mathgraph.rec");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetUnitLength(), 12.0);
    EXPECT_EQ(graph->GetScaleMarks(), TMathGraph::kMarksTicks);
    EXPECT_EQ(graph->GetFormula(), QStringLiteral("X"));
    EXPECT_EQ(graph->GetLabelStep(), 1);
    EXPECT_EQ(graph->GetMarkColor(), 0);
}

// Undo reloads a snapshot into the same object: whatever the graph became since, the snapshot
// restores it exactly, also when the snapshot is of an older encoding that lacks some tags.
TEST_F(MathGraphTest, ReloadingAnOlderSnapshotRestoresTheGraphExactly)
{
    for (const char* name : {"mathgraph.rec", "old-mathgraph.rec"}) {
        const QByteArray snapshot = ReadFixture(QStringLiteral("figures/") + QLatin1String(name));
        const QByteArray expected = RecordOf(*Fixture(name));
        auto graph = Fixture("mathgraph.rec");
        ASSERT_NE(graph, nullptr);
        graph->Move(3, -2);
        graph->SetFormula(QStringLiteral("COS(X)"));
        graph->Enlarge();
        graph->SetMarkColor(7);
        graph->SetLabelStep(9);
        graph->SetScaleMarks(0);
        graph->SetFramePen({8, std::nullopt, 1});
        graph->SetAxisPen({9, TPenStyle::psClear, 2});
        graph->SetBrushStyle(TBrushStyle::bsCross);
        graph->CreateHandles();
        graph->DragHandleGhost(&FHost, *FHost.Handles.back(), *graph->CreateGhost(), 1, 1, {});
        ASSERT_FALSE(graph->GetOriginCentred());
        ASSERT_TRUE(graph->ReloadFromRecord(snapshot)) << name;
        EXPECT_EQ(RecordOf(*graph), expected) << name;
        EXPECT_TRUE(graph->GetOriginCentred()) << name;
    }
}

TEST_F(MathGraphTest, OnARealImageTheFrameTheAxesAndTheCurveChangeTheirPixels)
{
    QImage image(130, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto graph = NewGraph({10, 10}, {110, 70});
    graph->SetFormula(QStringLiteral("2"));
    graph->SetScaleMarks(0);
    graph->SetFramePen({1, TPenStyle::psSolid, 0x00FF00});
    graph->SetAxisPen({1, TPenStyle::psSolid, 0xFF0000});
    graph->SetPenWidth(1);
    {
        TImageCanvas paint(image);
        FEngine.SetCanvas(&paint.Canvas);
        FEngine.SetConverters(test::ScaledConverters(1.0));
        graph->Draw(FEngine, false);
        FEngine.SetCanvas(nullptr);
    }
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 255, 0)); // frame, left side
    EXPECT_EQ(image.pixel(30, 40), qRgb(0, 0, 255)); // x axis (origin at (60, 40))
    EXPECT_EQ(image.pixel(60, 20), qRgb(0, 0, 255)); // y axis
    EXPECT_EQ(image.pixel(30, 24), qRgb(255, 0, 0)); // the curve y = 2 at 8 mm per unit
    EXPECT_EQ(image.pixel(30, 25), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(120, 24), qRgb(255, 255, 255));
}

} // namespace
} // namespace kredix
