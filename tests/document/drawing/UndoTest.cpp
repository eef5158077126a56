// Undo and redo of the drawing: every kind of step undone to the start and redone to the end,
// the figure list compared record for record with the snapshot taken after each step (a layer
// deletion and clearing among them); deletions one by one in a command joined into one step;
// Modified following the saved state through undo and redo; trimming the undo list and clearing
// it while figures are still held elsewhere.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "model/figures/TFigureGrp.h"

#include <gtest/gtest.h>

#include <functional>

namespace kredix {
namespace {

using test::SelectOnly;
using test::Snapshot;
using test::TCountedFigure;
using test::TFigureRow;

// A drawing with three layers and five figures: lines 0 and 2 on the base layer, box 1 on layer 1,
// line 3 on layer 2, box 4 on layer 1.
class UndoFixture {
public:
    UndoFixture()
    {
        Drawing.NewLayer(QStringLiteral("Pierwsza"));
        Drawing.NewLayer(QStringLiteral("Druga"));
        Drawing.SetUndoCount(0);
        Add(Line.New(Drawing, Layer(0), TDoublePoint{0, 0}, TDoublePoint{10, 0}));
        Add(Box.New(Drawing, Layer(1), TDoublePoint{20, 20}, TDoublePoint{30, 20}, TDoublePoint{30, 30},
                    TDoublePoint{20, 30}));
        Add(Line.New(Drawing, Layer(0), TDoublePoint{0, 5}, TDoublePoint{10, 15}));
        Add(Line.New(Drawing, Layer(2), TDoublePoint{40, 0}, TDoublePoint{50, 50}));
        Add(Box.New(Drawing, Layer(1), TDoublePoint{60, 60}, TDoublePoint{70, 60}, TDoublePoint{70, 70},
                    TDoublePoint{60, 70}));
    }

    TLayer* Layer(int index) const { return Drawing.GetLayer(index); }
    TFigurePtr At(int position) const { return Drawing.Figures()[static_cast<std::size_t>(position)]; }
    void Add(const TFigurePtr& figure) { Drawing.AddFigure(figure); }
    // A new line on top of the drawing, recorded as the editor records it.
    void InsertLine(double x)
    {
        TFigurePtr line = Line.New(Drawing, Layer(0), TDoublePoint{x, 1}, TDoublePoint{x + 3, 4});
        Drawing.InsertFigure(line);
    }
    // Moves the figure, recording the change first.
    void MoveFigure(int position, double dx)
    {
        Drawing.RecordModifyUndo(At(position));
        At(position)->Move(dx, 2 * dx);
    }

