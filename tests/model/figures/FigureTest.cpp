// The figure base class on small test figures of each shape kind: identity and handles, point
// lists, edit and rotation handles, bounds, hit tests in device pixels, the transforms, handle
// and rotation drags, ghosts and bound lines.

#include "tests/model/engine/EngineTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"
#include "tests/model/geometry/PointTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TMenuItem.h"
#include "model/geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace kredix {
namespace {

using test::ExpectNear;
using test::TFakeFigureHost;
using test::TRegisteredClasses;
using test::TTestFigure;
using test::TTestFigureClass;

constexpr double kZoom = 4.0; // pixels per millimetre of the test engine

class FigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FEngine.SetConverters(test::ScaledConverters(kZoom));
        FHost.Engine = &FEngine;
    }

    std::unique_ptr<TTestFigure> Segment(TDoublePoint a, TDoublePoint b, TFigureHost* host = nullptr)
    {
        return FLine.Make(host ? host : &FHost, FHost.GetLayer(0), a, b);
    }
    // The box (0, 0), (10, 0), (10, 4), (0, 4).
    std::unique_ptr<TTestFigure> Box(TFigureHost* host = nullptr)
    {
        return FBox.Make(host ? host : &FHost, FHost.GetLayer(0), TDoublePoint{0, 0}, TDoublePoint{10, 0},
                         TDoublePoint{10, 4}, TDoublePoint{0, 4});
    }
    std::unique_ptr<TTestFigure> Ring(TDoublePoint c, double r)
    {
        auto ring = FRing.Make(&FHost, FHost.GetLayer(0), c);
        ring->SetRadius(r);
        return ring;
    }

    TTestFigureClass FMark{QStringLiteral("TTestMark"), TShapeKind::skNone};
    TTestFigureClass FLine{QStringLiteral("TTestLine"), TShapeKind::skTwoPoint};
    TTestFigureClass FBox{QStringLiteral("TTestBox"), TShapeKind::skBox};
    TTestFigureClass FRing{QStringLiteral("TTestRing"), TShapeKind::skCircle};
    TLMDrawEngine FEngine;
    TFakeFigureHost FHost;
};

// --- Identity, names and points -----------------------------------------------------------------

TEST_F(FigureTest, HandlesAreUniqueLiveIdsAndNameTheFigure)
{
    auto a = Segment({0, 0}, {1, 1});
    auto b = Segment({0, 0}, {1, 1});
    const THandle handleOfA = a->GetHandle();
    EXPECT_NE(handleOfA, 0u);
    EXPECT_NE(handleOfA, b->GetHandle());
    EXPECT_EQ(TFigure::FromHandle(handleOfA), a.get());
    EXPECT_EQ(a->Name(), QStringLiteral("TestLine%1").arg(handleOfA));

    const TFigureRef ref = a.get();
    a.reset();
    EXPECT_EQ(TFigure::FromHandle(handleOfA), nullptr);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(TFigureRef(b.get()).Get(), b.get());
}

TEST_F(FigureTest, ConstructionTakesTheDrawingsCornersAndTheBaseDefaults)
{
    FHost.VerticalZero = 1;
    FHost.HorizontalZero = 1;
    auto line = Segment({0, 0}, {1, 1});
    EXPECT_EQ(line->GetVerticalZero(), 1);
    EXPECT_EQ(line->GetHorizontalZero(), 1);
    EXPECT_EQ(line->GetPointCount(), 2);
    EXPECT_EQ(line->GetPenWidth(), -1);
    EXPECT_EQ(line->GetPenStyle(), std::nullopt);
    EXPECT_EQ(line->GetBrushStyle(), std::nullopt);
    EXPECT_TRUE(line->GetCornerHandlesOnly());
    EXPECT_TRUE(line->GetChanged());
    EXPECT_EQ(line->GetCurrentIndex(), 1);
    EXPECT_EQ(line->GetReal(), 1);

    auto ghost = FLine.Create(nullptr, 0, nullptr);
    EXPECT_EQ(ghost->GetVerticalZero(), 0);
    EXPECT_EQ(ghost->GetLayer(), nullptr);
}

TEST_F(FigureTest, PointsAreNumberedFromOneAndGrowWithZeros)
{
    auto mark = FMark.Make(&FHost, nullptr, TDoublePoint{5, 6});
    EXPECT_EQ(mark->PointsAdded, 1);
    mark->SetPoint(4, {7, 8});
    EXPECT_EQ(mark->PointsAdded, 4);
    EXPECT_EQ(mark->Points(), (TDoublePointArr{{5, 6}, {0, 0}, {0, 0}, {7, 8}}));
    mark->SetPoint(0, {1, 1});
    mark->SetPoint(-3, {1, 1});
    mark->SetBasePoint(6, {1, 2});
    EXPECT_EQ(mark->PointsAdded, 4);
    EXPECT_EQ(mark->BasePoints().size(), 6u);
    EXPECT_EQ(mark->GetPoint(0), TDoublePoint{});
    EXPECT_EQ(mark->GetPoint(5), TDoublePoint{});
    EXPECT_EQ(mark->GetBasePoint(6), (TDoublePoint{1, 2}));

    mark->SetPointCount(3);
    EXPECT_EQ(mark->GetPoints(), (TDoublePointArr{{5, 6}, {0, 0}, {0, 0}}));
    EXPECT_EQ(mark->GetFirstPoints(1), (TDoublePointArr{{5, 6}}));
    EXPECT_EQ(mark->GetFirstPoints(9).size(), 3u);
    mark->SetPointCount(-2);
    EXPECT_TRUE(mark->GetPoints().empty());
}

