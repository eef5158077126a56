// Polylines: the path of straight, Bezier and arc segments, arrow ends, hit tests and bounds, the
// segment stream of the record (older encoding and damaged streams too), transforms, creation,
// and the editing: handles, drags, the context menu, vertices and the arc-radius prompt.

#include "tests/model/figures/basic/BasicFigureTestSupport.h"
#include "tests/model/geometry/PointTestSupport.h"

#include "model/figures/TMenuItem.h"
#include "model/figures/basic/FigureTexts.h"
#include "model/figures/basic/TClcPnt.h"
#include "model/figures/basic/TPolyline.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TScriptedPromptService.h"

#include <QtEndian>

#include <cmath>
#include <functional>

namespace kredix {
namespace {

using test::BasicFigureTest;
using test::ExpectNear;
using test::ReadFixture;

class PolylineTest : public BasicFigureTest {
protected:
    // The square (0, 0), (10, 0), (10, 10), (0, 10).
    std::unique_ptr<TPolyline> Square(bool closed = false, TBrushStyle brushStyle = TBrushStyle::bsClear)
    {
        return TPolyline::Create(Layer(), &FHost, 1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, TFigurePen{},
                                 TFigureBrush{brushStyle, clBlue}, TRowStyle::rsBothSolid, closed);
    }
};

// --- Path ----------------------------------------------------------------------------------------

struct TPathCase {
    const char* Name;
    bool Closed;
    std::uint8_t Kind2; // kind of segment 2 (from (10, 0) to (10, 10))
    bool Inverted;
    std::size_t Points;
    bool EndArrow;
};

const TPathCase kPathCases[] = {
    {"OpenStraight", false, TPlSegment::kLine, false, 10, true},
    {"ClosedStraight", true, TPlSegment::kLine, false, 13, true},
    {"OpenBezier", false, TPlSegment::kBezier, false, 10, true},
    {"OpenArc", false, TPlSegment::kArc, false, 13, true},
    {"OpenInvertedArc", false, TPlSegment::kArc, true, 13, true},
};

class PolylinePathTest : public PolylineTest, public ::testing::WithParamInterface<TPathCase> {};

TEST_P(PolylinePathTest, OneStartPointAndThreePointsPerPiece)
{
    const TPathCase& c = GetParam();
    auto polyline = Square(c.Closed);
    polyline->SetSegmentKind(2, c.Kind2);
    if (c.Kind2 == TPlSegment::kArc) {
        polyline->SetControlPoints(2, {}, {10, 5}); // centre on the chord: a half circle
        if (c.Inverted)
            polyline->InvertArc(2);
    }
    TPolyline::TArrowEnd start;
    TPolyline::TArrowEnd end;
    const TDoublePointArr path = polyline->BuildPath(&start, &end);
    ASSERT_EQ(path.size(), c.Points);
    EXPECT_EQ(path.front(), (TDoublePoint{0, 0}));
    EXPECT_EQ((std::vector<TDoublePoint>{path[1], path[2], path[3]}),
              (std::vector<TDoublePoint>{{0, 0}, {10, 0}, {10, 0}}));
    ExpectNear(path[c.Kind2 == TPlSegment::kArc ? 9 : 6], {10, 10}, 1e-9);
    if (c.Kind2 == TPlSegment::kBezier) {
        EXPECT_EQ(path[4], polyline->Segment(2)->Ctrl1);
    }
    if (c.Kind2 == TPlSegment::kArc) {
        // Half way round, the arc bulges right of the chord, or left when inverted.
        ExpectNear(path[6], {c.Inverted ? 5.0 : 15.0, 5}, 1e-9);
    }
    EXPECT_TRUE(start.Present);
    EXPECT_EQ((std::tuple{start.From, start.To}), (std::tuple{TDoublePoint{10, 0}, TDoublePoint{0, 0}}));
    EXPECT_EQ(end.Present, c.EndArrow);
}

INSTANTIATE_TEST_SUITE_P(Segments, PolylinePathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PolylineTest, CurvedEndSegmentsCarryNoArrowAndOneVertexHasNoPath)
{
    auto polyline = Square();
    polyline->SetSegmentKind(3, TPlSegment::kBezier);
    TPolyline::TArrowEnd start;
    TPolyline::TArrowEnd end;
    polyline->BuildPath(&start, &end);
    EXPECT_TRUE(start.Present);
    EXPECT_FALSE(end.Present);

    auto single =
        TPolyline::Create(Layer(), &FHost, 1, {{4, 5}}, TFigurePen{}, TFigureBrush{}, TRowStyle::rsBothSolid, false);
    EXPECT_TRUE(single->BuildPath(&start, &end).empty());
    EXPECT_FALSE(start.Present || end.Present);
    EXPECT_FALSE(single->HitTest(4, 5));
    // The box of a lone vertex is that vertex, not stretched to the origin.
    EXPECT_EQ(single->GetBoundsRect(), (TDoubleRect{4, 5, 4, 5}));
}

TEST_F(PolylineTest, AnArcEndingInThePlusXDirectionEndsAtAFullTurn)
{
    auto polyline = TPolyline::Create(Layer(), &FHost, 1, {{0, 10}, {10, 0}}, TFigurePen{}, TFigureBrush{},
                                      TRowStyle::rsNone, false);
    polyline->SetSegmentKind(1, TPlSegment::kArc);
    polyline->SetControlPoints(1, {}, {0, 0});
    const TDoublePointArr path = polyline->BuildPath();
    ASSERT_EQ(path.size(), 10u); // three quarter turns, from pi/2 to 2 pi
    ExpectNear(path[3], {-10, 0}, 1e-9);
    ExpectNear(path.back(), {10, 0}, 1e-9);
}

// --- Hit test and bounds ---------------------------------------------------------------------------

TEST_F(PolylineTest, HitsSetTheActiveVertexAndInsideCountsOnlyForFilledClosedOnes)
{
    auto open = Square();
    EXPECT_TRUE(open->HitTest(10.3, 5));
    EXPECT_EQ(open->GetCurrentIndex(), 2);
    EXPECT_FALSE(open->HitTest(5, 5));
    EXPECT_FALSE(open->HitTest(0, 5)); // the closing side of an open polyline
    auto clear = Square(true);
    clear->Draw(FEngine, false);
    EXPECT_TRUE(clear->HitTest(0, 5));
    EXPECT_FALSE(clear->HitTest(5, 5));
    auto filled = Square(true, TBrushStyle::bsSolid);
    filled->Draw(FEngine, false);
    EXPECT_TRUE(filled->HitTest(5, 5));
}

TEST_F(PolylineTest, CurvesAreHitWithinAThirdOfAMillimetreAndWidenTheBox)
{
    auto polyline = Square();
    polyline->SetSegmentKind(2, TPlSegment::kArc);
    polyline->SetControlPoints(2, {}, {10, 5});
    EXPECT_TRUE(polyline->HitTest(15.25, 5));
    EXPECT_FALSE(polyline->HitTest(15.4, 5));
    EXPECT_EQ(polyline->GetCurrentIndex(), 2);
    const TDoubleRect box = polyline->GetBoundsRect();
    EXPECT_NEAR(box.Right, 15, 1e-3);
    EXPECT_EQ((std::tuple{box.Left, box.Top, box.Bottom}), (std::tuple{0.0, 0.0, 10.0}));
}

// --- Record ----------------------------------------------------------------------------------------

TEST_F(PolylineTest, FixtureSegmentsPatternAndTheClosingSegment)
{
    const auto polyline = ReadAs<TPolyline>(ReadFixture(QStringLiteral("figures/polyline.rec")));
    ASSERT_NE(polyline, nullptr);
    EXPECT_FALSE(polyline->IsClosed());
    EXPECT_EQ((std::tuple{polyline->GetRowStyle(), polyline->GetBrushStyle(), polyline->GetBrushColor()}),
              (std::tuple{TRowStyle::rsBothSolid, TBrushStyle::bsClear, 0xFF}));
    ASSERT_EQ(polyline->GetSegments().size(), 4u);
    EXPECT_EQ(polyline->GetSegmentKind(1), TPlSegment::kLine);
    EXPECT_EQ(*polyline->Segment(2), (TPlSegment{2, {12, 2}, {12, 8}, TPlSegment::kBezier}));
    EXPECT_EQ((std::tuple{polyline->GetSegmentKind(3), polyline->Segment(3)->Ctrl1, polyline->Segment(3)->Inverted}),
              (std::tuple{TPlSegment::kArc, TDoublePoint{5, 10}, std::uint8_t{1}}));
    EXPECT_EQ((std::tuple{polyline->GetSegmentKind(4), polyline->IsSymmetric(4)}),
              (std::tuple{TPlSegment::kBezier, false}));
    ASSERT_NE(polyline->GetPattern(), nullptr);
    EXPECT_EQ(polyline->GetPattern()->GetName(), QStringLiteral("ZygZag"));
}

TEST_F(PolylineTest, OlderEncodingReadsControlPointsInTenths)
{
    const auto polyline = ReadAs<TPolyline>(ReadFixture(QStringLiteral("figures/old-polyline.rec")));
    ASSERT_NE(polyline, nullptr);
    EXPECT_TRUE(polyline->GetOldFormat());
    EXPECT_FALSE(polyline->IsClosed());
    EXPECT_EQ(polyline->GetPoint(3), (TDoublePoint{10, 10}));
    EXPECT_EQ((std::tuple{polyline->Segment(1)->Ctrl1, polyline->Segment(1)->Ctrl2, polyline->IsSymmetric(1)}),
              (std::tuple{TDoublePoint{3, 1.5}, TDoublePoint{7.5, -0.5}, false}));
    EXPECT_EQ((std::tuple{polyline->Segment(2)->Ctrl1, polyline->Segment(2)->Inverted}),
              (std::tuple{TDoublePoint{5, 5}, std::uint8_t{1}}));
}

TEST_F(PolylineTest, AllStraightHasNoSegmentTagAndDamagedStreamsLoadWhatTheyHold)
{
    auto polyline = Square();
    const QByteArray straight = test::RecordOf(*polyline);
    EXPECT_EQ(straight.indexOf(char(TPolyline::kTagSegments)), -1);

    // Entries for vertex 0 and vertex 9 are skipped; vertex 2 is applied; kind 7 ends the stream.
    // No writer writes such entries: the record is damaged.
    QByteArray stream;
    TRecordWriter entries(stream);
    for (const std::int32_t vertex : {0, 9, 2}) {
        entries.WriteInt32(vertex);
        entries.WriteByte(TPlSegment::kArc);
        entries.WritePoint({10, 5});
        entries.WriteByte(1);
    }
    entries.WriteInt32(3);
    entries.WriteByte(7);
    entries.WriteInt32(3);
    QByteArray record = straight;
    TRecordWriter writer(record);
    writer.WriteBlobTag(TPolyline::kTagSegments, stream);
    auto damaged = ReadAs<TPolyline>(record);
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->GetSegmentKind(2), TPlSegment::kArc);
    EXPECT_EQ(damaged->GetSegmentKind(3), TPlSegment::kLine);
    EXPECT_FALSE(damaged->ReadWhole());

