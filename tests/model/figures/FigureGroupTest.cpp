// Groups: members drawn by their own layers, the record read back member by member, reloading in
// place (nested groups too) without changing the members' identity, and a bound on nesting.

#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureGrp.h"
#include "model/records/TRecordWriter.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

// A mark that notes how it was last asked to draw.
class TDrawProbe : public test::TTestFigure {
public:
    using TTestFigure::TTestFigure;
    void Draw(TLMDrawEngine&, bool grayed) override { Drawn.push_back(grayed ? 'g' : 'n'); }
    std::string Drawn;
};

class TDrawProbeClass : public test::TTestFigureClass {
public:
    using TTestFigureClass::TTestFigureClass;

protected:
    std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const override
    {
        return std::make_unique<TDrawProbe>(args, *this);
    }
};

QByteArray RecordOf(const TFigure& figure)
{
    QByteArray record;
    TRecordWriter writer(record);
    figure.SaveToStream(writer);
    return record;
}

class FigureGroupTest : public ::testing::Test {
protected:
    std::shared_ptr<TFigureGrp> NewGroup(TLayer* layer)
    {
        return std::shared_ptr<TFigureGrp>(
            static_cast<TFigureGrp*>(TFigureGrp::Class().Create(layer, 1, &FHost).release()));
    }
    std::shared_ptr<TFigure> NewLine(TLayer* layer, TDoublePoint a, TDoublePoint b)
    {
        return FLine.Make(&FHost, layer, a, b);
    }

    test::TFakeFigureHost FHost;
    TDrawProbeClass FLine{QStringLiteral("TGroupLine"), TShapeKind::skTwoPoint};
    test::TRegisteredClasses FRegistered{&FLine, &TFigureGrp::Class()};
};

TEST_F(FigureGroupTest, MembersDrawByTheirOwnLayersWhateverTheGroupsState)
{
    FHost.Layers.push_back(std::make_unique<TLayer>(QStringLiteral("Trzecia")));
    TLayer* hidden = FHost.GetLayer(1);
    TLayer* grayed = FHost.GetLayer(2);
    hidden->SetState(TLayerState::lsHidden);
    grayed->SetState(TLayerState::lsGrayed);
    auto group = NewGroup(hidden);
    const std::shared_ptr<TFigure> members[] = {NewLine(FHost.GetLayer(0), {0, 0}, {1, 1}),
                                                NewLine(hidden, {0, 0}, {1, 1}), NewLine(grayed, {0, 0}, {1, 1}),
                                                NewLine(nullptr, {0, 0}, {1, 1})};
    for (const auto& member : members)
        group->AddFigure(member);
    TLMDrawEngine engine;
    group->Draw(engine, true);
    const char* expected[] = {"n", "", "g", "n"};
    for (std::size_t i = 0; i < std::size(members); ++i)
        EXPECT_EQ(static_cast<TDrawProbe&>(*members[i]).Drawn, expected[i]) << i;
}

TEST_F(FigureGroupTest, BoundsAreTheMembersUnionAndAnEmptyGroupIsNeverHit)
{
    auto group = NewGroup(FHost.GetLayer(0));
    EXPECT_EQ(group->GetBoundsRect(), DoubleRect(0, 0, 0, 0));
    EXPECT_FALSE(group->HitTest(0, 0));
    group->AddFigure(NewLine(nullptr, {2, 3}, {5, 1}));
    group->AddFigure(NewLine(nullptr, {-1, 4}, {0, 9}));
    EXPECT_EQ(group->GetBoundsRect(), DoubleRect(-1, 1, 5, 9));
    EXPECT_TRUE(group->HitTest(0, 6));
    EXPECT_FALSE(group->HitTest(20, 20));
}

TEST_F(FigureGroupTest, TheRecordReadsBackWithItsMembersInOrderAndTheirLayers)
{
    auto inner = NewGroup(FHost.GetLayer(1));
    inner->AddFigure(NewLine(FHost.GetLayer(0), {1, 2}, {3, 4}));
    auto group = NewGroup(FHost.GetLayer(0));
    group->AddFigure(NewLine(FHost.GetLayer(1), {5, 6}, {7, 8}));
    group->AddFigure(inner);
    group->SetCommonPart(true);
    const QByteArray record = RecordOf(*group);

    std::unique_ptr<TFigure> read = CreateFigureFromStream(record, nullptr, &FHost, 1);
    ASSERT_TRUE(read);
    auto& copy = dynamic_cast<TFigureGrp&>(*read);
    EXPECT_TRUE(copy.GetCommonPart());
    ASSERT_EQ(copy.Children().size(), 2u);
    EXPECT_EQ(copy.Children()[0]->GetLayer(), FHost.GetLayer(1));
    EXPECT_EQ(dynamic_cast<TFigureGrp&>(*copy.Children()[1]).Children()[0]->GetLayer(), FHost.GetLayer(0));
    EXPECT_EQ(RecordOf(copy), record);
}

TEST_F(FigureGroupTest, ReloadingInPlaceRestoresMembersWithoutReplacingThem)
{
    auto inner = NewGroup(FHost.GetLayer(0));
    inner->AddFigure(NewLine(FHost.GetLayer(0), {1, 2}, {3, 4}));
    auto group = NewGroup(FHost.GetLayer(0));
    group->AddFigure(NewLine(FHost.GetLayer(1), {5, 6}, {7, 8}));
    group->AddFigure(inner);
    const QByteArray before = RecordOf(*group);
    const std::vector<std::shared_ptr<TFigure>> members = group->Children();
    const std::shared_ptr<TFigure> innerMember = inner->Children()[0];

    group->Move(10, 20);
    group->SetStyleValue(0, clRed);
    ASSERT_NE(RecordOf(*group), before);
    ASSERT_TRUE(group->ReloadInPlaceFromRecord(before));
    EXPECT_EQ(RecordOf(*group), before);
    EXPECT_EQ(group->Children(), members);
    EXPECT_EQ(inner->Children()[0], innerMember);
    EXPECT_EQ(innerMember->GetPoint(1), (TDoublePoint{1, 2}));
}

// Records nested far deeper than any drawing needs are read to the bound and no further.
TEST_F(FigureGroupTest, DeepNestingStopsAtTheBound)
{
    auto group = NewGroup(nullptr);
    group->AddFigure(NewLine(nullptr, {0, 0}, {1, 1}));
    for (int depth = 0; depth < TFigureGrp::kMaxNesting + 20; ++depth) {
        auto outer = NewGroup(nullptr);
        outer->AddFigure(group);
        group = outer;
    }
    std::unique_ptr<TFigure> read = CreateFigureFromStream(RecordOf(*group), nullptr, &FHost, 1);
    ASSERT_TRUE(read);
    int levels = 0;
    for (const TFigure* f = read.get(); f; ++levels) {
        const auto* g = dynamic_cast<const TFigureGrp*>(f);
        f = g && !g->Children().empty() ? g->Children()[0].get() : nullptr;
    }
    EXPECT_EQ(levels, TFigureGrp::kMaxNesting + 1);
}

TEST_F(FigureGroupTest, ClassAncestryAnswersForItsOwnNameOnly)
{
    EXPECT_TRUE(TFigureGrp::Class().InheritsFrom(u"TFigureGrp"));
    EXPECT_FALSE(TFigureGrp::Class().InheritsFrom(u"TLine"));
}

} // namespace
} // namespace kredix
