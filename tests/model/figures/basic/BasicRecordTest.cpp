// Records of the basic figure classes: each hand-made fixture is read, written back byte for byte,
// and reloaded into a figure changed after the snapshot, which restores it exactly (as undo does).

#include "tests/model/figures/basic/BasicFigureTestSupport.h"

#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"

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
         f.SetRowStyle(6);
     }},
    {"vertex.rec", "TVertex", [](TFigure& f) { ChangeCommon(f); }},
    {"rectangle.rec", "TRectangle",
     [](TFigure& f) {
         ChangeCommon(f);
         f.SetCornerHandlesOnly(true);
         f.SetBrushStyle(0);
         f.SetBrushColor(7);
     }},
    {"star.rec", "TStar",
     [](TFigure& f) {
         ChangeCommon(f);
         f.SetRadius(1);
         f.SetBrushColor(7);
         dynamic_cast<TStar&>(f).SetInnerPercent(5);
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
    EXPECT_EQ(line->GetRowStyle(), 3);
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
    EXPECT_EQ(box->GetBrushStyle(), 4);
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
              (std::tuple{40, 3.0, 0}));
}

} // namespace
} // namespace kredix