    // Cut anywhere inside the stream: no overrun, and reloading the intact record restores it.
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        QByteArray truncated = straight;
        TRecordWriter cutWriter(truncated);
        cutWriter.WriteBlobTag(TPolyline::kTagSegments, stream.left(cut));
        ASSERT_NE(Read(truncated), nullptr);
        ASSERT_TRUE(damaged->ReloadFromRecord(straight));
        EXPECT_EQ(damaged->GetSegmentKind(2), TPlSegment::kLine);
    }
}

// A segment list that does not read whole, as zeroed bytes leave one, damages the record: the
// writer writes only Bezier and arc entries of the polyline's own vertices, whole, and nothing
// after them.
TEST_F(PolylineTest, ASegmentListThatDoesNotReadWholeDamagesTheRecord)
{
    auto square = Square();
    square->SetSegmentKind(1, TPlSegment::kBezier);
    square->SetSegmentKind(2, TPlSegment::kArc);
    const QByteArray record = test::RecordOf(*square);
    const qsizetype list = record.indexOf(char(TPolyline::kTagSegments), record.indexOf(TFigure::kBaseEnd)) + 5;
    const qsizetype length = qFromLittleEndian<std::uint32_t>(record.constData() + list - 4);
    const qsizetype arc = list + 4 + 1 + 16 + 16 + 1;
    const struct {
        const char* Name;
        std::function<void(QByteArray&)> Damage;
    } cases[] = {
        {"TheFirstKindZeroed", [&](QByteArray& r) { r[list + 4] = 0; }},
        {"AnotherKind", [&](QByteArray& r) { r[arc + 4] = 3; }},
        {"VertexZeroed", [&](QByteArray& r) { r.replace(list, 4, QByteArray(4, '\0')); }},
        {"AVertexBeyondThePoints", [&](QByteArray& r) { r[arc] = 5; }},
        {"CutInsideTheLastEntry",
         [&](QByteArray& r) {
             r.remove(list + length - 1, 1);
             qToLittleEndian(std::uint32_t(length - 1), r.data() + list - 4);
         }},
        {"AByteBehindTheEntries",
         [&](QByteArray& r) {
             r.insert(list + length, char(1));
             qToLittleEndian(std::uint32_t(length + 1), r.data() + list - 4);
         }},
    };
    const auto whole = ReadAs<TPolyline>(record);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->ReadWhole());
    EXPECT_EQ(whole->GetSegmentKind(2), TPlSegment::kArc);
    for (const auto& c : cases) {
        QByteArray damaged = record;
        c.Damage(damaged);
        const auto read = ReadAs<TPolyline>(damaged);
        ASSERT_NE(read, nullptr) << c.Name;
        EXPECT_FALSE(read->ReadWhole()) << c.Name;
    }
}

