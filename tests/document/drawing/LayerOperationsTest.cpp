// Layer operations: states as a table, layer info, the active layer, and deleting (one undo step
// that brings the layer back), merging, clearing and replacing layers while figures (group
// members and figures held by undo steps included) still name them.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/drawing/TDrawingTexts.h"
#include "model/figures/TFigureGrp.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::TCountedFigure;

// The layer states as letters: V visible, H hidden, G grayed.
std::string States(const TDrawingDocument& drawing)
{
    std::string states;
    for (const auto& layer : drawing.Layers())
        states += "VHG"[static_cast<int>(layer->GetState())];
    return states;
}

void SetStates(TDrawingDocument& drawing, const std::string& states)
{
    while (drawing.GetLayerCount() < static_cast<int>(states.size()))
        drawing.NewLayer(QStringLiteral("W%1").arg(drawing.GetLayerCount()));
    for (std::size_t i = 0; i < states.size(); ++i)
        drawing.GetLayer(static_cast<int>(i))
            ->SetState(states[i] == 'H'   ? TLayerState::lsHidden
                       : states[i] == 'G' ? TLayerState::lsGrayed
                                          : TLayerState::lsVisible);
}

struct TStateCase {
    const char* Name;
    const char* Before;
    std::function<void(TDrawingDocument&)> Operation;
    const char* After;
};

void PrintTo(const TStateCase& c, std::ostream* out)
{
    *out << c.Name;
}

class LayerStateTable : public ::testing::TestWithParam<TStateCase> {};

