// A macro run holds the drawing's repaints: a loop of 1,000 steps that select, move and delete
// figures one by one paints the drawing once, when the run ends; the macro's own "refresh" paints
// when asked; any run ends with one repaint, so that the drawing shows what a failed or stopped
// run left. While the repaints wait, the selection the
// commands read is the current one, and so is what the drawing holds after the run.

#include "macro/registry/TInternalVar.h"
#include "macro/value/TValueOps.h"
#include "platform/system/Exception.h"
#include "tests/macro/CountingDrawing.h"

#include <gtest/gtest.h>

namespace kredix::test {
namespace {

struct THeldRun {
    const char* Name;
    const char* Body; // the loop's step; i counts from 1 to 1000
    int Paints;
    std::size_t Figures;
};

void PrintTo(const THeldRun& run, std::ostream* os)
{
    *os << run.Name;
}

// 1,000 circles on a 40 x 25 grid, none selected.
QString Grid()
{
    return QStringLiteral("for i := 0 to 999 do Okrag(10 + (i mod 40) * 5, 10 + (i div 40) * 5, 1); NicNieWybieraj;");
}

class HeldRuns : public ::testing::TestWithParam<THeldRun> {};

TEST_P(HeldRuns, PaintOnceAtTheEndOrWhenTheMacroAsks)
{
    TCountingDrawing view;
    view.resize(600, 400);
    TDrawingDocument& drawing = view.Document();
    drawing.RunMacroText(QStringLiteral("var i: Integer; begin %1 end.").arg(Grid()));
    view.Repaints = 0;
    drawing.RunMacroText(
        QStringLiteral("var i, x, y: Integer; begin for i := 1 to 1000 do begin x := 10 + ((i - 1) mod 40) * 5; "
                       "y := 10 + ((i - 1) div 40) * 5; %1 end; end.")
            .arg(QLatin1String(GetParam().Body)));
    EXPECT_EQ(view.Repaints, GetParam().Paints);
    EXPECT_EQ(drawing.Figures().size(), GetParam().Figures);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, HeldRuns,
    ::testing::Values(THeldRun{"Move", "NicNieWybieraj; WybierzwPunkcie(x + 1, y, false); PrzesunZaznaczone(0, 0.5);",
                               1, 1000},
                      THeldRun{"Delete", "NicNieWybieraj; WybierzwPunkcie(x + 1, y, false); Usun;", 1, 0},
                      THeldRun{"RefreshEvery250",
                               "NicNieWybieraj; WybierzwPunkcie(x + 1, y, false); PrzesunZaznaczone(0, 0.5); "
                               "if i mod 250 = 0 then refresh;",
                               4, 1000},
                      THeldRun{"NothingChanged", "x := x + y;", 1, 1000}),
    [](const ::testing::TestParamInfo<THeldRun>& info) { return std::string(info.param.Name); });

// Commands that read the selection see the one the run made, though nothing was painted.
TEST(HeldRun, TheSelectionReadInTheRunIsTheCurrentOne)
{
    TLMDrawing view;
    view.resize(600, 400);
    TDrawingDocument& drawing = view.Document();
    drawing.RunMacroText(QStringLiteral("begin Okrag(50, 50, 10); Okrag(100, 50, 10); NicNieWybieraj; "
                                        "WybierzwPunkcie(110, 50, false); PrzesunZaznaczone(5, 0); "
                                        "Result := LewoProstokataSelekcji; end."));
    EXPECT_DOUBLE_EQ(ValueOps::ToDouble(InternalVars().Result()), 95.0);
    ASSERT_EQ(drawing.Selection().size(), 1u);
    EXPECT_EQ(drawing.Selection().front(), drawing.Figures().back());
}

} // namespace
} // namespace kredix::test