// --- Transforms and creation -----------------------------------------------------------------------

// A straight polyline holds its plain segment records only once something needs them; edits
// must come out the same whether the records were there already or are made on the way.
TEST_F(PolylineTest, StraightPolylinesEditAlikeWithOrWithoutTheirRecordsMade)
{
    const QByteArray straight = test::RecordOf(*Square());
    auto lazy = ReadAs<TPolyline>(straight);
    auto made = ReadAs<TPolyline>(straight);
    ASSERT_TRUE(lazy && made);
    ASSERT_EQ(made->GetSegments().size(), 4u); // makes the records
    for (TPolyline* polyline : {lazy.get(), made.get()}) {
        EXPECT_TRUE(polyline->IsSymmetric(3));
        EXPECT_FALSE(polyline->IsSymmetric(5));
        polyline->Move(1, 2);
        polyline->SetActiveVertex(2);
        polyline->InsertPoint();
        polyline->SetSegmentKind(3, TPlSegment::kBezier);
        polyline->DeletePoint(1);
    }
    // The control points of straight segments mean nothing and are never stored; the rest agrees.
    ASSERT_EQ(lazy->GetSegments().size(), made->GetSegments().size());
    for (int v = 1; v <= lazy->GetPointCount(); ++v) {
        if (lazy->GetSegmentKind(v) == TPlSegment::kLine)
            EXPECT_EQ(made->GetSegmentKind(v), TPlSegment::kLine) << v;
        else
            EXPECT_EQ(*lazy->Segment(v), *made->Segment(v)) << v;
    }
    EXPECT_EQ(test::RecordOf(*lazy), test::RecordOf(*made));
    EXPECT_EQ(lazy->GetPointCount(), 4);
    EXPECT_EQ(lazy->GetSegmentKind(2), TPlSegment::kBezier);
}