    test::TCountedFigureClass Line{QStringLiteral("TUndoLine"), TShapeKind::skTwoPoint};
    test::TCountedFigureClass Box{QStringLiteral("TUndoBox"), TShapeKind::skBox};
    test::TRegisteredClasses Registered{&Line, &Box};
    TDrawingDocument Drawing;
};

using TStep = std::function<void(UndoFixture&)>;

struct TUndoScenario {
    const char* Name;
    std::vector<TStep> Steps;
};

void PrintTo(const TUndoScenario& scenario, std::ostream* out)
{
    *out << scenario.Name;
}

const TStep kInsert = [](UndoFixture& f) { f.InsertLine(80); };
const TStep kInsertAnother = [](UndoFixture& f) { f.InsertLine(90); };
const TStep kDeleteTwo = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {1, 3});
    f.Drawing.RemoveSelection();
};
const TStep kDeleteBottomAndTop = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {0, static_cast<int>(f.Drawing.Figures().size()) - 1});
    f.Drawing.RemoveSelection();
};
const TStep kMoveOne = [](UndoFixture& f) { f.MoveFigure(2, 3.5); };
const TStep kRecolourSelection = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {0, 4});
    f.Drawing.ModifySelection(0, clRed);
};
// Class fields that the record leaves out at their defaults go to values and back.
const TStep kSetOmittedFields = [](UndoFixture& f) {
    f.Drawing.RecordModifyUndo(f.At(1));
    auto& box = static_cast<TCountedFigure&>(*f.At(1));
    box.Marker = 7;
    box.Label = QStringLiteral("opis");
};
const TStep kClearOmittedFields = [](UndoFixture& f) {
    f.Drawing.RecordModifyUndo(f.At(1));
    auto& box = static_cast<TCountedFigure&>(*f.At(1));
    box.Marker = 0;
    box.Label.clear();
};
const TStep kToFront = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {1, 3});
    f.Drawing.OrderSelection(1);
};
const TStep kToBack = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {2, 4});
    f.Drawing.OrderSelection(0);
};
const TStep kStepBack = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {0, 1, 3});
    f.Drawing.OrderSelection(2);
};
const TStep kStepForward = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {2, 3, 4});
    f.Drawing.OrderSelection(3);
};
const TStep kGroupTwo = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {1, 3});
    f.Drawing.GroupSelection();
};
// After kGroupTwo the list is line 0, line 2, the group, box 4.
const TStep kGroupThree = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {0, 1, 3});
    f.Drawing.GroupSelection();
};
const TStep kGroupWithGroup = [](UndoFixture& f) {
    SelectOnly(f.Drawing, {1, 2});
    f.Drawing.GroupSelection();
};
const TStep kUngroupAll = [](UndoFixture& f) {
    for (const TFigurePtr& figure : f.Drawing.Figures())
        dynamic_cast<TFigureGrp*>(figure.get()) ? figure->Select() : figure->Deselect();
    f.Drawing.UnGroupSelection();
};
const TStep kMoveGroup = [](UndoFixture& f) {
    for (int i = 0; i < static_cast<int>(f.Drawing.Figures().size()); ++i)
        if (dynamic_cast<TFigureGrp*>(f.At(i).get())) {
            f.MoveFigure(i, -4);
            return;
        }
};
const TStep kCommand = [](UndoFixture& f) {
    TUndoCommand command(f.Drawing);
    f.InsertLine(100);
    f.MoveFigure(0, 1.25);
    SelectOnly(f.Drawing, {2});
    f.Drawing.RemoveSelection();
};
// Boxes 1 and 4 go with layer 1; line 3 on layer 2 moves down to index 1 in the records.
const TStep kDeleteLayer = [](UndoFixture& f) { f.Drawing.DeleteLayerWithNbr(1); };
// Boxes 1 and 4 go; then everything that is left.
const TStep kClearLayer = [](UndoFixture& f) { f.Drawing.Clear(1); };
const TStep kClearAll = [](UndoFixture& f) { f.Drawing.Clear(0); };
// A macro that deletes line 2, clears layer 2 (line 3) and then layer 1 (boxes 1 and 4): the three
// deletions join into one step whose positions interleave.
const TStep kClearsInACommand = [](UndoFixture& f) {
    TUndoCommand command(f.Drawing);
    SelectOnly(f.Drawing, {2});
    f.Drawing.RemoveSelection();
    f.Drawing.Clear(2);
    f.Drawing.Clear(1);
};
const TStep kHideThenDelete = [](UndoFixture& f) {
    f.Drawing.HideLayer(2);
    f.Drawing.GrayLayer(1);
    SelectOnly(f.Drawing, {0});
    f.Drawing.RemoveSelection();
};

class UndoRoundTrip : public ::testing::TestWithParam<TUndoScenario> {};

