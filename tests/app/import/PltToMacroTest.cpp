// The plotter file translation: golden texts of the editor's own dialect and of what other
// programs write (several pairs per command, blanks before pairs, "PD;" after a pen-up move, no
// terminators), the pens, the units, and files that end the import with the line of their fault
// and no text at all.

#include "tests/app/import/ImportTestSupport.h"

#include "app/import/EImportError.h"
#include "app/import/ImportTexts.h"
#include "app/import/PltToMacro.h"
#include "platform/system/TDecimalSeparator.h"

#include <gtest/gtest.h>

namespace kdraw::test {
namespace {

std::string Translate(std::string_view hpgl, int units = kDefaultPlotterUnits)
{
    const TExactText exact(hpgl);
    return PltToMacro(exact.View(), units);
}

struct TPltCase {
    const char* Name;
    const char* Hpgl;
    std::string Expected;
    int Units = kDefaultPlotterUnits;
};

class PltGoldenTest : public ::testing::TestWithParam<TPltCase> {};

TEST_P(PltGoldenTest, GivesTheGoldenText)
{
    const std::string text = Translate(GetParam().Hpgl, GetParam().Units);
    EXPECT_EQ(TextLines(text), TextLines(GetParam().Expected));
    ExpectOnlyGeneratedStatements(text);
}

const std::string kEditorSquare =
    Golden({"setpencolor(clBlack);", "setpointarray(0,10.000,10.000);", "setpointarray(1,20.000,10.000);",
            "setpointarray(2,20.000,20.000);", "polyline;"});
const std::string kSquareOfMm = Golden({"setpencolor(clBlack);", "setpointarray(0,0.000,0.000);",
                                        "setpointarray(1,1.000,0.000);", "setpointarray(2,1.000,1.000);", "polyline;"});

INSTANTIATE_TEST_SUITE_P(
    Plt, PltGoldenTest,
    ::testing::Values(
        // The editor's own HPGL, one command per line.
        TPltCase{"EditorsOwnDialect", "IN;\r\nSP1;\r\nPU400 400;\r\nPD800 400;\r\nPD800 800;\r\nSP0;\r\n",
                 kEditorSquare},
        TPltCase{"CommaBetweenCoordinates", "IN;\nSP1;\nPU400,400;\nPD800,400;\nPD800,800;\nSP0;\n", kEditorSquare},
        TPltCase{"UnitsBelowTheRangeAreReplaced", "IN;\nSP1;\nPU400 400;\nPD800 400;\nPD800 800;\nSP0;", kEditorSquare,
                 5},
        TPltCase{"UnitsAboveTheRangeAreReplaced", "IN;\nSP1;\nPU400 400;\nPD800 400;\nPD800 800;\nSP0;", kEditorSquare,
                 20000},
        TPltCase{"UnitsInTheRange", "SP1;PU0 0;PD10 0;PD10 10;SP0;", kSquareOfMm, 254},
        TPltCase{"SeveralCommandsOnALine", "IN;SP1;PU0,0;PD40,0;PD40 40;", kSquareOfMm},
        TPltCase{"LettersInEitherCase", "in;sp1;pu0,0;pd40,0;Pd40 40;", kSquareOfMm},
        TPltCase{"SeveralPairsOfOnePenDown", "IN;SP1;PU0,0;PD40,0,40,40;", kSquareOfMm},
        TPltCase{"PairsAfterBlanksAndCommas", "SP1;PU 0, 0;PD 40,0, 40, 40;", kSquareOfMm},
        TPltCase{"PairsSeparatedByBlanksOnly", "SP1;PU0 0;PD40 0 40 40;", kSquareOfMm},
        TPltCase{"APenWithoutTerminator", "SP1PU0,0;PD40,0,40,40", kSquareOfMm},
        TPltCase{"ACommandEndingTheLineWithoutTerminator", "SP1;PU0,0;PD40,0,40,40\nPU\nPD80,80;",
                 Golden({"setpencolor(clBlack);", "setpointarray(0,0.000,0.000);", "setpointarray(1,1.000,0.000);",
                         "setpointarray(2,1.000,1.000);", "polyline;", "setpointarray(0,1.000,1.000);",
                         "setpointarray(1,2.000,2.000);", "polyline;"})},
        // A pen-up PA sets the start, "PD;" lowers the pen there and the PAs draw from it.
        TPltCase{"PenDownInPlaceKeepsTheStart", "SP1;PU;PA0,0;PD;PA40,0;PA40,40;PU;", kSquareOfMm},
        TPltCase{"PenUpMovesOnlySetTheStart", "SP1;PA120,0;PA0,0;PD;PA40,0,40,40;PU;",
                 Golden({"setpencolor(clBlack);", "setpointarray(0,3.000,0.000);", "setpointarray(0,0.000,0.000);",
                         "setpointarray(1,1.000,0.000);", "setpointarray(2,1.000,1.000);", "polyline;"})},
        // A path begun after a pen change starts where the pen stands.
        TPltCase{"APathAfterAPenChangeStartsAtThePen", "SP1;PU0,0;PD40,0;SP2;PD40,40;SP0;",
                 Golden({"setpencolor(clBlack);", "setpointarray(0,0.000,0.000);", "setpointarray(1,1.000,0.000);",
                         "polyline;", "setpencolor(clBlue);", "setpointarray(0,1.000,0.000);",
                         "setpointarray(1,1.000,1.000);", "polyline;"})},
        TPltCase{"APathStillDownAtTheEndIsDrawn", "SP3;PU0,0;PD40,0;PD40,40",
                 Golden({"setpencolor(clRed);", "setpointarray(0,0.000,0.000);", "setpointarray(1,1.000,0.000);",
                         "setpointarray(2,1.000,1.000);", "polyline;"})},
        // The editor's HPGL of a point: a one-point list, which draws nothing.
        TPltCase{"TheEditorsPoint", "IN;\nSP1;\nPU400 400;\nSP9;\nPD;\nSP2;\nPU0 0;\nSP0;\n",
                 Golden({"setpencolor(clBlack);", "setpointarray(0,10.000,10.000);", "setpencolor(clBlack);",
                         "polyline;", "setpencolor(clBlue);", "setpointarray(0,0.000,0.000);"})},
        TPltCase{"DecimalsSignsAndExponents", "PU-60,+20;PD1E2,.2E2;PD-0.01,0.04;",
                 Golden({"setpointarray(0,-1.500,0.500);", "setpointarray(1,2.500,0.500);",
                         "setpointarray(2,0.000,0.001);", "polyline;"})},
        // More than eight digits before the point: still fixed notation, which the macro language reads.
        TPltCase{"NineDigitsBeforeThePoint", "PU4064000000,-4064000004;",
                 Golden({"setpointarray(0,101600000.000,-101600000.100);"})},
        TPltCase{"ThePenNumberIsOneCharacter", "SP12;PU0,0;",
                 Golden({"setpencolor(clBlack);", "setpointarray(0,0.000,0.000);"})},
        TPltCase{"SPWithoutDigitSelectsNothing", "SP;SP PU0,0;", Golden({"setpointarray(0,0.000,0.000);"})},
        TPltCase{"OtherCommandsAndEscapesArePassedOver", "\x1b.(;\x1b.I81;;17:IN;LT;VS36;PR10,10;LBPU\x03;",
                 Golden({})},
        TPltCase{"EmptyAndShortLines", "\n\nP\r\n;\r\n", Golden({})}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TPenRow {
    char Digit;
    const char* Statement; // nullptr: no statement
};

class PltPenTest : public ::testing::TestWithParam<TPenRow> {};

TEST_P(PltPenTest, EachPenNamesItsColour)
{
    const std::string hpgl = std::string("SP") + GetParam().Digit + ";";
    const std::string text = Translate(hpgl);
    if (GetParam().Statement)
        EXPECT_EQ(text, Golden({GetParam().Statement}));
    else
        EXPECT_EQ(text, Golden({}));
}

INSTANTIATE_TEST_SUITE_P(Pens, PltPenTest,
                         ::testing::Values(TPenRow{'0', nullptr}, TPenRow{'1', "setpencolor(clBlack);"},
                                           TPenRow{'2', "setpencolor(clBlue);"}, TPenRow{'3', "setpencolor(clRed);"},
                                           TPenRow{'4', "setpencolor(clGreen);"},
                                           TPenRow{'5', "setpencolor($0000ffff);"},
                                           TPenRow{'6', "setpencolor(clMaroon);"}, TPenRow{'7', "setpencolor(clGray);"},
                                           TPenRow{'8', "setpencolor(clNavy);"}, TPenRow{'9', "setpencolor(clBlack);"}),
                         [](const auto& info) { return std::string("SP") + info.param.Digit; });

TEST(PltToMacroTest, UnitsOutsideTheRangeBecome1016)
{
    EXPECT_EQ(AcceptedPlotterUnits(5), 1016);
    EXPECT_EQ(AcceptedPlotterUnits(9), 1016);
    EXPECT_EQ(AcceptedPlotterUnits(10), 10);
    EXPECT_EQ(AcceptedPlotterUnits(10000), 10000);
    EXPECT_EQ(AcceptedPlotterUnits(10001), 1016);
    EXPECT_EQ(AcceptedPlotterUnits(-40), 1016);
}

// The process-wide decimal separator is neither used nor touched.
TEST(PltToMacroTest, TheProcessDecimalSeparatorPlaysNoPart)
{
    kredix::SetDecimalSeparator(QLatin1Char(','));
    const std::string text = Translate("IN;\nSP1;\nPU400 400;\nPD800 400;\nPD800 800;\nSP0;\n");
    EXPECT_EQ(kredix::DecimalSeparator(), QLatin1Char(','));
    kredix::SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(text, kEditorSquare);
}

struct TFaultRow {
    const char* Name;
    const char* Hpgl;
    int Line;
    QString Fault;
};

class PltFaultTest : public ::testing::TestWithParam<TFaultRow> {};

// The fault names its line; no text comes back, so none of the file's bytes reach a macro.
TEST_P(PltFaultTest, EndsWithTheLineOfTheFault)
{
    try {
        Translate(GetParam().Hpgl);
        FAIL() << "no fault";
    } catch (const EImportError& error) {
        EXPECT_EQ(error.Line(), GetParam().Line);
        EXPECT_EQ(error.Message(), texts::kFaultAtLine.arg(GetParam().Line).arg(GetParam().Fault));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plt, PltFaultTest,
    ::testing::Values(
        TFaultRow{"StatementsInACoordinate", "IN;\nPU1);deleteall;(,2;", 2, texts::kValueNotANumber.arg("1)")},
        TFaultRow{"StatementsInTheSecondCoordinate", "PU1,2);deleteall;refresh;(;", 1,
                  texts::kValueNotANumber.arg("2)")},
        TFaultRow{"Quotes", "PU0,0;\nPD10,'20';", 2, texts::kValueNotANumber.arg("'20'")},
        TFaultRow{"ALineBreakInsideAPair", "SP1;PU10\n20;", 1, texts::kValueNotANumber.arg(QString())},
        TFaultRow{"AnOddNumberOfCoordinates", "PD1,2,3;", 1, texts::kValueNotANumber.arg(QString())},
        TFaultRow{"NotANumber", "PU0,nan;", 1, texts::kValueNotANumber.arg("nan")},
        TFaultRow{"Infinity", "\n\nPU0,inf;", 3, texts::kValueNotANumber.arg("inf")},
        TFaultRow{"ASignAfterSP", "SP-;", 1, texts::kValueNotAnInteger.arg("-")},
        TFaultRow{"BeyondTheDrawing", "PU1e300,0;", 1, kredix::NumberOutOfRange(QStringLiteral("1e300"))},
        TFaultRow{"ALongValueIsCut", "PU0,00000000001111111111222222222233333333334444444444555555555566666x;", 1,
                  texts::kValueNotANumber.arg("000000000011111111112222222222333333333344444444445555555555…")}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kdraw::test
