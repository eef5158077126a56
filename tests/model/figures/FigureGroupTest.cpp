// Groups: members drawn by their own layers, the record read back member by member, reloading in
// place (nested groups too) without changing the members' identity, and a bound on nesting.

#include "tests/model/figures/FigureTestSupport.h"

#include "tests/model/engine/EngineTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TBlock.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/basic/FigureTexts.h"
#include "model/figures/basic/TRectangle.h"
#include "model/records/TRecordWriter.h"
#include "platform/canvas/TRecordingCanvasBackend.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>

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

using test::RecordOf;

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

    // A group of two lines spanning (0, 0) - (20, 10).
    std::shared_ptr<TFigureGrp> NewBoxGroup()
    {
        auto group = NewGroup(FHost.GetLayer(0));
        group->AddFigure(NewLine(nullptr, {0, 0}, {20, 0}));
        group->AddFigure(NewLine(nullptr, {0, 10}, {20, 10}));
        return group;
    }
    std::shared_ptr<TBlock> NewBlock(const QString& name)
    {
        auto block = std::shared_ptr<TBlock>(TFigure::Make<TBlock>(FHost.GetLayer(0), 1, &FHost).release());
        block->SetBlockName(name);
        return block;
    }

    test::TFakeFigureHost FHost;
    TDrawProbeClass FLine{QStringLiteral("TGroupLine"), TShapeKind::skTwoPoint};
    test::TRegisteredClasses FRegistered{&FLine, &TFigureGrp::Class(), &TBlock::Class(), &TRectangle::Class()};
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

// The lines a group holds, through its nested groups.
int LinesIn(const TFigure& figure)
{
    const auto* group = dynamic_cast<const TFigureGrp*>(&figure);
    if (!group)
        return 1;
    int lines = 0;
    for (const auto& member : group->Children())
        lines += LinesIn(*member);
    return lines;
}

// A group record cut short anywhere keeps exactly the lines whose member records lie whole
// before the cut, those of a nested group cut short too; a cut before the first whole one leaves
// nothing to keep.
TEST_F(FigureGroupTest, ACutRecordKeepsTheMembersWhoseRecordsAreWhole)
{
    auto inner = NewGroup(nullptr);
    auto group = NewGroup(FHost.GetLayer(0));
    for (int i = 0; i < 3; ++i) {
        group->AddFigure(NewLine(nullptr, {10.0 + i, 0}, {10.0 + i, 5}));
        inner->AddFigure(NewLine(nullptr, {i * 1.0, 0}, {i * 1.0, 5}));
    }
    group->AddFigure(inner);
    group->AddFigure(NewLine(nullptr, {20, 0}, {20, 5}));
    const QByteArray record = RecordOf(*group);
    std::vector<qsizetype> lineEnds;
    for (qsizetype at = record.indexOf("TGroupLine"); at > 0; at = record.indexOf("TGroupLine", at + 1))
        lineEnds.push_back(at + qFromLittleEndian<std::uint32_t>(record.constData() + at - 4));
    ASSERT_EQ(lineEnds.size(), 7u);
    for (qsizetype size = record.indexOf("TGroupLine"); size < record.size(); ++size) {
        const auto lines = static_cast<int>(
            std::count_if(lineEnds.begin(), lineEnds.end(), [&](qsizetype end) { return end <= size; }));
        std::unique_ptr<TFigure> read = CreateFigureFromStream(record.left(size), nullptr, &FHost, 1);
        ASSERT_TRUE(read);
        EXPECT_EQ(LinesIn(*read), lines) << size;
        EXPECT_EQ(read->KeepsReadablePart(), lines > 0) << size;
    }
}

// A damaged group whose own angle is no number keeps nothing: what is kept must save and read
// back whole.
TEST_F(FigureGroupTest, AGroupWhoseOwnAngleIsNoNumberKeepsNothing)
{
    auto group = NewGroup(FHost.GetLayer(0));
    group->AddFigure(NewLine(nullptr, {0, 0}, {0, 5}));
    group->AddFigure(NewLine(nullptr, {1, 0}, {1, 5}));
    QByteArray record = RecordOf(*group);
    const qsizetype angle2 = record.indexOf('\xdd');
    ASSERT_GT(angle2, 0);
    record.replace(angle2 + 1, 8, QByteArray(8, '\xff'));
    std::unique_ptr<TFigure> read = CreateFigureFromStream(record.chopped(3), nullptr, &FHost, 1);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->ReadWhole());
    EXPECT_FALSE(read->KeepsReadablePart());
}

