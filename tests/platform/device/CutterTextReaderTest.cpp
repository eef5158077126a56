// The check before Kdraw sends to a plotter or cutter reads its cutter text as the device does:
// a move's reach in millimetres is its steps * 25.4 / the steps per inch of that axis, and a move
// beyond 10 m from the origin, to or back from a far point, is named by its letter and pair.
// Kdraw's own start, job and end texts read near; what is no instruction is named as unread.

#include "platform/device/TCutterTextReader.h"
#include "platform/system/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredix;

namespace {

struct TCutterCase {
    const char* Name;
    std::string Text;
    double XDpi, YDpi;
    int FarCount; // 0: near
    QString FirstText;
};

} // namespace

TEST(CutterTextReader, NamesTheFirstFarMoveAtTheDevicesStepsPerInch)
{
    const std::string start = ";:H A L0 EC1 U";
    const TCutterCase cases[] = {
        // Linia(0,0,50000,0) as "Rysuj/Wytnij" sends it at 1000 steps per inch: out and back.
        {"FiftyMetreLine", start + "U0,0 D1968504,0 U0,0 @", 1000, 1000, 2, QStringLiteral("D1968504,0")},
        {"JustWithin", start + "U0,0 D393700,-393700 U0,0 @", 1000, 1000, 0, {}},
        {"JustBeyond", start + "U0,0 D393701,0 U0,0 @", 1000, 1000, 2, QStringLiteral("D393701,0")},
        {"EachAxisItsOwnSteps", start + "U0,0 D0,400000 U0,0 @", 2540, 1000, 2, QStringLiteral("D0,400000")},
        {"FinerStepsBringItNear", start + "U0,0 D0,400000 U0,0 @", 1000, 2540, 0, {}},
        {"NegativeSide", start + "U0,0 D-1000,-400000 @", 1000, 1000, 1, QStringLiteral("D-1000,-400000")},
        {"PenUpTour", ";:H A L0 EC1 U1968504,0 U1968504,10 U0,10 U0,0 @", 1000, 1000, 3, QStringLiteral("U1968504,0")},
        {"PairsOfOneInstruction", start + "D10,10,20,20,500000,0,0,0 @", 1000, 1000, 1, QStringLiteral("D500000,0")},
        {"PairAfterBlanks", start + "D10,10 500000,0 @", 1000, 1000, 1, QStringLiteral("D500000,0")},
        {"HomeFromAFarPoint", "U500000,0 H @", 1000, 1000, 2, QStringLiteral("U500000,0")},
        {"NoStepsPerInch", "U0,0 D1,0 @", 0, 1000, 1, QStringLiteral("D1,0")},
        {"CreationStartAndStop", ";:H A L0 ECN U V10 U0,0 D2000,1000 U0,0 @ U U0,1000 @", 1000, 1000, 0, {}},
    };
    for (const TCutterCase& c : cases) {
        const TMoveRisks risks = SendRisksOfCutterText(c.Text, c.XDpi, c.YDpi);
        EXPECT_EQ(risks.FarMoves.Count, c.FarCount) << c.Name;
        EXPECT_EQ(risks.FarMoves.FirstText, c.FirstText) << c.Name;
        EXPECT_EQ(risks.FarMoves.FirstLine, c.FarCount > 0 ? 1 : 0) << c.Name;
        EXPECT_EQ(risks.UnreadCount, 0) << c.Name << ": " << risks.FirstUnreadText.toStdString();
    }
}

// What the device may take otherwise than the check: the first is named, the moves around it
// are still read.
TEST(CutterTextReader, NamesWhatItCannotRead)
{
    const std::pair<std::string, QString> cases[] = {
        {"U0,0 X12 D10,10 @", QStringLiteral("X12")},
        {"12,34 D10,10 @", QStringLiteral("12,34")},
        {"U0,0 @ 12,34", QStringLiteral("12,34")},
        {"D1.2.3,4 @", QStringLiteral("1.2.3,4")},
        {"D12 @", QStringLiteral("12")},
        {"D12, @", QStringLiteral("12,")},
        {"d10,10 @", QStringLiteral("d10,10")},
        {"D" + std::string(100, '7') + ",0", QString(kQuotedTextLength, QLatin1Char('7')) + kQuotedTextCut},
    };
    for (const auto& [text, first] : cases) {
        const TMoveRisks risks = SendRisksOfCutterText(text, 1000, 1000);
        EXPECT_GE(risks.UnreadCount, 1) << text;
        EXPECT_EQ(risks.FirstUnreadLine, 1) << text;
        EXPECT_EQ(risks.FirstUnreadText, first) << text;
        EXPECT_EQ(risks.FarMoves.Count, 0) << text;
    }
    const TMoveRisks both = SendRisksOfCutterText("U0,0\nQ1 D0,0\nD500000,0 @", 1000, 1000);
    EXPECT_EQ(both.FirstUnreadLine, 2);
    EXPECT_EQ(both.FarMoves.FirstLine, 3);
    EXPECT_EQ(both.FarMoves.FirstText, QStringLiteral("D500000,0"));
}
