// Lines and points: creation clicks, hit tests, handles and drags, and the binding of line ends
// to other figures as a table of operations.

#include "tests/model/figures/basic/BasicFigureTestSupport.h"

#include "model/figures/StoredStyle.h"
#include "model/figures/TMoveGroup.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TVertex.h"
#include "model/geometry/Geometry.h"
#include "model/patterns/TVector.h"

#include <functional>

namespace kredix {
namespace {

using test::BasicFigureTest;

class LineTest : public BasicFigureTest {
protected:
    std::unique_ptr<TLine> Line(TDoublePoint a, TDoublePoint b, int rowStyle = 0)
    {
        return TLine::Create(Layer(), &FHost, 1, a, b, TFigurePen{1, TPenStyle::psSolid, clBlack},
                             StyleFromStored<TRowStyle>(rowStyle));
    }
};

TEST_F(LineTest, LineIsCompleteAtTheSecondClickWithTheDrawingsDefaults)
{
    const TFigureClass& lineClass = TLine::Class();
    auto ghost = lineClass.CreateAt(1, 2);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetPenColor(), TFigure::kGhostPenColor);
    EXPECT_FALSE(ghost->ClickStep(1, 1, 2));
    ghost->MoveStep(1, 5, 6);
    EXPECT_EQ(ghost->GetPoint(2), (TDoublePoint{5, 6}));
    EXPECT_TRUE(ghost->ClickStep(2, 7, 8));

    FHost.Defaults.PenWidth = 3;
    FHost.Defaults.PenColor = 0x00AA00;
    FHost.Defaults.PenStyle = TPenStyle::psDot;
    FHost.Defaults.RowStyle = TRowStyle::rsRightLight;
    const auto line = lineClass.FinishCreate(&FHost, Layer(), *ghost);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetReal(), 1);
    EXPECT_EQ(line->GetPoint(1), (TDoublePoint{1, 2}));
    EXPECT_EQ(line->GetBasePoint(2), (TDoublePoint{7, 8}));
    EXPECT_EQ((std::tuple{line->GetPenWidth(), line->GetPenColor(), line->GetPenStyle(), line->GetRowStyle()}),
              (std::tuple{3, 0x00AA00, TPenStyle::psDot, TRowStyle::rsRightLight}));
}

TEST_F(LineTest, VertexIsCompleteAtTheFirstClickWithoutStyles)
{
    const TFigureClass& vertexClass = TVertex::Class();
    auto ghost = vertexClass.CreateAt(4, 5);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetReal(), 0);
    EXPECT_TRUE(ghost->ClickStep(1, 4, 5));
    const auto vertex = vertexClass.FinishCreate(&FHost, Layer(), *ghost);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->GetPoint(1), (TDoublePoint{4, 5}));
    EXPECT_EQ(vertex->GetBoundsRect(), (TDoubleRect{3, 4, 5, 6}));
}

// Offsets from the vertex at (10, 10): inside the open box of ±1 mm only.
class VertexHitTest : public LineTest, public ::testing::WithParamInterface<std::tuple<double, double, bool>> {};

TEST_P(VertexHitTest, StrictlyWithinOneMillimetreOnBothAxes)
{
    const auto [dx, dy, hit] = GetParam();
    const auto vertex = TVertex::Create(Layer(), &FHost, 1, {10, 10});
    EXPECT_EQ(vertex->HitTest(10 + dx, 10 + dy), hit);
}

INSTANTIATE_TEST_SUITE_P(Offsets, VertexHitTest,
                         ::testing::Values(std::tuple{0.99, 0.99, true}, std::tuple{-0.99, -0.99, true},
                                           std::tuple{1.0, 0.0, false}, std::tuple{0.0, -1.0, false},
                                           std::tuple{0.5, 1.01, false}));

// A horizontal line of pen width 1 at 4 pixels per millimetre: the band around it is 2 pixels
// (0.5 mm) across the line and beyond its ends.
class LineHitTest : public LineTest, public ::testing::WithParamInterface<std::tuple<double, double, bool>> {};