TEST_P(LayerStateTable, OperationsSetTheStates)
{
    TDrawingDocument drawing;
    SetStates(drawing, GetParam().Before);
    drawing.SetModified(false);
    GetParam().Operation(drawing);
    EXPECT_EQ(States(drawing), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    States, LayerStateTable,
    ::testing::Values(TStateCase{"Show", "VHG", [](auto& d) { d.ShowLayer(1); }, "VVG"},
                      TStateCase{"Hide", "VVG", [](auto& d) { d.HideLayer(2); }, "VVH"},
                      TStateCase{"Gray", "VVH", [](auto& d) { d.GrayLayer(1); }, "VGH"},
                      TStateCase{"GrayLeavesHiddenHidden", "VHG", [](auto& d) { d.GrayLayer(1); }, "VHG"},
                      TStateCase{"ExGrayShowsEvenAHiddenLayer", "VVHG", [](auto& d) { d.ExGrayLayer(2); }, "GGVG"},
                      TStateCase{"ExHideKeepsGrayed", "VVHG", [](auto& d) { d.ExHideLayer(1); }, "HVHG"},
                      TStateCase{"ShowAll", "HGH", [](auto& d) { d.ShowAllLayers(); }, "VVV"},
                      TStateCase{"HideAllWithTheBase", "VGV", [](auto& d) { d.HideAllLayers(); }, "HHH"},
                      TStateCase{"IndexPastTheEnd", "VHG", [](auto& d) { d.ShowLayer(3); }, "VHG"},
                      TStateCase{"NegativeIndex", "VHG", [](auto& d) { d.ExGrayLayer(-1); }, "VHG"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LayerTest, ANewDrawingHasOnlyTheBaseLayerWhichCannotBeDeleted)
{
    TDrawingDocument drawing;
    ASSERT_EQ(drawing.GetLayerCount(), 1);
    EXPECT_EQ(drawing.GetLayerInfo(0), (TLayerInfo{texts::kBaseLayerName, true, false}));
    EXPECT_EQ(drawing.ActiveLayer(), 0);
    EXPECT_EQ(drawing.GetLayerNbr(texts::kBaseLayerName), 0);
    EXPECT_FALSE(drawing.DeleteLayer(texts::kBaseLayerName));
    EXPECT_FALSE(drawing.DeleteLayerWithNbr(0));
    EXPECT_EQ(drawing.GetLayerCount(), 1);
}

TEST(LayerTest, NamesAreCutToTwentyCharactersAndFoundExactly)
{
    TDrawingDocument drawing;
    EXPECT_EQ(drawing.NewLayer(QStringLiteral("Warstwa z bardzo długą nazwą")), 1);
    EXPECT_EQ(drawing.NewLayer(QStringLiteral("Kontur")), 2);
    EXPECT_EQ(drawing.NewLayer(QStringLiteral("Kontur")), 3);
    EXPECT_EQ(drawing.GetLayerInfo(1).Name, QStringLiteral("Warstwa z bardzo dłu"));
    EXPECT_EQ(drawing.GetLayerNbr(QStringLiteral("Kontur")), 2);
    EXPECT_EQ(drawing.GetLayerNbr(QStringLiteral("kontur")), -1);
    EXPECT_TRUE(drawing.Modified());
}

TEST(LayerTest, LayerInfoReportsVisibleAndGrayed)
{
    TDrawingDocument drawing;
    SetStates(drawing, "VHG");
    EXPECT_EQ(drawing.GetLayerInfo(1), (TLayerInfo{QStringLiteral("W1"), false, false}));
    EXPECT_EQ(drawing.GetLayerInfo(2), (TLayerInfo{QStringLiteral("W2"), true, true}));
    EXPECT_EQ(drawing.GetLayerInfo(3), TLayerInfo{});
    EXPECT_EQ(drawing.GetLayerInfo(-1), TLayerInfo{});
}

TEST(LayerTest, AnInvalidActiveLayerIsRefusedWithTheMessage)
{
    TDrawingDocument drawing;
    drawing.NewLayer(QStringLiteral("Druga"));
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    drawing.SetActiveLayer(2);
    drawing.SetActiveLayer(-1);
    EXPECT_EQ(drawing.ActiveLayer(), 0);
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kInvalidLayerNumber);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
    EXPECT_EQ(prompts.Requests()[0].Buttons, mbOKOnly);
    drawing.SetActiveLayer(1);
    EXPECT_EQ(drawing.ActiveLayer(), 1);
}

TEST(LayerTest, HidingALayerDeselectsItsFigures)
{
    TDrawingDocument drawing;
    test::TCountedFigureClass line(QStringLiteral("THideLine"), TShapeKind::skTwoPoint);
    drawing.NewLayer(QStringLiteral("Druga"));
    for (int layer : {0, 1}) {
        drawing.AddFigure(line.New(drawing, drawing.GetLayer(layer), TDoublePoint{0, 0}, TDoublePoint{1, 1}));
        drawing.Figures().back()->Select();
    }
    drawing.HideLayer(1);
    EXPECT_TRUE(drawing.Figures()[0]->GetSelected());
    EXPECT_FALSE(drawing.Figures()[1]->GetSelected());
}

// Figures on layers 1 to 3 (one each), a group on the base layer whose members lie on layers 2
// and 3, and a figure deleted with undo, so that an undo step holds it on layer 2.
class LayerRemovalTest : public ::testing::Test {
protected:
    LayerRemovalTest()
    {
        for (const char* name : {"Jeden", "Dwa", "Trzy"})
            FDrawing.NewLayer(QString::fromLatin1(name));
        for (int layer = 1; layer <= 3; ++layer)
            Add(layer);
        FGroup = std::shared_ptr<TFigureGrp>(
            static_cast<TFigureGrp*>(TFigureGrp::Class().Create(FDrawing.GetLayer(0), 1, &FDrawing).release()));
        FMembers = {Line(2), Line(3)};
        for (const TFigurePtr& member : FMembers)
            FGroup->AddFigure(member);
        FDrawing.AddFigure(FGroup);
        Add(2);
        FHeld = FDrawing.Figures().back();
        test::SelectOnly(FDrawing, {4});
        FDrawing.RemoveSelection();
        FDrawing.SetActiveLayer(2);
    }

    TFigurePtr Line(int layer)
    {
        const double x = layer;
        return FLine.New(FDrawing, FDrawing.GetLayer(layer), TDoublePoint{x, 0.0}, TDoublePoint{x, 5.0});
    }
    void Add(int layer) { FDrawing.AddFigure(Line(layer)); }
    // Every figure's and member's layer is one of the drawing's layers.
    void ExpectEveryLayerLive() const
    {
        for (const TFigurePtr& figure : FDrawing.Figures())
            EXPECT_GE(FDrawing.IndexOfLayer(figure->GetLayer()), 0);
        for (const TFigurePtr& member : FMembers)
            EXPECT_GE(FDrawing.IndexOfLayer(member->GetLayer()), 0);
    }

    test::TCountedFigureClass FLine{QStringLiteral("TLayerLine"), TShapeKind::skTwoPoint};
    TDrawingDocument FDrawing;
    std::shared_ptr<TFigureGrp> FGroup;
    std::vector<TFigurePtr> FMembers;
    TFigurePtr FHeld;
};

TEST_F(LayerRemovalTest, DeletingALayerDeletesItsFiguresAndRepointsMembersToTheBase)
{
    int before = 0;
    int after = 0;
    FDrawing.OnBeforeDelete = [&](TFigure& figure) {
        EXPECT_EQ(figure.GetLayer(), FDrawing.GetLayer(2));
        ++before;
    };
    FDrawing.OnAfterDelete = [&] { ++after; };
    ASSERT_EQ(FDrawing.UndoList().Count(), 1);
    EXPECT_TRUE(FDrawing.DeleteLayerWithNbr(2));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(FDrawing.GetLayerCount(), 3);
    EXPECT_EQ(FDrawing.Figures().size(), 3u);
    EXPECT_EQ(FMembers[0]->GetLayer(), FDrawing.GetLayer(0));
    EXPECT_EQ(FMembers[1]->GetLayer(), FDrawing.GetLayer(2));
    EXPECT_EQ(FDrawing.ActiveLayer(), 0);
    ExpectEveryLayerLive();
    FDrawing.DrawFigures();
}

// The layer comes back as the same layer (name, state, colours) at its place, active again, with
// its figure at its place and the member that went to the base layer; the step before it, which
// holds a figure of the layer, still undoes.
TEST_F(LayerRemovalTest, DeletingALayerIsOneStepThatBringsItBackAndKeepsTheHistory)
{
    TLayer* layer = FDrawing.GetLayer(2);
    layer->SetState(TLayerState::lsGrayed);
    layer->SetPenColor(clRed);
    const std::vector<TFigurePtr> figures = FDrawing.Figures();
    FDrawing.DeleteLayerWithNbr(2);
    const std::vector<TFigurePtr> deleted = FDrawing.Figures();
    ASSERT_EQ(FDrawing.UndoList().Count(), 2);

    FDrawing.Undo();
    ASSERT_EQ(FDrawing.GetLayerCount(), 4);
    EXPECT_EQ(FDrawing.GetLayer(2), layer);
    const TLayerInfo info = FDrawing.GetLayerInfo(2);
    EXPECT_EQ(info.Name, QStringLiteral("Dwa"));
    EXPECT_TRUE(info.Grayed);
    EXPECT_EQ(layer->GetPenColor(), clRed);
    EXPECT_EQ(FDrawing.GetLayerInfo(3).Name, QStringLiteral("Trzy"));
    EXPECT_EQ(FDrawing.Figures(), figures);
    EXPECT_EQ(FDrawing.Figures()[1]->GetLayer(), layer);
    EXPECT_EQ(FMembers[0]->GetLayer(), layer);
    EXPECT_EQ(FDrawing.ActiveLayer(), 2);

    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures().back(), FHeld);
    EXPECT_EQ(FHeld->GetLayer(), layer);

    FDrawing.Redo();
    FDrawing.Redo();
    EXPECT_EQ(FDrawing.Figures(), deleted);
    EXPECT_EQ(FDrawing.GetLayerCount(), 3);
    EXPECT_EQ(FMembers[0]->GetLayer(), FDrawing.GetLayer(0));
    EXPECT_EQ(FDrawing.ActiveLayer(), 0);
    ExpectEveryLayerLive();
    FDrawing.DrawFigures();
}

// Without undo recording nothing could bring the layer back, and the step that holds a figure of
// it must not replay.
TEST_F(LayerRemovalTest, DeletingALayerWithoutUndoRecordingEmptiesTheUndoList)
{
    FDrawing.SetRecordUndo(false);
    EXPECT_TRUE(FDrawing.DeleteLayerWithNbr(2));
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.GetLayerCount(), 3);
    ExpectEveryLayerLive();
}

