// The polygon commands on a drawing: which selected figure is the subject (the bottom-most, in
// drawing order, whatever order they were selected in), the result figures, their styles and
// selection, the refusals that leave the drawing as it was, the join's path, and undo and redo
// of each command as one step.

#include "app/booleans/PolygonCommands.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/TPolyline.h"
#include "model/geometry/PolygonTexts.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kdraw::test {
namespace {

using namespace kredix;

// A polygon as a comparable value: counter-clockwise from its least (X, Y), Hole when it came
// clockwise.
struct TNormalPolygon {
    bool Hole = false;
    std::vector<std::pair<double, double>> Points;
    friend auto operator<=>(const TNormalPolygon&, const TNormalPolygon&) = default;
};

double SignedArea2(const TDoublePointArr& p)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i)
        sum += p[i].X * p[(i + 1) % p.size()].Y - p[(i + 1) % p.size()].X * p[i].Y;
    return sum;
}

std::vector<TNormalPolygon> NormalisedSet(const std::vector<TDoublePointArr>& polygons)
{
    std::vector<TNormalPolygon> set;
    for (TDoublePointArr polygon : polygons) {
        TNormalPolygon normal;
        normal.Hole = SignedArea2(polygon) < 0;
        if (normal.Hole)
            std::reverse(polygon.begin(), polygon.end());
        std::rotate(polygon.begin(),
                    std::min_element(polygon.begin(), polygon.end(),
                                     [](auto a, auto b) {
                                         return std::pair{a.X, a.Y} < std::pair{b.X, b.Y};
                                     }),
                    polygon.end());
        for (const TDoublePoint& p : polygon)
            normal.Points.emplace_back(p.X, p.Y);
        set.push_back(normal);
    }
    std::sort(set.begin(), set.end());
    return set;
}

TDoublePointArr Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

TDoublePointArr Hole(double left, double bottom, double right, double top)
{
    TDoublePointArr box = Box(left, bottom, right, top);
    std::reverse(box.begin(), box.end());
    return box;
}

std::vector<QByteArray> Records(const TDrawingDocument& drawing)
{
    std::vector<QByteArray> records;
    for (const TFigurePtr& figure : drawing.Figures()) {
        QByteArray record;
        TRecordWriter writer(record);
        figure->SaveToStream(writer);
        records.push_back(record + (figure->GetSelected() ? "+" : "-"));
    }
    return records;
}

class PolygonCommandsTest : public ::testing::Test {
protected:
    PolygonCommandsTest() : FScope(FPrompts) {}

    TFigurePtr Rectangle(double left, double bottom, double right, double top, bool select = true)
    {
        FDrawing.Rectangle(0, {left, bottom}, {right, top}, FPen, FBrush, select);
        return FDrawing.Figures().back();
    }
    TFigurePtr Polyline(const TDoublePointArr& points, bool closed, bool select = true)
    {
        FDrawing.PolyLine(0, points, FPen, TRowStyle::rsNone, FBrush, closed, select);
        return FDrawing.Figures().back();
    }
    TFigurePtr Line(TDoublePoint a, TDoublePoint b)
    {
        FDrawing.Line(0, a, b, FPen, TRowStyle::rsNone, true);
        return FDrawing.Figures().back();
    }
    // The figures from position `from` on, as their outlines.
    std::vector<TDoublePointArr> OutlinesFrom(std::size_t from) const
    {
        std::vector<TDoublePointArr> outlines;
        for (std::size_t i = from; i < FDrawing.Figures().size(); ++i)
            outlines.push_back(FDrawing.Figures()[i]->GetPoints());
        return outlines;
    }
    void ExpectMessage(const QString& text)
    {
        ASSERT_EQ(FPrompts.Requests().size(), 1u);
        EXPECT_EQ(FPrompts.Requests().front().Text, text);
        EXPECT_EQ(FPrompts.Requests().front().MessageKind, TMsgDlgType::mtInformation);
    }

