// Groups in the drawing: undoing a change of a group that holds a group restores every member in
// place (no member doubled, none replaced), "Rozgrupuj" from the context menu is one undo step,
// and undo switches the common part off again.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "model/figures/TFigureGrp.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/basic/TLine.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

constexpr TFigurePen kPen{1, TPenStyle::psSolid, clBlack};

// Every figure reachable from the group, members first, depth first.
void Collect(const TFigureGrp& group, std::vector<const TFigure*>& out)
{
    for (const TFigurePtr& member : group.Children()) {
        out.push_back(member.get());
        if (const auto* inner = dynamic_cast<const TFigureGrp*>(member.get()))
            Collect(*inner, out);
    }
}

class GroupUndoTest : public ::testing::Test {
protected:
    GroupUndoTest()
    {
        TLayer* layer = FDrawing.GetLayer(0);
        for (double y : {0.0, 5.0, 10.0})
            FDrawing.AddFigure(TLine::Create(layer, &FDrawing, 1, {0, y}, {10, y}, kPen, {}));
        test::SelectOnly(FDrawing, {1, 2});
        FDrawing.GroupSelection();
        test::SelectOnly(FDrawing, {0, 1});
        FDrawing.GroupSelection();
        FGroup = std::dynamic_pointer_cast<TFigureGrp>(FDrawing.Figures().at(0));
        FDrawing.ClearUndo();
    }

    TDrawingDocument FDrawing;
    std::shared_ptr<TFigureGrp> FGroup;
};

TEST_F(GroupUndoTest, UndoOfAChangedNestedGroupRestoresTheSameMembers)
{
    ASSERT_TRUE(FGroup);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    std::vector<const TFigure*> before;
    Collect(*FGroup, before);
    ASSERT_EQ(before.size(), 4u);
    const auto snapshot = test::Snapshot(FDrawing);
    test::SelectOnly(FDrawing, {0});
    FDrawing.Refresh();
    FDrawing.ModifySelection(0, clRed);
    FDrawing.MoveSelection(3, 4);
    const auto changed = test::Snapshot(FDrawing);
    FDrawing.Undo();
    FDrawing.Undo();
    std::vector<const TFigure*> after;
    Collect(*FGroup, after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(test::Snapshot(FDrawing), snapshot);
    FDrawing.Redo();
    FDrawing.Redo();
    EXPECT_EQ(test::Snapshot(FDrawing), changed);
}

TEST_F(GroupUndoTest, UngroupFromTheContextMenuIsOneUndoStep)
{
    TMenuItem menu;
    int tag = 10;
    FGroup->FillPopupMenu(menu, tag);
    FGroup->PopupCommand(10 + TFigureGrp::kMenuUngroup);
    ASSERT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_EQ(FDrawing.Figures()[0], FGroup->Children()[0]);
    EXPECT_EQ(FDrawing.UndoList().Count(), 1);
    FDrawing.Undo();
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0], FGroup);
    FDrawing.Redo();
    EXPECT_EQ(FDrawing.Figures().size(), 2u);
}

TEST_F(GroupUndoTest, UndoSwitchesTheCommonPartOff)
{
    FDrawing.RecordModifyUndo(FGroup);
    FGroup->PopupCommand(FGroup->GetMenuBase() + TFigureGrp::kMenuCommonPart);
    ASSERT_TRUE(FGroup->GetCommonPart());
    FDrawing.Undo();
    EXPECT_FALSE(FGroup->GetCommonPart());
    FDrawing.Redo();
    EXPECT_TRUE(FGroup->GetCommonPart());
}

} // namespace
} // namespace kredix