// A member record zeroed inside its class name is damage: the group's record does not read
// whole and the member is left out. A member of a class that is not registered is skipped, and
// the record still reads whole.
TEST_F(FigureGroupTest, AMemberWithoutAClassNameIsDamageAnUnknownClassIsSkipped)
{
    auto group = NewGroup(FHost.GetLayer(0));
    for (int i = 0; i < 3; ++i)
        group->AddFigure(NewLine(nullptr, {i * 1.0, 0}, {i * 1.0, 5}));
    const QByteArray record = RecordOf(*group);
    const qsizetype second = record.indexOf("TGroupLine", record.indexOf("TGroupLine") + 1);
    QByteArray zeroed = record, unknown = record;
    zeroed.replace(second + 2, 4, QByteArray(4, '\0'));
    unknown.replace(second, 10, "TKoloLinia");
    for (const auto& [bytes, whole] : {std::pair{zeroed, false}, std::pair{unknown, true}}) {
        std::unique_ptr<TFigure> read = CreateFigureFromStream(bytes, nullptr, &FHost, 1);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ReadWhole(), whole);
        const auto& children = dynamic_cast<const TFigureGrp&>(*read).Children();
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[1]->GetPoint(1), (TDoublePoint{2, 0}));
    }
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

TEST_F(FigureGroupTest, ReloadingSwitchesTheCommonPartOffAgain)
{
    auto group = NewBoxGroup();
    const QByteArray before = RecordOf(*group);
    TMenuItem menu;
    int tag = 100;
    group->FillPopupMenu(menu, tag);
    group->PopupCommand(100 + TFigureGrp::kMenuCommonPart);
    ASSERT_TRUE(group->GetCommonPart());
    ASSERT_TRUE(group->ReloadInPlaceFromRecord(before));
    EXPECT_FALSE(group->GetCommonPart());
}

// A record whose members no longer match (another class, or more of them) changes no member
// and adds none.
TEST_F(FigureGroupTest, ReloadingSkipsRecordsThatDoNotFitTheMembers)
{
    auto source = NewGroup(nullptr);
    source->AddFigure(NewGroup(nullptr));
    source->AddFigure(NewLine(nullptr, {1, 1}, {2, 2}));
    source->AddFigure(NewLine(nullptr, {3, 3}, {4, 4}));
    auto group = NewGroup(nullptr);
    const std::shared_ptr<TFigure> line = NewLine(nullptr, {7, 7}, {8, 8});
    group->AddFigure(line);
    ASSERT_TRUE(group->ReloadInPlaceFromRecord(RecordOf(*source)));
    ASSERT_EQ(group->Children().size(), 1u);
    EXPECT_EQ(group->Children()[0], line);
    EXPECT_EQ(line->GetPoint(1), (TDoublePoint{7, 7}));
}

TEST_F(FigureGroupTest, EightHandlesOnTheBoundsAndTheCornersBecomeThePoints)
{
    auto group = NewBoxGroup();
    group->Select();
    ASSERT_EQ(group->GetHandles().size(), 8u);
    const TDoublePoint expected[] = {{0, 0}, {10, 0}, {20, 0}, {20, 5}, {20, 10}, {10, 10}, {0, 10}, {0, 5}};
    for (int i = 0; i < 8; ++i) {
        const TModPoint& handle = *group->GetHandles()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ((TDoublePoint{handle.X, handle.Y}), expected[i]) << i;
        EXPECT_EQ(handle.Index, i + 1);
        EXPECT_EQ(handle.Kind, THandleKind::hkGroupBox);
        EXPECT_EQ(handle.Color, clRed);
    }
    EXPECT_EQ(group->GetPoint(3), (TDoublePoint{20, 10}));
    EXPECT_EQ(group->GetPointCount(), 0);
}