TEST_F(LayerRemovalTest, DeletingALayerBelowTheActiveOneKeepsThatLayerActive)
{
    const TLayer* active = FDrawing.GetLayer(2);
    FDrawing.DeleteLayerWithNbr(1);
    EXPECT_EQ(FDrawing.GetLayer(FDrawing.ActiveLayer()), active);
    FDrawing.DeleteAllUserLayers();
    EXPECT_EQ(FDrawing.GetLayerCount(), 1);
    EXPECT_EQ(FDrawing.ActiveLayer(), 0);
    ExpectEveryLayerLive();
}

TEST_F(LayerRemovalTest, MergingAllLayersMovesEveryFigureAndMemberToTheBase)
{
    FDrawing.MergeAllLayers();
    EXPECT_EQ(FDrawing.GetLayerCount(), 1);
    EXPECT_EQ(FDrawing.Figures().size(), 4u);
    for (const TFigurePtr& figure : FDrawing.Figures())
        EXPECT_EQ(figure->GetLayer(), FDrawing.GetLayer(0));
    for (const TFigurePtr& member : FMembers)
        EXPECT_EQ(member->GetLayer(), FDrawing.GetLayer(0));
    EXPECT_EQ(FDrawing.ActiveLayer(), 0);
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
}

TEST_F(LayerRemovalTest, MergingVisibleLayersKeepsHiddenOnesAndTheirFigures)
{
    SetStates(FDrawing, "HVVH");
    TLayer* target = FDrawing.GetLayer(1);
    TLayer* hidden = FDrawing.GetLayer(3);
    FDrawing.MergeVisibleLayers();
    EXPECT_EQ(States(FDrawing), "HVH");
    EXPECT_EQ(FDrawing.GetLayer(1), target);
    EXPECT_EQ(FMembers[0]->GetLayer(), target);
    EXPECT_EQ(FMembers[1]->GetLayer(), hidden);
    EXPECT_EQ(FDrawing.GetLayer(FDrawing.ActiveLayer()), target); // layer 2 merged into the target
    ExpectEveryLayerLive();

    SetStates(FDrawing, "HHH");
    FDrawing.MergeVisibleLayers();
    EXPECT_EQ(FDrawing.GetLayerCount(), 3);
}

