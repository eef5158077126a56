// Selection by point and by area over visible, grayed and hidden layers, with layer filters and
// toggling, as tables; the whole-drawing selection commands. The document has no view here, so
// coordinates are millimetres throughout.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "model/figures/TFigureGrp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kredix {
namespace {

// Layers: 0 base, 1 visible, 2 hidden, 3 grayed. Figures, bottom to top:
// A line on the base layer (0,0)-(10,0); B line on layer 1 (0,20)-(10,20); C line on the hidden
// layer (0,40)-(10,40); D line on the grayed layer (0,60)-(10,60); E line on layer 1 crossing A,
// (5,-5)-(5,5).
enum TFig { A, B, C, D, E };

class SelectionFixture {
public:
    SelectionFixture()
    {
        Drawing.NewLayer(QStringLiteral("Widoczna"));
        Drawing.NewLayer(QStringLiteral("Ukryta"));
        Drawing.NewLayer(QStringLiteral("Szara"));
        Drawing.GetLayer(2)->SetState(TLayerState::lsHidden);
        Drawing.GetLayer(3)->SetState(TLayerState::lsGrayed);
        AddLine(0, {0, 0}, {10, 0});
        AddLine(1, {0, 20}, {10, 20});
        AddLine(2, {0, 40}, {10, 40});
        AddLine(3, {0, 60}, {10, 60});
        AddLine(1, {5, -5}, {5, 5});
        Drawing.OnFigureSelect = [this](TFigure&) { ++FigureSelects; };
        Drawing.OnSelectionChange = [this] { ++SelectionChanges; };
    }

    void AddLine(int layer, TDoublePoint a, TDoublePoint b)
    {
        Drawing.AddFigure(Line.New(Drawing, Drawing.GetLayer(layer), a, b));
    }
    const TFigure* At(TFig f) const { return Drawing.Figures()[f].get(); }
    // The selected figures as letters, in drawing order.
    std::string Selected() const
    {
        std::string letters;
        for (std::size_t i = 0; i < Drawing.Figures().size(); ++i)
            if (Drawing.Figures()[i]->GetSelected())
                letters += static_cast<char>('A' + i);
        return letters;
    }
    void Preselect(const std::string& letters)
    {
        for (char c : letters)
            Drawing.Figures()[static_cast<std::size_t>(c - 'A')]->Select();
        FigureSelects = 0;
        SelectionChanges = 0;
    }

