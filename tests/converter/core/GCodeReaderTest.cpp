// The check before a G-code save reads a program as a machine's controller does: typed far moves
// in every form (several moves on a line, relative moves, inches, arcs) are named by their line,
// near programs ask nothing, what cannot be read is named, and every program the conversion
// writes reads whole, far exactly where the conversion found it far.

#include "converter/core/PltFileText.h"
#include "converter/core/TGCodeReader.h"
#include "platform/system/QuotedText.h"
#include "tests/converter/core/HpglConversionTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

using namespace frezik;

namespace {

struct TReadCase {
    const char* Name;
    std::string GCode;
    int FarCount;
    int FarLine; // 0 when none
    int UnreadCount;
    int UnreadLine; // 0 when none
};

// A 100 mm square as the conversion writes it, then what each case adds.
const std::string kSquare = "N0005 G90\r\nN0010 G21\r\nN0015 G00 Z5.00\r\nN0020 G00 X0.000 Y0.000\r\n"
                            "N0025 G01 Z-0.10\r\nN0030 G01 X100.000 Y0.000\r\nN0035 G01 X100.000 Y100.000\r\n"
                            "N0040 G01 X0.000 Y100.000\r\nN0045 G01 X0.000 Y0.000\r\n";

TEST(GCodeReader, NamesFarMovesAndLinesItCannotRead)
{
    const TReadCase cases[] = {
        {"the square", kSquare + "N0050 M30\r\n", 0, 0, 0, 0},
        {"two motions on a line", kSquare + "N0070 G00 Z5.00 G01 X20000 Y0\r\nM30", 1, 10, 0, 0},
        {"the move back from far is far too", kSquare + "X20000\nX0\nX5000\n", 2, 10, 0, 0},
        {"relative moves add up", kSquare + "G91\nG01 X6000\nG01 X6000\nG90\nX0\n", 2, 12, 0, 0},
        {"relative and absolute on one line, any order", kSquare + "X6000 g91\nX6000\n", 1, 11, 0, 0},
        {"800 inches are 20.3 m", kSquare + "G20\nG00 X800\nG21 X0\n", 2, 11, 0, 0},
        {"300 inches are 7.6 m", kSquare + "G20\nG00 X300 Y-300\nG21 X0 Y0\n", 0, 0, 0, 0},
        {"inches and relative", "G20 G91\nX200\nX200\n", 1, 3, 0, 0},
        {"a full circle reaches its far side", kSquare + "G02 X0 Y0 I6000 J0\n", 1, 10, 0, 0},
        {"a half circle that turns away", "G00 X-1000\nG03 X1000 Y0 I1000 J0\n", 0, 0, 0, 0},
        {"a half circle over the far side", "G00 X0 Y5000\nG02 X0 Y-5000 I0 J-5000\nG00 X0 Y0\n", 0, 0, 0, 0},
        {"a quarter that passes 10 m", "G00 X9000 Y-3000\nG03 X9000 Y3000 I-2000 J3000\n", 1, 2, 0, 0},
        {"a short arc", "G00 X-1000\nG02 X-908.846 Y1041.889 I6000 J0\n", 0, 0, 0, 0},
        {"the same arc of two turns", "G00 X-1000\nG02 X-908.846 Y1041.889 I6000 J0 P2\n", 1, 2, 0, 0},
        {"the arc motion holds for the next line", "G00 X-1000\nG03 X1000 Y0 I1000\nX1000 Y0 I5500\n", 1, 3, 0, 0},
        {"lower case, comments, block delete", "%\n/n10 g0 x20000 (daleko) ; X0\n(G28)\n%\n", 1, 2, 0, 0},
        {"a comma as decimal mark", "N0005 G01 X10000,5 Y0,000\n", 1, 1, 0, 0},
        {"blanks after a letter", "G 1 X -10001\n", 1, 1, 0, 0},
        {"feed, spindle, tool, dwell and the still codes",
         "G17 G40 G49 G54 G64 G80 G94\nT1 M6\nS12000 M3\nG43 H1\nG4 P0.5\nF600 G01 X10 Y10\nM5 M30\n", 0, 0, 0, 0},
        {"a line number with a sign", "N000-5 G90\nX1\n", 0, 0, 1, 1},
        {"home through a point", kSquare + "G28 X0 Y0\nG00 X20000\n", 1, 11, 1, 10},
        {"an arc by its radius", "G02 X10 Y0 R5\n", 0, 0, 1, 1},
        {"an arc without its centre", "G02 X10 Y0\n", 0, 0, 1, 1},
        {"a centre without an arc", "G01 X10 I5\n", 0, 0, 1, 1},
        {"the same axis twice in one move", "G01 X1 X20000\n", 0, 0, 1, 1},
        {"inches and millimetres on one line", "G20 G21 X500\n", 0, 0, 1, 1},
        {"a comment left open", "G01 X1 (daleko\nX20000\n", 1, 2, 1, 1},
        {"a word the check does not know", "G01 X1\nA90\nQ1 X2\n", 0, 0, 2, 2},
        {"a subprogram call", "M98 P100\n", 0, 0, 1, 1},
        {"stray text", "hello\nG01 X20000\n", 1, 2, 1, 1},
        {"a number too long", "X" + std::string(70, '1') + "\n", 0, 0, 1, 1},
        {"the largest long number is far", "X" + std::string(60, '9') + "\n", 1, 1, 0, 0},
        {"an empty text", "", 0, 0, 0, 0},
    };
    for (const TReadCase& c : cases) {
        const kredix::TMoveRisks risks = MoveRisksOfGCode(c.GCode);
        EXPECT_EQ(risks.FarMoves.Count, c.FarCount) << c.Name;
        EXPECT_EQ(risks.FarMoves.FirstLine, c.FarLine) << c.Name;
        EXPECT_EQ(risks.UnreadCount, c.UnreadCount) << c.Name;
        EXPECT_EQ(risks.FirstUnreadLine, c.UnreadLine) << c.Name;
    }
}

// The line is named as it stands, without its line break, cut to what a question shows, and
// decoded from the code page a save writes.
TEST(GCodeReader, NamesTheLineAsWritten)
{
    const kredix::TMoveRisks far = MoveRisksOfGCode("G90\r\nN0070 G00 Z5.00 G01 X20000 Y0\r\nM30\r\n");
    EXPECT_EQ(far.FarMoves.FirstText, QStringLiteral("N0070 G00 Z5.00 G01 X20000 Y0"));

    const std::string longLine = "G01 X20000 (" + std::string(200, 'a') + ")";
    EXPECT_EQ(MoveRisksOfGCode(longLine).FarMoves.FirstText,
              QString::fromStdString(longLine.substr(0, kredix::kQuotedTextLength)) + kredix::kQuotedTextCut);

    const kredix::TMoveRisks unread = MoveRisksOfGCode("G01 X1 (ko\xb3o)\n\xb3uk X5\n");
    EXPECT_EQ(unread.UnreadCount, 1);
    EXPECT_EQ(unread.FirstUnreadText, QStringLiteral("łuk X5"));
}

struct TAgreeCase {
    const char* Name;
    QString Hpgl;
    TConversionOptions Options;
};

TConversionOptions Inches()
{
    TConversionOptions options;
    options.Millimetres = false;
    return options;
}

TConversionOptions CommaNoNumbersNoZ()
{
    TConversionOptions options;
    options.DecimalPoint = false;
    options.SystemDecimalSeparator = QLatin1Char(',');
    options.LineNumbers = false;
    options.ZMoves = false;
    options.ReturnToOrigin = true;
    return options;
}

TConversionOptions Scaled(double percent)
{
    TConversionOptions options;
    options.Scale = percent;
    return options;
}

QString Fixture(const char* name)
{
    QFile file(QStringLiteral(KREDIX_FIXTURES_DIR "/hpgl/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(SplitPltCommands(file.readAll().toStdString()));
}

// Two readers of one drawing: the conversion, which counts far moves in the HPGL, and the check
// of the G-code it writes. Every line written reads, and the program is far when the drawing is.
TEST(GCodeReader, ReadsWhatTheConversionWritesAsTheConversionCounts)
{
    const QString circles = QStringLiteral("IN;\nSP1;\nPU0,0;\nPD0,0;\nAA200000,0,360;\nAA-100,0,-450;\nPU0,0;\nSP0;");
    const QString farCircle = QStringLiteral("IN;\nSP1;\nPU0,0;\nPD0,0;\nAA240000,0,180;\nSP0;");
    const QString farLine = QStringLiteral("IN;\nSP1;\nPU0,0;\nPD440000,0;\nPD0,0;\nSP0;");
    const TAgreeCase cases[] = {
        {"plate", Fixture("plate.plt"), {}},
        {"plate scaled past 10 m", Fixture("plate.plt"), Scaled(1000 * 100)},
        {"plate in inches", Fixture("plate.plt"), Inches()},
        {"plate with commas", Fixture("plate.plt"), CommaNoNumbersNoZ()},
        {"square and triangle", Fixture("square-triangle.plt"), Scaled(250)},
        {"circles near", circles, {}},
        {"circles near in inches", circles, Inches()},
        {"a half circle over 10 m", farCircle, {}},
        {"a half circle over 10 m in inches", farCircle, Inches()},
        {"11 m line", farLine, {}},
        {"11 m line scaled to 9 m", farLine, Scaled(80)},
        {"11 m line with commas", farLine, CommaNoNumbersNoZ()},
    };
    for (const TAgreeCase& c : cases) {
        const test::TCollected converted = test::Convert(c.Hpgl, c.Options);
        ASSERT_EQ(converted.Result.Status, TConversionStatus::csFinished) << c.Name;
        const kredix::TMoveRisks risks = MoveRisksOfGCode(converted.GCode.join(QStringLiteral("\r\n")).toStdString());
        EXPECT_EQ(risks.UnreadCount, 0) << c.Name << ": " << risks.FirstUnreadText.toStdString();
        EXPECT_EQ(risks.FarMoves.Count > 0, converted.Result.FarMoves.Count > 0)
            << c.Name << ": " << risks.FarMoves.FirstText.toStdString();
    }
}

} // namespace