TEST_P(UndoRoundTrip, UndoToTheStartAndRedoToTheEndMatchEverySnapshot)
{
    UndoFixture f;
    std::vector<std::vector<TFigureRow>> snapshots{Snapshot(f.Drawing)};
    for (const TStep& step : GetParam().Steps) {
        step(f);
        snapshots.push_back(Snapshot(f.Drawing));
    }
    const int steps = static_cast<int>(GetParam().Steps.size());
    ASSERT_EQ(f.Drawing.UndoList().Count(), steps);

    for (int k = steps; k > 0; --k) {
        f.Drawing.Undo();
        EXPECT_EQ(Snapshot(f.Drawing), snapshots[static_cast<std::size_t>(k - 1)]) << "after undoing step " << k;
    }
    f.Drawing.Undo();
    EXPECT_EQ(Snapshot(f.Drawing), snapshots.front());
    for (int k = 1; k <= steps; ++k) {
        f.Drawing.Redo();
        EXPECT_EQ(Snapshot(f.Drawing), snapshots[static_cast<std::size_t>(k)]) << "after redoing step " << k;
    }
    f.Drawing.Redo();
    EXPECT_EQ(Snapshot(f.Drawing), snapshots.back());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoRoundTrip,
    ::testing::Values(TUndoScenario{"Insert", {kInsert, kInsertAnother}}, TUndoScenario{"Delete", {kDeleteTwo}},
                      TUndoScenario{"DeleteBottomAndTop", {kDeleteBottomAndTop, kDeleteBottomAndTop}},
                      TUndoScenario{"Modify", {kMoveOne, kRecolourSelection, kMoveOne}},
                      TUndoScenario{"ModifyOmittedFields", {kSetOmittedFields, kClearOmittedFields}},
                      TUndoScenario{"ReorderToFront", {kToFront}}, TUndoScenario{"ReorderToBack", {kToBack}},
                      TUndoScenario{"ReorderOneStep", {kStepBack, kStepForward, kStepBack}},
                      TUndoScenario{"Group", {kGroupTwo}}, TUndoScenario{"GroupThenUngroup", {kGroupTwo, kUngroupAll}},
                      TUndoScenario{"TwoGroupsUngroupedTogether", {kGroupTwo, kGroupThree, kUngroupAll}},
                      TUndoScenario{"NestedGroupModified", {kGroupTwo, kGroupWithGroup, kMoveGroup, kUngroupAll}},
                      TUndoScenario{"OneCommandOneStep", {kInsert, kCommand, kDeleteTwo}},
                      TUndoScenario{"LayerStatesBetweenSteps", {kHideThenDelete, kInsert, kMoveOne}},
                      TUndoScenario{"DeleteLayerBetweenSteps", {kMoveOne, kDeleteLayer, kInsert, kMoveOne}},
                      TUndoScenario{"ClearBetweenSteps", {kMoveOne, kClearLayer, kInsert, kClearAll, kInsert}},
                      TUndoScenario{"ClearsInACommand", {kInsert, kClearsInACommand, kInsertAnother}},
                      TUndoScenario{"Everything",
                                    {kInsert, kDeleteTwo, kMoveOne, kToFront, kGroupTwo, kMoveGroup, kUngroupAll,
                                     kCommand, kSetOmittedFields}}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- The list itself ---------------------------------------------------------------------------------

TEST(UndoListTest, RecordingAfterUndoDropsTheUndoneStepsAndRedoThenDoesNothing)
{
    UndoFixture f;
    f.InsertLine(80); // A
    f.Drawing.Undo();
    f.InsertLine(90); // B
    const TFigurePtr b = f.Drawing.Figures().back();
    const auto afterB = Snapshot(f.Drawing);
    f.Drawing.Undo();
    f.Drawing.Undo();
    EXPECT_EQ(f.Drawing.Figures().size(), 5u);
    EXPECT_EQ(f.Drawing.UndoList().Count(), 1);
    f.Drawing.Redo();
    EXPECT_EQ(Snapshot(f.Drawing), afterB);
    f.Drawing.Redo();
    EXPECT_EQ(Snapshot(f.Drawing), afterB);
}

TEST(UndoListTest, UndoCountKeepsTheNewestStepsAndZeroKeepsAll)
{
    for (const int undoCount : {4, 1, 0}) {
        UndoFixture f;
        f.Drawing.SetUndoCount(undoCount);
        for (int i = 0; i < 7; ++i)
            f.InsertLine(80 + i);
        EXPECT_EQ(f.Drawing.UndoList().Count(), undoCount > 0 ? undoCount : 7) << undoCount;
    }
}

TEST(UndoListTest, EventsFireForUndoOnlyAndRecordUndoOffRecordsNothing)
{
    UndoFixture f;
    QStringList events;
    f.Drawing.OnBeforeUndo = [&] { events << QStringLiteral("before"); };
    f.Drawing.OnAfterUndo = [&] { events << QStringLiteral("after"); };
    f.InsertLine(80);
    f.Drawing.Undo();
    f.Drawing.Redo();
    EXPECT_EQ(events, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));

    f.Drawing.SetRecordUndo(false);
    f.InsertLine(90);
    f.Drawing.RecordModifyUndo(nullptr);
    EXPECT_EQ(f.Drawing.UndoList().Count(), 1);
}

TEST(UndoListTest, AnEmptyModifyOfNoSelectionIsRecordedAndUndoesToNothing)
{
    UndoFixture f;
    const auto before = Snapshot(f.Drawing);
    f.Drawing.RecordModifyUndo(nullptr);
    EXPECT_EQ(f.Drawing.UndoList().Count(), 1);
    f.Drawing.Undo();
    f.Drawing.Redo();
    EXPECT_EQ(Snapshot(f.Drawing), before);
}

TEST(UndoListTest, NestedCommandsMakeOneStepAndUndoInsideACommandTakesWhatItHas)
{
    UndoFixture f;
    const auto before = Snapshot(f.Drawing);
    {
        TUndoCommand outer(f.Drawing);
        f.InsertLine(80);
        {
            TUndoCommand inner(f.Drawing);
            f.InsertLine(90);
            f.MoveFigure(0, 2);
        }
        EXPECT_EQ(f.Drawing.UndoList().Count(), 0);
    }
    EXPECT_EQ(f.Drawing.UndoList().Count(), 1);
    EXPECT_EQ(f.Drawing.UndoList().At(0).Kind(), TUndoKind::ukCommand);
    f.Drawing.Undo();
    EXPECT_EQ(Snapshot(f.Drawing), before);

    {
        TUndoCommand command(f.Drawing);
        f.InsertLine(70);
        f.Drawing.Undo();
        EXPECT_EQ(Snapshot(f.Drawing), before);
    }
}

// Figures inserted one by one in a command (an import, a macro run) wait as one insert step, in
// their order; a step of another kind between them starts a new one.
TEST(UndoListTest, InsertsOneByOneInACommandAreOneInsertStep)
{
    UndoFixture f;
    const auto before = Snapshot(f.Drawing);
    {
        TUndoCommand command(f.Drawing);
        for (double x : {60.0, 70.0, 80.0})
            f.InsertLine(x);
    }
    ASSERT_EQ(f.Drawing.UndoList().Count(), 1);
    ASSERT_EQ(f.Drawing.UndoList().At(0).Kind(), TUndoKind::ukInsert);
    EXPECT_EQ(std::get<TInsertUndo>(f.Drawing.UndoList().At(0).Step).Figures.size(), 3u);
    const auto after = Snapshot(f.Drawing);
    f.Drawing.Undo();
    EXPECT_EQ(Snapshot(f.Drawing), before);
    f.Drawing.Redo();
    EXPECT_EQ(Snapshot(f.Drawing), after);

    {
        TUndoCommand command(f.Drawing);
        f.InsertLine(90);
        f.MoveFigure(0, 2);
        f.InsertLine(100);
    }
    ASSERT_EQ(f.Drawing.UndoList().At(0).Kind(), TUndoKind::ukCommand);
    EXPECT_EQ(std::get<TCommandUndo>(f.Drawing.UndoList().At(0).Step).Steps.size(), 3u);
    f.Drawing.Undo();
    EXPECT_EQ(Snapshot(f.Drawing), after);
}

// A macro that deletes figures one by one leaves one delete step, whatever the order, which puts
// every figure back at its place in one pass over the drawing.
class DeletesInACommand : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(DeletesInACommand, AreOneDeleteStepThatUndoesAndRedoesExactly)
{
    UndoFixture f;
    for (int i = 0; i < 7; ++i)
        f.InsertLine(80 + i);
    f.Drawing.ClearUndo();
    const auto before = Snapshot(f.Drawing);
    {
        TUndoCommand command(f.Drawing);
        for (const int position : GetParam()) {
            SelectOnly(f.Drawing, {position});
            f.Drawing.RemoveSelection();
        }
    }
    const auto after = Snapshot(f.Drawing);
    ASSERT_EQ(f.Drawing.UndoList().Count(), 1);
    ASSERT_EQ(f.Drawing.UndoList().At(0).Kind(), TUndoKind::ukDelete);
    EXPECT_EQ(std::get<TDeleteUndo>(f.Drawing.UndoList().At(0).Step).Figures.Figures.size(), GetParam().size());
    f.Drawing.Undo();
    EXPECT_EQ(Snapshot(f.Drawing), before);
    f.Drawing.Redo();
    EXPECT_EQ(Snapshot(f.Drawing), after);
}

// Positions in the list as it is at each deletion (12 figures at first).
INSTANTIATE_TEST_SUITE_P(Orders, DeletesInACommand,
                         ::testing::Values(std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                           std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                           std::vector<int>{5, 5, 5, 0, 7, 1, 1, 4},
                                           std::vector<int>{3, 9, 0, 6, 2, 2, 5}, std::vector<int>{6}));

// Modified after each action of a script: c a change (an insert step), s a save, u undo, r redo,
// h a change undo does not take back (a layer hidden), x the undo list cleared, [ and ] a user
// command opened and closed. The undo list keeps Cap steps.
struct TModifiedCase {
    const char* Name;
    int Cap;
    const char* Script;
    const char* Modified;
};

void PrintTo(const TModifiedCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ModifiedState : public ::testing::TestWithParam<TModifiedCase> {};

TEST_P(ModifiedState, FollowsTheSavedDrawingThroughUndoAndRedo)
{
    const TModifiedCase& c = GetParam();
    UndoFixture f;
    f.Drawing.SetUndoCount(c.Cap);
    f.Drawing.SetModified(false);
    int told = 0;
    f.Drawing.OnModifiedChange = [&] { ++told; };
    std::string modified;
    bool last = false;
    int flips = 0;
    for (const char* action = c.Script; *action; ++action) {
        switch (*action) {
        case 'c': f.InsertLine(80); break;
        case 's': f.Drawing.SetModified(false); break;
        case 'u': f.Drawing.Undo(); break;
        case 'r': f.Drawing.Redo(); break;
        case 'h': f.Drawing.HideLayer(2); break;
        case 'x': f.Drawing.ClearUndo(); break;
        case '[': f.Drawing.BeginCommand(); break;
        case ']': f.Drawing.EndCommand(); break;
        }
        modified += f.Drawing.Modified() ? '1' : '0';
        flips += f.Drawing.Modified() != last;
        last = f.Drawing.Modified();
    }
    EXPECT_EQ(modified, c.Modified) << c.Script;
    EXPECT_EQ(told, flips) << "OnModifiedChange fires at each change of Modified";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ModifiedState,
                         ::testing::Values(TModifiedCase{"UndoAfterSave", 99, "csuru", "10101"},
                                           TModifiedCase{"UndoBackToTheSavedDrawing", 99, "sccuurr", "0111011"},
                                           TModifiedCase{"AStepAfterUndoingTheSavedOneLosesIt", 99, "csucuu", "101111"},
                                           TModifiedCase{"TrimmingDropsTheSavedState", 3, "sccccuuu", "01111111"},
                                           TModifiedCase{"TrimmingKeepsAStillReachableSavedState", 3, "cscccuuuu",
                                                         "101111100"},
                                           TModifiedCase{"AChangeUndoCannotTakeBack", 99, "shcu", "0111"},
                                           TModifiedCase{"SavedInsideACommandAtItsEnd", 99, "[cs]ur", "010010"},
                                           TModifiedCase{"SavedInsideACommandMidway", 99, "[csc]ur", "0101111"},
                                           TModifiedCase{"SavedBeforeACommand", 99, "s[cc]ur", "0011101"},
                                           TModifiedCase{"ClearingKeepsASavedDrawingSaved", 99, "csxcx", "10011"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(UndoListTest, UndoRemovesFiguresDeselectedSoNoHandleOutlivesThem)
{
    UndoFixture f;
    f.InsertLine(80);
    f.Drawing.Figures().back()->Select();
    ASSERT_FALSE(f.Drawing.ModPoints().empty());
    f.Drawing.Undo();
    EXPECT_TRUE(f.Drawing.ModPoints().empty());
    EXPECT_EQ(f.Drawing.FindModPoint(80, 1), nullptr);
}

TEST(UndoListTest, ModifyUndoOfAGroupReloadsItsMembersInPlace)
{
    UndoFixture f;
    kGroupTwo(f);
    const TFigurePtr group = f.Drawing.Figures()[2];
    ASSERT_TRUE(dynamic_cast<TFigureGrp*>(group.get()));
    const std::vector<TFigurePtr> members = static_cast<TFigureGrp&>(*group).Children();
    const TDoublePoint corner = members[0]->GetPoint(1);
    f.MoveFigure(2, 10);
    f.Drawing.Undo();
    EXPECT_EQ(static_cast<TFigureGrp&>(*group).Children(), members);
    EXPECT_EQ(members[0]->GetPoint(1), corner);
}

// --- Ownership ---------------------------------------------------------------------------------------

struct TTrimCase {
    int UndoCount;
    int ExtraSteps;
};

class UndoTrim : public ::testing::TestWithParam<TTrimCase> {};

// Insert F, delete F, then more steps: whichever of the two the list still keeps, undoing all it
// keeps brings back a live F, and the figures go exactly once when the drawing goes.
TEST_P(UndoTrim, InsertThenDeleteSurvivesTrimming)
{
    const TTrimCase c = GetParam();
    {
        UndoFixture f;
        f.Drawing.SetUndoCount(c.UndoCount);
        std::vector<std::vector<TFigureRow>> snapshots{Snapshot(f.Drawing)};
        f.InsertLine(80);
        snapshots.push_back(Snapshot(f.Drawing));
        SelectOnly(f.Drawing, {5});
        f.Drawing.RemoveSelection();
        snapshots.push_back(Snapshot(f.Drawing));
        for (int i = 0; i < c.ExtraSteps; ++i) {
            f.MoveFigure(i % 5, 1);
            snapshots.push_back(Snapshot(f.Drawing));
        }
        const int total = 2 + c.ExtraSteps;
        const int kept = std::min(total, c.UndoCount);
        for (int i = 0; i < kept; ++i)
            f.Drawing.Undo();
        EXPECT_EQ(Snapshot(f.Drawing), snapshots[static_cast<std::size_t>(total - kept)]);
        for (int i = 0; i < kept; ++i)
            f.Drawing.Redo();
        EXPECT_EQ(Snapshot(f.Drawing), snapshots.back());
        EXPECT_EQ(TCountedFigure::Live, kept > c.ExtraSteps ? 6 : 5);
    }
    EXPECT_EQ(TCountedFigure::Live, 0);
}

// Group, ungroup, then more steps: the group a kept ungroup step holds is still alive when it is
// undone, with its members.
TEST_P(UndoTrim, GroupThenUngroupSurvivesTrimming)
{
    const TTrimCase c = GetParam();
    {
        UndoFixture f;
        f.Drawing.SetUndoCount(c.UndoCount);
        std::vector<std::vector<TFigureRow>> snapshots{Snapshot(f.Drawing)};
        kGroupTwo(f);
        const THandle group = f.At(2)->GetHandle();
        snapshots.push_back(Snapshot(f.Drawing));
        kUngroupAll(f);
        snapshots.push_back(Snapshot(f.Drawing));
        for (int i = 0; i < c.ExtraSteps; ++i) {
            f.MoveFigure(i % 5, 1);
            snapshots.push_back(Snapshot(f.Drawing));
        }
        const int total = 2 + c.ExtraSteps;
        const int kept = std::min(total, c.UndoCount);
        for (int i = 0; i < kept; ++i)
            f.Drawing.Undo();
        EXPECT_EQ(Snapshot(f.Drawing), snapshots[static_cast<std::size_t>(total - kept)]);
        for (int i = 0; i < kept; ++i)
            f.Drawing.Redo();
        EXPECT_EQ(Snapshot(f.Drawing), snapshots.back());
        EXPECT_EQ(TCountedFigure::Live, 5);
        EXPECT_EQ(TFigure::FromHandle(group) != nullptr, kept > c.ExtraSteps);
        f.Drawing.ClearUndo();
        EXPECT_EQ(TFigure::FromHandle(group), nullptr);
        EXPECT_EQ(TCountedFigure::Live, 5);
    }
    EXPECT_EQ(TCountedFigure::Live, 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, UndoTrim,
                         ::testing::Values(TTrimCase{1, 0}, TTrimCase{1, 3}, TTrimCase{2, 0}, TTrimCase{2, 1},
                                           TTrimCase{4, 1}, TTrimCase{4, 2}, TTrimCase{4, 3}, TTrimCase{4, 6}),
                         [](const auto& info) {
                             return "Keep" + std::to_string(info.param.UndoCount) + "After"
                                    + std::to_string(info.param.ExtraSteps);
                         });

TEST(UndoOwnershipTest, ClearingTheListFreesOnlyFiguresNobodyElseHolds)
{
    {
        UndoFixture f;
        f.InsertLine(80);
        const TFigurePtr kept = f.Drawing.Figures().back();
        SelectOnly(f.Drawing, {5, 0});
        f.Drawing.RemoveSelection();
        EXPECT_EQ(TCountedFigure::Live, 6);
        f.Drawing.ClearUndo();
        EXPECT_EQ(TCountedFigure::Live, 5); // figure 0 went; the line lives on in `kept`
        EXPECT_EQ(kept->GetDrawing(), &f.Drawing);
    }
    EXPECT_EQ(TCountedFigure::Live, 0);
}

TEST(UndoOwnershipTest, AFigureOutlivingItsDrawingNoLongerNamesIt)
{
    TFigurePtr survivor;
    TFigurePtr deleted;
    {
        UndoFixture f;
        survivor = f.At(1);
        survivor->Select();
        deleted = f.At(3);
        SelectOnly(f.Drawing, {3});
        f.Drawing.RemoveSelection();
        survivor->Select();
    }
    for (const TFigurePtr& figure : {survivor, deleted}) {
        EXPECT_EQ(figure->GetDrawing(), nullptr);
        EXPECT_FALSE(figure->GetSelected());
        EXPECT_EQ(figure->GetLayer(), nullptr);
    }
    survivor.reset();
    deleted.reset();
    EXPECT_EQ(TCountedFigure::Live, 0);
}

TEST(UndoOwnershipTest, ClipStepsMoveTheClipFigureBetweenTheListAndItsPicture)
{
    UndoFixture f;
    const TFigurePtr picture = f.At(1);
    const TFigurePtr clip = f.At(3);
    const auto before = Snapshot(f.Drawing);
    SelectOnly(f.Drawing, {3});
    f.Drawing.SetRecordUndo(false);
    f.Drawing.RemoveSelection();
    f.Drawing.SetRecordUndo(true);
    picture->SetClipFigure(clip);
    TClipUndo step{picture, {}};
    step.Clip.Add(clip, 3);
    f.Drawing.AddUndoAction(std::move(step));
    const auto clipped = Snapshot(f.Drawing);

    f.Drawing.Undo();
    EXPECT_EQ(Snapshot(f.Drawing), before);
    EXPECT_EQ(picture->GetClipFigure(), nullptr);
    EXPECT_TRUE(clip->GetSelected());
    f.Drawing.Redo();
    EXPECT_EQ(Snapshot(f.Drawing), clipped);
    EXPECT_EQ(picture->GetClipFigure(), clip);
    EXPECT_FALSE(clip->GetSelected());
}

} // namespace
} // namespace kredix
