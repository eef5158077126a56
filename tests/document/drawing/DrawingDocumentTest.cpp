// The drawing document on its own: what a new drawing holds, the registry it fills, the script
// component and the process-wide targets, the editing operations' placement rules and the
// folder listings.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/TLMDrawBox.h"
#include "document/drawing/TDrawingTexts.h"
#include "document/drawing/TScriptComponent.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/TFigureRegistry.h"
#include "platform/system/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace kredix {
namespace {

using test::SelectOnly;

TEST(DrawingDocumentTest, ANewDrawingHasTheFivePatternsAndDefaults)
{
    TDrawingDocument drawing;
    QStringList names;
    for (int i = 0; i < drawing.GetPatternCount(); ++i)
        names << drawing.GetPattern(i)->GetName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("ZygZag"), QStringLiteral("Kwiatek"), QStringLiteral("Sinus"),
                                  QStringLiteral("Przycisk"), QStringLiteral("Kwadraty")}));
    EXPECT_EQ(drawing.GetPattern(5), nullptr);
    EXPECT_EQ(drawing.GetMapScale(), 50);
    EXPECT_EQ(drawing.GetUndoCount(), 4);
    EXPECT_TRUE(drawing.GetRecordUndo());
    EXPECT_EQ(drawing.GetDefaults().BrushColor, clNone);
    EXPECT_FALSE(drawing.HasSelection());
}

TEST(DrawingDocumentTest, PageValuesAreCheckedWhereTheyAreSet)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TDrawingDocument drawing;
    drawing.SetPageFrame({1, 0, 297, 210});
    drawing.SetPageFrame({7, -1, nan, -5});
    EXPECT_EQ(drawing.GetVerticalZero(), 1);
    EXPECT_EQ(drawing.GetHorizontalZero(), 1);
    EXPECT_EQ(drawing.GetWorkWidth(), 297);
    EXPECT_EQ(drawing.GetWorkHeight(), 210);
    drawing.SetPageFrame({0, 0, 1e12, 1e-9});
    EXPECT_EQ(drawing.GetWorkWidth(), kMaxPageMM);
    EXPECT_EQ(drawing.GetWorkHeight(), kMinPageMM);
}

TEST(DrawingDocumentTest, SeveralDrawingsRegisterEachFigureClassOnce)
{
    const auto count = [] {
        const auto& classes = RegisteredFigureClasses();
        return std::count(classes.begin(), classes.end(), &TFigureGrp::Class());
    };
    TDrawingDocument first;
    TDrawingDocument second;
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(FindFigureClass(u"TFigureGrp"), &TFigureGrp::Class());
}

TEST(DrawingDocumentTest, WithoutTheMacroLanguageAMacroRunSaysSo)
{
    TDrawingDocument drawing;
    EXPECT_EQ(ScriptDrawing(), &drawing);
    TScriptComponent& script = drawing.ScriptComponent();
    EXPECT_EQ(script.Script(), (QStringList{QStringLiteral("begin"), QStringLiteral("end.")}));
    script.SetScript({QStringLiteral("begin refresh; end.")});
    script.Compile(QStringLiteral("Self"));
    try {
        script.Run();
        ADD_FAILURE() << "the run should fail";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), texts::kMacrosUnavailable);
    }
}

TEST(DrawingDocumentTest, AnInstalledFactoryMakesTheComponent)
{
    class TCountingComponent : public TScriptComponent {
    public:
        explicit TCountingComponent(int& runs) : FRuns(runs) {}
        void SetScript(const QStringList& lines) override { FScript = lines; }
        const QStringList& Script() const override { return FScript; }
        void Compile(const QString&) override {}
        void Run() override { ++FRuns; }

    private:
        int& FRuns;
        QStringList FScript;
    };
    int runs = 0;
    const TScriptComponentFactory previous =
        SetScriptComponentFactory([&] { return std::make_unique<TCountingComponent>(runs); });
    TDrawingDocument drawing;
    drawing.ScriptComponent().Run();
    EXPECT_EQ(runs, 1);
    SetScriptComponentFactory(previous);
}

TEST(DrawingDocumentTest, ADrawingThatDiesIsNoLongerATarget)
{
    auto drawing = std::make_unique<TDrawingDocument>();
    SetActiveDrawing(drawing.get());
    TDrawingDocument other;
    SetScriptDrawing(drawing.get());
    drawing.reset();
    EXPECT_EQ(ScriptDrawing(), nullptr);
    EXPECT_EQ(ActiveDrawing(), nullptr);
}

// Five lines on top of each other: positions 0 to 4, line i on layer i % 3.
class EditingTest : public ::testing::Test {
protected:
    EditingTest()
    {
        FDrawing.NewLayer(QStringLiteral("Jeden"));
        FDrawing.NewLayer(QStringLiteral("Dwa"));
        for (int i = 0; i < 5; ++i) {
            FLines.push_back(
                FLine.New(FDrawing, FDrawing.GetLayer(i % 3), TDoublePoint{0, i * 1.0}, TDoublePoint{10, i * 1.0}));
            FDrawing.AddFigure(FLines.back());
        }
    }
    // The positions of the lines in the figure list, by line.
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (const TFigurePtr& figure : FDrawing.Figures())
            for (std::size_t i = 0; i < FLines.size(); ++i)
                if (figure == FLines[i])
                    order.push_back(static_cast<int>(i));
        return order;
    }

    test::TCountedFigureClass FLine{QStringLiteral("TEditLine"), TShapeKind::skTwoPoint};
    TDrawingDocument FDrawing;
    std::vector<TFigurePtr> FLines;
};