    TScriptedPromptService FPrompts;
    TPromptServiceScope FScope;
    TDrawingDocument FDrawing;
    TFigurePen FPen{3, TPenStyle::psDash, clBlue};
    TFigureBrush FBrush{TBrushStyle::bsClear, clBlack};
};

TEST_F(PolygonCommandsTest, UnionOfTwoRectanglesIsOneRedOutlineOnTopSelected)
{
    const TFigurePtr a = Rectangle(0, 0, 10, 10);
    const TFigurePtr b = Rectangle(5, 5, 15, 15);
    UnionButtonClick(FDrawing, u"UnionButton");
    ASSERT_EQ(FDrawing.Figures().size(), 3u);
    EXPECT_FALSE(a->GetSelected());
    EXPECT_FALSE(b->GetSelected());
    const auto* result = dynamic_cast<const TPolyline*>(FDrawing.Figures()[2].get());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsClosed());
    EXPECT_TRUE(result->GetSelected());
    EXPECT_EQ(result->GetLayer(), FDrawing.GetLayer(0));
    EXPECT_EQ(result->GetPenWidth(), 1);
    EXPECT_EQ(result->GetPenStyle(), TPenStyle::psSolid);
    EXPECT_EQ(result->GetPenColor(), clRed);
    EXPECT_EQ(result->GetBrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(result->GetBrushColor(), clWhite);
    EXPECT_EQ(NormalisedSet(OutlinesFrom(2)),
              NormalisedSet({{{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}}}));
    EXPECT_TRUE(FPrompts.Requests().empty());
}

// The subject is the bottom-most selected figure: selecting the upper one first changes nothing.
TEST_F(PolygonCommandsTest, TheBottomMostSelectedFigureIsTheSubject)
{
    const TFigurePtr inner = Rectangle(5, 5, 15, 15, false);
    const TFigurePtr outer = Rectangle(0, 0, 20, 20, false);
    FDrawing.SelectFigure(*outer);
    FDrawing.SelectFigure(*inner);
    CombineSelection(FDrawing, TBooleanOperation::boDifference);
    EXPECT_EQ(FDrawing.Figures().size(), 2u) << "inner minus outer leaves nothing";

    FDrawing.Clear(0);
    Rectangle(0, 0, 20, 20);
    Rectangle(5, 5, 15, 15);
    UnionButtonClick(FDrawing, u"DifferenceButton");
    EXPECT_EQ(NormalisedSet(OutlinesFrom(2)), NormalisedSet({Box(0, 0, 20, 20), Hole(5, 5, 15, 15)}));
}

struct TOperationRow {
    const char* Button;
    std::vector<TDoublePointArr> Expected;
};

class PolygonOperationTest : public PolygonCommandsTest, public ::testing::WithParamInterface<TOperationRow> {};

// A closed polyline (bottom), a rectangle overlapping it and one apart, by each button.
TEST_P(PolygonOperationTest, EachButtonItsOperation)
{
    Polyline(Box(0, 0, 10, 10), true);
    Rectangle(5, 0, 15, 10);
    Rectangle(30, 0, 40, 10);
    UnionButtonClick(FDrawing, QString::fromLatin1(GetParam().Button));
    EXPECT_EQ(NormalisedSet(OutlinesFrom(3)), NormalisedSet(GetParam().Expected));
    for (std::size_t i = 3; i < FDrawing.Figures().size(); ++i)
        EXPECT_TRUE(FDrawing.Figures()[i]->GetSelected());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PolygonOperationTest,
                         ::testing::Values(TOperationRow{"UnionButton", {Box(0, 0, 15, 10), Box(30, 0, 40, 10)}},
                                           TOperationRow{"IntersectButton", {Box(5, 0, 10, 10)}},
                                           TOperationRow{"DifferenceButton", {Box(0, 0, 5, 10)}},
                                           TOperationRow{"XORButton",
                                                         {Box(0, 0, 5, 10), Box(10, 0, 15, 10), Box(30, 0, 40, 10)}},
                                           TOperationRow{"OtherButton", {}}),
                         [](const auto& info) { return std::string(info.param.Button); });