    test::TCountedFigureClass Line{QStringLiteral("TSelLine"), TShapeKind::skTwoPoint};
    TDrawingDocument Drawing;
    int FigureSelects = 0;
    int SelectionChanges = 0;
};

struct THitCase {
    int Filter;
    double X, Y;
    int Expected; // figure index, -1 for none
};

class CheckByPointTable : public ::testing::TestWithParam<THitCase> {};

TEST_P(CheckByPointTable, FindsTheTopmostFigureOnAShownLayer)
{
    SelectionFixture f;
    const THitCase c = GetParam();
    const TFigure* hit = f.Drawing.CheckByPoint(c.Filter, c.X, c.Y);
    EXPECT_EQ(hit, c.Expected < 0 ? nullptr : f.At(static_cast<TFig>(c.Expected)));
}

INSTANTIATE_TEST_SUITE_P(Points, CheckByPointTable,
                         ::testing::Values(THitCase{0, 2, 0, A}, THitCase{0, 5, 0, E}, // E lies above A
                                           THitCase{1, 5, 0, E}, THitCase{1, 2, 0, -1},
                                           THitCase{0, 5, 40, -1},                        // hidden layer
                                           THitCase{2, 5, 40, -1}, THitCase{3, 5, 60, D}, // grayed: hit
                                           THitCase{1, 5, 60, -1}, THitCase{0, 50, 50, -1}, THitCase{4, 2, 0, -1},
                                           THitCase{-1, 2, 0, -1}));

struct TClickCase {
    const char* Name;
    const char* Before;
    int Filter;
    bool Toggle;
    double X, Y;
    bool Result;
    const char* After;
    bool Flag;
    int FigureSelects;
    int SelectionChanges;
};

void PrintTo(const TClickCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SelectByPointTable : public ::testing::TestWithParam<TClickCase> {};

TEST_P(SelectByPointTable, SelectsTogglesAndClears)
{
    SelectionFixture f;
    const TClickCase c = GetParam();
    f.Preselect(c.Before);
    EXPECT_EQ(f.Drawing.SelectByPoint(c.Filter, c.Toggle, c.X, c.Y), c.Result);
    EXPECT_EQ(f.Selected(), c.After);
    EXPECT_EQ(f.Drawing.HasSelection(), c.Flag);
    EXPECT_EQ(f.FigureSelects, c.FigureSelects);
    EXPECT_EQ(f.SelectionChanges, c.SelectionChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, SelectByPointTable,
    ::testing::Values(TClickCase{"FirstClick", "", 0, false, 2, 0, true, "A", true, 1, 1},
                      TClickCase{"ClickReplaces", "B", 0, false, 2, 0, true, "A", true, 1, 1},
                      TClickCase{"ToggleAdds", "B", 0, true, 2, 0, true, "AB", true, 1, 1},
                      TClickCase{"ToggleOffTheOnly", "A", 0, true, 2, 0, false, "", false, 0, 1},
                      TClickCase{"ToggleOffOneOfTwo", "AB", 0, true, 2, 0, false, "B", true, 0, 1},
                      TClickCase{"ClickOnSelected", "A", 0, false, 2, 0, true, "A", true, 0, 0},
                      TClickCase{"EmptySpaceClears", "A", 0, false, 50, 50, false, "", false, 0, 1},
                      TClickCase{"EmptySpaceWithToggleKeeps", "A", 0, true, 50, 50, false, "A", true, 0, 0},
                      TClickCase{"GrayedLayerSelects", "", 0, false, 5, 60, true, "D", true, 1, 1},
                      TClickCase{"HiddenLayerMisses", "A", 0, true, 5, 40, false, "A", true, 0, 0},
                      // The filter drops only the selection of its own layer.
                      TClickCase{"FilterKeepsOtherLayers", "AE", 1, false, 2, 20, true, "AB", true, 1, 1},
                      TClickCase{"InvalidLayer", "A", 7, false, 2, 0, false, "A", true, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TAreaCase {
    const char* Name;
    const char* Before;
    int Filter;
    TDoubleRect Rect;
    bool Keep;
    bool Result;
    const char* After;
    int FirstSelected; // figure index, -1 for none
};

void PrintTo(const TAreaCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SelectWithInAreaTable : public ::testing::TestWithParam<TAreaCase> {};

TEST_P(SelectWithInAreaTable, TakesFiguresWhollyInside)
{
    SelectionFixture f;
    const TAreaCase c = GetParam();
    f.Preselect(c.Before);
    f.Drawing.Figures()[A]->SetMoveLocked(1);
    f.Drawing.Figures()[A]->SetEditLocked(1);
    EXPECT_EQ(f.Drawing.SelectWithInArea(c.Filter, c.Rect, c.Keep), c.Result);
    EXPECT_EQ(f.Selected(), c.After);
    int first = -1;
    for (std::size_t i = 0; i < f.Drawing.Figures().size(); ++i)
        if (f.Drawing.Figures()[i]->GetFirstSelected())
            first = static_cast<int>(i);
    EXPECT_EQ(first, c.FirstSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SelectWithInAreaTable,
    ::testing::Values(TAreaCase{"Inside", "", 0, DoubleRect(-1, -1, 11, 1), false, true, "A", A},
                      TAreaCase{"CornersInAnyOrder", "", 0, DoubleRect(11, 6, -1, -6), false, true, "AE", A},
                      TAreaCase{"CrossingIsNotTaken", "", 0, DoubleRect(2, -1, 20, 1), false, false, "", -1},
                      TAreaCase{"HiddenSkippedGrayedTaken", "", 0, DoubleRect(-1, -10, 60, 70), false, true, "ABDE", A},
                      TAreaCase{"LayerFilter", "", 1, DoubleRect(-1, -10, 60, 70), false, true, "BE", B},
                      TAreaCase{"KeepAddsWithoutAFirst", "B", 0, DoubleRect(-1, -1, 11, 1), true, true, "AB", -1},
                      TAreaCase{"ReplaceMarksTheFirst", "B", 0, DoubleRect(-1, -1, 11, 1), false, true, "A", A},
                      TAreaCase{"InvalidLayer", "B", 9, DoubleRect(-1, -1, 11, 1), false, false, "B", -1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SelectionTest, TogglingOffTheOnlyFigureLetsTheNextAreaMarkItsFirst)
{
    SelectionFixture f;
    f.Drawing.SelectByPoint(0, false, 2, 20);
    f.Drawing.SelectByPoint(0, true, 2, 20);
    f.Drawing.SelectWithInArea(0, DoubleRect(-1, -1, 11, 1), true);
    EXPECT_EQ(f.Drawing.Figures()[A]->GetFirstSelected(), 1);
}

TEST(SelectionTest, TheFirstSelectedMarkSurvivesRepaintsAndGoesWithDeselect)
{
    SelectionFixture f;
    f.Drawing.SelectWithInArea(0, DoubleRect(-1, -30, 11, 30), false);
    f.Drawing.Refresh();
    EXPECT_EQ(f.Drawing.Figures()[A]->GetFirstSelected(), 1);
    f.Drawing.DeSelectAll(0);
    EXPECT_EQ(f.Drawing.Figures()[A]->GetFirstSelected(), 0);
}

TEST(SelectionTest, SelectAllDeselectAllAndInvert)
{
    SelectionFixture f;
    f.Drawing.SelectAll(0);
    EXPECT_EQ(f.Selected(), "ABDE");
    f.Drawing.DeSelectAll(1);
    EXPECT_EQ(f.Selected(), "AD");
    EXPECT_TRUE(f.Drawing.HasSelection());
    f.Drawing.DeSelectAll(0);
    EXPECT_EQ(f.Selected(), "");
    EXPECT_FALSE(f.Drawing.HasSelection());
    f.Drawing.SelectAll(1);
    EXPECT_EQ(f.Selected(), "BE");
    f.Drawing.InvertSelection(); // hidden figures too
    EXPECT_EQ(f.Selected(), "ACD");
    f.Drawing.SelectAll(8);
    EXPECT_EQ(f.Selected(), "ACD");
}

TEST(SelectionTest, TheSelectionListIsInDrawingOrderWithCountsByClass)
{
    SelectionFixture f;
    f.Drawing.SelectByPoint(0, false, 5, 0);  // E
    f.Drawing.SelectByPoint(0, true, 2, 20);  // B
    f.Drawing.SelectByPoint(0, true, 9, 0.5); // A
    std::vector<const TFigure*> order;
    for (const TFigurePtr& figure : f.Drawing.Selection())
        order.push_back(figure.get());
    EXPECT_EQ(order, (std::vector<const TFigure*>{f.At(A), f.At(B), f.At(E)}));
    EXPECT_EQ(f.Drawing.GetSelectionHandles(),
              (std::vector<THandle>{f.At(A)->GetHandle(), f.At(B)->GetHandle(), f.At(E)->GetHandle()}));

    f.Drawing.GroupSelection();
    f.Drawing.Refresh();
    EXPECT_EQ(f.Drawing.SelectionCounts(), (TSelectionCounts{.Groups = 1}));
}

TEST(SelectionTest, SelectFigureTakesOnlyFiguresOfTheDrawing)
{
    SelectionFixture f;
    auto stranger = f.Line.New(f.Drawing, nullptr, TDoublePoint{0, 0}, TDoublePoint{1, 1});
    f.Drawing.SelectFigure(*stranger);
    EXPECT_FALSE(stranger->GetSelected());
    f.Drawing.SelectFigure(*f.Drawing.Figures()[C]);
    EXPECT_EQ(f.Selected(), "C");
    EXPECT_EQ(f.SelectionChanges, 1);
    EXPECT_EQ(f.FigureSelects, 0);
}

TEST(SelectionTest, HandlesAreFoundWithinThreePixels)
{
    SelectionFixture f;
    f.Drawing.SelectByPoint(0, false, 2, 20);
    // Without a view a pixel is a millimetre; the line's handles sit on its ends.
    EXPECT_NE(f.Drawing.FindModPoint(2, 22), nullptr);
    EXPECT_EQ(f.Drawing.FindModPoint(-4, 20), nullptr);
    TModPoint* end = f.Drawing.FindModPoint(11, 19);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetFigure(), f.At(B));
    EXPECT_EQ(end->Index, 2);
}

// DeSelectAll visits the figures selected since it last left none; it must still clear every one,
// however they were selected, repaints reselecting them between, and when so many were selected
// that it walks the whole list instead.
TEST(SelectionTest, DeselectAllClearsEverySelectedFigureFewOrMany)
{
    for (const std::size_t figures : {std::size_t(6), std::size_t(5000)}) {
        SCOPED_TRACE(figures);
        SelectionFixture f;
        for (std::size_t i = 5; i < figures; ++i)
            f.AddLine(0, {double(i), 0}, {double(i), 10});
        const auto noneSelected = [&] {
            return std::none_of(f.Drawing.Figures().begin(), f.Drawing.Figures().end(),
                                [](const TFigurePtr& figure) { return figure->GetSelected(); });
        };
        f.Drawing.SelectAll(0);
        f.Drawing.Refresh();
        f.Drawing.DeSelectAll(0);
        EXPECT_TRUE(noneSelected());
        EXPECT_FALSE(f.Drawing.HasSelection());
        f.Drawing.SelectFigure(*f.Drawing.Figures().back());
        f.Drawing.SelectWithInArea(0, {-1, -1, 11, 1}, true);
        f.Drawing.InvertSelection();
        f.Drawing.Refresh();
        f.Drawing.DeSelectAll(0);
        EXPECT_TRUE(noneSelected());
        EXPECT_FALSE(f.Drawing.HasSelection());
    }
}

} // namespace
} // namespace kredix