TEST_F(FigureTest, StyleValuesByKind)
{
    struct Row {
        int Kind;
        int PenColor, PenWidth, BrushColor, PenStyle, BrushStyle, RowStyle;
    };
    const Row rows[] = {
        {0, 3, -1, -1, -1, -1, -1}, {1, 0, 3, -1, -1, -1, -1},       {2, 0, -1, 3, -1, -1, -1},
        {3, 0, -1, -1, 3, -1, -1},  {4, 0, -1, -1, -1, 3, -1},       {5, 0, -1, -1, -1, -1, 3},
        {6, 0, -1, -1, -1, -1, -1}, {128 + 1, 0, 3, -1, -1, -1, -1},
    };
    for (const Row& row : rows) {
        auto line = Segment({0, 0}, {1, 1});
        line->SetStyleValue(row.Kind, 3);
        EXPECT_EQ(std::tuple(line->GetPenColor(), line->GetPenWidth(), line->GetBrushColor(),
                             StoredStyle(line->GetPenStyle()), StoredStyle(line->GetBrushStyle()),
                             StoredStyle(line->GetRowStyle())),
                  std::tuple(row.PenColor, row.PenWidth, row.BrushColor, row.PenStyle, row.BrushStyle, row.RowStyle))
            << "kind " << row.Kind;
    }
}

// Stored style values: -1 and anything outside a style's range read as no value, which draws as
// a solid pen, no arrowheads and a clear brush.
TEST(StoredStyle, ValuesOutsideAStyleReadAsNoValue)
{
    struct Row {
        std::int32_t Stored;
        std::optional<TPenStyle> Pen;
        std::optional<TBrushStyle> Brush;
        std::optional<TRowStyle> Ends;
    };
    const Row rows[] = {
        {-1, std::nullopt, std::nullopt, std::nullopt},
        {0, TPenStyle::psSolid, TBrushStyle::bsSolid, TRowStyle::rsNone},
        {6, TPenStyle::psInsideFrame, TBrushStyle::bsCross, TRowStyle::rsBothLight},
        {7, std::nullopt, TBrushStyle::bsDiagCross, std::nullopt},
        {8, std::nullopt, std::nullopt, std::nullopt},
        {-2, std::nullopt, std::nullopt, std::nullopt},
        {std::numeric_limits<std::int32_t>::max(), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StyleFromStored<TPenStyle>(row.Stored), row.Pen) << row.Stored;
        EXPECT_EQ(StyleFromStored<TBrushStyle>(row.Stored), row.Brush) << row.Stored;
        EXPECT_EQ(StyleFromStored<TRowStyle>(row.Stored), row.Ends) << row.Stored;
    }
    EXPECT_EQ(StoredStyle<TPenStyle>(std::nullopt), -1);
    EXPECT_EQ(StoredStyle<TBrushStyle>(TBrushStyle::bsDiagCross), 7);
}

TEST_F(FigureTest, StrokeAndFillDrawUnsetStylesAsSolidPenAndClearBrush)
{
    auto box = Box();
    box->SetPenColor(clBlue);
    box->SetPenWidth(2);
    box->SetBrushColor(clRed);
    const TStroke unset = box->GetStroke();
    EXPECT_EQ(unset.Style, TPenStyle::psSolid);
    EXPECT_EQ(unset.Ends, TRowStyle::rsNone);
    EXPECT_EQ(box->GetFill().Style, TBrushStyle::bsClear);
    box->SetPenStyle(TPenStyle::psDot);
    box->SetRowStyle(TRowStyle::rsLeftLight);
    box->SetBrushStyle(TBrushStyle::bsCross);
    const TStroke stroke = box->GetStroke();
    EXPECT_EQ(std::tuple(stroke.Color, stroke.Width, stroke.Style, stroke.Ends),
              std::tuple(clBlue, 2, TPenStyle::psDot, TRowStyle::rsLeftLight));
    EXPECT_EQ(stroke.Pattern, nullptr);
    EXPECT_EQ(std::tuple(box->GetFill().Color, box->GetFill().Style), std::tuple(clRed, TBrushStyle::bsCross));
}

TEST_F(FigureTest, CopyBaseToCopiesTheCommonState)
{
    auto box = Box();
    box->SetAngle(0.5);
    box->SetAngle2(0.25);
    box->SetPenWidth(3);
    box->SetPenColor(clBlue);
    box->SetPenStyle(TPenStyle::psDot);
    box->SetLayer(FHost.GetLayer(1));
    box->SetBasePoint(1, {-1, -1});
    auto target = FBox.Create(nullptr, 0, nullptr);
    box->CopyBaseTo(*target);
    EXPECT_EQ(target->GetLayer(), FHost.GetLayer(1));
    EXPECT_EQ(target->GetAngle(), 0.5);
    EXPECT_EQ(target->GetAngle2(), 0.25);
    EXPECT_EQ(target->GetPenWidth(), 3);
    EXPECT_EQ(target->GetPenColor(), clBlue);
    EXPECT_EQ(target->GetPenStyle(), TPenStyle::psDot);
    EXPECT_EQ(target->Points(), box->Points());
    EXPECT_EQ(target->BasePoints(), box->BasePoints());
    EXPECT_EQ(static_cast<TTestFigure&>(*target).PointsAdded, 4);
}