// Two square rings that overlap, united: ring A (outer 0..40, hole 10..30) and ring B (outer
// 5..45, hole 15..35). Each hole lies inside both outer outlines; the sum is one outline and
// the part both holes share, 15..30. Drawn ring by ring or outlines first, as rectangles or as
// polylines running either way.
struct TRingsRow {
    const char* Name;
    std::vector<TDoublePointArr> Outlines;
};

class OverlappingRingsTest : public PolygonCommandsTest, public ::testing::WithParamInterface<TRingsRow> {};

TEST_P(OverlappingRingsTest, KeepTheHoleTheyShare)
{
    for (const TDoublePointArr& outline : GetParam().Outlines)
        Polyline(outline, true);
    UnionButtonClick(FDrawing, u"UnionButton");
    const std::size_t drawn = GetParam().Outlines.size();
    EXPECT_EQ(NormalisedSet(OutlinesFrom(drawn)),
              NormalisedSet(
                  {{{0, 0}, {40, 0}, {40, 5}, {45, 5}, {45, 45}, {5, 45}, {5, 40}, {0, 40}}, Hole(15, 15, 30, 30)}));
}

TEST_F(PolygonCommandsTest, OverlappingRectangleRingsKeepTheHoleTheyShare)
{
    Rectangle(0, 0, 40, 40);
    Rectangle(10, 10, 30, 30);
    Rectangle(5, 5, 45, 45);
    Rectangle(15, 15, 35, 35);
    UnionButtonClick(FDrawing, u"UnionButton");
    EXPECT_EQ(NormalisedSet(OutlinesFrom(4)),
              NormalisedSet(
                  {{{0, 0}, {40, 0}, {40, 5}, {45, 5}, {45, 45}, {5, 45}, {5, 40}, {0, 40}}, Hole(15, 15, 30, 30)}));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OverlappingRingsTest,
    ::testing::Values(
        TRingsRow{"RingByRing", {Box(0, 0, 40, 40), Hole(10, 10, 30, 30), Box(5, 5, 45, 45), Hole(15, 15, 35, 35)}},
        TRingsRow{"OutlinesFirst", {Box(0, 0, 40, 40), Box(5, 5, 45, 45), Hole(10, 10, 30, 30), Hole(15, 15, 35, 35)}},
        TRingsRow{"HolesFirstAllOneWay",
                  {Box(15, 15, 35, 35), Box(10, 10, 30, 30), Box(5, 5, 45, 45), Box(0, 0, 40, 40)}},
        TRingsRow{"OutlinesClockwise",
                  {Hole(0, 0, 40, 40), Box(10, 10, 30, 30), Hole(5, 5, 45, 45), Box(15, 15, 35, 35)}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A square ring (outer 20..120 x 30..130, hole 40..100 x 50..110) and a bar inside its outline
// across the hole, 30..110 x 75..85, drawn last or first: the bar is added, never cut out, and
// splits the hole in two.
class RingAndBarTest : public PolygonCommandsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RingAndBarTest, TheBarSplitsTheHole)
{
    const bool barFirst = GetParam();
    if (barFirst)
        Rectangle(30, 75, 110, 85);
    Rectangle(20, 30, 120, 130);
    Rectangle(40, 50, 100, 110);
    if (!barFirst)
        Rectangle(30, 75, 110, 85);
    UnionButtonClick(FDrawing, u"UnionButton");
    EXPECT_EQ(NormalisedSet(OutlinesFrom(3)),
              NormalisedSet({Box(20, 30, 120, 130), Hole(40, 50, 100, 75), Hole(40, 85, 100, 110)}));
}

INSTANTIATE_TEST_SUITE_P(Orders, RingAndBarTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BarFirst" : "BarLast"; });

// A line passes the check with an empty clip polygon; the polyline's outline comes back.
TEST_F(PolygonCommandsTest, ALineGivesAnEmptyClip)
{
    Polyline({{0, 0}, {10, 0}, {5, 8}}, false);
    Line({0, 0}, {50, 50});
    CombineSelection(FDrawing, TBooleanOperation::boUnion);
    EXPECT_EQ(NormalisedSet(OutlinesFrom(2)), NormalisedSet({{{0, 0}, {10, 0}, {5, 8}}}));
}

TEST_F(PolygonCommandsTest, AnEmptyResultAddsNothing)
{
    Rectangle(0, 0, 10, 10);
    Rectangle(20, 0, 30, 10);
    CombineSelection(FDrawing, TBooleanOperation::boIntersection);
    EXPECT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_FALSE(FDrawing.HasSelection());
}

TEST_F(PolygonCommandsTest, OneUndoStepTakesTheResultsAwayAndRedoBringsThemBack)
{
    Rectangle(0, 0, 10, 10);
    Rectangle(20, 0, 30, 10);
    const int steps = FDrawing.UndoList().Count();
    CombineSelection(FDrawing, TBooleanOperation::boXor);
    const std::vector<QByteArray> after = Records(FDrawing);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(FDrawing.UndoList().Count(), steps + 1);
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures().size(), 2u);
    FDrawing.Redo();
    EXPECT_EQ(FDrawing.Figures().size(), 4u);
    EXPECT_EQ(NormalisedSet(OutlinesFrom(2)), NormalisedSet({Box(0, 0, 10, 10), Box(20, 0, 30, 10)}));
}

struct TGuardRow {
    const char* Name;
    QString Message;
    std::function<void(TDrawingDocument&)> Make;
};

class PolygonGuardTest : public PolygonCommandsTest, public ::testing::WithParamInterface<TGuardRow> {};

TEST_P(PolygonGuardTest, RefusesAndChangesNothing)
{
    GetParam().Make(FDrawing);
    const std::vector<QByteArray> before = Records(FDrawing);
    const int steps = FDrawing.UndoList().Count();
    FPrompts.AnswerMessage(TModalResult::mrOk);
    CombineSelection(FDrawing, TBooleanOperation::boUnion);
    ExpectMessage(GetParam().Message);
    EXPECT_EQ(Records(FDrawing), before);
    EXPECT_EQ(FDrawing.UndoList().Count(), steps);
}

const TFigurePen kPen{1, TPenStyle::psSolid, clBlack};

INSTANTIATE_TEST_SUITE_P(Guards, PolygonGuardTest,
                         ::testing::Values(TGuardRow{"NothingSelected", texts::BooleanNeedsTwo,
                                                     [](TDrawingDocument& d) {
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, false);
                                                     }},
                                           TGuardRow{"OneSelected", texts::BooleanNeedsTwo,
                                                     [](TDrawingDocument& d) {
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                     }},
                                           TGuardRow{"ACircle", texts::BooleanOutlinesOnly,
                                                     [](TDrawingDocument& d) {
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                         d.Circle(0, {0, 0}, 1, kPen, {}, true);
                                                     }},
                                           TGuardRow{"APoint", texts::BooleanOutlinesOnly,
                                                     [](TDrawingDocument& d) {
                                                         d.Vertex(0, {0, 0}, true);
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                     }},
                                           TGuardRow{"AGroup", texts::BooleanNoGroups,
                                                     [](TDrawingDocument& d) {
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                         d.Rectangle(0, {2, 2}, {3, 3}, kPen, {}, true);
                                                         d.GroupSelection();
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PolygonCommandsTest, CoordinatesTheGridCannotHoldChangeNothing)
{
    Rectangle(0, 0, 10, 10);
    Polyline({{0, 0}, {1e9, 0}, {0, 5}}, true);
    const std::vector<QByteArray> before = Records(FDrawing);
    EXPECT_THROW(CombineSelection(FDrawing, TBooleanOperation::boUnion), EPolygonCoordinates);
    EXPECT_EQ(Records(FDrawing), before);
}

// --- Join -------------------------------------------------------------------------------------------

TEST_F(PolygonCommandsTest, JoinOfARectangleAndOneInsideIt)
{
    Rectangle(4, 4, 6, 6);   // spliced in
    Rectangle(0, 0, 10, 10); // the base, top-most
    CutJoinButtonClick(FDrawing);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    const auto* path = dynamic_cast<const TPolyline*>(FDrawing.Figures()[0].get());
    ASSERT_NE(path, nullptr);
    // From the base's first corner to its nearest corner of the inner box, once round it, back.
    const TDoublePointArr expected{{0, 0}, {4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(path->GetPoints(), expected);
    EXPECT_TRUE(path->IsClosed()) << "a rectangle's outline is closed";
    EXPECT_FALSE(path->GetSelected());
    EXPECT_EQ(path->GetPenWidth(), 0);
    EXPECT_EQ(path->GetPenColor(), clRed);
    EXPECT_EQ(path->GetBrushStyle(), TBrushStyle::bsClear);
    EXPECT_EQ(path->GetBrushColor(), 1);

    FDrawing.Undo();
    ASSERT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_EQ(FDrawing.Figures()[1]->GetPoint(1), (TDoublePoint{0, 0}));
    FDrawing.Redo();
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
}

TEST_F(PolygonCommandsTest, JoinOfOpenFiguresIsOpenUnlessOneIsAClosedPolyline)
{
    Line({0, 0}, {10, 0});
    Polyline({{0, 5}, {10, 5}}, false);
    CutJoinButtonClick(FDrawing);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    const auto* open = dynamic_cast<const TPolyline*>(FDrawing.Figures()[0].get());
    EXPECT_FALSE(open->IsClosed());
    EXPECT_EQ(open->GetPointCount(), 2 + 2 + 2);

    FDrawing.Clear(0);
    Polyline({{0, 0}, {1, 0}, {1, 1}}, true);
    Polyline({{0, 5}, {10, 5}}, false);
    CutJoinButtonClick(FDrawing);
    EXPECT_TRUE(dynamic_cast<const TPolyline&>(*FDrawing.Figures()[0]).IsClosed());
}

class JoinGuardTest : public PolygonCommandsTest, public ::testing::WithParamInterface<TGuardRow> {};

TEST_P(JoinGuardTest, RefusesAndChangesNothing)
{
    GetParam().Make(FDrawing);
    const std::vector<QByteArray> before = Records(FDrawing);
    FPrompts.AnswerMessage(TModalResult::mrOk);
    CutJoinButtonClick(FDrawing);
    ExpectMessage(kredix::texts::JoinOutlinesOnly);
    EXPECT_EQ(Records(FDrawing), before);
}

INSTANTIATE_TEST_SUITE_P(Guards, JoinGuardTest,
                         ::testing::Values(TGuardRow{"NothingSelected", {}, [](TDrawingDocument&) {}},
                                           TGuardRow{"OneSelectedIsNotDeleted",
                                                     {},
                                                     [](TDrawingDocument& d) {
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                     }},
                                           TGuardRow{"ACircle",
                                                     {},
                                                     [](TDrawingDocument& d) {
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                         d.Circle(0, {0, 0}, 1, kPen, {}, true);
                                                     }},
                                           TGuardRow{"AGroup",
                                                     {},
                                                     [](TDrawingDocument& d) {
                                                         d.Rectangle(0, {0, 0}, {1, 1}, kPen, {}, true);
                                                         d.Rectangle(0, {2, 2}, {3, 3}, kPen, {}, true);
                                                         d.GroupSelection();
                                                         d.Rectangle(0, {5, 5}, {6, 6}, kPen, {}, true);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kdraw::test
