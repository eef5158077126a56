#include "document/RulerTicks.h"
#include "platform/canvas/TRecordingCanvasBackend.h"

#include <gtest/gtest.h>
#include <map>

using namespace kredix;

namespace {

struct TTick {
    int Length;
    QString Number; // empty: no number
};

// Ticks recorded on the top ruler, keyed by x (the zero mark included).
std::map<int, TTick> TopTicks(const TRecordingCanvasBackend& rec, int height)
{
    std::map<int, TTick> ticks;
    int lastX = 0;
    for (const TCanvasCall& call : rec.Calls()) {
        if (call.Kind == TCanvasCallKind::LineTo) {
            lastX = call.Points[0].x();
            ticks[lastX] = {height - call.Points[1].y(), QString()};
        } else if (call.Kind == TCanvasCallKind::TextOut && call.Points[0].y() != 2) {
            ticks[lastX].Number = call.Text;
        }
    }
    return ticks;
}

std::map<int, TTick> LeftTicks(const TRecordingCanvasBackend& rec, int width)
{
    std::map<int, TTick> ticks;
    int lastY = 0;
    for (const TCanvasCall& call : rec.Calls()) {
        if (call.Kind == TCanvasCallKind::LineTo) {
            lastY = call.Points[0].y();
            ticks[lastY] = {width - call.Points[1].x(), QString()};
        } else if (call.Kind == TCanvasCallKind::TextOut) {
            ticks[lastY].Number = call.Text;
        }
    }
    return ticks;
}

} // namespace