// --- Handles ---------------------------------------------------------------------------------------

using THandleRow = std::tuple<int, int, double, double, int, TColor>; // kind, index, x, y, shape, colour

std::vector<THandleRow> HandleRows(const TFigure& figure)
{
    std::vector<THandleRow> rows;
    for (const TModPointRef& ref : figure.GetHandles()) {
        const TModPoint* h = ref.Get();
        EXPECT_NE(h, nullptr);
        if (!h)
            continue;
        rows.emplace_back(static_cast<int>(h->Kind), h->Index, h->X, h->Y, static_cast<int>(h->Shape), h->Color);
        EXPECT_EQ(h->GetFigure(), &figure);
        EXPECT_EQ(h->Size, 3.0);
    }
    return rows;
}

TEST_F(FigureTest, EditHandlesByShapeKind)
{
    const TColor blue = 0xFF0000;
    auto line = Segment({1, 2}, {5, 6});
    line->Select();
    EXPECT_EQ(HandleRows(*line), (std::vector<THandleRow>{{2, 1, 1, 2, 0, blue}, {2, 2, 5, 6, 0, blue}}));

    auto corners = Box();
    corners->Select();
    EXPECT_EQ(HandleRows(*corners),
              (std::vector<THandleRow>{
                  {4, 1, 0, 0, 0, blue}, {4, 3, 10, 0, 0, blue}, {4, 5, 10, 4, 0, blue}, {4, 7, 0, 4, 0, blue}}));
    auto eight = Box();
    eight->SetCornerHandlesOnly(false);
    eight->Select();
    EXPECT_EQ(HandleRows(*eight), (std::vector<THandleRow>{{4, 1, 0, 0, 0, blue},
                                                           {4, 3, 10, 0, 0, blue},
                                                           {4, 5, 10, 4, 0, blue},
                                                           {4, 7, 0, 4, 0, blue},
                                                           {4, 2, 5, 0, 0, blue},
                                                           {4, 4, 10, 2, 0, blue},
                                                           {4, 6, 5, 4, 0, blue},
                                                           {4, 8, 0, 2, 0, blue}}));
    auto ring = Ring({3, 3}, 2);
    ring->Select();
    EXPECT_EQ(HandleRows(*ring),
              (std::vector<THandleRow>{
                  {1, 0, 3, 5, 0, blue}, {1, 0, 3, 1, 0, blue}, {1, 0, 5, 3, 0, blue}, {1, 0, 1, 3, 0, blue}}));
    auto mark = FMark.Make(&FHost, nullptr, TDoublePoint{1, 1});
    mark->Select();
    EXPECT_TRUE(mark->GetHandles().empty());
    EXPECT_EQ(FHost.Handles.size(), 2u + 4u + 8u + 4u);
}

TEST_F(FigureTest, RotationHandlesSitOnTheBoundsAndTheCentre)
{
    auto box = Box();
    box->Select();
    box->SelectForRotation();
    EXPECT_TRUE(box->GetRotationMode());
    ExpectNear(box->GetRotationCentre(), {5, 2});
    EXPECT_EQ(HandleRows(*box), (std::vector<THandleRow>{{15, 1, 0, 0, 1, 0x008000},
                                                         {15, 2, 10, 0, 1, 0x008000},
                                                         {15, 3, 10, 4, 1, 0x008000},
                                                         {15, 4, 0, 4, 1, 0x008000},
                                                         {16, 5, 5, 2, 5, 0x0000FF}}));
    EXPECT_EQ(FHost.Handles.size(), 5u);
}

TEST_F(FigureTest, SelectAndDeselectEachActOnlyOnce)
{
    auto box = Box();
    box->Select();
    box->Select();
    EXPECT_EQ(FHost.SelectedCount, 1);
    EXPECT_EQ(FHost.Handles.size(), 4u);
    box->Deselect();
    box->Deselect();
    EXPECT_FALSE(box->GetSelected());
    EXPECT_TRUE(box->GetHandles().empty());
    EXPECT_TRUE(FHost.Handles.empty());

    box->Select();
    box.reset();
    EXPECT_TRUE(FHost.Handles.empty()) << "a freed figure gives its handles back";

    auto ghost = FBox.Create(nullptr, 0, nullptr);
    ghost->Select();
    EXPECT_TRUE(ghost->GetSelected());
    EXPECT_TRUE(ghost->GetHandles().empty());
}

