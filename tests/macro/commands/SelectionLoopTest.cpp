// A run's loop of selection steps tells the drawing's window of the selection once, when the run
// ends, with the selection the run left: a window that reads the whole selection at every change
// would otherwise read it at every step of the loop. Outside a run every change is told at once.

#include "tests/macro/commands/DrawingRun.h"

#include <gtest/gtest.h>

namespace kredix::test {
namespace {

TEST(SelectionLoop, TellsTheWindowOnceWhenTheRunEnds)
{
    TDrawingDocument drawing;
    int told = 0;
    std::vector<TFigurePtr> selectedWhenTold;
    drawing.OnSelectionChange = [&] {
        ++told;
        selectedWhenTold = drawing.Selection();
    };
    RunOn(drawing, QStringLiteral("var i: Integer; begin for i := 0 to 9 do Okrag(10 + 5 * i, 10, 1); "
                                  "for i := 0 to 9 do begin NicNieWybieraj; WybierzwPunkcie(11 + 5 * i, 10, false); "
                                  "PrzesunZaznaczone(0, 1); end; end."));
    EXPECT_EQ(told, 1);
    ASSERT_EQ(selectedWhenTold.size(), 1u) << "told with the selection the run left";
    EXPECT_EQ(selectedWhenTold.front(), drawing.Figures().back());

    drawing.DeSelectAll(0);
    EXPECT_EQ(told, 2) << "a change outside a run is told at once";
    EXPECT_TRUE(selectedWhenTold.empty());
    drawing.SelectByPoint(0, false, 11, 11);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(selectedWhenTold.size(), 1u);
}

} // namespace
} // namespace kredix::test
