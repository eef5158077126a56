// The ESSI cutting program: hand-made fixtures, relative moves rounded halves to even, kerf codes
// only around figures that cut, and the inch ruler system.

#include "tests/app/export/ExportTestSupport.h"

#include "app/export/EssiWriter.h"

using namespace kdraw;
using namespace kdraw::test;
using kredix::clBlue;
using kredix::clGreen;
using kredix::clRed;

namespace {

std::string Essi(const TFigures& figures, bool inches = false, const QString& fileName = {})
{
    TExportSettings settings;
    return EssiText(figures.List(), settings, {inches, fileName});
}

} // namespace

TEST(EssiExport, RedCircleFixture)
{
    TFigures figures;
    figures.Circle({20, 30}, 10, clRed);
    EXPECT_EQ(Essi(figures), Fixture(QStringLiteral("red-circle.esi")));
}

TEST(EssiExport, ArcThenLineFromItsEndFixture)
{
    TFigures figures;
    figures.Arc({10, 10}, 5, 0, 90, clBlue);
    figures.Line({10, 15}, {10, 27.5}, clGreen);
    EXPECT_EQ(Essi(figures, false, QString::fromUtf8("/home/jan/Łuk ą.lmd")),
              Fixture(QStringLiteral("arc-and-line.esi")));
}

TEST(EssiExport, RectangleInInchesFixture)
{
    TFigures figures;
    figures.Rectangle({0, 0}, {25.4, 12.7}, clRed);
    EXPECT_EQ(Essi(figures, true), Fixture(QStringLiteral("rectangle-inches.esi")));
}

TEST(EssiExport, MovesAreSignAndMagnitudeRoundedHalvesToEven)
{
    struct TCase {
        TDoublePoint A;
        TDoublePoint B;
        std::string Expected;
    };
    const TCase cases[] = {
        // A first figure at (0, 12.5): the rapid move reads -0+125.
        {{0, 12.5}, {0, 20}, Text({"%", "5", "-0+125", "6", "7", "-0+75", "8", "/"})},
        // 0.25 mm gives 2 and 0.75 mm gives 8 tenths.
        {{0.25, 0}, {0.75, 0}, Text({"%", "5", "+2-0", "6", "7", "+6-0", "8", "/"})},
        // Negative steps, and a start at the origin needs no rapid move.
        {{0, 0}, {-1.25, -3.35}, Text({"%", "7", "-12-34", "8", "/"})},
    };
    for (const TCase& c : cases) {
        TFigures figures;
        figures.Line(c.A, c.B, clGreen);
        EXPECT_EQ(Essi(figures), c.Expected) << c.A.X << "," << c.A.Y;
    }
}

TEST(EssiExport, InchesScaleCoordinatesAndRadius)
{
    TFigures figures;
    figures.Circle({0, 25.4}, 25.4);
    EXPECT_EQ(Essi(figures, true), Text({"%", "5", "+10+10", "6", "7", "++-10++", "8", "/"}));
}

// A figure that cuts nothing gets no kerf code, so the code of a red point cannot stay on for the
// green line after it (the machine would cut the line offset).
TEST(EssiExport, KerfCodesOnlyAroundFiguresThatCut)
{
    TFigures figures;
    figures.Vertex({5, 5}, clRed);
    figures.Star({5, 5}, 2, clBlue);
    figures.Other(QStringLiteral("TFigureGrp"), {0, 0}, {1, 1}, clRed);
    figures.Other(QStringLiteral("TWMFObject"), {0, 0}, {1, 1}, clRed);
    figures.Polyline({{1, 1}}, false, clRed); // flattens to no point
    figures.Line({0, 0}, {1, 0}, clGreen);
    figures.Line({1, 0}, {1, 1}, kredix::clLayerColor);
    EXPECT_EQ(Essi(figures), Text({"%", "7", "+10-0", "8", "7", "-0+10", "8", "/"}));
}

TEST(EssiExport, SkippedClassesWriteNothing)
{
    TFigures figures;
    for (const char* name : {"TText", "TRichText", "TBMPObject", "TADimLine", "THDimLine", "TVDimLine"})
        figures.Other(QString::fromLatin1(name), {0, 0}, {1, 1}, clRed);
    figures.Line({0, 0}, {1, 1}, clRed);
    figures.Unselected();
    EXPECT_EQ(Essi(figures), Text({"%", "/"}));
}

TEST(EssiExport, EllipseAndPolylineArePointSequences)
{
    TFigures figures;
    figures.Polyline({{10, 0}, {10, 10}, {0, 10}}, true, clBlue);
    figures.Ellipse({0, 0}, {10, 0}, {0, 5}, clRed);
    TExportSettings settings;
    ASSERT_TRUE(settings.SetSegmentCount(4));
    EXPECT_EQ(EssiText(figures.List(), settings, {}),
              Text({"%",  "29", "5",      "+100-0", "6", "7",       "-0+100",  "-100-0",  "+100-100", "8", "38", //
                    "30", "5",  "-200-0", "6",      "7", "+100+50", "+100-50", "-100-50", "-100+50",  "8", "38", "/"}));
}