TEST(ModPointTest, HitWithinTheToleranceEdgesIncluded)
{
    const TModPoint handle(nullptr, THandleKind::hkBox, THandleShape::hsSquare, 0xFF0000, 3.0, 10.0, 20.0, 1);
    EXPECT_TRUE(handle.HitTest(10.5, 19.5, 0.5));
    EXPECT_TRUE(handle.HitTest(10.0, 20.0, 0.0));
    EXPECT_FALSE(handle.HitTest(10.51, 20.0, 0.5));
    EXPECT_FALSE(handle.HitTest(10.0, 19.49, 0.5));
    EXPECT_EQ(handle.GetFigure(), nullptr);
}

// --- Bounds and hit tests ----------------------------------------------------------------------------

TEST_F(FigureTest, BoundsByShapeKind)
{
    EXPECT_EQ(Segment({5, -1}, {2, 3})->GetBoundsRect(), DoubleRect(2, -1, 5, 3));
    auto box = Box();
    box->Rotate({0, 0}, kPi / 2);
    const TDoubleRect turned = box->GetBoundsRect();
    EXPECT_NEAR(turned.Left, -4, 1e-9);
    EXPECT_NEAR(turned.Right, 0, 1e-9);
    EXPECT_NEAR(turned.Bottom, 10, 1e-9);
    EXPECT_EQ(Ring({1, 2}, 3)->GetBoundsRect(), DoubleRect(-2, -1, 4, 5));
    EXPECT_EQ(Ring({1, 2}, -3)->GetBoundsRect(), DoubleRect(-2, -1, 4, 5));

    double maxX = 7, maxY = 7, minX = 7, minY = 7;
    FMark.Make(&FHost, nullptr, TDoublePoint{1, 1})->GetBounds(maxX, maxY, minX, minY);
    EXPECT_EQ(std::tuple(maxX, maxY, minX, minY), std::tuple(7.0, 7.0, 7.0, 7.0));
}

TEST_F(FigureTest, IsInRectTakesCornersInAnyOrderEdgesIncluded)
{
    auto box = Box();
    EXPECT_TRUE(box->IsInRect(DoubleRect(0, 0, 10, 4)));
    EXPECT_TRUE(box->IsInRect(DoubleRect(10, 4, 0, 0)));
    EXPECT_FALSE(box->IsInRect(DoubleRect(0.1, 0, 10, 4)));
    EXPECT_FALSE(box->IsInRect(DoubleRect(0, 0, 10, 3.9)));
}

struct THitCase {
    const char* Name;
    int Figure; // 0 segment (0,0)-(10,0); 1 box; 2 ring at (0,0) radius 10
    TBrushStyle BrushStyle;
    bool WithRegion; // a region covering the figure's inside
    double X, Y;
    bool Expected;
};

class HitTest : public FigureTest, public ::testing::WithParamInterface<THitCase> {};