TEST_F(PolylineTest, MirroringTogglesInvertedAndMovesControls)
{
    auto polyline = Square();
    polyline->SetSegmentKind(2, TPlSegment::kArc);
    polyline->Mirror({0, 0}, {0, 1});
    EXPECT_EQ(polyline->Segment(1)->Inverted, 1);
    EXPECT_EQ(polyline->Segment(2)->Inverted, 1);
    polyline->Move(1, 2);
    EXPECT_EQ(polyline->GetPoint(2), (TDoublePoint{-9, 2}));
}

TEST_F(PolylineTest, CreationDropsTheRubberBandAndTheEndingClick)
{
    auto ghost = TPolyline::Class().CreateAt(0, 0);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->ClickStep(1, 0, 0));
    ghost->MoveStep(1, 3, 3);
    EXPECT_FALSE(ghost->ClickStep(2, 5, 0));
    EXPECT_FALSE(ghost->ClickStep(3, 5, 5));
    EXPECT_FALSE(ghost->ClickStep(4, 9, 9)); // the ending (right) click
    FHost.Defaults.PLineClosed = true;
    const auto made = TPolyline::Class().FinishCreate(&FHost, Layer(), *ghost);
    auto* polyline = dynamic_cast<TPolyline*>(made.get());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->GetPoints(), (TDoublePointArr{{0, 0}, {5, 0}, {5, 5}}));
    EXPECT_TRUE(polyline->IsClosed());
    EXPECT_EQ(polyline->GetSegments().size(), 3u);

    // Ended straight after the first click: no figure.
    auto lone = TPolyline::Class().CreateAt(0, 0);
    lone->ClickStep(2, 1, 1);
    EXPECT_EQ(TPolyline::Class().FinishCreate(&FHost, Layer(), *lone), nullptr);
}

