// Records of the basic figure classes: each hand-made fixture is read, written back byte for byte,
// and reloaded into a figure changed after the snapshot, which restores it exactly (as undo does).

#include "tests/model/figures/basic/BasicFigureTestSupport.h"

#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"

#include "model/geometry/Geometry.h"

#include <functional>

namespace kredix {
namespace {

using test::BasicFigureTest;
using test::ReadFixture;
using test::RecordOf;

struct TRecordCase {
    const char* Fixture;
    const char* ClassName;
    // Changes everything the class's record holds, class fields first of all.
    std::function<void(TFigure&)> Change;
};

void ChangeCommon(TFigure& figure)
{
    figure.Move(3, -2);
    figure.SetPenWidth(9);
    figure.SetPenColor(0x123456);
    figure.SetAngle(1.5);
}

const TRecordCase kRecordCases[] = {
    {"line.rec", "TLine",
     [](TFigure& f) {
         ChangeCommon(f);
         f.SetRowStyle(TRowStyle::rsBothLight);
     }},
    {"vertex.rec", "TVertex", [](TFigure& f) { ChangeCommon(f); }},
    {"rectangle.rec", "TRectangle",
     [](TFigure& f) {
         ChangeCommon(f);
         f.SetCornerHandlesOnly(true);
         f.SetBrushStyle(TBrushStyle::bsSolid);
         f.SetBrushColor(7);
     }},
    {"star.rec", "TStar",
     [](TFigure& f) {
         ChangeCommon(f);
         f.SetRadius(1);
         f.SetBrushColor(7);
         dynamic_cast<TStar&>(f).SetInnerPercent(5);
     }},
    {"ellipse.rec", "TEllipse",
     [](TFigure& f) {
         ChangeCommon(f);
         f.SetBrushStyle(TBrushStyle::bsVertical);
         f.Scale({0, 0}, 2, 1);
     }},
    {"circle.rec", "TCircle",
     [](TFigure& f) {
         ChangeCommon(f);
         f.SetRadius(2);
         f.SetBrushStyle(TBrushStyle::bsSolid);
     }},
    {"arc.rec", "TArc",
     [](TFigure& f) {
         ChangeCommon(f);
         auto& arc = dynamic_cast<TArc&>(f);
         arc.SetArcKind(1);
         arc.Invert();
         arc.SetRadius(3);
     }},
    {"polyline.rec", "TPolyline",
     [](TFigure& f) {
         ChangeCommon(f);
         auto& polyline = dynamic_cast<TPolyline&>(f);
         polyline.AllToLines();
         polyline.SetPattern(nullptr);
         polyline.SetClosed(true);
         polyline.SetActiveVertex(2);
         polyline.InsertPoint();
     }},
};

class BasicRecordTest : public BasicFigureTest, public ::testing::WithParamInterface<TRecordCase> {};

TEST_P(BasicRecordTest, FixtureReadsAndWritesBackByteForByte)
{
    const QByteArray fixture = ReadFixture(QStringLiteral("figures/") + QLatin1String(GetParam().Fixture));
    ASSERT_FALSE(fixture.isEmpty());
    const auto figure = Read(fixture);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ClassName(), QLatin1String(GetParam().ClassName));
    EXPECT_EQ(RecordOf(*figure), fixture);
}

TEST_P(BasicRecordTest, ReloadingAnOlderSnapshotRestoresTheFigureExactly)
{
    const QByteArray fixture = ReadFixture(QStringLiteral("figures/") + QLatin1String(GetParam().Fixture));
    const auto figure = Read(fixture);
    ASSERT_NE(figure, nullptr);
    GetParam().Change(*figure);
    ASSERT_NE(RecordOf(*figure), fixture);
    ASSERT_TRUE(figure->ReloadFromRecord(fixture));
    EXPECT_EQ(RecordOf(*figure), fixture);
}

INSTANTIATE_TEST_SUITE_P(Classes, BasicRecordTest, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.ClassName).substr(1); });

// --- Fields of each fixture ------------------------------------------------------------------------

class FixtureFields : public BasicFigureTest {};

TEST_F(FixtureFields, Line)
{
    const auto line = ReadAs<TLine>(ReadFixture(QStringLiteral("figures/line.rec")));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Name(), QStringLiteral("Linia7"));
    EXPECT_EQ(line->GetLayer(), FHost.GetLayer(1));
    EXPECT_EQ(line->GetPoint(2), (TDoublePoint{30.5, -4}));
    EXPECT_EQ(line->GetPenWidth(), 2);
    EXPECT_EQ(line->GetPenColor(), 255);
    EXPECT_EQ(line->GetRowStyle(), TRowStyle::rsBothSolid);
}

TEST_F(FixtureFields, Vertex)
{
    const auto vertex = ReadAs<TVertex>(ReadFixture(QStringLiteral("figures/vertex.rec")));
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->GetPointCount(), 1);
    EXPECT_EQ(vertex->GetPoint(1), (TDoublePoint{-2.5, 7.25}));
    EXPECT_EQ(vertex->GetPenColor(), clLayerColor);
}