TEST_F(EditingTest, OrderingMovesTheSelectionAndUndoRestoresIt)
{
    struct Case {
        int Mode;
        std::initializer_list<int> Selected;
        std::vector<int> After;
    };
    const Case cases[] = {
        {1, {1, 3}, {0, 2, 4, 1, 3}},    {0, {1, 3}, {1, 3, 0, 2, 4}}, {2, {0, 1, 3}, {1, 0, 3, 2, 4}},
        {3, {3, 4, 1}, {0, 2, 1, 4, 3}}, {2, {0}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SelectOnly(FDrawing, c.Selected);
        FDrawing.OrderSelection(c.Mode);
        EXPECT_EQ(Order(), c.After) << "mode " << c.Mode;
        FDrawing.Undo();
        EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4})) << "mode " << c.Mode;
    }
}

TEST_F(EditingTest, AGroupTakesTheLowestMembersLayerJustBelowTheFigureAboveItsTopmostMember)
{
    SelectOnly(FDrawing, {1, 2}); // layers 1 and 2
    const THandle handle = FDrawing.GroupSelection();
    ASSERT_NE(handle, 0u);
    ASSERT_EQ(FDrawing.Figures().size(), 4u);
    const TFigure& group = *FDrawing.Figures()[1];
    EXPECT_EQ(group.GetHandle(), handle);
    EXPECT_EQ(group.GetLayer(), FDrawing.GetLayer(1));
    EXPECT_TRUE(group.GetSelected());
    EXPECT_EQ(FDrawing.Figures()[2], FLines[3]);
    EXPECT_EQ(static_cast<const TFigureGrp&>(group).Children(), (std::vector<TFigurePtr>{FLines[1], FLines[2]}));

    SelectOnly(FDrawing, {});
    EXPECT_EQ(FDrawing.GroupSelection(), 0u);
}

TEST_F(EditingTest, UngroupingPutsTheMembersOnTopSelected)
{
    SelectOnly(FDrawing, {0, 2});
    FDrawing.GroupSelection();
    SelectOnly(FDrawing, {1});
    FDrawing.UnGroupSelection();
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 4, 0, 2}));
    EXPECT_TRUE(FLines[0]->GetSelected());
    EXPECT_TRUE(FLines[2]->GetSelected());
    EXPECT_FALSE(FLines[1]->GetSelected());
}

TEST_F(EditingTest, RemovingTheSelectionFiresTheDeleteEventsPerFigure)
{
    QStringList events;
    FDrawing.OnBeforeDelete = [&](TFigure& figure) { events << figure.Name(); };
    FDrawing.OnAfterDelete = [&] { events << QStringLiteral("after"); };
    SelectOnly(FDrawing, {3, 1});
    FDrawing.RemoveSelection();
    EXPECT_EQ(events,
              (QStringList{FLines[1]->Name(), QStringLiteral("after"), FLines[3]->Name(), QStringLiteral("after")}));
    EXPECT_EQ(Order(), (std::vector<int>{0, 2, 4}));
    EXPECT_FALSE(FDrawing.HasSelection());
    EXPECT_TRUE(FDrawing.Modified());
}

TEST_F(EditingTest, ModifyingTheSelectionFiresPerFigureAndWithoutASelectionDoesNothing)
{
    int modified = 0;
    FDrawing.OnFigureModify = [&](TFigure&) { ++modified; };
    FDrawing.ModifySelection(1, 4);
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
    SelectOnly(FDrawing, {0, 4});
    FDrawing.ModifySelection(1, 4);
    EXPECT_EQ(modified, 2);
    EXPECT_EQ(FLines[0]->GetPenWidth(), 4);
    EXPECT_EQ(FLines[1]->GetPenWidth(), -1);
}

TEST(DrawingFoldersTest, BlockAndMacroFilesAreListedWithTheFolderAsStored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.lmb", "B.LMB", "c.cmf", "d.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TDrawingDocument drawing;
    const QString folder = dir.path() + QLatin1Char('/');
    drawing.SetBlockDirectory(folder);
    drawing.SetMacroDirectory(folder);
    QStringList blocks;
    drawing.ListBlockFiles(&blocks);
    blocks.sort();
    EXPECT_EQ(blocks, (QStringList{folder + QStringLiteral("B.LMB"), folder + QStringLiteral("a.lmb")}));
    QStringList macros;
    drawing.ListMacroFiles(&macros);
    EXPECT_EQ(macros, QStringList{folder + QStringLiteral("c.cmf")});
    drawing.ListMacroFiles(nullptr);
    drawing.SetMacroDirectory(folder + QStringLiteral("brak/"));
    macros.clear();
    drawing.ListMacroFiles(&macros);
    EXPECT_TRUE(macros.isEmpty());
}

} // namespace
} // namespace kredix