// Clearing a layer, then every layer, is a step each after the deletion before them: undo brings
// the same figures back in their places, one step at a time down to the deletion.
TEST_F(LayerRemovalTest, ClearingIsOneStepAfterTheStepsBefore)
{
    const std::vector<TFigurePtr> start = FDrawing.Figures();
    std::vector<TFigurePtr> withoutLayer1 = start;
    std::erase_if(withoutLayer1, [&](const TFigurePtr& f) { return f->GetLayer() == FDrawing.GetLayer(1); });
    ASSERT_EQ(start.size(), 4u);
    ASSERT_EQ(withoutLayer1.size(), 3u);
    int notices = 0;
    FDrawing.OnBeforeDelete = [&](TFigure&) { ++notices; };

    FDrawing.Clear(1);
    EXPECT_EQ(FDrawing.Figures(), withoutLayer1);
    FDrawing.Clear(0);
    EXPECT_TRUE(FDrawing.Figures().empty());
    EXPECT_EQ(notices, 4);
    ASSERT_EQ(FDrawing.UndoList().Count(), 3);
    EXPECT_EQ(FDrawing.UndoList().At(0).Kind(), TUndoKind::ukDelete);
    EXPECT_EQ(TCountedFigure::Live, 6) << "the steps share the figures, they copy none";

    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures(), withoutLayer1);
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures(), start);
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures().size(), 5u) << "the deletion before the clears";
    FDrawing.Redo();
    FDrawing.Redo();
    FDrawing.Redo();
    EXPECT_TRUE(FDrawing.Figures().empty());
    EXPECT_TRUE(FDrawing.Modified());
}

// Without undo recording nothing could bring the figures back, and the steps before may name
// them: the list is emptied. Clearing an empty layer records nothing.
TEST_F(LayerRemovalTest, ClearingWithoutUndoRecordingEmptiesTheUndoList)
{
    FDrawing.Clear(FDrawing.NewLayer(QStringLiteral("Pusta")));
    EXPECT_EQ(FDrawing.UndoList().Count(), 1);
    FDrawing.SetRecordUndo(false);
    FDrawing.Clear(0);
    EXPECT_TRUE(FDrawing.Figures().empty());
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty());
}

TEST_F(LayerRemovalTest, ReplacingTheLayersMovesFiguresOfVanishedLayersToTheNewBase)
{
    std::vector<std::unique_ptr<TLayer>> layers;
    layers.push_back(std::make_unique<TLayer>(QStringLiteral("Z pliku")));
    layers.push_back(std::make_unique<TLayer>(QStringLiteral("Druga z pliku")));
    FDrawing.ReplaceLayers(std::move(layers));
    ASSERT_EQ(FDrawing.GetLayerCount(), 2);
    EXPECT_EQ(FDrawing.GetLayerInfo(0).Name, QStringLiteral("Z pliku"));
    for (const TFigurePtr& figure : FDrawing.Figures())
        EXPECT_EQ(figure->GetLayer(), FDrawing.GetLayer(0));
    for (const TFigurePtr& member : FMembers)
        EXPECT_EQ(member->GetLayer(), FDrawing.GetLayer(0));
    EXPECT_EQ(FDrawing.GetLayer(0)->GetEngine(), &FDrawing.DrawEngine());
    EXPECT_EQ(FDrawing.ActiveLayer(), 0);
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);

    FDrawing.ReplaceLayers({});
    EXPECT_EQ(FDrawing.GetLayerInfo(0).Name, texts::kBaseLayerName);
}

} // namespace
} // namespace kredix
