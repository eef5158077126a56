// Cutting a device text into whole commands, and the line pace that limits what is in flight.

#include "platform/system/WholeCommands.h"
#include "platform/system/TLinePace.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TCutCase {
    const char* Text;
    std::size_t Limit;
    std::string_view Ends;
    std::size_t Expected;
};

class WholeCommandsCases : public ::testing::TestWithParam<TCutCase> {};

} // namespace

TEST_P(WholeCommandsCases, TakeOnlyWholeCommandsWithinTheLimit)
{
    const TCutCase& c = GetParam();
    EXPECT_EQ(kredix::WholeCommandsLength(c.Text, c.Limit, c.Ends), c.Expected) << c.Text << " / " << c.Limit;
}

INSTANTIATE_TEST_SUITE_P(Cuts, WholeCommandsCases,
                         ::testing::Values(
                             // HPGL: a cut never falls inside "PD6606,6444;", whether at ";" or at the line's end.
                             TCutCase{"PD6600,6355;\r\nPD6606,6444;\r\n", 24, kredix::kHpglCommandEnds, 14},
                             TCutCase{"PD6600,6355;\r\nPD6606,6444;\r\n", 13, kredix::kHpglCommandEnds, 12},
                             TCutCase{"PD6600,6355;\r\nPD6606,6444;\r\n", 28, kredix::kHpglCommandEnds, 28},
                             TCutCase{"IN;SP1;PU0,0;", 9, kredix::kHpglCommandEnds, 7},
                             // The rest of a command the driver took in part ends at its own end.
                             TCutCase{"444;\r\nPD1,1;", 5, kredix::kHpglCommandEnds, 4},
                             // A first command longer than the limit goes whole; a text without an end is one command.
                             TCutCase{"PD6600,6355;PU;", 4, kredix::kHpglCommandEnds, 12},
                             TCutCase{"LBTEXT", 2, kredix::kHpglCommandEnds, 6},
                             TCutCase{"PD1,1;", 0, kredix::kHpglCommandEnds, 6},
                             // The cutter's text: blank-separated; the last command ends with the text.
                             TCutCase{"D10351,1769 D10348,1770 U0,0 @", 20, kredix::kBlankSeparatedCommands, 12},
                             TCutCase{"D10351,1769 D10348,1770 U0,0 @", 29, kredix::kBlankSeparatedCommands, 29},
                             TCutCase{"D10351,1769 D10348,1770 U0,0 @", 30, kredix::kBlankSeparatedCommands, 30},
                             TCutCase{"", 10, kredix::kBlankSeparatedCommands, 0}));

// At 9600 baud the line carries 960 bytes a second: a sender may be that far ahead of what the
// line can have carried, never of more than left the driver, and the line catches up with what
// was handed out in about a second.
TEST(LinePaceTest, KeepsAboutASecondOfLineTimeInFlight)
{
    kredix::TLinePace pace;
    pace.Restart(9600);
    pace.Update(0);
    EXPECT_EQ(pace.Room(0), 960);
    EXPECT_EQ(pace.Room(960), 0);
    EXPECT_FALSE(pace.Carried(960));
    QTest::qWait(300);
    pace.Update(0); // the driver held everything: nothing was carried
    EXPECT_EQ(pace.Room(960), 0);
    QTest::qWait(300);
    pace.Update(960); // all left the driver, but the line carries only so fast
    EXPECT_GT(pace.Room(960), 200);
    EXPECT_LT(pace.Room(960), 960);
    QTest::qWait(1000);
    pace.Update(960);
    EXPECT_TRUE(pace.Carried(960));
    EXPECT_EQ(pace.Room(960), 960);
}
