// The check before a send reads HPGL as a plotter does: far moves in every form a plotter takes
// are named, near drawings from real programs ask nothing, and what the check cannot read is
// named too. hp2xx from Debian is the second reader of the distances.

#include "platform/device/TDeviceHpglReader.h"
#include "platform/system/QuotedText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace kredix;

namespace {

TMoveRisks Check(const std::string& hpgl)
{
    return SendRisksOfPlotterUnits(hpgl);
}

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(KREDIX_FIXTURES_DIR "/hpgl/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

std::string Text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// The largest |x| or |y| of the drawing as hp2xx reads it, in plotter units; -1 when it fails.
double Hp2xxReach(const std::string& hpgl)
{
    QTemporaryDir dir;
    QFile input(dir.filePath(QStringLiteral("in.hpgl")));
    if (!input.open(QIODevice::WriteOnly) || input.write(hpgl.data(), qint64(hpgl.size())) != qint64(hpgl.size()))
        return -1;
    input.close();
    QProcess hp2xx;
    hp2xx.setProcessChannelMode(QProcess::MergedChannels);
    hp2xx.start(QStringLiteral("hp2xx"), {QStringLiteral("-m"), QStringLiteral("hpgl"), QStringLiteral("-f"),
                                          dir.filePath(QStringLiteral("out.hpgl")), input.fileName()});
    if (!hp2xx.waitForFinished(30000) || hp2xx.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch range =
        QRegularExpression(QStringLiteral("Coordinate range: \\((\\S+), (\\S+)\\) \\.\\.\\. \\((\\S+), (\\S+)\\)"))
            .match(QString::fromLocal8Bit(hp2xx.readAll()));
    if (!range.hasMatch())
        return -1;
    double reach = 0;
    for (int i = 1; i <= 4; ++i)
        reach = std::max(reach, std::fabs(range.captured(i).toDouble()));
    return reach;
}

// 10 m in plotter units.
constexpr double kLimitUnits = 400000;

struct TFarCase {
    const char* Name;
    std::string Hpgl;
    int FirstLine;
    QString FirstText;
    bool Hp2xxWitness; // hp2xx draws it as a plotter does
};

} // namespace

// Every form of a far move that went to the device without a question: the pairs of a PD after
// the first, PR's relative moves until PA, a circle's radius, rectangles and wedges, arcs, a
// program on one pane line, and the rest of what a plotter reads (any case, a sign parting two
// numbers, a command over two lines). hp2xx reads each as more than 10 m from the origin too.
TEST(DeviceHpglReader, NamesEveryFarMoveAPlotterMakes)
{
    const std::string inkscape = Text(Fixture("inkscape-line-20m.plt"));
    const TFarCase cases[] = {
        {"InkscapeExport", inkscape, 1, QStringLiteral("PD20,10,800020,10;"), true},
        {"SecondPairOfAPd", "IN;SP1;PU0,0;\nPD400,400,2147483647,0;\n", 2, QStringLiteral("PD400,400,2147483647,0;"),
         true},
        {"RelativeMoves", "IN;SP1;PU0,0;PD;\nPR; PD300000,0; PD300000,0;\n", 2, QStringLiteral("PD300000,0;"), true},
        {"Circle", "IN;SP1;PU0,0;PD;\nCI1000000;\n", 2, QStringLiteral("CI1000000;"), true},
        {"ProgramOnOneLine", "IN;SP1;PU0,0;PD2147483647,0;PU0,0;SP0;", 1, QStringLiteral("PD2147483647,0;"), true},
        {"EdgeRectangle", "IN;SP1;PU0,0;ER400041,10;", 1, QStringLiteral("ER400041,10;"), true},
        {"EdgeRectangleAbsolute", "IN;SP1;PU0,0;EA0,-400041;", 1, QStringLiteral("EA0,-400041;"), true},
        {"FilledRectangle", "IN;SP1;PA399000,0;RR2000,10;", 1, QStringLiteral("RR2000,10;"), true},
        {"FilledRectangleAbsolute", "IN;SP1;PU0,0;RA-400041,10;", 1, QStringLiteral("RA-400041,10;"), true},
        {"EdgeWedge", "IN;SP1;PA200000,0;EW300000,0,90;", 1, QStringLiteral("EW300000,0,90;"), true},
        {"FilledWedge", "IN;SP1;PA200000,0;WG300000,0,90;", 1, QStringLiteral("WG300000,0,90;"), true},
        {"ArcOverItsTop", "IN;SP1;PU0,0;PD;AA0,250000,-270;", 1, QStringLiteral("AA0,250000,-270;"), true},
        {"RelativeArc", "IN;SP1;PU0,0;PD;AR0,300000,180;", 1, QStringLiteral("AR0,300000,180;"), true},
        {"Bezier", "IN;SP1;PU0,0;PD;BZ0,900000,10,900000,10,0;", 1, QStringLiteral("BZ0,900000,10,900000,10,0;"), true},
        {"SmallLetters", "in;sp1;pu0,0;pd500000,10;", 1, QStringLiteral("pd500000,10;"), true},
        {"SignPartsNumbers", "IN;SP1;PU0,0;PD10-500000;", 1, QStringLiteral("PD10-500000;"), true},
        {"CommandOverTwoLines", "IN;SP1;PU0,0;\nPD0,\n500000;\n", 2, QStringLiteral("PD0,"), true},
        {"ArcThroughAPoint", "IN;SP1;PU0,0;PD;AT300000,300000,600000,0;", 1,
         QStringLiteral("AT300000,300000,600000,0;"), false},
        {"RelativeArcThroughAPoint", "IN;SP1;PU0,0;PD;RT300000,-300000,200000,0;", 1,
         QStringLiteral("RT300000,-300000,200000,0;"), false},
        {"RelativeBezier", "IN;SP1;PA300000,0;PD;BR0,0,200000,0,0,0;", 1, QStringLiteral("BR0,0,200000,0,0,0;"), false},
    };
    for (const TFarCase& c : cases) {
        const TMoveRisks risks = Check(c.Hpgl);
        EXPECT_GT(risks.FarMoves.Count, 0) << c.Name;
        EXPECT_EQ(risks.FarMoves.FirstLine, c.FirstLine) << c.Name;
        EXPECT_EQ(risks.FarMoves.FirstText, c.FirstText) << c.Name;
        EXPECT_EQ(risks.UnreadCount, 0) << c.Name << ": " << risks.FirstUnreadText.toStdString();
        if (c.Hp2xxWitness) {
            EXPECT_GT(Hp2xxReach(c.Hpgl), kLimitUnits) << c.Name;
        }
    }
}

// Drawings within reach ask nothing: Inkscape's and pstoedit's files as they wrote them, several near pairs in one PD,
// relative moves ended by PA, IN or DF, arcs that stay near a far centre, and the commands that place nothing (a bare
// "SC;", "RO0").
TEST(DeviceHpglReader, NearDrawingsAreNotNamed)
{
    const QByteArray square = Fixture("inkscape-square.plt");
    const QByteArray plate = Fixture("plate.plt");
    const std::pair<const char*, std::string> cases[] = {
        {"InkscapeExport", Text(square)},
        {"PstoeditExport", Text(plate)},
        {"PstoeditTriangle", Text(Fixture("square-triangle.plt"))},
        {"NearPairs", "IN;SP1;PU0,0;PD100,100,200,200,300,0,0,0;PU0,0;SP0;"},
        {"PaEndsRelativeMoves", "IN;SP1;PU0,0;PR;PD300000,0;PA;PD300000,10;"},
        {"InEndsRelativeMoves", "PR;PU300000,0;IN;PD300000,0;"},
        {"DfEndsRelativeMoves", "PR;PU300000,0;DF;PD300000,0;"},
        {"ShortArcAboutAFarCentre", "PU0,0;PD;AA0,800000,1;"},
        {"ArcThroughNearPoints", "PU0,0;PD;AT100000,100000,200000,0;"},
        {"PlacementThatChangesNothing", "IN;SC;RO0;RO;IP;IW;SP1;PD399999,-399999;"},
        {"DeviceControlAndText", "\x1b.I81;;17:\x1b.N;19:IN;SP1;DT*;WDPA2147483647,0*;BLPD2147483647,0*;PD10,10;"},
        {"BlanksAndSeparators", " IN ; SP 1 ; PU 0 0 ; PD 100 , 200 ;;\r\n"},
    };
    for (const auto& [name, hpgl] : cases) {
        const TMoveRisks risks = Check(hpgl);
        EXPECT_EQ(risks.FarMoves.Count, 0) << name << ": " << risks.FarMoves.FirstText.toStdString();
        EXPECT_EQ(risks.UnreadCount, 0) << name << ": " << risks.FirstUnreadText.toStdString();
    }
    EXPECT_GT(Hp2xxReach(Text(square)), 0);
    EXPECT_LT(Hp2xxReach(Text(square)), kLimitUnits);
}

// What the check cannot tell the reach of is counted and the first named with its line: a
// label, an encoded polyline, a scale or a rotation, an unknown command, a number it cannot
// read, a lone coordinate, a missing radius, an escape it does not know, and stray text, quoted
// on one line (a control character as a blank). The moves around it are still read.
TEST(DeviceHpglReader, NamesWhatItCannotRead)
{
    const std::pair<std::string, QString> cases[] = {
        {"IN;SP1;\nLBHELLO\x03;PD10,10;", QStringLiteral("LBHELLO ;")},
        {"IN;SP1;DT*;\nLBPD2147483647,0*;PD10,10;", QStringLiteral("LBPD2147483647,0*;")},
        {"IN;\nPE<=_PD2147483647,0>;PD10,10;", QStringLiteral("PE<=_PD2147483647,0>;")},
        {"IN;\nSC0,100,0,100;PD10,10;", QStringLiteral("SC0,100,0,100;")},
        {"IN;\nRO90;PD10,10;", QStringLiteral("RO90;")},
        {"IN;\nCP10,0;", QStringLiteral("CP10,0;")},
        {"IN;\nXX1;PD10,10;", QStringLiteral("XX1;")},
        {"IN;\nPD4x00 4400;", QStringLiteral("PD4x00 4400;")},
        {"IN;\nPD100;", QStringLiteral("PD100;")},
        {"IN;\nPD1.2.3,0;", QStringLiteral("PD1.2.3,0;")},
        {"IN;\nCI;", QStringLiteral("CI;")},
        {"IN;\n\x1bZ;PD10,10;", QStringLiteral(" Z;")},
        {"IN;\n#12;PD10,10;", QStringLiteral("#12;")},
        {"IN;\nPD\"far\";", QStringLiteral("PD\"far\";")},
    };
    for (const auto& [hpgl, text] : cases) {
        const TMoveRisks risks = Check(hpgl);
        EXPECT_GE(risks.UnreadCount, 1) << hpgl;
        EXPECT_EQ(risks.FirstUnreadLine, 2) << hpgl;
        EXPECT_EQ(risks.FirstUnreadText, text) << hpgl;
        EXPECT_EQ(risks.FarMoves.Count, 0) << hpgl;
    }
    const TMoveRisks both = Check("IN;SP1;PU0,0;\nPD4x00 4400;\nPD2147483647,0;\nPD0,0;\nSP0;\n");
    EXPECT_EQ(both.FarMoves.Count, 2);
    EXPECT_EQ(both.FarMoves.FirstLine, 3);
    EXPECT_EQ(both.FarMoves.FirstText, QStringLiteral("PD2147483647,0;"));
    EXPECT_EQ(both.FirstUnreadLine, 2);
    const TMoveRisks relative = Check("PR;\nAA1,2;\nSPx;\nPU;\nPD9999999999999999999,0;\nPA0,0;\nAA360000,0,360;\n");
    EXPECT_EQ(relative.FarMoves.Count, 3);
    EXPECT_EQ(relative.FarMoves.FirstLine, 5);
    EXPECT_EQ(relative.FirstUnreadLine, 2);
    const TMoveRisks label = Check("IN;SP1;LBNO END PD2147483647,0;");
    EXPECT_EQ(label.FarMoves.Count, 0);
    EXPECT_EQ(label.UnreadCount, 1);
}

// The text that names a far move is its command, cut to what a question can show; a long PD
// (as Inkscape writes them) shows the pair that goes far.
TEST(DeviceHpglReader, ShowsTheFarPairOfALongCommand)
{
    std::string pd = "IN;SP1;PU0,0;PD";
    for (int i = 0; i < 100; ++i)
        pd += std::to_string(i) + ",0,";
    pd += "2147483647,5;";
    const TMoveRisks risks = Check(pd);
    EXPECT_EQ(risks.FarMoves.FirstText, QStringLiteral("PD…2147483647,5;"));
    const TMoveRisks line = Check("PA" + std::string(200, ' ') + "2147483647,0;");
    EXPECT_EQ(line.FarMoves.FirstText, QStringLiteral("PA…2147483647,0;"));
    EXPECT_LE(Check("PD" + std::string(100, '1') + ",0;").FirstUnreadText.size(), kredix::kQuotedTextLength + 1);
}
