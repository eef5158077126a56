#include "converter/core/HpglConversion.h"
#include "platform/system/QuotedText.h"
#include "tests/TestSupport.h"
#include "tests/converter/core/HpglConversionTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

using frezik::TConversionOptions;
using frezik::TConversionStatus;
using frezik::TPreviewLayer;
using frezik::TPreviewSegment;
using frezik::test::Convert;
using kredix::TFarMoves;

namespace {

const QStringList kExample{"IN;", "SP1;", "PU4000 2000;", "PD4000 6000;", "SP0;"};

const QStringList kExampleGCode{"N0005 G90",        "N0010 G21",
                                "N0015 G00 Z5.00",  "N0020 G00 X100.000 Y50.000",
                                "N0025 G01 Z-0.10", "N0030 G01 X100.000 Y150.000",
                                "N0035 G00 Z5.00",  "N0040 M30"};

TConversionOptions Inches()
{
    TConversionOptions options;
    options.Millimetres = false;
    options.SafeHeight = 0.2;
    for (int pen = 1; pen <= TConversionOptions::kPenCount; ++pen)
        options.PenDepth[pen - 1] = std::round(-0.1 * pen / 25.4 * 1000) / 1000;
    return options;
}

} // namespace

TEST(HpglConversion, ConvertsTheEditorsDialectInEitherLocale)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        TConversionOptions options;
        options.SystemDecimalSeparator = separator;
        const auto run = Convert(kExample, options);
        EXPECT_EQ(run.Result.Status, TConversionStatus::csFinished);
        EXPECT_EQ(run.GCode, kExampleGCode);
        EXPECT_EQ(run.Result.GCodeLines, kExampleGCode.size());
    }
}