// --- Editing ---------------------------------------------------------------------------------------

TEST_F(PolylineTest, HandlesOfVerticesControlsAndCentres)
{
    auto polyline = Square();
    polyline->SetSegmentKind(1, TPlSegment::kBezier);
    polyline->SetSegmentKind(2, TPlSegment::kArc);
    polyline->SetSegmentKind(4, TPlSegment::kBezier); // closing segment of an open polyline
    polyline->Select();
    std::vector<std::tuple<THandleKind, int>> kinds;
    for (const auto& h : test::HandlesOf(*polyline))
        kinds.emplace_back(h.Kind, h.Index);
    const std::vector<std::tuple<THandleKind, int>> expected = {
        {THandleKind::hkControlPoint, 12}, {THandleKind::hkControlPoint, 21}, {THandleKind::hkVertex, 1},
        {THandleKind::hkArcCentre, 2},     {THandleKind::hkVertex, 2},        {THandleKind::hkVertex, 3},
        {THandleKind::hkVertex, 4},
    };
    EXPECT_EQ(kinds, expected);
    polyline->Deselect();
    polyline->SetClosed(true);
    polyline->Select();
    EXPECT_EQ(polyline->GetHandles().size(), 9u);
    EXPECT_EQ(polyline->GetHandles()[7].Get()->Index, 11); // incoming control of vertex 1
}

TEST_F(PolylineTest, SymmetricControlDragTurnsTheOppositeControlAtItsDistance)
{
    auto polyline = Square(true);
    polyline->AllToCurves();
    polyline->SetControlPoints(2, {8, 0}, {13, 0});
    TModPoint outgoing(polyline.get(), THandleKind::hkControlPoint, static_cast<THandleShape>(0), clRed, 2, 13, 0, 22);
    auto ghost = polyline->CreateGhost();
    polyline->DragHandleGhost(&FHost, outgoing, *ghost, 10, 3, {});
    EXPECT_TRUE(dynamic_cast<TPolyline&>(*ghost).GetShowDragControls());
    polyline->DragHandle(&FHost, outgoing, *ghost, 10, 3, {});
    TDoublePoint in;
    TDoublePoint out;
    polyline->GetControlPoints(2, in, out);
    EXPECT_EQ(out, (TDoublePoint{10, 3}));
    ExpectNear(in, {10, -2}, 1e-9);

    polyline->SetAsymmetric(2);
    TModPoint incoming(polyline.get(), THandleKind::hkControlPoint, static_cast<THandleShape>(0), clRed, 2, 10, -2, 21);
    polyline->DragHandle(&FHost, incoming, *ghost, 7, 1, {});
    polyline->GetControlPoints(2, in, out);
    EXPECT_EQ((std::tuple{in, out}), (std::tuple{TDoublePoint{7, 1}, TDoublePoint{10, 3}}));
}

