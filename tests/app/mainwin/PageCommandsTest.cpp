// The palette, the transform bar's factors and the custom page size on a drawing without a
// window: swatches colour the selection or the defaults, clear styles turn solid, the no-colour
// picture hides fill or line, a box of no width or height leaves that axis alone, and page
// sides outside the allowed range keep the old side.

#include "app/mainwin/PageCommands.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TRectangle.h"
#include "platform/system/Exception.h"
#include "platform/system/TPlatformTexts.h"

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using namespace kredix;

class PaletteTest : public ::testing::Test {
protected:
    TFigure& Rectangle()
    {
        auto rectangle = TRectangle::Create(FDrawing.Layers()[0].get(), &FDrawing, 1, {0, 0}, {10, 10},
                                            TFigurePen{1, TPenStyle::psDash, clBlack}, {});
        TFigure& figure = *rectangle;
        FDrawing.AddFigure(std::move(rectangle));
        return figure;
    }

    TDrawingDocument FDrawing;
};

TEST_F(PaletteTest, LeftClickWithoutSelectionSetsTheDefaultFillSolid)
{
    TFigure& figure = Rectangle();
    const TColor before = figure.GetBrushColor();
    ApplySwatch(FDrawing, Qt::LeftButton, clRed, TBrushStyle::bsClear, TPenStyle::psSolid);
    EXPECT_EQ(FDrawing.GetDefaults().BrushColor, clRed);
    EXPECT_EQ(FDrawing.GetDefaults().BrushStyle, TBrushStyle::bsSolid);
    EXPECT_EQ(figure.GetBrushColor(), before);
}

TEST_F(PaletteTest, LeftClickWithSelectionFillsItAndKeepsTheDefaultsInOneStep)
{
    TFigure& figure = Rectangle();
    FDrawing.SelectFigure(figure);
    const TFigureDefaults defaults = FDrawing.GetDefaults();
    const auto stepsBefore = FDrawing.UndoList().Count();
    ApplySwatch(FDrawing, Qt::LeftButton, clRed, TBrushStyle::bsCross, TPenStyle::psSolid);
    EXPECT_EQ(figure.GetBrushColor(), clRed);
    EXPECT_EQ(figure.GetBrushStyle(), TBrushStyle::bsCross);
    EXPECT_EQ(FDrawing.GetDefaults().BrushColor, defaults.BrushColor);
    EXPECT_EQ(FDrawing.GetDefaults().BrushStyle, defaults.BrushStyle);
    EXPECT_EQ(FDrawing.UndoList().Count(), stepsBefore + 1);
    FDrawing.Undo();
    EXPECT_NE(figure.GetBrushColor(), clRed);
}

TEST_F(PaletteTest, RightClickSetsTheLineAndMiddleDoesNothing)
{
    TFigure& figure = Rectangle();
    FDrawing.SelectFigure(figure);
    ApplySwatch(FDrawing, Qt::RightButton, clBlue, TBrushStyle::bsSolid, TPenStyle::psClear);
    EXPECT_EQ(figure.GetPenColor(), clBlue);
    EXPECT_EQ(figure.GetPenStyle(), TPenStyle::psSolid);
    ApplySwatch(FDrawing, Qt::MiddleButton, clGreen, TBrushStyle::bsSolid, TPenStyle::psSolid);
    EXPECT_EQ(figure.GetPenColor(), clBlue);
}

TEST_F(PaletteTest, NoColourHidesTheLineOfTheSelectionOrTheDefaults)
{
    TFigure& figure = Rectangle();
    FDrawing.SelectFigure(figure);
    ApplyNoColor(FDrawing, Qt::RightButton);
    EXPECT_EQ(figure.GetPenColor(), 0x1FFFFFFF);
    EXPECT_EQ(figure.GetPenStyle(), TPenStyle::psClear);
    FDrawing.DeSelectAll(0);
    ApplyNoColor(FDrawing, Qt::LeftButton);
    EXPECT_EQ(FDrawing.GetDefaults().BrushStyle, TBrushStyle::bsClear);
    EXPECT_EQ(FDrawing.GetDefaults().BrushColor, 0x1FFFFFFF);
}

struct TFactorRow {
    TDoubleRect Box;
    double Width, Height;
    double X, Y;
};

class ResizeFactorsTest : public ::testing::TestWithParam<TFactorRow> {};

TEST_P(ResizeFactorsTest, GiveTheRequestedSize)
{
    const TScaleFactors f = ResizeFactors(GetParam().Box, GetParam().Width, GetParam().Height);
    EXPECT_DOUBLE_EQ(f.X, GetParam().X);
    EXPECT_DOUBLE_EQ(f.Y, GetParam().Y);
}

INSTANTIATE_TEST_SUITE_P(Table, ResizeFactorsTest,
                         ::testing::Values(TFactorRow{{0, 0, 50, 0}, 100, 100, 2, 1},
                                           TFactorRow{{5, 5, 5, 25}, 100, 10, 1, 0.5},
                                           TFactorRow{{0, 0, 0, 0}, 100, 100, 1, 1},
                                           TFactorRow{{-10, -20, 10, 20}, 10, 80, 0.5, 2}));

struct TSideRow {
    const char* Text;
    std::optional<double> Side;
};

class CustomPageSideTest : public ::testing::TestWithParam<TSideRow> {};

TEST_P(CustomPageSideTest, TakesASideInTheRange)
{
    EXPECT_EQ(CustomPageSide(QString::fromLatin1(GetParam().Text)), GetParam().Side);
}

INSTANTIATE_TEST_SUITE_P(Table, CustomPageSideTest,
                         ::testing::Values(TSideRow{"", std::nullopt}, TSideRow{"500", 500}, TSideRow{"4000", 4000},
                                           TSideRow{"10", 10}, TSideRow{"25000", 25000}, TSideRow{"12,5", 12.5},
                                           TSideRow{"12.5", 12.5}));

// A side the page cannot take is refused with the range, never dropped without a word.
TEST(CustomPageSide, ANonNumberOrASideOutOfRangeIsRefusedWithItsReason)
{
    const QString range = kredix::texts::NumberBoxRange.arg(10).arg(25000);
    for (const char* text : {"5", "30000", "9.99", "-297"}) {
        try {
            CustomPageSide(QString::fromLatin1(text));
            ADD_FAILURE() << text << " is taken";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), range) << text;
        }
    }
    EXPECT_THROW(CustomPageSide(QStringLiteral("abc")), Exception);
    EXPECT_THROW(CustomPageSide(QStringLiteral("nan")), Exception);
}

} // namespace
} // namespace kdraw
