// Drawings whose figures are far larger than any screen, saved, opened in the drawing component and
// painted as the editor paints them: a text millions of millimetres high (millions of pixels on the
// screen), a text whose letters lie a thousand kilometres apart and rich-text boxes wider than any
// whole number of content units paint without overflow, keep every figure and are still selected
// by a click inside them.

#include "document/drawing/TLMDrawing.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "platform/system/TScriptedPromptService.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace kredix {
namespace {

class HugeFiguresPaintTest : public ::testing::Test {
protected:
    HugeFiguresPaintTest() : FScope(FPrompts)
    {
        FView.resize(800, 600);
        FView.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FView));
    }

    // A drawing holding what add makes, written to a file as Ctrl+S writes it.
    QString SavedDrawing(const std::function<void(TDrawingDocument&)>& add)
    {
        TDrawingDocument drawing;
        add(drawing);
        const QString path = FFolder.filePath(QStringLiteral("ogromny.lmd"));
        EXPECT_TRUE(drawing.SaveToFile(path));
        return path;
    }

    // Opens the file in the shown drawing and paints it: the one figure read is painted and kept.
    void ExpectOpensAndPaints(const QString& path)
    {
        TDrawingDocument& document = FView.Document();
        ASSERT_TRUE(document.LoadFromFile(path));
        FView.Refresh();
        QApplication::processEvents();
        ASSERT_EQ(document.Figures().size(), 1u);
    }

    // The same, then a click at the world point (x, y) with the selector selects the figure, which
    // paints selected.
    void ExpectOpensPaintsAndSelects(const QString& path, double x, double y)
    {
        ExpectOpensAndPaints(path);
        TDrawingDocument& document = FView.Document();
        ASSERT_EQ(document.Figures().size(), 1u);
        EXPECT_TRUE(document.SelectByPoint(0, false, x, y));
        EXPECT_TRUE(document.Figures()[0]->GetSelected());
        FView.Refresh();
        EXPECT_EQ(document.Figures().size(), 1u);
    }

    TScriptedPromptService FPrompts;
    TPromptServiceScope FScope;
    QTemporaryDir FFolder;
    TLMDrawing FView;
};

// 3,000,000 mm are some eleven million pixels at 100 %: more than a font's cell height in pixels
// times the size the face is measured at can hold as an int. The text's box hangs from its anchor.
TEST_F(HugeFiguresPaintTest, ATextMillionsOfPixelsHighPaints)
{
    const QString path = SavedDrawing([](TDrawingDocument& drawing) {
        drawing.TextOut(0, {10, 10}, 0, 3'000'000, 1, QStringLiteral("Kredix"), QStringLiteral("Arial"), 0, clBlack,
                        false);
    });
    ExpectOpensPaintsAndSelects(path, 20, 0);
}

// A spacing of a thousand kilometres between the letters is an extra beyond the int range on the
// screen; the text still paints.
TEST_F(HugeFiguresPaintTest, ALetterSpacingBeyondTheIntRangePaints)
{
    const QString path = SavedDrawing([](TDrawingDocument& drawing) {
        const std::int32_t handle = drawing.TextOut(0, {10, 10}, 0, 10, 1, QStringLiteral("Kredix"),
                                                    QStringLiteral("Arial"), 0, clBlack, false);
        auto* text = dynamic_cast<TText*>(TFigure::FromHandle(static_cast<THandle>(handle)));
        ASSERT_NE(text, nullptr);
        text->SetSpacing(-1e9);
    });
    ExpectOpensAndPaints(path);
    EXPECT_EQ(static_cast<const TText&>(*FView.Document().Figures()[0]).GetSpacing(), -1e9);
}

struct TWideBox {
    const char* Name;
    TDoublePoint Corner1;
    TDoublePoint Corner3;
    TDoublePoint Inside;
};

class HugeRichTextPaintTest : public HugeFiguresPaintTest, public ::testing::WithParamInterface<TWideBox> {};

// A box this wide is no picture to render: it shows no content, but keeps the region of its corners.
TEST_P(HugeRichTextPaintTest, ARichTextBoxBeyondTheIntRangePaintsAndIsSelected)
{
    const TWideBox box = GetParam();
    const QString path = SavedDrawing([&](TDrawingDocument& drawing) {
        TLayer* layer = drawing.GetLayer(0);
        std::shared_ptr<TFigure> text =
            TRichText::Create(layer, &drawing, 1, box.Corner1, box.Corner3, TFigurePen{}, TFigureBrush{});
        drawing.AddFigure(text);
    });
    ExpectOpensPaintsAndSelects(path, box.Inside.X, box.Inside.Y);
    const auto& read = static_cast<const TRichText&>(*FView.Document().Figures()[0]);
    EXPECT_TRUE(read.GetMetafile().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WideBoxes, HugeRichTextPaintTest,
                         ::testing::Values(TWideBox{"AMillionKilometres", {0, 0}, {1e12, 50}, {20, 20}},
                                           TWideBox{"FromMinus1e308", {-1e308, 0}, {100, 50}, {20, 20}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kredix