struct TGroupDragCase {
    int Handle;
    TDoublePoint Pointer;
    TDoubleRect Expected; // the group's bounds after the drag
};

class GroupDragTest : public FigureGroupTest, public ::testing::WithParamInterface<TGroupDragCase> {};

// The ghost follows the drag and the real drag scales the group to the ghost.
TEST_P(GroupDragTest, CornersKeepTheRatioAndSidesScaleOneAxis)
{
    const TGroupDragCase& c = GetParam();
    auto group = NewBoxGroup();
    group->Select();
    TModPoint& handle = *group->GetHandles()[static_cast<std::size_t>(c.Handle - 1)].Get();
    std::unique_ptr<TFigure> ghost = group->CreateGhost();
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->GetBoundsRect(), DoubleRect(0, 0, 20, 10));
    group->DragHandleGhost(&FHost, handle, *ghost, c.Pointer.X, c.Pointer.Y, {});
    group->DragHandle(&FHost, handle, *ghost, c.Pointer.X, c.Pointer.Y, {});
    const TDoubleRect box = group->GetBoundsRect();
    EXPECT_NEAR(box.Left, c.Expected.Left, 1e-9);
    EXPECT_NEAR(box.Top, c.Expected.Top, 1e-9);
    EXPECT_NEAR(box.Right, c.Expected.Right, 1e-9);
    EXPECT_NEAR(box.Bottom, c.Expected.Bottom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Handles, GroupDragTest,
                         ::testing::Values(TGroupDragCase{5, {40, 99}, DoubleRect(0, 0, 40, 20)},
                                           TGroupDragCase{1, {-20, 99}, DoubleRect(-20, -10, 20, 10)},
                                           TGroupDragCase{3, {30, 99}, DoubleRect(0, -5, 30, 10)},
                                           TGroupDragCase{7, {10, 99}, DoubleRect(10, 0, 20, 5)},
                                           TGroupDragCase{4, {30, 99}, DoubleRect(0, 0, 30, 10)},
                                           TGroupDragCase{6, {99, 30}, DoubleRect(0, 0, 20, 30)},
                                           TGroupDragCase{8, {5, 99}, DoubleRect(5, 0, 20, 10)},
                                           TGroupDragCase{2, {99, -10}, DoubleRect(0, -10, 20, 10)}));

// A group of one horizontal line has no height: its height stays 0 and nothing becomes NaN.
TEST_F(FigureGroupTest, AnAxisOfNoSizeIsLeftUnscaled)
{
    auto group = NewGroup(nullptr);
    group->AddFigure(NewLine(nullptr, {0, 5}, {10, 5}));
    group->Select();
    for (int index : {5, 6}) {
        TModPoint& handle = *group->GetHandles()[static_cast<std::size_t>(index - 1)].Get();
        std::unique_ptr<TFigure> ghost = group->CreateGhost();
        group->DragHandleGhost(&FHost, handle, *ghost, 20, 30, {});
        group->DragHandle(&FHost, handle, *ghost, 20, 30, {});
    }
    EXPECT_EQ(group->GetBoundsRect(), DoubleRect(0, 5, 20, 5));
}

TEST_F(FigureGroupTest, TheContextMenuTogglesTheCommonPartAndUngroupsThroughTheDrawing)
{
    struct TUngroupHost : test::TFakeFigureHost {
        void UnGroupFigure(TFigure& group) override { Ungrouped = &group; }
        TFigure* Ungrouped = nullptr;
    } host;
    auto group = std::shared_ptr<TFigureGrp>(TFigure::Make<TFigureGrp>(nullptr, 1, &host).release());
    TMenuItem menu;
    int tag = 40;
    group->FillPopupMenu(menu, tag);
    EXPECT_EQ(tag, 42);
    ASSERT_EQ(menu.Items.size(), 2u);
    EXPECT_EQ(menu.Items[0].Caption, texts::GroupCommonPart);
    EXPECT_FALSE(menu.Items[0].Checked);
    EXPECT_EQ(menu.Items[1].Caption, texts::GroupUngroup);
    EXPECT_EQ(menu.Items[1].Tag, 41);
    group->PopupCommand(40);
    EXPECT_TRUE(group->GetCommonPart());
    group->PopupCommand(41);
    EXPECT_EQ(host.Ungrouped, group.get());
}