TEST_P(LineHitTest, WithinTheBandInDevicePixels)
{
    const auto [x, y, hit] = GetParam();
    const auto line = Line({0, 0}, {10, 0});
    EXPECT_EQ(line->HitTest(x, y), hit);
}

INSTANTIATE_TEST_SUITE_P(Points, LineHitTest,
                         ::testing::Values(std::tuple{5.0, 0.49, true}, std::tuple{5.0, -0.49, true},
                                           std::tuple{5.0, 0.51, false}, std::tuple{10.49, 0.0, true},
                                           std::tuple{10.51, 0.0, false}));

TEST_F(LineTest, HandlesDragsAndShiftCtrlBinding)
{
    auto line = Line({0, 0}, {10, 0});
    line->Select();
    const auto handles = test::HandlesOf(*line);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ((std::tuple{handles[1].Kind, handles[1].Index, handles[1].X, handles[1].Color}),
              (std::tuple{THandleKind::hkLineEnd, 2, 10.0, kEditHandleColor}));

    auto ghost = line->CreateGhost();
    TModPoint& end = *line->GetHandles()[1].Get();
    line->DragHandleGhost(&FHost, end, *ghost, 4, 4, {});
    EXPECT_EQ(ghost->GetPoint(2), (TDoublePoint{4, 4}));
    EXPECT_EQ(line->GetPoint(2), (TDoublePoint{10, 0}));

    line->DragHandle(&FHost, end, *ghost, 4, 4, Qt::ShiftModifier);
    EXPECT_EQ(line->GetPoint(2), (TDoublePoint{4, 4}));
    EXPECT_TRUE(FHost.Calls.isEmpty());
    line->DragHandle(&FHost, end, *ghost, 5, 5, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(FHost.Calls, QStringList{QStringLiteral("Bound 2")});
}

TEST_F(LineTest, VectorsAreOneLineAndOnePointRelativeToTheOrigin)
{
    TVector vectors;
    Line({3, 4}, {5, 6})->GetVectors(vectors, {1, 1});
    TVertex::Create(Layer(), &FHost, 1, {2, 2})->GetVectors(vectors, {1, 1});
    ASSERT_EQ(vectors.GetObjects().size(), 2u);
    EXPECT_EQ(vectors.GetObjects()[0], TVectorObject::CreateLine({2, 3}, {4, 5}));
    EXPECT_EQ(vectors.GetObjects()[1], TVectorObject::CreatePoint({1, 1}));
}

TEST_F(LineTest, CloneCopiesPointsStylesAndAnglesButNotBindings)
{
    auto line = Line({0, 0}, {10, 0}, 3);
    auto anchor = TVertex::Create(Layer(), &FHost, 1, {0, 0});
    line->BindStart(anchor.get());
    line->Rotate({0, 0}, kPi / 2);
    const auto copy = line->Clone();
    auto* copied = dynamic_cast<TLine*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetPoint(2), line->GetPoint(2));
    EXPECT_EQ(copied->GetBasePoint(2), (TDoublePoint{10, 0}));
    EXPECT_EQ(copied->GetAngle(), line->GetAngle());
    EXPECT_EQ(copied->GetRowStyle(), TRowStyle::rsBothSolid);
    EXPECT_EQ(copied->GetStartFigure(), nullptr);
    EXPECT_EQ(anchor->GetBoundLines().size(), 1u);
}

// --- Binding ---------------------------------------------------------------------------------------

// A line from (0, 0) to (10, 0) and two points A and B, each freeable by a row.
struct TBindingWorld {
    std::unique_ptr<TLine> Line;
    std::unique_ptr<TVertex> A;
    std::unique_ptr<TVertex> B;
};

struct TBindingCase {
    const char* Name;
    std::function<void(TBindingWorld&)> Act;
    TDoublePoint Start; // the line's ends afterwards (when the line still exists)
    TDoublePoint End;
    std::size_t EntriesOfA; // entries in the bound-line lists afterwards (when the point exists)
    std::size_t EntriesOfB;
};

