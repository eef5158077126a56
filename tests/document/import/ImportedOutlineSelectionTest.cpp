// A click with the selector on a text inside the outline of an imported drawing: the text is
// selected whether the outline was brought in before or after it, since an unfilled outline
// covers only its line; a filled figure drawn above the text covers it. The drawing is shown on
// the offscreen platform, so hit regions are those of the painted surface.

#include "document/drawing/TLMDrawing.h"
#include "document/import/TDxfImport.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/content/TText.h"
#include "tests/document/dxf/DxfTestSupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kredix {
namespace {

using test::DxfLines;
using test::EntitiesSection;

// A closed outline 100 x 60 mm; on a page of 297 x 210 mm the import centres it, so it runs
// from (98.5, 75) to (198.5, 135).
QByteArray OutlineFile()
{
    QByteArray vertices;
    for (const auto& [x, y] : {std::pair{"0", "0"}, {"100", "0"}, {"100", "60"}, {"0", "60"}})
        vertices += DxfLines({"0", "VERTEX", "8", "0", "10", x, "20", y});
    return EntitiesSection(DxfLines({"0", "POLYLINE", "8", "0", "66", "1", "70", "1"}) + vertices
                           + DxfLines({"0", "SEQEND"}));
}

// What a case does, in order: write the text, import the outline, draw a rectangle over the text.
enum class TStep { stText, stOutline, stUnfilledCover, stFilledCover };

class ImportedOutlineSelection : public ::testing::Test {
protected:
    ImportedOutlineSelection()
    {
        FDrawing.resize(900, 700);
        FDrawing.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FDrawing));
        QApplication::processEvents();
        FDrawing.SetWorkWidth(297);
        FDrawing.SetWorkHeight(210);
    }

    TDrawingDocument& Doc() { return FDrawing.Document(); }

    void Do(TStep step)
    {
        switch (step) {
        case TStep::stText: WriteText(); break;
        case TStep::stOutline: ImportOutline(); break;
        case TStep::stUnfilledCover: CoverText(TBrushStyle::bsClear); break;
        case TStep::stFilledCover: CoverText(TBrushStyle::bsSolid); break;
        }
    }

    void ImportOutline() { ImportDXFData(Doc(), OutlineFile(), false, false); }
    void WriteText()
    {
        Doc().TextOut(0, {120, 110}, 0, 10, 0, QStringLiteral("Napis"), QStringLiteral("Liberation Sans"), 238, clBlack,
                      false);
    }
    void CoverText(TBrushStyle fill) { Doc().Rectangle(0, {110, 95}, {180, 115}, {}, {fill, clRed}, false); }

    const TText* Text() const
    {
        for (const TFigurePtr& figure : FDrawing.Document().Figures())
            if (const auto* text = dynamic_cast<const TText*>(figure.get()))
                return text;
        return nullptr;
    }

    // The selector's click at the middle of the text's letters.
    const TFigure* ClickOnTheLetters()
    {
        FDrawing.Refresh();
        QApplication::processEvents();
        const TText* text = Text();
        const TDoublePoint a = text->GetPoint(1);
        const TDoublePoint c = text->GetPoint(3);
        const double x = (a.X + c.X) / 2;
        const double y = (a.Y + c.Y) / 2;
        Doc().SelectByPoint(Doc().ActiveLayer(), false, x, y);
        const TFigure* selected = nullptr;
        for (const TFigurePtr& figure : Doc().Figures())
            if (figure->GetSelected()) {
                EXPECT_EQ(selected, nullptr) << "one figure selected";
                selected = figure.get();
            }
        return selected;
    }

    TLMDrawing FDrawing;
};

struct TCase {
    const char* Name;
    std::vector<TStep> Steps;
    bool TextSelected;
};

TEST_F(ImportedOutlineSelection, AClickOnTheLettersSelectsTheTextUnlessAFilledFigureCoversThem)
{
    const std::vector<TCase> cases = {
        {"outline imported after the text", {TStep::stText, TStep::stOutline}, true},
        {"text written after the import", {TStep::stOutline, TStep::stText}, true},
        {"unfilled rectangle above the text", {TStep::stText, TStep::stUnfilledCover}, true},
        {"filled rectangle above the text", {TStep::stText, TStep::stFilledCover}, false},
    };
    for (const TCase& c : cases) {
        Doc().Clear(0);
        for (const TStep step : c.Steps)
            Do(step);
        const TFigure* selected = ClickOnTheLetters();
        ASSERT_NE(selected, nullptr) << c.Name;
        EXPECT_EQ(selected == Text(), c.TextSelected) << c.Name;
    }
}

} // namespace
} // namespace kredix