// Common part: one path for all members, stroked and filled with the alternate rule.
TEST_F(FigureGroupTest, CommonPartDrawsOnePathFilledWithTheAlternateRule)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas;
    canvas.SetBackend(&recorder);
    canvas.SetPolyFillMode(TFillMode::fmWinding);
    TLMDrawEngine engine;
    engine.SetCanvas(&canvas);
    engine.SetConverters(test::ScaledConverters(1.0, 1.0));
    auto group = NewGroup(nullptr);
    const TFigurePen pen{1, TPenStyle::psSolid, clBlack};
    const TFigureBrush brush{TBrushStyle::bsSolid, clRed};
    group->AddFigure(TRectangle::Create(nullptr, nullptr, 1, {0, 0}, {10, 10}, pen, brush));
    group->AddFigure(TRectangle::Create(nullptr, nullptr, 1, {5, 5}, {15, 15}, pen, brush));
    group->SetCommonPart(true);
    group->Draw(engine, false);
    std::vector<TCanvasCallKind> kinds;
    for (const TCanvasCall& call : recorder.Calls())
        if (call.Kind != TCanvasCallKind::SetWorldTransform && call.Kind != TCanvasCallKind::SelectClipRegion)
            kinds.push_back(call.Kind);
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), TCanvasCallKind::BeginPath);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), TCanvasCallKind::BeginPath), 1);
    EXPECT_EQ(kinds.back(), TCanvasCallKind::StrokeAndFillPath);
    EXPECT_EQ(recorder.Calls().back().State.PolyFillMode, TFillMode::fmAlternate);
}

TEST_F(FigureGroupTest, BlocksAreCountedThroughGroupsButNotInsideBlocks)
{
    auto outer = NewGroup(nullptr);
    auto inner = NewGroup(nullptr);
    auto block = NewBlock(QStringLiteral("Śruba"));
    block->AddFigure(NewBlock(QStringLiteral("Śruba")));
    inner->AddFigure(NewBlock(QStringLiteral("Śruba")));
    inner->AddFigure(NewBlock(QStringLiteral("Nakrętka")));
    outer->AddFigure(block);
    outer->AddFigure(inner);
    EXPECT_EQ(outer->CountBlocks(QStringLiteral("Śruba")), 2);
    EXPECT_EQ(outer->CountBlocks(QStringLiteral("Nakrętka")), 1);
}

TEST_F(FigureGroupTest, ABlockKeepsItsNameAndCornersThroughItsRecordAndClonesAsAGroup)
{
    FHost.VerticalZero = 1;
    auto block = NewBlock(QStringLiteral("Zawór"));
    block->AddFigure(NewLine(nullptr, {0, 0}, {1, 1}));
    const QByteArray record = RecordOf(*block);
    ASSERT_TRUE(record.startsWith("TBlock"));
    FHost.VerticalZero = 0;
    std::unique_ptr<TFigure> read = CreateFigureFromStream(record, nullptr, &FHost, 1);
    auto* copy = dynamic_cast<TBlock*>(read.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetBlockName(), QStringLiteral("Zawór"));
    EXPECT_EQ(copy->GetStoredVerticalZero(), 1);
    EXPECT_EQ(copy->GetStoredHorizontalZero(), 0);
    ASSERT_EQ(copy->Children().size(), 1u);
    EXPECT_EQ(copy->GetName(), QStringLiteral("Zawór%1").arg(copy->GetHandle()));
    std::unique_ptr<TFigure> clone = copy->Clone();
    EXPECT_EQ(clone->ClassName(), QStringLiteral("TFigureGrp"));
    EXPECT_TRUE(TBlock::Class().InheritsFrom(u"TFigureGrp"));
}

TEST_F(FigureGroupTest, AGroupsDefaultNameRenamesItsMembers)
{
    auto group = NewBoxGroup();
    group->Children()[0]->SetName(QStringLiteral("Stara"));
    group->GetName();
    EXPECT_NE(group->Children()[0]->Name(), QStringLiteral("Stara"));
}

} // namespace
} // namespace kredix