const TBindingCase kBindingCases[] = {
    {"BindStartAndMoveItsFigure",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.A->Move(2, 3);
     },
     {2, 3},
     {10, 0},
     1,
     0},
    {"RebindLeavesTheFirstFigureAlone",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.Line->BindStart(w.B.get());
         w.A->Move(2, 3);
         w.B->Move(-1, 1);
     },
     {-1, 1},
     {10, 0},
     0,
     1},
    {"BindingTwiceToOneFigureKeepsOneEntry",
     [](TBindingWorld& w) {
         w.Line->BindEnd(w.A.get());
         w.Line->BindEnd(w.A.get());
         w.A->Move(1, 0);
     },
     {0, 0},
     {11, 0},
     1,
     0},
    {"BothEndsToOneFigureMoveOnceAndKeepLengthAndDirection",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.Line->BindEnd(w.A.get());
         w.A->Move(2, 3);
     },
     {2, 3},
     {12, 3},
     2,
     0},
    {"RebindingOneOfTwoEndsRemovesOneEntry",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.Line->BindEnd(w.A.get());
         w.Line->BindEnd(w.B.get());
         w.A->Move(1, 1);
     },
     {1, 1},
     {10, 0},
     1,
     1},
    {"UnbindReleasesBothEnds",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.Line->BindEnd(w.B.get());
         w.Line->Unbind();
         w.A->Move(2, 3);
         w.B->Move(2, 3);
     },
     {0, 0},
     {10, 0},
     0,
     0},
    {"DeletingTheBoundFigureClearsTheEnd",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.Line->BindEnd(w.B.get());
         w.A.reset();
         w.B->Move(0, 1);
         EXPECT_EQ(w.Line->GetStartFigure(), nullptr);
         EXPECT_EQ(w.Line->GetEndFigure(), w.B.get());
     },
     {0, 0},
     {10, 1},
     0,
     1},
    {"DeletingTheLineEmptiesTheFiguresLists",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.Line->BindEnd(w.A.get());
         w.Line.reset();
         w.A->Move(1, 1);
     },
     {},
     {},
     0,
     0},
    {"MovingTheLineWithItsFigureMovesTheEndOnce",
     [](TBindingWorld& w) {
         w.Line->BindStart(w.A.get());
         w.Line->BindEnd(w.A.get());
         TFigure* moving[] = {w.A.get(), w.Line.get()};
         MoveFigures(moving, 5, 5);
     },
     {5, 5},
     {15, 5},
     2,
     0},
    {"MovingTheFigureAloneInAGroupDragsTheEnd",
     [](TBindingWorld& w) {
         w.Line->BindEnd(w.B.get());
         TFigure* moving[] = {w.A.get(), w.B.get()};
         MoveFigures(moving, 0, 2);
     },
     {0, 0},
     {10, 2},
     0,
     1},
};

class BindingTest : public LineTest, public ::testing::WithParamInterface<TBindingCase> {};

TEST_P(BindingTest, EndsFollowTheirFiguresOnce)
{
    TBindingWorld world{Line({0, 0}, {10, 0}), TVertex::Create(Layer(), &FHost, 1, {0, 0}),
                        TVertex::Create(Layer(), &FHost, 1, {10, 0})};
    GetParam().Act(world);
    if (world.Line) {
        EXPECT_EQ(world.Line->GetPoint(1), GetParam().Start);
        EXPECT_EQ(world.Line->GetPoint(2), GetParam().End);
    }
    if (world.A) {
        EXPECT_EQ(world.A->GetBoundLines().size(), GetParam().EntriesOfA);
    }
    if (world.B) {
        EXPECT_EQ(world.B->GetBoundLines().size(), GetParam().EntriesOfB);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, BindingTest, ::testing::ValuesIn(kBindingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LineTest, LinesBoundToEachOtherDoNotRecurse)
{
    auto first = Line({0, 0}, {10, 0});
    auto second = Line({10, 0}, {10, 10});
    first->BindEnd(second.get());
    second->BindStart(first.get());
    first->Move(1, 1);
    EXPECT_EQ(first->GetPoint(2), (TDoublePoint{11, 1}));
    EXPECT_EQ(second->GetPoint(1), (TDoublePoint{11, 1}));
    EXPECT_EQ(second->GetPoint(2), (TDoublePoint{10, 10}));
}

} // namespace
} // namespace kredix