// The engine draws 4 pixels per millimetre; an outline is hit within the pen width plus 2
// pixels, but never more than 2 pixels beside a straight side.
TEST_P(HitTest, ByShapeKindInDevicePixels)
{
    const THitCase& c = GetParam();
    std::unique_ptr<TTestFigure> figure = c.Figure == 0   ? Segment({0, 0}, {10, 0})
                                          : c.Figure == 1 ? Box()
                                                          : Ring({0, 0}, 10);
    figure->SetPenWidth(1);
    figure->SetBrushStyle(c.BrushStyle);
    if (c.WithRegion)
        figure->RegionRef() = c.Figure == 1 ? TRegion::Rectangle({0, 0, 40, 16}) : TRegion::Ellipse({-40, -40, 40, 40});
    EXPECT_EQ(figure->HitTest(c.X, c.Y), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(THitCase{"SegmentTwoPixelsOff", 0, TBrushStyle::bsClear, false, 5, 0.5, true},
                      THitCase{"SegmentThreePixelsOff", 0, TBrushStyle::bsClear, false, 5, 0.75, false},
                      THitCase{"SegmentBeyondItsEnd", 0, TBrushStyle::bsClear, false, 11, 0, false},
                      THitCase{"BoxSide", 1, TBrushStyle::bsClear, false, 10.5, 2, true},
                      THitCase{"ClearBoxInside", 1, TBrushStyle::bsClear, true, 5, 2, false},
                      THitCase{"FilledBoxInside", 1, TBrushStyle::bsSolid, true, 5, 2, true},
                      THitCase{"FilledBoxWithoutRegion", 1, TBrushStyle::bsSolid, false, 5, 2, false},
                      THitCase{"FilledBoxOutside", 1, TBrushStyle::bsSolid, true, 20, 2, false},
                      THitCase{"RingOnItsRadius", 2, TBrushStyle::bsClear, false, 10, 0, true},
                      THitCase{"ClearRingJustInside", 2, TBrushStyle::bsClear, true, 9.4, 0, false},
                      THitCase{"FilledRingJustInside", 2, TBrushStyle::bsSolid, true, 9.4, 0, true},
                      THitCase{"RingOutside", 2, TBrushStyle::bsSolid, true, 12, 0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FigureTest, HitTestsWithoutAnEngineStayInMillimetres)
{
    FHost.Engine = nullptr;
    auto line = Segment({0, 0}, {10, 0});
    line->SetPenWidth(1);
    EXPECT_TRUE(line->HitTest(5, 1.9));
    EXPECT_FALSE(line->HitTest(5, 2.1));
    EXPECT_FALSE(Ring({0, 0}, 0)->HitTest(0, 0));
    EXPECT_FALSE(FMark.Make(&FHost, nullptr, TDoublePoint{1, 1})->HitTest(1, 1));
}

TEST_F(FigureTest, RegionTestsNeedADrawing)
{
    auto box = Box();
    box->RegionRef() = TRegion::Rectangle({0, 0, 40, 16});
    EXPECT_TRUE(box->PtInRegion(5, 2));
    EXPECT_FALSE(box->PtInRegion(10.125, 2)) << "pixel 40.5 rounds to 40, outside";
    double maxX = 0, maxY = 0, minX = 0, minY = 0;
    box->GetRegionBounds(maxX, maxY, minX, minY);
    EXPECT_EQ(std::tuple(minX, minY, maxX, maxY), std::tuple(0.0, 0.0, 10.0, 4.0));
    box->FreeRegion();
    EXPECT_FALSE(box->PtInRegion(5, 2));

    auto loose = FBox.Create(nullptr, 0, nullptr);
    loose->RegionRef() = TRegion::Rectangle({0, 0, 40, 16});
    EXPECT_FALSE(loose->PtInRegion(1, 1));
}

// --- Transforms ------------------------------------------------------------------------------------

TEST_F(FigureTest, MoveMirrorAndScaleActOnBothPointListsAndFreeTheRegion)
{
    struct Row {
        const char* Name;
        void (*Apply)(TFigure&);
        TDoublePoint Point3; // the image of (10, 4)
        TDoublePoint Base1;  // the image of the base point (-1, -1)
    };
    const Row rows[] = {
        {"Move", [](TFigure& f) { f.Move(2, -1); }, {12, 3}, {1, -2}},
        {"MirrorVertical",
         [](TFigure& f) {
             f.Mirror({5, 0}, {5, 9});
         },
         {0, 4},
         {11, -1}},
        {"MirrorHorizontal",
         [](TFigure& f) {
             f.Mirror({0, 1}, {3, 1});
         },
         {10, -2},
         {-1, 3}},
        {"Scale",
         [](TFigure& f) {
             f.Scale({0, 0}, 2, 0.5);
         },
         {20, 2},
         {-2, -0.5}},
    };
    for (const Row& row : rows) {
        auto box = Box();
        box->SetBasePoint(1, {-1, -1});
        box->RegionRef() = TRegion::Placeholder();
        row.Apply(*box);
        SCOPED_TRACE(row.Name);
        ExpectNear(box->GetPoint(3), row.Point3);
        ExpectNear(box->GetBasePoint(1), row.Base1);
        EXPECT_TRUE(box->GetRegion().IsNone());
    }
}

TEST_F(FigureTest, MoveShiftsTheRotationCentre)
{
    auto box = Box();
    box->SetRotationCentre({1, 1});
    box->Move(3, 4);
    EXPECT_EQ(box->GetRotationCentre(), (TDoublePoint{4, 5}));
}

TEST_F(FigureTest, ScaleByOneLeavesThatAxisBitForBitAndRadiusScalesWithX)
{
    auto ring = Ring({0.1 + 0.2, 1.0 / 3.0}, 10);
    ring->Scale({0.7, 1.1}, 1, 2);
    EXPECT_EQ(ring->GetPoint(1).X, 0.1 + 0.2);
    EXPECT_EQ(ring->GetRadius(), 10.0);
    ring->Scale({0, 0}, 1.5, 1);
    EXPECT_EQ(ring->GetRadius(), 15.0);
}

TEST_F(FigureTest, RotationAccumulatesOnlyWhileTheClassKeepsChangedCleared)
{
    auto kept = Segment({10, 0}, {20, 0});
    kept->SetChanged(false);
    kept->Rotate({0, 0}, kPi / 4);
    kept->SetChanged(false);
    kept->Rotate({0, 0}, kPi / 4);
    EXPECT_DOUBLE_EQ(kept->GetAngle(), kPi / 2);
    EXPECT_EQ(kept->GetBasePoint(1), (TDoublePoint{10, 0}));
    ExpectNear(kept->GetPoint(1), {0, 10});

    auto restarted = Segment({10, 0}, {20, 0});
    restarted->Rotate({0, 0}, kPi / 4);
    restarted->Rotate({0, 0}, kPi / 4);
    EXPECT_DOUBLE_EQ(restarted->GetAngle(), kPi / 4);
    ExpectNear(restarted->GetBasePoint(1), RotatePoint({0, 0}, {10, 0}, kPi / 4));
    ExpectNear(restarted->GetPoint(1), {0, 10});

    // A new centre restarts the rotation even with Changed cleared.
    kept->SetChanged(false);
    kept->Rotate({0, 10}, kPi);
    EXPECT_DOUBLE_EQ(kept->GetAngle(), kPi);
    ExpectNear(kept->GetPoint(1), {0, 10});
    EXPECT_EQ(kept->GetRotationCentre(), (TDoublePoint{0, 10}));
}

TEST_F(FigureTest, ZeroChangedFlipsIntoTheFiguresOwnCorners)
{
    struct Row {
        int Vertical, Horizontal;
        TDoublePoint Expected; // image of (10, 4) on a 297 x 210 page
        bool BaseReset;
    };
    const Row rows[] = {
        {0, 0, {10, 4}, false}, {1, 0, {10, 206}, true}, {0, 1, {287, 4}, true}, {1, 1, {287, 206}, true}};
    for (const Row& row : rows) {
        auto box = Box();
        box->SetBasePoint(3, {-1, -1});
        box->ZeroChanged(row.Vertical, row.Horizontal);
        EXPECT_EQ(box->GetPoint(3), row.Expected);
        EXPECT_EQ(box->GetBasePoint(3), (row.BaseReset ? row.Expected : TDoublePoint{-1, -1}));
        EXPECT_EQ(box->GetVerticalZero(), 0);
    }
    auto loose = FBox.Create(nullptr, 0, nullptr);
    loose->SetPoint(1, {1, 1});
    loose->ZeroChanged(1, 1);
    EXPECT_EQ(loose->GetPoint(1), (TDoublePoint{1, 1}));
}

// --- Drags -------------------------------------------------------------------------------------------

TEST_F(FigureTest, DragHandleAppliesTheDragByShapeKind)
{
    auto line = Segment({0, 0}, {10, 0});
    TModPoint end(line.get(), THandleKind::hkLineEnd, THandleShape::hsSquare, 0, 3, 10, 0, 2);
    line->SetChanged(false);
    line->RegionRef() = TRegion::Placeholder();
    line->DragHandle(&FHost, end, *line, 7, 8, {});
    EXPECT_EQ(line->Points(), (TDoublePointArr{{0, 0}, {7, 8}}));
    EXPECT_TRUE(line->GetChanged());
    EXPECT_TRUE(line->GetRegion().IsNone());

    auto box = Box();
    auto moved = Box();
    moved->Move(1, 1);
    TModPoint corner(box.get(), THandleKind::hkBox, THandleShape::hsSquare, 0, 3, 0, 0, 1);
    box->DragHandle(&FHost, corner, *moved, 0, 0, {});
    EXPECT_EQ(box->Points(), moved->Points());

    auto ring = Ring({0, 0}, 2);
    auto bigger = Ring({0, 0}, 5);
    TModPoint radius(ring.get(), THandleKind::hkRadius, THandleShape::hsSquare, 0, 3, 0, 2, 0);
    ring->DragHandle(&FHost, radius, *bigger, 0, 5, {});
    EXPECT_EQ(ring->GetRadius(), 5.0);
}

// A class that does not override the ghost drag (as the point figure) used to pass the call to
// its ghost, whose base passed it on to itself without end.
TEST_F(FigureTest, GhostDragOfAClassWithoutItsOwnEndsAtTheGhost)
{
    auto mark = FMark.Make(&FHost, nullptr, TDoublePoint{1, 1});
    auto ghost = FMark.Make(nullptr, nullptr, TDoublePoint{1, 1});
    TModPoint handle(mark.get(), THandleKind::hkMarker, THandleShape::hsPlus, 0, 3, 1, 1, 1);
    EXPECT_FALSE(mark->DragHandleGhost(&FHost, handle, *ghost, 4, 5, {}));
    EXPECT_EQ(ghost->GetPoint(1), (TDoublePoint{4, 5}));
    EXPECT_EQ(mark->GetPoint(1), (TDoublePoint{1, 1}));

    EXPECT_FALSE(ghost->DragHandleGhost(&FHost, handle, *ghost, 6, 7, {}));
    EXPECT_EQ(ghost->GetPoint(1), (TDoublePoint{6, 7}));

    TModPoint indexZero(mark.get(), THandleKind::hkMarker, THandleShape::hsPlus, 0, 3, 1, 1, 0);
    mark->DragHandleGhost(&FHost, indexZero, *ghost, 9, 9, {});
    EXPECT_EQ(ghost->Points(), (TDoublePointArr{{6, 7}}));
}

// --- Ghosts and rotation by handles ------------------------------------------------------------------

class GhostTest : public FigureTest {
protected:
    TTestFigureClass FGhostLine{QStringLiteral("TLine"), TShapeKind::skTwoPoint};
    TTestFigureClass FGhostBox{QStringLiteral("TRectangle"), TShapeKind::skBox};
    TTestFigureClass FGhostCircle{QStringLiteral("TCircle"), TShapeKind::skCircle};
    TRegisteredClasses FRegistered{&FGhostLine, &FGhostBox, &FGhostCircle};

    static void ExpectGhostStyles(const TFigure& ghost, bool brush)
    {
        EXPECT_EQ(ghost.GetReal(), 0);
        EXPECT_EQ(ghost.GetLayer(), nullptr);
        EXPECT_EQ(ghost.GetDrawing(), nullptr);
        EXPECT_EQ(ghost.GetPenWidth(), 1);
        EXPECT_EQ(ghost.GetPenStyle(), TPenStyle::psDash);
        EXPECT_EQ(ghost.GetPenColor(), 0x00FF00);
        EXPECT_EQ(ghost.GetBrushStyle(), brush ? std::optional(TBrushStyle::bsClear) : std::nullopt);
        EXPECT_EQ(ghost.GetBrushColor(), brush ? 0xFFFFFF : -1);
    }
};

TEST_F(GhostTest, FirstClickGhostsByShapeKind)
{
    auto line = FLine.CreateAt(3, 4);
    ASSERT_TRUE(line);
    EXPECT_EQ(&line->GetClass(), &FGhostLine);
    EXPECT_EQ(line->Points(), (TDoublePointArr{{3, 4}, {3, 4}}));
    EXPECT_EQ(line->BasePoints(), line->Points());
    ExpectGhostStyles(*line, false);

    auto box = FBox.CreateAt(3, 4);
    ASSERT_TRUE(box);
    EXPECT_EQ(&box->GetClass(), &FGhostBox);
    EXPECT_EQ(box->Points(), (TDoublePointArr(4, {3, 4})));
    ExpectGhostStyles(*box, true);

    auto circle = FRing.CreateAt(3, 4);
    ASSERT_TRUE(circle);
    EXPECT_EQ(&circle->GetClass(), &FGhostCircle);
    EXPECT_EQ(circle->GetPoint(1), (TDoublePoint{3, 4}));
    EXPECT_EQ(circle->GetRadius(), 0.0);
    ExpectGhostStyles(*circle, true);

    EXPECT_EQ(FMark.CreateAt(3, 4), nullptr);
    EXPECT_EQ(FBox.FinishCreate(&FHost, FHost.GetLayer(0), *box), nullptr);
}

TEST_F(GhostTest, GhostCopiesTheShape)
{
    auto box = Box();
    box->SetCornerHandlesOnly(false);
    box->SetRotationCentre({5, 2});
    auto ghost = box->CreateGhost();
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->Points(), box->Points());
    EXPECT_FALSE(ghost->GetCornerHandlesOnly());
    EXPECT_EQ(ghost->GetRotationCentre(), (TDoublePoint{5, 2}));
    ExpectGhostStyles(*ghost, true);

    auto ring = Ring({2, 2}, 6);
    auto circle = ring->CreateGhost();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->GetPoint(1), (TDoublePoint{2, 2}));
    EXPECT_EQ(circle->GetRadius(), 6.0);

    EXPECT_EQ(FMark.Make(&FHost, nullptr, TDoublePoint{1, 1})->CreateGhost(), nullptr);
}

// The preview and the release share the transform: after a corner drag the figure lies where
// its ghost was shown.
TEST_F(GhostTest, RotationByACornerHandleTurnsGhostAndFigureAlike)
{
    auto box = Box();
    box->SelectForRotation();
    TModPoint& handle = *box->GetHandles()[2].Get();
    ASSERT_EQ(handle.Index, 3);
    std::unique_ptr<TFigure> ghost = box->CreateGhost();

    const TDoublePoint target = RotatePoint({5, 2}, {10, 4}, kPi / 2);
    box->RotateGhostByHandle(&FHost, handle, ghost, target.X, target.Y, {});
    ASSERT_TRUE(ghost);
    ExpectNear(ghost->GetPoint(1), RotatePoint({5, 2}, {0, 0}, kPi / 2));

    box->RotateByHandle(&FHost, handle, ghost.get(), target.X, target.Y, {});
    for (int i = 1; i <= 4; ++i)
        ExpectNear(box->GetPoint(i), ghost->GetPoint(i));
}

TEST_F(GhostTest, TheCentreHandleMovesTheRotationCentre)
{
    auto box = Box();
    box->SelectForRotation();
    TModPoint& centre = *box->GetHandles().back().Get();
    ASSERT_EQ(centre.Index, kRotationCentreIndex);
    std::unique_ptr<TFigure> ghost = box->CreateGhost();
    box->RotateGhostByHandle(&FHost, centre, ghost, 8, 9, {});
    EXPECT_EQ(ghost->GetRotationCentre(), (TDoublePoint{8, 9}));
    EXPECT_EQ(box->GetRotationCentre(), (TDoublePoint{5, 2}));
    box->RotateByHandle(&FHost, centre, ghost.get(), 8, 9, {});
    EXPECT_EQ(box->GetRotationCentre(), (TDoublePoint{8, 9}));
    EXPECT_EQ(box->GetPoint(3), (TDoublePoint{10, 4}));
}

// --- Bound lines ---------------------------------------------------------------------------------------

// A line whose first end can be bound to a figure, as the line classes bind theirs.
class TBinder : public TTestFigure {
public:
    using TTestFigure::TTestFigure;
    ~TBinder() override { UnbindAll(); }

    void BindStart(TFigure* figure)
    {
        if (TFigure* old = Start.Get())
            old->RemoveBoundLine(*this);
        Start = figure;
        if (figure)
            figure->AddBoundLine(*this);
    }
    void FollowFigure(TFigure& figure, double dx, double dy) override
    {
        if (Start.Is(&figure))
            SetPoint(1, OffsetPoint(GetPoint(1), dx, dy));
    }
    void ReleaseBindingsTo(TFigure& figure) override
    {
        if (Start.Is(&figure))
            Start = nullptr;
    }
    void ReleaseOwnBindings() override { BindStart(nullptr); }

    TFigureRef Start;
};

class TBinderClass : public TTestFigureClass {
public:
    TBinderClass() : TTestFigureClass(QStringLiteral("TTestBinder"), TShapeKind::skTwoPoint) {}

protected:
    std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const override
    {
        return std::make_unique<TBinder>(args, *this);
    }
};

TEST_F(FigureTest, BoundEndsFollowAndBindingsNeverOutliveEitherFigure)
{
    const TBinderClass binderClass;
    auto box = Box();
    auto binder = std::unique_ptr<TBinder>(static_cast<TBinder*>(binderClass.Create(nullptr, 1, &FHost).release()));
    binder->SetPoint(1, {0, 0});
    binder->SetPoint(2, {20, 20});
    binder->BindStart(box.get());
    ASSERT_EQ(box->GetBoundLines().size(), 1u);

    box->Move(2, 3);
    EXPECT_EQ(binder->Points(), (TDoublePointArr{{2, 3}, {20, 20}}));

    binder.reset();
    EXPECT_TRUE(box->GetBoundLines().empty()) << "a freed line leaves the lists of its figures";

    binder.reset(static_cast<TBinder*>(binderClass.Create(nullptr, 1, &FHost).release()));
    binder->BindStart(box.get());
    box.reset();
    EXPECT_FALSE(binder->Start.IsSet()) << "a freed figure releases the ends bound to it";
}

TEST_F(FigureTest, AStaleBoundLineEntryIsSkipped)
{
    auto box = Box();
    {
        auto line = Segment({0, 0}, {1, 1});
        box->AddBoundLine(*line); // never released: the class has no bindings of its own
    }
    box->Move(1, 1);
    box->UnbindAll();
    EXPECT_TRUE(box->GetBoundLines().empty());
}

TEST_F(FigureTest, RemoveBoundLineTakesOneEntry)
{
    auto box = Box();
    auto line = Segment({0, 0}, {1, 1});
    box->AddBoundLine(*line);
    box->AddBoundLine(*line);
    box->RemoveBoundLine(*line);
    EXPECT_EQ(box->GetBoundLines().size(), 1u);
}

// --- Defaults of the empty slots ---------------------------------------------------------------------

TEST_F(FigureTest, EmptySlotsOfTheBase)
{
    auto box = Box();
    EXPECT_FALSE(box->EditContent());
    EXPECT_FALSE(box->SetTextValue(7, QStringLiteral("Arial"), 0, 0, 1));
    EXPECT_FALSE(box->ClickStep(2, 1, 1));
    EXPECT_EQ(box->Clone(), nullptr);
    TMenuItem menu;
    int tag = 10;
    box->FillPopupMenu(menu, tag);
    EXPECT_EQ(tag, 10);
    EXPECT_TRUE(menu.Items.empty());
}

// --- Context menus ----------------------------------------------------------------------------------

// A figure class with a context menu of two items, filled and run as figure classes do.
class TMenuFigure : public TTestFigure {
public:
    using TTestFigure::TTestFigure;

    void FillPopupMenu(TMenuItem& menu, int& nextTag) override
    {
        SetMenuBase(nextTag);
        menu.Add(QStringLiteral("Pierwsza"), nextTag);
        menu.Add(QStringLiteral("Druga"), nextTag + 1);
        nextTag += 2;
    }
    void PopupCommand(int tag) override { Ran.push_back(tag - GetMenuBase()); }

    std::vector<int> Ran;
};

class TMenuFigureClass : public TTestFigureClass {
public:
    using TTestFigureClass::TTestFigureClass;

protected:
    std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const override
    {
        return std::make_unique<TMenuFigure>(args, *this);
    }
};

TEST_F(FigureTest, EachFigureRunsItsOwnItemsOfASharedMenu)
{
    // Two figures fill one menu in turn (as a picture and its clip figure do): each keeps the
    // first tag it used and knows its items by their offset from it.
    const TMenuFigureClass menuClass(QStringLiteral("TTestMenu"), TShapeKind::skTwoPoint);
    auto first = menuClass.Make(&FHost, FHost.GetLayer(0), TDoublePoint{0, 0}, TDoublePoint{1, 1});
    auto second = menuClass.Make(&FHost, FHost.GetLayer(0), TDoublePoint{0, 0}, TDoublePoint{1, 1});
    TMenuItem menu;
    int tag = 100;
    first->FillPopupMenu(menu, tag);
    second->FillPopupMenu(menu, tag);
    EXPECT_EQ(tag, 104);
    ASSERT_EQ(menu.Items.size(), 4u);
    EXPECT_EQ(menu.Items[3].Tag, 103);
    EXPECT_EQ(first->GetMenuBase(), 100);
    EXPECT_EQ(second->GetMenuBase(), 102);

    auto& firstMenu = static_cast<TMenuFigure&>(*first);
    auto& secondMenu = static_cast<TMenuFigure&>(*second);
    firstMenu.PopupCommand(101);
    secondMenu.PopupCommand(102);
    secondMenu.PopupCommand(103);
    EXPECT_EQ(firstMenu.Ran, std::vector<int>{1});
    EXPECT_EQ(secondMenu.Ran, (std::vector<int>{0, 1}));
}

} // namespace
} // namespace kredix
