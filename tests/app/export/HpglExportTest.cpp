// The HPGL text of the selected figures: byte-exact hand-made fixtures, the pen table, the
// settings' first use, and arcs and ellipses from their exact geometry.

#include "tests/app/export/ExportTestSupport.h"

#include "app/export/HpglWriter.h"

#include <functional>

using namespace kdraw;
using namespace kdraw::test;
using kredix::clAqua;
using kredix::clBlue;
using kredix::clGreen;
using kredix::clPurple;
using kredix::clRed;

namespace {

struct THpglCase {
    const char* Fixture;
    int SegmentCount; // 0: unset
    std::function<void(TFigures&)> Draw;
};

class HpglFixtureTest : public ::testing::TestWithParam<THpglCase> {};

} // namespace

TEST_P(HpglFixtureTest, WritesTheFixtureBytes)
{
    TFigures figures;
    GetParam().Draw(figures);
    TExportSettings settings;
    if (GetParam().SegmentCount != 0) {
        ASSERT_TRUE(settings.SetSegmentCount(GetParam().SegmentCount));
    }
    EXPECT_EQ(HpglText(figures.List(), settings), Fixture(GetParam().Fixture));
}

INSTANTIATE_TEST_SUITE_P(
    Hpgl, HpglFixtureTest,
    ::testing::Values(THpglCase{"red-line.plt", 0,
                                [](TFigures& f) {
                                    f.Line({10, 5}, {30, 5}, clRed);
                                }},
                      // A red point with the drill pen unset drills with pen 8; the star above it gives a lone
                      // "SP" line, and comes first because the topmost figure is written first.
                      THpglCase{"point-and-star.plt", 0,
                                [](TFigures& f) {
                                    f.Vertex({2.5, -1.5}, clRed);
                                    f.Star({50, 50}, 10, clBlue);
                                }},
                      THpglCase{"circle-n4.plt", 4,
                                [](TFigures& f) {
                                    f.Circle({10, 10}, 5);
                                }},
                      THpglCase{"arc-backwards-n2.plt", 2,
                                [](TFigures& f) {
                                    f.Arc({0, 0}, 10, 270, 90, clGreen);
                                }},
                      // Half units round away from zero on both sides of it.
                      THpglCase{"half-units.plt", 0,
                                [](TFigures& f) {
                                    f.Line({-0.0125, 0.0125}, {-0.0375, -1.0125});
                                    f.Rectangle({0.0125, 0.0375}, {-0.0125, -0.0125});
                                }},
                      THpglCase{"two-polylines.plt", 0,
                                [](TFigures& f) {
                                    f.Polyline({{-10, 0}, {-20, 0}, {-20, -10}}, false, clPurple);
                                    f.Polyline({{0, 0}, {0, 10}, {10, 10}}, true, clAqua);
                                }}),
    [](const ::testing::TestParamInfo<THpglCase>& info) {
        std::string name = info.param.Fixture;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(HpglExport, WritesOnlySelectedFiguresOfWrittenClasses)
{
    TFigures figures;
    figures.Other(QStringLiteral("TText"), {0, 0}, {10, 10});
    figures.Other(QStringLiteral("TRichText"), {0, 0}, {10, 10});
    figures.Other(QStringLiteral("TBMPObject"), {0, 0}, {10, 10});
    figures.Other(QStringLiteral("THDimLine"), {0, 0}, {10, 10});
    figures.Other(QStringLiteral("TBlock"), {0, 0}, {10, 10});
    figures.Line({0, 0}, {1, 1});
    figures.Unselected();
    TExportSettings settings;
    EXPECT_EQ(HpglText(figures.List(), settings), Text({"IN;", "SP0;"}));
    // A kept group and a metafile still give their pen line.
    figures.Other(QStringLiteral("TFigureGrp"), {0, 0}, {1, 1}, clRed);
    figures.Other(QStringLiteral("TWMFObject"), {0, 0}, {1, 1}, clBlue);
    EXPECT_EQ(HpglText(figures.List(), settings), Text({"IN;", "SP2;", "SP3;", "SP0;"}));
}

TEST(HpglExport, PenTable)
{
    const std::pair<kredix::TColor, int> cases[] = {
        {kredix::clBlack, 1}, {clBlue, 2},           {clRed, 3},
        {clGreen, 4},         {clPurple, 5},         {kredix::clYellow, 6},
        {clAqua, 7},          {kredix::clMaroon, 8}, {kredix::clLayerColor, 1},
        {kredix::clNavy, 1},  {kredix::clWhite, 1}};
    for (const auto& [color, pen] : cases)
        EXPECT_EQ(HpglPen(color), pen) << color;
}

TEST(HpglExport, UnsetSettingsTakeTheirDefaultsAtFirstUse)
{
    TFigures figures;
    figures.Circle({0, 0}, 10);
    figures.Vertex({1, 1});
    TExportSettings settings;
    const QList<QByteArray> lines = CrLfLines(HpglText(figures.List(), settings));
    // IN, the point (SP, PU, SP8, PD;), SP of the circle, 101 moves, SP0.
    ASSERT_EQ(lines.size(), 1 + 4 + 1 + 101 + 1);
    EXPECT_EQ(lines[3], "SP8;");
    EXPECT_EQ(lines[6], "PU400 0;");
    EXPECT_EQ(lines[7].left(2), "PD");
    EXPECT_EQ(lines[106], "PD400 0;");
    EXPECT_EQ(settings.SegmentCount(), 100);
    EXPECT_EQ(settings.DrillPen(), 0); // the drill pen is only used, never stored

    ASSERT_TRUE(settings.SetDrillPen(5));
    EXPECT_EQ(CrLfLines(HpglText(figures.List(), settings))[3], "SP5;");
}

// A 10 degree arc of radius 2 mm: its end points round to the same whole millimetre, which
// must not turn it into a full circle.
TEST(HpglExport, SmallArcStaysSmall)
{
    TFigures figures;
    figures.Arc({0, 0}, 2, 0, 10);
    TExportSettings settings;
    ASSERT_TRUE(settings.SetSegmentCount(4));
    EXPECT_EQ(HpglText(figures.List(), settings),
              Text({"IN;", "SP1;", "PU80 0;", "PD80 3;", "PD80 7;", "PD79 10;", "PD79 14;", "SP0;"}));
}

// Equal angles give the whole circle, run from the end back round to the start.
TEST(HpglExport, ArcWithEqualAnglesIsTheFullCircle)
{
    TFigures figures;
    figures.Arc({0, 0}, 10, 90, 90);
    TExportSettings settings;
    ASSERT_TRUE(settings.SetSegmentCount(4));
    EXPECT_EQ(HpglText(figures.List(), settings),
              Text({"IN;", "SP1;", "PU0 400;", "PD400 0;", "PD0 -400;", "PD-400 0;", "PD0 400;", "SP0;"}));
}

// A tilted ellipse whose axis end lies less than a millimetre from its centre: the axis direction
// comes from the exact points (36.87 degrees), not from points rounded onto the centre.
TEST(HpglExport, TiltedEllipseAxisFromExactPoints)
{
    TFigures figures;
    figures.Ellipse({0, 0}, {0.4, 0.3}, {-0.15, 0.2});
    TExportSettings settings;
    ASSERT_TRUE(settings.SetSegmentCount(4));
    // a = 0.5 along (0.8, 0.6), b = 0.25 across it; the outline starts opposite point 2.
    EXPECT_EQ(HpglText(figures.List(), settings),
              Text({"IN;", "SP1;", "PU-16 -12;", "PD-6 8;", "PD16 12;", "PD6 -8;", "PD-16 -12;", "SP0;"}));
}

TEST(HpglExport, AxisParallelEllipsesStartAsDefined)
{
    struct TCase {
        TDoublePoint Axis;
        const char* FirstMove;
    };
    // Point 2 right of or left of the centre (10, 10): the outline starts opposite it; above or
    // below: the axis points down for a point above and up for one below, so it starts at it.
    const TCase cases[] = {
        {{20, 10}, "PU0 400;"}, {{0, 10}, "PU800 400;"}, {{10, 20}, "PU400 800;"}, {{10, 0}, "PU400 0;"}};
    for (const TCase& c : cases) {
        TFigures figures;
        figures.Ellipse({10, 10}, c.Axis, {10, 15});
        TExportSettings settings;
        ASSERT_TRUE(settings.SetSegmentCount(4));
        EXPECT_EQ(CrLfLines(HpglText(figures.List(), settings))[2], c.FirstMove) << c.Axis.X << " " << c.Axis.Y;
    }
}

TEST(HpglExport, CuttingVariantWalksUpAndSkipsLikeTheJob)
{
    TFigures figures;
    figures.Polyline({{0, 0}, {40, 0}, {40, 20}, {0, 20}}, true, clRed);
    figures.Star({5, 5}, 2);
    figures.Other(QStringLiteral("TFigureGrp"), {0, 0}, {1, 1});
    figures.Line({1, 1}, {2, 2}, clBlue);
    TExportSettings settings;
    const TCuttingOptions options{true, 1.0, false, 0.4};
    EXPECT_EQ(HpglCuttingText(figures.List(), settings, options),
              Text({"IN;", "SP3;", "PU800 0;", "PD1600 0;", "PD1600 800;", "PD0 800;", "PD0 0;", "PD840 0;", "SP2;",
                    "PU40 40;", "PD80 80;", "SP0;"}));
}
