// The plotter and cutter job: exact job strings for small polylines under every combination of
// the overlap and corner options, the other figures' strokes, the point cross and the job size.

#include "tests/app/export/ExportTestSupport.h"

#include "app/export/PlotterJob.h"

using namespace kdraw;
using namespace kdraw::test;

namespace {

// 254 steps per inch are 10 per millimetre, so every step below can be checked by eye.
TPlotJobSettings TenPerMm(bool close, bool angle)
{
    TPlotJobSettings plot;
    plot.Cutting = {close, 1.0, angle, 0.4};
    plot.XDpi = 254;
    plot.YDpi = 254;
    return plot;
}

struct TJobCase {
    const char* Name;
    TDoublePointArr Points;
    bool Closed;
    bool Close;
    bool Angle;
    const char* Job;
};

class PlotterJobPolylineTest : public ::testing::TestWithParam<TJobCase> {};

const TDoublePointArr kBox = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
// A closed triangle whose first side is exactly the overlap distance long.
const TDoublePointArr kShortFirstSide = {{0, 0}, {1, 0}, {1, 5}};

} // namespace

TEST_P(PlotterJobPolylineTest, WritesTheJob)
{
    const TJobCase& c = GetParam();
    TFigures figures;
    figures.Polyline(c.Points, c.Closed);
    TExportSettings settings;
    EXPECT_EQ(BuildPlotterJob(figures.List(), settings, TenPerMm(c.Close, c.Angle)).Text, c.Job);
}

INSTANTIATE_TEST_SUITE_P(
    Job, PlotterJobPolylineTest,
    ::testing::Values(TJobCase{"ClosedPlain", kBox, true, false, false, "U0,0 D400,0 D400,200 D0,200 D0,0 "},
                      // Starts in the middle of the first side and runs 1 mm past it after the last corner.
                      TJobCase{"ClosedOverlap", kBox, true, true, false, "U200,0 D400,0 D400,200 D0,200 D0,0 D210,0 "},
                      // Every inner corner becomes 0.4 mm past it and 0.4 mm along the next side.
                      TJobCase{"ClosedCorners", kBox, true, false, true,
                               "U0,0 D404,0 D400,4 D400,204 D396,200 D-4,200 D0,196 D0,0 "},
                      TJobCase{"ClosedOverlapAndCorners", kBox, true, true, true,
                               "U200,0 D404,0 D400,4 D400,204 D396,200 D-4,200 D0,196 D0,-4 D4,0 D4,0 D210,0 "},
                      TJobCase{"OpenOverlapIgnored", kBox, false, true, false, "U0,0 D400,0 D400,200 D0,200 "},
                      TJobCase{"OpenCorners", kBox, false, true, true, "U0,0 D404,0 D400,4 D400,204 D396,200 D0,200 "},
                      // A first side not longer than the overlap: the cut ends on the second point.
                      TJobCase{"ShortFirstSide", kShortFirstSide, true, true, false, "U5,0 D10,0 D10,50 D0,0 D10,0 "},
                      TJobCase{"TwoPoints", {{0, 0}, {10, 0}}, false, true, true, "U0,0 D100,0 "}),
    [](const ::testing::TestParamInfo<TJobCase>& info) { return std::string(info.param.Name); });

TEST(PlotterJob, LineAtOneThousandStepsPerInch)
{
    TFigures figures;
    figures.Line({10, 10}, {35.4, 10});
    TExportSettings settings;
    const TPlotJob job = BuildPlotterJob(figures.List(), settings, TPlotJobSettings{});
    EXPECT_EQ(job.Text, "U0,0 D1000,0 ");
    EXPECT_DOUBLE_EQ(job.Width, 1000.0);
    EXPECT_DOUBLE_EQ(job.Height, 0.0);
}

// A point 1 mm inside the selection's lower left corner (its own box reaches 1 mm around it):
// the cross is kept off negative steps.
TEST(PlotterJob, PointCrossIsClippedAtZero)
{
    TFigures figures;
    figures.Vertex({10, 10});
    TExportSettings settings;
    EXPECT_EQ(BuildPlotterJob(figures.List(), settings, TenPerMm(false, false)).Text, "U0,10 D100,10 U50,0 D50,100 ");
}

TEST(PlotterJob, StrokesOfTheOtherShapesAndSkippedClasses)
{
    TFigures figures;
    figures.Rectangle({0, 0}, {2, 1});
    figures.Circle({1, 1}, 1);
    figures.Arc({1, 1}, 1, 90, 0);
    figures.Ellipse({1, 1}, {2, 1}, {1, 1.5});
    figures.Star({5, 5}, 1);
    figures.Other(QStringLiteral("TFigureGrp"), {0, 0}, {1, 1});
    figures.Other(QStringLiteral("TMathGraph"), {0, 0}, {1, 1});
    figures.Other(QStringLiteral("TText"), {0, 0}, {1, 1});
    TExportSettings settings;
    ASSERT_TRUE(settings.SetSegmentCount(2));
    const TPlotJob job = BuildPlotterJob(figures.List(), settings, TenPerMm(true, true));
    EXPECT_EQ(job.Text, "U0,0 D20,0 D20,10 D0,10 D0,0 " // the rectangle, closed on its first corner
                        "U20,10 D0,10 D20,10 "          // the circle in two pieces
                        "U20,10 D3,3 D10,20 "           // 90 to 0 degrees: from 0 back round through 225
                        "U0,10 D20,10 D0,10 ");         // the ellipse, starting opposite point 2
    // The star (up to 6 mm) counts for the size although it is not drawn.
    EXPECT_DOUBLE_EQ(job.Width, 60.0);
    EXPECT_DOUBLE_EQ(job.Height, 60.0);
}

TEST(PlotterJob, NothingWritableGivesAnEmptyJob)
{
    TFigures figures;
    figures.Star({5, 5}, 1);
    figures.Line({0, 0}, {1, 1});
    figures.Unselected();
    TExportSettings settings;
    EXPECT_TRUE(BuildPlotterJob(figures.List(), settings, TPlotJobSettings{}).Text.empty());
}