TEST_F(FixtureFields, Rectangle)
{
    const auto box = ReadAs<TRectangle>(ReadFixture(QStringLiteral("figures/rectangle.rec")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), QStringLiteral("Prostokąt"));
    EXPECT_FALSE(box->GetCornerHandlesOnly());
    EXPECT_EQ(box->GetPoint(3), (TDoublePoint{20, 10}));
    EXPECT_EQ(box->GetBrushStyle(), TBrushStyle::bsFDiagonal);
    EXPECT_EQ(box->GetBrushColor(), 0x00FF00);
}

TEST_F(FixtureFields, Star)
{
    const auto star = ReadAs<TStar>(ReadFixture(QStringLiteral("figures/star.rec")));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetAngle(), 0.25);
    EXPECT_EQ(star->GetRadius(), 12.5);
    EXPECT_EQ(star->GetInnerPercent(), 150);
    EXPECT_EQ(star->GetBrushColor(), clNone);
}

TEST_F(FixtureFields, EllipseCircleArc)
{
    const auto ellipse = ReadAs<TEllipse>(ReadFixture(QStringLiteral("figures/ellipse.rec")));
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ((std::tuple{ellipse->GetRadius1(), ellipse->GetRadius2(), ellipse->GetBrushColor()}),
              (std::tuple{5.0, 5.0, 0x0000FF}));
    const auto circle = ReadAs<TCircle>(ReadFixture(QStringLiteral("figures/circle.rec")));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ((std::tuple{circle->GetRadius(), circle->GetBrushColor()}), (std::tuple{7.5, clLayerColor}));
    const auto arc = ReadAs<TArc>(ReadFixture(QStringLiteral("figures/arc.rec")));
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->Name(), QStringLiteral("Łuk"));
    EXPECT_EQ((std::tuple{arc->GetArcStyle(), arc->GetRadius(), arc->GetStartAngle(), arc->GetEndAngle()}),
              (std::tuple{2, 10.0, 0.0, kPi / 2}));
}

// An arc of the older encoding keeps its ends as points 2 and 3 and its radius in tenths of a
// millimetre; its angles come from those points when it is first drawn.
TEST_F(FixtureFields, OldArcTakesItsAnglesFromItsPointsAtTheFirstDraw)
{
    auto arc = ReadAs<TArc>(ReadFixture(QStringLiteral("figures/old-arc.rec")));
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->GetRadius(), 4.0);
    EXPECT_EQ((std::tuple{arc->GetStartAngle(), arc->GetEndAngle()}), (std::tuple{0.0, 0.0}));
    arc->Draw(FEngine, false);
    EXPECT_DOUBLE_EQ(arc->GetStartAngle(), kPi / 2);
    EXPECT_DOUBLE_EQ(arc->GetEndAngle(), kPi);
}

TEST_F(FixtureFields, OldRadiiInTenthsOfAMillimetre)
{
    QByteArray record = ReadFixture(QStringLiteral("figures/circle.rec"));
    record.chop(9); // tag 220 and its double
    TRecordWriter writer(record);
    writer.WriteIntTag(TCircle::kTagOldRadius, 125);
    const auto circle = ReadAs<TCircle>(record);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetRadius(), 12.5);

    QByteArray ellipseRecord = ReadFixture(QStringLiteral("figures/ellipse.rec"));
    ellipseRecord.chop(18);
    TRecordWriter ellipseWriter(ellipseRecord);
    ellipseWriter.WriteIntTag(TEllipse::kTagOldRadius1, 33);
    ellipseWriter.WriteIntTag(TEllipse::kTagOldRadius2, -7);
    const auto ellipse = ReadAs<TEllipse>(ellipseRecord);
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ((std::tuple{ellipse->GetRadius1(), ellipse->GetRadius2()}), (std::tuple{3.3, -0.7}));
}

// Class tags come in any order; tags of no meaning to the class are passed over.
TEST_F(FixtureFields, StarTagsInAnyOrderAndUnknownTagsIgnored)
{
    const QByteArray fixture = ReadFixture(QStringLiteral("figures/star.rec"));
    const qsizetype classPart = fixture.indexOf(QByteArrayView("BaseEnd")) + 8;
    QByteArray reordered = fixture.left(classPart);
    TRecordWriter writer(reordered);
    writer.WriteIntTag(22, 40);
    writer.WriteIntTag(77, 1);
    writer.WriteDoubleTag(220, 3.0);
    writer.WriteByteTag(90, 0);
    const auto star = ReadAs<TStar>(reordered);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ((std::tuple{star->GetInnerPercent(), star->GetRadius(), star->GetBrushStyle()}),
              (std::tuple{40, 3.0, TBrushStyle::bsSolid}));
}

} // namespace
} // namespace kredix