TEST(RulerTicks, ModeIsTheFirstStepAboveTwelvePixels)
{
    struct Case {
        double z;
        TRulerSystem system;
        int mode;
    };
    const Case cases[] = {
        {0.04, TRulerSystem::rsMetric, 0},                                      // nothing exceeds 12 px
        {4.0, TRulerSystem::rsMetric, 3},                                       // 5 mm = 20 px
        {120.0, TRulerSystem::rsMetric, 1},                                     // 0.1 mm = 12 px exactly is not enough
        {120.1, TRulerSystem::rsMetric, 0},  {12.0, TRulerSystem::rsMetric, 3}, // 1 mm = 12 px exactly is not enough
        {12.5, TRulerSystem::rsMetric, 2},   {2.0, TRulerSystem::rsMetric, 4},     {0.5, TRulerSystem::rsMetric, 5},
        {4.0, TRulerSystem::rsWhitworth, 3}, // 1/16 in = 6.35 px, 1/2 in = 50.8 px
        {8.0, TRulerSystem::rsWhitworth, 2}, {40.0, TRulerSystem::rsWhitworth, 1}, {80.0, TRulerSystem::rsWhitworth, 0},
        {0.6, TRulerSystem::rsWhitworth, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseTickMode(c.z, c.system), c.mode) << c.z << " system " << int(c.system);
}

TEST(RulerTicks, TopRulerMetricAtScale100)
{
    TRecordingCanvasBackend rec;
    TCanvas canvas(&rec);
    PaintTopRuler(canvas, QSize(600, 30), 100, 4.0, 3, TRulerSystem::rsMetric);
    EXPECT_EQ(rec.Calls()[0].Text, "cm");
    const auto ticks = TopTicks(rec, 30);
    // Every 5 mm (20 px); numbered medium tick each centimetre, major every 10 cm.
    EXPECT_EQ(ticks.at(100).Length, 20);
    EXPECT_EQ(ticks.at(100).Number, "0");
    EXPECT_EQ(ticks.at(120).Length, 5);
    EXPECT_TRUE(ticks.at(120).Number.isEmpty());
    EXPECT_EQ(ticks.at(140).Length, 10);
    EXPECT_EQ(ticks.at(140).Number, "1");
    EXPECT_EQ(ticks.at(180).Number, "2");
    EXPECT_EQ(ticks.at(500).Length, 20);
    EXPECT_EQ(ticks.at(500).Number, "10");
    // Left of the zero the numbers count up again; ticks at x <= 30 are left out.
    EXPECT_EQ(ticks.at(60).Number, "1");
    EXPECT_EQ(ticks.at(40).Length, 5);
    EXPECT_EQ(ticks.count(20), 0u);
}

TEST(RulerTicks, TicksInTheCornerAreSkippedButStillCounted)
{
    TRecordingCanvasBackend rec;
    TCanvas canvas(&rec);
    // Zero at x = -100: ticks at -80, -60, ... 20 fall into the corner.
    PaintTopRuler(canvas, QSize(300, 30), -100, 4.0, 3, TRulerSystem::rsMetric);
    const auto ticks = TopTicks(rec, 30);
    EXPECT_EQ(std::next(ticks.begin())->first, 40); // after the zero mark at -100
    EXPECT_EQ(ticks.at(60).Number, "4");            // 160 px = 8 medium steps of 5 mm = 4 cm
    EXPECT_EQ(ticks.count(-100), 1u);               // the zero mark is drawn where it is
}

TEST(RulerTicks, HighZoomUsesHalfMillimetreTicks)
{
    TRecordingCanvasBackend rec;
    TCanvas canvas(&rec);
    PaintTopRuler(canvas, QSize(1400, 30), 50, 120.0, 1, TRulerSystem::rsMetric);
    const auto ticks = TopTicks(rec, 30);
    EXPECT_EQ(ticks.at(110).Length, 5);  // 0.5 mm
    EXPECT_EQ(ticks.at(170).Length, 10); // 1 mm, medium, no number
    EXPECT_TRUE(ticks.at(170).Number.isEmpty());
    EXPECT_EQ(ticks.at(1250).Length, 20); // 1 cm, major, numbered
    EXPECT_EQ(ticks.at(1250).Number, "1");
}

TEST(RulerTicks, InchTicksRoundHalvesToEven)
{
    TRecordingCanvasBackend rec;
    TCanvas canvas(&rec);
    // Z = 4: 1/16 in = 6.35 px; tick i lies at 40 + rounded(6.35 i).
    PaintTopRuler(canvas, QSize(400, 30), 40, 4.0, 2, TRulerSystem::rsWhitworth);
    EXPECT_EQ(rec.Calls()[0].Text, "inch");
    const auto ticks = TopTicks(rec, 30);
    EXPECT_EQ(ticks.at(46).Length, 5);   // 6.35
    EXPECT_EQ(ticks.at(91).Length, 10);  // 8 * 6.35 = 50.8 -> 91, medium
    EXPECT_EQ(ticks.at(142).Length, 20); // 16 * 6.35 = 101.6 -> 142, major: 1 inch
    EXPECT_EQ(ticks.at(142).Number, "1");
    EXPECT_EQ(ticks.at(243).Number, "2"); // 243.2
}

TEST(RulerTicks, InchFinestModeNumbersSixteenths)
{
    TRecordingCanvasBackend rec;
    TCanvas canvas(&rec);
    // Z = 80: 1/128 in = 15.875 px; a numbered medium tick every 1/16 in (127 px).
    PaintTopRuler(canvas, QSize(400, 30), 40, 80.0, 0, TRulerSystem::rsWhitworth);
    EXPECT_EQ(rec.Calls()[0].Text, "inch/16");
    const auto ticks = TopTicks(rec, 30);
    EXPECT_EQ(ticks.at(167).Number, "1");
    EXPECT_EQ(ticks.at(294).Number, "2");
    EXPECT_EQ(ticks.at(56).Length, 5); // 15.875 -> 56 (55.875)
}

TEST(RulerTicks, TinyStepShowsOnlyTheCaption)
{
    TRecordingCanvasBackend rec;
    TCanvas canvas(&rec);
    PaintTopRuler(canvas, QSize(600, 30), 100, 0.04, 0, TRulerSystem::rsMetric);
    ASSERT_EQ(rec.Calls().size(), 1u);
    EXPECT_EQ(rec.Calls()[0].Text, "mm");
    rec.Clear();
    PaintLeftRuler(canvas, QSize(30, 600), 100, 0.04, 0, TRulerSystem::rsMetric);
    EXPECT_TRUE(rec.Calls().empty());
}

TEST(RulerTicks, LeftRulerRunsBothWaysFromTheZero)
{
    TRecordingCanvasBackend rec;
    TCanvas canvas(&rec);
    PaintLeftRuler(canvas, QSize(30, 300), 100, 4.0, 3, TRulerSystem::rsMetric);
    const auto ticks = LeftTicks(rec, 30);
    EXPECT_EQ(ticks.at(100).Number, "0");
    EXPECT_EQ(ticks.at(60).Number, "1");
    EXPECT_EQ(ticks.at(140).Number, "1");
    EXPECT_EQ(ticks.at(40).Length, 5);
    EXPECT_EQ(ticks.at(20).Length, 10);
    // The zero below the ruler: only the upward side is drawn.
    rec.Clear();
    PaintLeftRuler(canvas, QSize(30, 300), 400, 4.0, 3, TRulerSystem::rsMetric);
    const auto up = LeftTicks(rec, 30);
    EXPECT_EQ(up.at(280).Number, "3");
    EXPECT_EQ(up.rbegin()->first, 400);
}