TEST(HpglConversion, HandsTheLinesOverInMemoryOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto run = Convert(kExample);
    QDir::setCurrent(previous);
    EXPECT_EQ(run.GCode, kExampleGCode);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

namespace {

struct TOptionCase {
    const char* Name;
    QStringList Input;
    std::function<void(TConversionOptions&)> Set;
    QStringList Expected;
};

class OptionMatrix : public ::testing::TestWithParam<TOptionCase> {};

} // namespace

TEST_P(OptionMatrix, WritesTheExpectedGCode)
{
    const TOptionCase& c = GetParam();
    TConversionOptions options;
    c.Set(options);
    const auto run = Convert(c.Input, options);
    EXPECT_EQ(run.Result.Status, TConversionStatus::csFinished);
    EXPECT_EQ(run.GCode, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    HpglConversion, OptionMatrix,
    ::testing::Values(TOptionCase{"NumberingOff",
                                  kExample,
                                  [](TConversionOptions& o) { o.LineNumbers = false; },
                                  {"G90", "G21", "G00 Z5.00", "G00 X100.000 Y50.000", "G01 Z-0.10",
                                   "G01 X100.000 Y150.000", "G00 Z5.00", "M30"}},
                      // Without Z moves the counter still steps over the plunge and the lift of a move.
                      TOptionCase{"ZMovesOff",
                                  kExample,
                                  [](TConversionOptions& o) { o.ZMoves = false; },
                                  {"N0005 G90", "N0010 G21", "N0020 G00 X100.000 Y50.000",
                                   "N0030 G01 X100.000 Y150.000", "N0035 M30"}},
                      TOptionCase{"Inches",
                                  {"SP1;", "PU1016 0;", "PD2032 0;"},
                                  [](TConversionOptions& o) { o = Inches(); },
                                  {"N0005 G90", "N0010 G20", "N0015 G00 Z0.20", "N0020 G00 X1.000 Y0.000",
                                   "N0025 G01 Z-0.004", "N0030 G01 X2.000 Y0.000", "N0035 M30"}},
                      TOptionCase{"HalfScale",
                                  {"PA4000,4000;"},
                                  [](TConversionOptions& o) { o.Scale = 50; },
                                  {"N0005 G90", "N0010 G21", "N0015 G01 X50.000 Y50.000", "N0020 M30"}},
                      TOptionCase{"SystemCommaKept",
                                  kExample,
                                  [](TConversionOptions& o) {
                                      o.SystemDecimalSeparator = QLatin1Char(',');
                                      o.DecimalPoint = false;
                                  },
                                  {"N0005 G90", "N0010 G21", "N0015 G00 Z5,00", "N0020 G00 X100,000 Y50,000",
                                   "N0025 G01 Z-0,10", "N0030 G01 X100,000 Y150,000", "N0035 G00 Z5,00", "N0040 M30"}},
                      // Already at the safe height after "SP0;": no second lift.
                      TOptionCase{"ReturnToOrigin",
                                  kExample,
                                  [](TConversionOptions& o) { o.ReturnToOrigin = true; },
                                  {"N0005 G90", "N0010 G21", "N0015 G00 Z5.00", "N0020 G00 X100.000 Y50.000",
                                   "N0025 G01 Z-0.10", "N0030 G01 X100.000 Y150.000", "N0035 G00 Z5.00",
                                   "N0040 G00 X0 Y0", "N0045 M30"}},
                      TOptionCase{"SafeHeightAndPenDepth",
                                  {"SP3;", "PU0 0;", "PD40 0;"},
                                  [](TConversionOptions& o) {
                                      o.SafeHeight = 12.5;
                                      o.PenDepth[2] = -1.25;
                                  },
                                  {"N0005 G90", "N0010 G21", "N0015 G00 Z12.50", "N0020 G00 X0.000 Y0.000",
                                   "N0025 G01 Z-1.25", "N0030 G01 X1.000 Y0.000", "N0035 M30"}}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

struct TCounterCase {
    double First;
    double Step;
    QStringList Expected;
};

class CounterRules : public ::testing::TestWithParam<TCounterCase> {};

} // namespace

// Line numbers no machine reads (a sign, five digits) and a step of 0, which older settings may
// hold, are taken as the nearest the "Od:" and "co:" boxes allow.
TEST_P(CounterRules, NumbersTheLines)
{
    TConversionOptions options;
    options.FirstLineNumber = GetParam().First;
    options.LineNumberStep = GetParam().Step;
    EXPECT_EQ(Convert(QStringList{"IN;"}, options).GCode, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(HpglConversion, CounterRules,
                         ::testing::Values(TCounterCase{12345, 5, {"N9999 G90", "N0004 G21", "N0009 M30"}},
                                           TCounterCase{-10, 5, {"N0000 G90", "N0005 G21", "N0010 M30"}},
                                           TCounterCase{5, -5, {"N0005 G90", "N0006 G21", "N0007 M30"}},
                                           TCounterCase{5, 0, {"N0005 G90", "N0006 G21", "N0007 M30"}},
                                           TCounterCase{9999, 9999, {"N9999 G90", "N9998 G21", "N9997 M30"}},
                                           TCounterCase{9995, 5, {"N9995 G90", "N0000 G21", "N0005 M30"}},
                                           TCounterCase{4.6, 5.4, {"N0005 G90", "N0010 G21", "N0015 M30"}},
                                           TCounterCase{98, 1, {"N0098 G90", "N0099 G21", "N0100 M30"}},
                                           TCounterCase{1, 1000, {"N0001 G90", "N1001 G21", "N2001 M30"}}));

namespace {

struct TBadLineCase {
    QString Line;
    QString Expected; // the message-box text
};

class BadLines : public ::testing::TestWithParam<TBadLineCase> {};

QString Message(const QString& head, const QString& label, const QString& line)
{
    return head + "\n" + label + "3: " + kredix::QuotedText(line) + "\nKoniec konwersji.";
}

const QString kConvert = QStringLiteral("Linia nie możliwa do skonwertowania.");
const QString kAnalyse = QStringLiteral("Linia nie możliwa do zanalizowania.");

TBadLineCase Pa(const QString& line)
{
    return {line, Message(kConvert, "Nr linii ", line)};
}
TBadLineCase Pd(const QString& line)
{
    return {line, Message(kAnalyse, "Numer linii: ", line)};
}
TBadLineCase Pu(const QString& line)
{
    return {line, Message(kAnalyse, "Linia numer: ", line)};
}
// Any other command that cannot be converted is named in the message.
TBadLineCase Named(const QString& command, const QString& line)
{
    return {line, Message("Nie można skonwertować polecenia " + command + ".", "Nr linii ", line)};
}

} // namespace

TEST_P(BadLines, EndTheRunWithTheLineNumberAndNoGCode)
{
    const auto run = Convert(QStringList{"IN;", "SP1;", GetParam().Line, "PU0 0;"});
    EXPECT_EQ(run.Result.Status, TConversionStatus::csFailed);
    EXPECT_EQ(run.Result.FailedLine, 3);
    EXPECT_EQ(run.Result.Message, GetParam().Expected);
    EXPECT_EQ(run.Result.GCodeLines, 0);
    EXPECT_TRUE(run.GCode.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(HpglConversion, BadLines,
                         ::testing::Values(Pu("PU10 20 ;"), Pu("PU 10 20;"), Pu("PU10;"), Pu("PU10 20"), Pd("PD10 20"),
                                           Pd("PD1 2 3;"), Pd("PD1,2,3,4 ;"), Pd("PD1,2,3,4x;"), Pd("PD10 2x;"),
                                           Pd("pd1e3 5;"), Pa("PA;"), Pa("PA1,2,3;"), Pu("PU1,2 3,,4;"), Pa("PA1,,2;"),
                                           Named("SP", "SPx;"), Named("PR", "PU0 0;PR;PD1 1;"), Named("SP", "SP1.5;"),
                                           Named("SP", "SP99999999999;"), Named("AA", "AA10,20;"),
                                           Named("AA", "AA10,20,x;"), Named("AA", "AA1,2,3"), Named("AA", "aa1,2,3,x;"),
                                           Named("AA", "AA1,2,3,4,5;"),
                                           // Relative plotting would shift every later point.
                                           Named("PR", "PR10,10;"), Named("PR", "pr;"),
                                           Pa("PA" + QString(70, u'9') + ",0;")));

TEST(HpglConversion, ReadsTheAcceptedVariants)
{
    const QStringList input{"",    "P",       "IN;",  "sp2;",  "pa40 40;", "PA80,40;", "pu40,0;",
                            "PD;", "PD80,0;", "SP9;", "SP-1;", "PD120 0;", "  PU0 0;"};
    const QStringList expected{"N0005 G90",
                               "N0010 G21",
                               "N0015 G01 X1.000 Y1.000",
                               "N0020 G01 X2.000 Y1.000",
                               "N0025 G00 Z5.00",
                               "N0030 G00 X1.000 Y0.000",
                               "N0035 G01 Z-0.20", // "PD;" after a lift
                               "N0040 G01 Z-0.20", // and the armed plunge again
                               "N0045 G01 X2.000 Y0.000",
                               "N0050 G01 X3.000 Y0.000",
                               "N0055 M30"};
    EXPECT_EQ(Convert(input).GCode, expected);
}

// The tool starts up: a drawing that begins with a pen-down move, with no pen-up move before it,
// plunges to the pen's depth first instead of tracing the drawing in the air.
TEST(HpglConversion, FirstPenDownMovePlungesAndCrLfIsRead)
{
    const auto run = Convert(QStringLiteral("IN;\r\nSP1;\r\nPD40 0;\r\nPD80 0;\r\nPU;\r\n"));
    EXPECT_EQ(run.GCode, (QStringList{"N0005 G90", "N0010 G21", "N0015 G01 Z-0.10", "N0020 G01 X1.000 Y0.000",
                                      "N0025 G01 X2.000 Y0.000", "N0030 G00 Z5.00", "N0035 M30"}));
    ASSERT_FALSE(run.Segments.empty());
    EXPECT_EQ(run.Segments.front().Z2, -0.1); // the preview shows the plunge too

    // "PD;" at the very start lowers the pen in place to the depth of no pen, and the first move
    // with coordinates plunges once more.
    const auto inPlace = Convert(QStringLiteral("PD;\nPD40 0;\n"));
    EXPECT_EQ(inPlace.GCode, (QStringList{"N0005 G90", "N0010 G21", "N0015 G01 Z0.00", "N0020 G01 Z0.00",
                                          "N0025 G01 X1.000 Y0.000", "N0030 M30"}));
}

// The arc's optional fourth number, the chord tolerance, is read and left aside: the arc is
// written exactly.
TEST(HpglConversion, ArcWithChordToleranceIsAccepted)
{
    const auto plain = Convert(QStringList{"PA40,0;", "AA0,0,90;"});
    const auto withChord = Convert(QStringList{"PA40,0;", "AA0,0,90,5;"});
    EXPECT_EQ(withChord.Result.Status, TConversionStatus::csFinished);
    EXPECT_EQ(withChord.GCode, plain.GCode);
    EXPECT_TRUE(withChord.GCode.contains("N0020 G03 X0.000 Y1.000 I-1.000 J0.000"));
}

// Commands that draw but are not converted are counted and named, in the order first met;
// commands that draw nothing are not.
TEST(HpglConversion, DrawingCommandsLeftOutAreCountedAndNamed)
{
    const auto run = Convert(
        QStringList{"IN;", "SP1;", "PU0 0;", "CI100;", "LBTekst\x03", "ci50;", "EA10,10;", "PD40 0;", "VS10;", "DT;"});
    EXPECT_EQ(run.Result.Status, TConversionStatus::csFinished);
    EXPECT_EQ(run.Result.Skipped, (std::vector<frezik::TSkippedCommand>{{"CI", 2}, {"LB", 1}, {"EA", 1}}));
    EXPECT_TRUE(Convert(kExample).Result.Skipped.empty());
}

// Inch depths keep three decimals, so every pen cuts at its own depth and pen 1 below zero.
TEST(HpglConversion, InchDepthsStayDistinctPerPen)
{
    QStringList input;
    for (int pen = 1; pen <= 8; ++pen)
        input << QStringLiteral("SP%1;").arg(pen) << "PD;";
    QStringList depths;
    for (const QString& line : Convert(input, Inches()).GCode)
        if (line.contains(" Z"))
            depths << line.section(' ', 2);
    EXPECT_EQ(depths,
              (QStringList{"Z-0.004", "Z-0.008", "Z-0.012", "Z-0.016", "Z-0.020", "Z-0.024", "Z-0.028", "Z-0.031"}));
}

TEST(HpglConversion, ReturnToOriginLiftsOutOfTheWorkFirst)
{
    const QStringList input{"SP1;", "PU0 0;", "PD40 0;"};
    TConversionOptions options;
    options.ReturnToOrigin = true;
    const auto lifted = Convert(input, options);
    EXPECT_EQ(lifted.GCode.mid(6), (QStringList{"N0035 G00 Z5.00", "N0040 G00 X0 Y0", "N0045 M30"}));
    const TPreviewSegment& last = lifted.Segments.back();
    EXPECT_EQ(last.Layer, TPreviewLayer::plRapid);
    EXPECT_EQ(std::tuple(last.X2, last.Y2, last.Z2), std::tuple(0.0, 0.0, 5.0));

    options.ZMoves = false;
    EXPECT_EQ(Convert(input, options).GCode.mid(4), (QStringList{"N0035 G00 X0 Y0", "N0040 M30"}));
}

// A lift in place ("PU;", "SP0;") arms the plunge of the next pen-down move, so the cut that
// follows happens at the pen's depth, not in the air.
TEST(HpglConversion, LiftInPlaceArmsThePlunge)
{
    const auto afterPu = Convert(QStringList{"SP1;", "PU0 0;", "PD40 0;", "PU;", "PA80,0;", "PD120,0;"});
    EXPECT_EQ(afterPu.GCode.mid(6), (QStringList{"N0035 G00 Z5.00", "N0040 G01 X2.000 Y0.000", "N0045 G01 Z-0.10",
                                                 "N0050 G01 X3.000 Y0.000", "N0055 M30"}));
    const auto afterSp0 = Convert(QStringList{"SP1;", "PU0 0;", "PD40 0;", "SP0;", "SP2;", "PD80 0;"});
    EXPECT_EQ(afterSp0.GCode.mid(6),
              (QStringList{"N0035 G00 Z5.00", "N0040 G01 Z-0.20", "N0045 G01 X2.000 Y0.000", "N0050 M30"}));
}

namespace {

struct TArcCase {
    const char* Name;
    QString Arc;
    bool LineNumbers;
    double CentreX, CentreY; // millimetres
    QStringList Expected;    // the lines after the move to the start point
    int PreviewPieces;
};

class Arcs : public ::testing::TestWithParam<TArcCase> {};

} // namespace

// Start at (1, 0) mm.
TEST_P(Arcs, WriteEndPointAndCentreOffsets)
{
    const TArcCase& c = GetParam();
    TConversionOptions options;
    options.LineNumbers = c.LineNumbers;
    const auto run = Convert(QStringList{"PA40,0;", c.Arc}, options);
    ASSERT_EQ(run.Result.Status, TConversionStatus::csFinished);
    EXPECT_EQ(run.GCode.mid(3, run.GCode.size() - 4), c.Expected);

    ASSERT_EQ(static_cast<int>(run.Segments.size()), 1 + c.PreviewPieces);
    for (std::size_t i = 1; i < run.Segments.size(); ++i) {
        const TPreviewSegment& s = run.Segments[i];
        EXPECT_EQ(s.Layer, TPreviewLayer::plCut);
        EXPECT_EQ(s.Color, kredix::RGB(255, 35, 18));
        EXPECT_NEAR(std::hypot(s.X2 - c.CentreX, s.Y2 - c.CentreY), std::hypot(1 - c.CentreX, c.CentreY), 1e-9);
        EXPECT_DOUBLE_EQ(s.X1, run.Segments[i - 1].X2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HpglConversion, Arcs,
    ::testing::Values(
        TArcCase{"QuarterCounterClockwise", "AA0,0,90;", true, 0, 0, {"N0020 G03 X0.000 Y1.000 I-1.000 J0.000"}, 9},
        TArcCase{"QuarterClockwise", "AA0,0,-90;", false, 0, 0, {"G02 X0.000 Y-1.000 I-1.000 J0.000"}, 9},
        TArcCase{"FullCircle", "AA0,0,360;", true, 0, 0, {"N0020 G03 X1.000 Y0.000 I-1.000 J0.000"}, 36},
        TArcCase{"MoreThanATurn",
                 "aa0,0,-450;",
                 true,
                 0,
                 0,
                 {"N0020 G02 X1.000 Y0.000 I-1.000 J0.000", "N0025 G02 X0.000 Y-1.000 I-1.000 J0.000"},
                 45},
        TArcCase{"CentreOffAxis", "AA20,20,180;", false, 0.5, 0.5, {"G03 X0.000 Y1.000 I-0.500 J0.500"}, 18},
        TArcCase{"NoSweep", "AA0,0,0;", true, 0, 0, {}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

TPreviewSegment Segment(double x1, double y1, double z1, double x2, double y2, double z2, kredix::TColor color,
                        TPreviewLayer layer)
{
    return {x1, y1, z1, x2, y2, z2, color, layer};
}

} // namespace

namespace frezik {

void PrintTo(const TPreviewSegment& s, std::ostream* os)
{
    *os << "(" << s.X1 << "," << s.Y1 << "," << s.Z1 << ")-(" << s.X2 << "," << s.Y2 << "," << s.Z2 << ") colour "
        << s.Color << " layer " << static_cast<int>(s.Layer);
}

} // namespace frezik

TEST(HpglConversion, PreviewFollowsTheToolOnTwoLayers)
{
    const auto white = kredix::RGB(255, 255, 255);
    const auto green = kredix::RGB(0, 255, 0);
    const auto orange = kredix::RGB(254, 116, 40);
    const auto rapid = TPreviewLayer::plRapid;
    const auto cut = TPreviewLayer::plCut;
    const std::vector<TPreviewSegment> all{Segment(0, 0, 0, 0, 0, 5, white, rapid),
                                           Segment(0, 0, 5, 100, 50, 5, white, rapid),
                                           Segment(100, 50, 5, 100, 50, -0.1, green, cut),
                                           Segment(100, 50, -0.1, 100, 150, -0.1, green, cut),
                                           Segment(100, 150, -0.1, 100, 150, 5, orange, rapid),
                                           Segment(100, 150, -0.1, 100, 150, 5, orange, rapid)};
    const auto run = Convert(kExample);
    ASSERT_EQ(run.Segments.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(run.Segments[i], all[i]) << "segment " << i;
    }
    EXPECT_EQ(run.Result.Segments, 6);

    TConversionOptions noRapid;
    noRapid.RapidPreview = false;
    const auto cutsOnly = Convert(kExample, noRapid);
    ASSERT_EQ(cutsOnly.Segments.size(), 2u);
    EXPECT_EQ(cutsOnly.Segments[0], all[2]);

    TConversionOptions none;
    none.Preview = false;
    const auto blind = Convert(kExample, none);
    EXPECT_TRUE(blind.Segments.empty());
    EXPECT_EQ(blind.GCode, kExampleGCode);
}

TEST(HpglConversion, BatchesJoinToTheSameOutputAsOneBatch)
{
    QStringList input{"SP1;"};
    for (int i = 0; i < 40; ++i)
        input << QStringLiteral("PU%1 0;").arg(i * 40) << QStringLiteral("PD%1 40;").arg(i * 40) << "IN;";
    const QString text = input.join(u'\n');
    const auto whole = Convert(text);
    const auto pieces = Convert(text, {}, {}, 7);
    EXPECT_EQ(whole.Batches, 1);
    EXPECT_GT(pieces.Batches, 10);
    EXPECT_EQ(pieces.LastLinesRead, input.size());
    EXPECT_EQ(pieces.GCode, whole.GCode);
    ASSERT_EQ(pieces.Segments.size(), whole.Segments.size());
    for (std::size_t i = 0; i < whole.Segments.size(); ++i)
        EXPECT_EQ(pieces.Segments[i], whole.Segments[i]);
}

TEST(HpglConversion, StopEndsTheRunBeforeTheNextLine)
{
    std::stop_source before;
    before.request_stop();
    const auto early = Convert(kExample.join(u'\n'), {}, before.get_token());
    EXPECT_EQ(early.Result.Status, TConversionStatus::csStopped);
    EXPECT_TRUE(early.GCode.isEmpty());
    EXPECT_TRUE(early.Segments.empty());

    QStringList input;
    for (int i = 0; i < 100; ++i)
        input << QStringLiteral("PU%1 0;").arg(i);
    std::stop_source midway;
    int batches = 0;
    std::string text;
    const auto result = frezik::ConvertHpgl(
        input.join(u'\n'), {}, midway.get_token(),
        [&](const frezik::TConversionBatch& batch) {
            text.append(batch.GCode);
            if (++batches == 2)
                midway.request_stop();
        },
        10);
    EXPECT_EQ(result.Status, TConversionStatus::csStopped);
    EXPECT_EQ(result.GCodeLines, 0);
    EXPECT_EQ(batches, 3); // two full batches, then the stop's last one
    EXPECT_EQ(text.find("M30"), std::string::npos);
}

// A drawing made by a third-party PostScript converter, split one command per line: its moves
// come out one by one, and its closing bare "SP;" puts the pen away like "SP0;".
TEST(HpglConversion, ConvertsADrawingFromAnotherProgram)
{
    const QString hpgl = QString::fromLatin1(kredix::test::ReadFixture("hpgl/square-triangle.plt"));
    ASSERT_FALSE(hpgl.isEmpty());
    const auto run = Convert(hpgl);
    ASSERT_EQ(run.Result.Status, TConversionStatus::csFinished) << run.Result.Message.toStdString();
    const QStringList expected{"N0005 G90",
                               "N0010 G21",
                               "N0015 G00 Z5.00", // PU;
                               "N0020 G00 Z5.00",
                               "N0025 G00 X25.400 Y25.400",
                               "N0030 G01 Z-0.10",
                               "N0035 G01 X50.800 Y25.400",
                               "N0040 G01 X50.800 Y50.800",
                               "N0045 G01 X25.400 Y50.800",
                               "N0050 G01 X25.400 Y25.400",
                               "N0055 G00 Z5.00",
                               "N0060 G00 X70.550 Y35.275",
                               "N0065 G01 Z-0.10",
                               "N0070 G01 X91.700 Y35.275",
                               "N0075 G01 X81.125 Y56.425",
                               "N0080 G01 X70.550 Y35.275",
                               "N0085 G00 Z5.00", // PU;
                               "N0090 G00 Z5.00", // SP;
                               "N0095 M30"};
    EXPECT_EQ(run.GCode, expected);
    EXPECT_EQ(run.Result.GCodeLines, 19);
    int cuts = 0;
    for (const TPreviewSegment& s : run.Segments)
        cuts += s.Layer == TPreviewLayer::plCut;
    EXPECT_EQ(cuts, 2 + 4 + 3); // two plunges, the square's four sides, the triangle's three
}

// Commands that would scale, place, rotate or clip the drawing on a plotter are not applied: they
// are named apart from the drawing commands, so the operator knows the sizes may be wrong.
TEST(HpglConversion, PlacementCommandsLeftOutAreNamed)
{
    const auto run = Convert(QStringList{"IN;", "IP0,0,4000,4000;", "SC0,100,0,100;", "SP1;", "PU0 0;", "ro90;",
                                         "PD400 0;", "IW0,0,100,100;", "SC;", "CI10;", "PS1000,1000;", "IR0,0,50,50;"});
    EXPECT_EQ(run.Result.Status, TConversionStatus::csFinished);
    EXPECT_EQ(run.Result.SkippedPlacement,
              (std::vector<frezik::TSkippedCommand>{{"IP", 1}, {"SC", 1}, {"RO", 1}, {"IW", 1}, {"PS", 1}, {"IR", 1}}));
    EXPECT_EQ(run.Result.Skipped, (std::vector<frezik::TSkippedCommand>{{"CI", 1}}));
    EXPECT_TRUE(run.GCode.contains("N0030 G01 X10.000 Y0.000")); // the dialect's own units, unscaled
    EXPECT_TRUE(Convert(kExample).Result.SkippedPlacement.empty());
}

// A placement command that sets its default (no parameters) or turns by nothing changes no size:
// it is not named, so that the note keeps its weight for the files it is true of.
TEST(HpglConversion, PlacementCommandsThatChangeNothingAreNotNamed)
{
    const QStringList nothing{"SC;", "IP;", "IW;", "RO;", "RO0;", "ro 0 ;", "RO0.0;", "IR;", "PS;", "SC", "SC ;"};
    for (const QString& command : nothing) {
        const auto run = Convert(QStringList{"IN;", command, "SP1;", "PD400 0;"});
        EXPECT_EQ(run.Result.Status, TConversionStatus::csFinished) << command.toStdString();
        EXPECT_TRUE(run.Result.SkippedPlacement.empty()) << command.toStdString();
    }
    const QStringList changing{"SC0,100,0,100;", "IP0,0,4000,4000;", "IW0,0,100,100;", "RO90;",
                               "RO 270;",        "IR0,0,50,50;",     "PS1000,1000;",   "SCx;"};
    for (const QString& command : changing)
        EXPECT_EQ(Convert(QStringList{"IN;", command, "SP1;", "PD400 0;"}).Result.SkippedPlacement.size(), 1u)
            << command.toStdString();
}

// A lift goes nowhere in the work: a file that only selects and puts away pens, or lifts, makes
// no move; a rapid move along X or Y, a plunge or a cut does.
TEST(HpglConversion, OnlyMovesThatGoSomewhereCount)
{
    const std::pair<QStringList, bool> cases[] = {
        {{"IN;", "SP1;", "SP0;"}, false}, {{"IN;", "SP1;", "PU;", "SP0;"}, false},
        {{"SP0;", "SP0;"}, false},        {{"IN;", "SP1;", "PU400 0;", "SP0;"}, true},
        {{"SP1;", "PD;"}, true},          {{"SP1;", "PD400 0;"}, true},
    };
    for (const auto& [input, moves] : cases)
        EXPECT_EQ(Convert(input).Result.Moves > 0, moves) << input.join(' ').toStdString();
}

// Moves that lead farther than 10 m from the origin, after the scale and in either unit, are
// counted by line and the first one named: a move to or back from a far point, an arc whose far
// side or centre is beyond; moves within reach are not.
TEST(HpglConversion, MovesBeyondAMachinesReachAreNamed)
{
    struct TCase {
        const char* Name;
        QStringList Input;
        std::function<void(TConversionOptions&)> Set;
        int Count;
        int FirstLine;
    };
    const auto none = [](TConversionOptions&) {};
    const TCase cases[] = {
        {"Within", {"SP1;", "PD399960,0;", "PD0,-399960;"}, none, 0, 0},
        {"LargestIntegerAndBack", {"SP1;", "PD2147483647,0;", "PU0 0;", "PA0,-400041;"}, none, 3, 2},
        {"BackFromAFarPoint", {"SP1;", "PD0,400041;", "PD0,0;", "PD0,400;", "SP0;"}, none, 2, 2},
        {"PenUp", {"PU0 400041;"}, none, 1, 1},
        {"Scaled", {"SP1;", "PD40001 0;"}, [](TConversionOptions& o) { o.Scale = 1000; }, 1, 2},
        {"Inches", {"SP1;", "PD400041 0;"}, [](TConversionOptions& o) { o.Millimetres = false; }, 1, 2},
        {"ArcAboutAFarCentre", {"SP1;", "PA0,0;", "AA0,800000,1;"}, none, 1, 3},
        {"FullCircleReachingFar", {"PU0,0;", "PD0,0;", "AA360000,0,360;"}, none, 1, 3},
        {"CounterClockwiseArcOverTheTop", {"PA320000,320000;", "AA0,0,90;"}, none, 1, 2},
        {"ClockwiseArcOverTheSide", {"PA320000,320000;", "AA0,0,-90;"}, none, 1, 2},
        {"ArcWithin", {"PA320000,320000;", "AA0,0,10;", "AA0,0,-20;"}, none, 0, 0},
        {"ArcFromAFarPoint", {"PA400041,0;", "AA400000,0,180;"}, none, 2, 1},
    };
    for (const TCase& c : cases) {
        TConversionOptions options;
        c.Set(options);
        const auto run = Convert(c.Input, options);
        EXPECT_EQ(run.Result.Status, TConversionStatus::csFinished) << c.Name;
        EXPECT_EQ(run.Result.FarMoves.Count, c.Count) << c.Name;
        EXPECT_EQ(run.Result.FarMoves.FirstLine, c.FirstLine) << c.Name;
        EXPECT_EQ(run.Result.FarMoves.FirstText, c.FirstLine ? c.Input[c.FirstLine - 1] : QString()) << c.Name;
    }
    const QString longLine = QStringLiteral("PA") + QString(200, u' ') + QStringLiteral("2147483647,0;");
    EXPECT_EQ(Convert(QStringList{longLine}).Result.FarMoves.FirstText, kredix::QuotedText(longLine));
}

// A line typed or pasted into the pane with several commands converts as the same commands on
// lines of their own, as loading the file splits them; a far move on it names its line and command.
TEST(HpglConversion, SeveralCommandsOnALineConvertAsOnLinesOfTheirOwn)
{
    EXPECT_EQ(Convert(QStringList{kExample.join(QString())}).GCode, kExampleGCode);
    EXPECT_EQ(Convert(QStringList{"IN; SP1;  PU4000 2000; PD4000 6000;SP0;  "}).GCode, kExampleGCode);
    const auto far = Convert(QStringList{"IN;", "SP1;PU0,0;PD2147483647,0;PU0,0;SP0;"});
    EXPECT_EQ(far.Result.Status, TConversionStatus::csFinished);
    EXPECT_EQ(far.Result.FarMoves.Count, 1);
    EXPECT_EQ(far.Result.FarMoves.FirstLine, 2);
    EXPECT_EQ(far.Result.FarMoves.FirstText, QStringLiteral("PD2147483647,0;"));
}

// A path in one command, as plotters take it and tracing programs write it: every pair of a "PA",
// "PD" or "PU" converts as the same pairs each in a command of its own, whatever parts them.
TEST(HpglConversion, EveryPairOfAMoveConvertsAsItsOwnCommand)
{
    const struct {
        QString List;
        QStringList Single;
    } cases[] = {
        {"PD10,20,30,40,50,60;", {"PD10,20;", "PD30,40;", "PD50,60;"}},
        {"PD10 20 30 40;", {"PD10 20;", "PD30 40;"}},
        {"PU10, 20 ,30 , 40;", {"PU10,20;", "PU30,40;"}},
        {"pa1.5,-2,+3,.5;", {"PA1.5,-2;", "PA+3,.5;"}},
    };
    for (const auto& c : cases) {
        const auto list = Convert(QStringList{"IN;", "SP1;", "PU0 0;", c.List, "SP0;"});
        const auto single = Convert(QStringList{"IN;", "SP1;", "PU0 0;"} + c.Single + QStringList{"SP0;"});
        EXPECT_EQ(list.Result.Status, TConversionStatus::csFinished) << c.List.toStdString();
        EXPECT_EQ(list.GCode, single.GCode) << c.List.toStdString();
        EXPECT_EQ(list.Result.Moves, single.Result.Moves) << c.List.toStdString();
    }
}

// One PD of 100,000 pairs (a megabyte on one line) converts whole; the same line with a fault at
// its end is refused with a message that names the line and quotes only its start.
TEST(HpglConversion, AMegabyteLineConvertsOrIsQuotedShort)
{
    QString path = QStringLiteral("PD");
    for (int i = 0; i < 100000; ++i)
        path += QStringLiteral("%1,%2,").arg(5000 + i % 300).arg(3500 + i % 200);
    path.chop(1);
    const auto run = Convert(QStringList{"IN;", "SP1;", "PU5000,3500;", path + ";", "SP0;"});
    EXPECT_EQ(run.Result.Status, TConversionStatus::csFinished);
    EXPECT_GT(run.Result.Moves, 100000);

    const auto refused = Convert(QStringList{"IN;", "SP1;", "PU5000,3500;", path + "x;", "SP0;"});
    EXPECT_EQ(refused.Result.Status, TConversionStatus::csFailed);
    EXPECT_EQ(refused.Result.FailedLine, 4);
    EXPECT_EQ(refused.Result.Message, QStringLiteral("Linia nie możliwa do zanalizowania.\nNumer linii: 4: ")
                                          + kredix::QuotedText(path) + QStringLiteral("\nKoniec konwersji."));
    EXPECT_LT(refused.Result.Message.size(), 200);
    EXPECT_TRUE(refused.Result.Message.contains(QStringLiteral("Numer linii: 4: PD5000,3500,5001,3501,")));
}