TEST_F(PolylineTest, VertexDragMovesNeighbourControlsAndBindsEndsWithShiftCtrl)
{
    auto polyline = Square();
    polyline->SetSegmentKind(1, TPlSegment::kBezier);
    const TDoublePoint ctrl2 = polyline->Segment(1)->Ctrl2;
    TModPoint vertex(polyline.get(), THandleKind::hkVertex, static_cast<THandleShape>(1), kEditHandleColor, 2, 10, 0,
                     2);
    auto ghost = polyline->CreateGhost();
    polyline->DragHandle(&FHost, vertex, *ghost, 12, 1, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(polyline->GetPoint(2), (TDoublePoint{12, 1}));
    EXPECT_EQ(polyline->Segment(1)->Ctrl2, OffsetPoint(ctrl2, 2, 1));
    EXPECT_TRUE(FHost.Calls.isEmpty()); // vertex 2 is no end
    TModPoint last(polyline.get(), THandleKind::hkVertex, static_cast<THandleShape>(1), kEditHandleColor, 2, 0, 10, 4);
    polyline->DragHandle(&FHost, last, *ghost, 0, 11, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(FHost.Calls, QStringList{QStringLiteral("Bound 4")});
}

TEST_F(PolylineTest, ArcCentreDragStaysOnTheChordsBisector)
{
    auto polyline = Square();
    polyline->SetSegmentKind(2, TPlSegment::kArc);
    TModPoint centre(polyline.get(), THandleKind::hkArcCentre, static_cast<THandleShape>(0), 0x008000, 2, 0, 0, 2);
    auto ghost = polyline->CreateGhost();
    polyline->DragHandleGhost(&FHost, centre, *ghost, 3, 7.3, {});
    const TDoublePoint moved = dynamic_cast<TPolyline&>(*ghost).Segment(2)->Ctrl1;
    EXPECT_DOUBLE_EQ(moved.Y, 5);
    EXPECT_DOUBLE_EQ(PointDistance(moved, {10, 0}), PointDistance(moved, {10, 10}));
}

TEST_F(PolylineTest, InsertingAndDeletingVertices)
{
    auto polyline = Square();
    polyline->SetSegmentKind(3, TPlSegment::kBezier);
    polyline->SetActiveVertex(1);
    polyline->InsertPoint();
    EXPECT_EQ(polyline->GetPoints(), (TDoublePointArr{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(polyline->GetCurrentIndex(), 2);
    EXPECT_EQ(polyline->GetSegmentKind(4), TPlSegment::kBezier); // kept with its vertex
    polyline->SetActiveVertex(3);
    polyline->InsertPoint();
    EXPECT_EQ(polyline->GetPoint(4), (TDoublePoint{10, 5}));
    EXPECT_EQ(polyline->GetCurrentIndex(), 3);
    polyline->SetActiveVertex(6);
    polyline->InsertPoint(); // the last vertex of an open polyline starts no segment
    EXPECT_EQ(polyline->GetPointCount(), 6);
    polyline->SetClosed(true);
    polyline->InsertPoint();
    EXPECT_EQ(polyline->GetPoint(7), (TDoublePoint{0, 5}));
    EXPECT_EQ(polyline->GetSegments().size(), 7u);

    auto small = Square();
    for (int i = 0; i < 4; ++i)
        small->DeletePoint(2);
    EXPECT_EQ(small->GetPoints(), (TDoublePointArr{{0, 0}, {0, 10}}));
    EXPECT_EQ(small->GetSegments().size(), 2u);
}

TEST_F(PolylineTest, ContextMenuOfALineSegmentAndOfAnArcSegment)
{
    auto polyline = Square();
    TMenuItem menu;
    int tag = 10;
    polyline->FillPopupMenu(menu, tag);
    EXPECT_EQ(tag, 10 + 17 + FHost.GetPatternCount());
    QStringList top;
    for (const TMenuItem& item : menu.Items)
        top << item.Caption;
    EXPECT_EQ(top, (QStringList{texts::PolyAllToCurves, texts::PolyAllToLines, texts::PolyClose, texts::PolyControlLine,
                                texts::PolyAddPoint, texts::PolySegment, texts::PolyDeletePoint, texts::PolyPattern}));
    EXPECT_EQ(menu.Items[2].Tag, 13);
    const TMenuItem& segment = menu.Items[5];
    ASSERT_EQ(segment.Items.size(), 3u);
    EXPECT_TRUE(segment.Items[0].Checked);
    const TMenuItem& patterns = menu.Items[7];
    ASSERT_EQ(patterns.Items.size(), 1u + FHost.GetPatternCount());
    EXPECT_EQ((std::tuple{patterns.Items[0].Caption, patterns.Items[0].Checked}),
              (std::tuple{texts::PolyNoPattern, true}));

    polyline->PopupCommand(10 + 11); // "Łuk"
    polyline->PopupCommand(10 + 18); // the second pattern of the drawing
    TMenuItem arcMenu;
    tag = 0;
    polyline->FillPopupMenu(arcMenu, tag);
    const TMenuItem& arcSegment = arcMenu.Items[5];
    ASSERT_EQ(arcSegment.Items.size(), 6u);
    EXPECT_TRUE(arcSegment.Items[2].Checked);
    EXPECT_TRUE(arcSegment.Items[3].IsSeparator());
    EXPECT_EQ((std::tuple{arcSegment.Items[4].Tag, arcSegment.Items[5].Tag}), (std::tuple{12, 13}));
    EXPECT_TRUE(arcMenu.Items[7].Items[2].Checked);

    // The pattern is a copy: a later change of the drawing's list leaves it alone.
    const QString name = FHost.Patterns.GetPattern(1)->GetName();
    FHost.Patterns = TPatternList();
    ASSERT_NE(polyline->GetPattern(), nullptr);
    EXPECT_EQ(polyline->GetPattern()->GetName(), name);
    polyline->PopupCommand(16);
    EXPECT_EQ(polyline->GetPattern(), nullptr);
    polyline->PopupCommand(3 - 3 + 2); // "Otwórz figurę" on an open one keeps it open
    EXPECT_FALSE(polyline->IsClosed());
}

TEST_F(PolylineTest, RadiusPromptKeepsTheArcsSideAndRejectsTooSmallARadius)
{
    auto polyline = TPolyline::Create(Layer(), &FHost, 1, {{0, 0}, {2, 2}, {4, 0}}, TFigurePen{}, TFigureBrush{},
                                      TRowStyle::rsNone, false);
    polyline->SetSegmentKind(1, TPlSegment::kArc);
    polyline->SetControlPoints(1, {}, {0, 2});
    TScriptedPromptService prompts;
    prompts.AnswerFloat(2.0).AnswerFloat(0.5).CancelQuery(TPromptKind::pkFloat);
    const TPromptServiceScope scope(prompts);
    polyline->PromptArcRadius(1);
    ExpectNear(polyline->Segment(1)->Ctrl1, {0, 2}, 1e-9);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, texts::ArcRadiusCaption);
    EXPECT_THROW(polyline->PromptArcRadius(1), EArcRadius);
    ExpectNear(polyline->Segment(1)->Ctrl1, {0, 2}, 1e-9);
    polyline->PromptArcRadius(1);
    EXPECT_TRUE(prompts.AllAnswered());
}

} // namespace
} // namespace kredix
