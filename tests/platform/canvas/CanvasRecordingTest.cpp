#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace kredix;

namespace {

struct RecordCase {
    const char* name;
    std::function<void(TCanvas&)> draw;
    QStringList expected;
};

QStringList Record(const std::function<void(TCanvas&)>& draw)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    draw(canvas);
    return recorder.Descriptions();
}

} // namespace

TEST(CanvasRecording, PrimitivesReachTheBackendAsGiven)
{
    const std::vector<QPoint> three{{0, 0}, {5, 5}, {10, 0}};
    const std::vector<QPoint> bezier{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    const std::vector<QPoint> twoPieces{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    const std::vector<RecordCase> cases = {
        {"move and lines",
         [](TCanvas& c) {
             c.MoveTo(1, 2);
             c.LineTo(10, 2);
             c.LineTo(10, 9);
         },
         {"MoveTo 1,2", "LineTo 1,2 10,2", "LineTo 10,2 10,9"}},
        {"polyline and polygon",
         [&](TCanvas& c) {
             c.Polyline(three);
             c.Polygon(three);
         },
         {"Polyline 0,0 5,5 10,0", "Polygon 0,0 5,5 10,0"}},
        {"single points draw nothing",
         [&](TCanvas& c) {
             c.Polyline(std::span(three).first(1));
             c.Polygon({});
         },
         {}},
        {"poly-Bezier needs 3n+1 points",
         [&](TCanvas& c) {
             c.PolyBezier(bezier);
             c.PolyBezier(three);
         },
         {"PolyBezier 0,0 1,1 2,2 3,3"}},
        {"poly-Bezier-to continues and moves",
         [&](TCanvas& c) {
             c.MoveTo(9, 9);
             c.PolyBezierTo(twoPieces);
             c.LineTo(0, 0);
             c.PolyBezierTo(std::span(twoPieces).first(4));
         },
         {"MoveTo 9,9", "PolyBezierTo 9,9 1,1 2,2 3,3 4,4 5,5 6,6", "LineTo 6,6 0,0"}},
        {"boxes",
         [](TCanvas& c) {
             c.Rectangle(0, 0, 10, 10);
             c.Ellipse(10, 20, 0, 5);
         },
         {"Rectangle 0,0,10,10", "Ellipse 10,20,0,5"}},
        {"arcs keep their radials",
         [](TCanvas& c) {
             c.Arc(0, 0, 40, 40, 40, 20, 20, 0);
             c.Pie(0, 0, 40, 40, 1, 2, 3, 4);
             c.Chord(0, 0, 40, 40, 5, 6, 7, 8);
         },
         {"Arc 0,0,40,40 40,20 20,0", "Pie 0,0,40,40 1,2 3,4", "Chord 0,0,40,40 5,6 7,8"}},
        {"text and images",
         [](TCanvas& c) {
             c.TextOut(3, 4, QStringLiteral("Łódź"));
             c.TextOut(0, 0, QString());
             c.Draw(5, 6, QImage(4, 3, QImage::Format_RGB32));
             c.StretchDraw({10, 0, 0, 8}, QImage(2, 2, QImage::Format_RGB32));
             c.StretchDraw({0, 0, 0, 8}, QImage(2, 2, QImage::Format_RGB32));
         },
         {"TextOut 3,4 \"Łódź\"", "StretchDraw 5,6,9,9 4x3", "StretchDraw 10,0,0,8 2x2"}},
        {"path bracket",
         [](TCanvas& c) {
             c.BeginPath();
             c.MoveTo(0, 0);
             c.LineTo(5, 0);
             c.EndPath();
             c.StrokeAndFillPath();
             c.StrokePath();
         },
         {"BeginPath", "MoveTo 0,0", "LineTo 0,0 5,0", "EndPath", "StrokeAndFillPath"}},
        {"path calls without a completed path do nothing",
         [](TCanvas& c) {
             c.FillPath();
             c.BeginPath();
             c.FillPath();
             c.AbortPath();
             c.StrokePath();
         },
         {"BeginPath", "AbortPath"}},
        {"transform and clip",
         [](TCanvas& c) {
             c.SetWorldTransform(QTransform(1, 0, 0, 1, 5, 6));
             c.SelectClipRegion(TRegion::Rectangle({0, 0, 3, 4}));
             c.SelectClipRegion(TRegion::Placeholder());
             c.SelectClipRegion(TRegion());
             c.ResetWorldTransform();
         },
         {"SetWorldTransform 1,0,0,1,5,6", "SelectClipRegion 0,0,3,4", "SelectClipRegion placeholder",
          "SelectClipRegion none", "SetWorldTransform 1,0,0,1,0,0"}},
    };
    for (const RecordCase& c : cases)
        EXPECT_EQ(Record(c.draw), c.expected) << c.name;
}

TEST(CanvasRecording, EachCallCarriesTheStateOfItsMoment)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    canvas.SetPen({clRed, 3, TPenStyle::psDash, TPenMode::pmXor});
    canvas.Rectangle(0, 0, 5, 5);
    canvas.SetPenMode(TPenMode::pmCopy);
    canvas.SetBrush({clBlue, TBrushStyle::bsCross});
    TFont font;
    font.Angle = 900;
    canvas.SetFont(font);
    canvas.SetTextCharacterExtra(2);
    canvas.TextOut(1, 1, QStringLiteral("x"));

    const auto& calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].State.Pen, (TPen{clRed, 3, TPenStyle::psDash, TPenMode::pmXor}));
    EXPECT_FALSE(calls[0].State.Pen.IsDashed());
    EXPECT_EQ(calls[1].State.Pen.Mode, TPenMode::pmCopy);
    EXPECT_EQ(calls[1].State.Brush, (TBrush{clBlue, TBrushStyle::bsCross}));
    EXPECT_EQ(calls[1].State.BkMode, TBkMode::bmTransparent);
    EXPECT_EQ(calls[1].State.Font.Angle, 900);
    EXPECT_EQ(calls[1].State.CharacterExtra, 2);
}

TEST(CanvasRecording, BrushDecidesTheBackgroundUntilSetExplicitly)
{
    TCanvas canvas;
    canvas.SetBrush({clYellow, TBrushStyle::bsSolid});
    EXPECT_EQ(canvas.BkMode(), TBkMode::bmOpaque);
    EXPECT_EQ(canvas.BkColor(), clYellow);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    EXPECT_EQ(canvas.BkMode(), TBkMode::bmTransparent);
    canvas.SetBkMode(TBkMode::bmOpaque);
    canvas.SetBkColor(clWhite);
    EXPECT_EQ(canvas.BkMode(), TBkMode::bmOpaque);
    EXPECT_EQ(canvas.BkColor(), clWhite);
}

TEST(CanvasRecording, PathToRegionWorksWithoutBackendAndInDeviceSpace)
{
    TCanvas canvas;
    EXPECT_TRUE(canvas.PathToRegion().IsNone());

    canvas.SetWorldTransform(QTransform::fromTranslate(100, 0));
    canvas.BeginPath();
    const std::vector<QPoint> piece{{0, 0}, {20, 0}, {20, 0}};
    canvas.MoveTo(0, 0);
    canvas.PolyBezierTo(piece);
    canvas.LineTo(20, 20);
    canvas.LineTo(0, 20);
    canvas.EndPath();
    const TRegion region = canvas.PathToRegion();
    ASSERT_TRUE(region.IsReal());
    EXPECT_EQ(region.Bounds(), (TRect{100, 0, 120, 20}));
    EXPECT_TRUE(region.Contains(110, 10));
    EXPECT_TRUE(canvas.PathToRegion().IsNone()) << "the path is used up";
}

TEST(CanvasRecording, PathCollectsShapesForTheFillRule)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    canvas.SetPolyFillMode(TFillMode::fmWinding);
    canvas.BeginPath();
    canvas.Rectangle(0, 0, 21, 21);
    canvas.Ellipse(10, 10, 31, 31);
    canvas.MoveTo(40, 0);
    canvas.LineTo(50, 0);
    canvas.LineTo(50, 10);
    canvas.EndPath();
    canvas.FillPath();
    const TCanvasCall& fill = recorder.Calls().back();
    ASSERT_EQ(fill.Kind, TCanvasCallKind::FillPath);
    EXPECT_EQ(fill.Path.fillRule(), Qt::WindingFill);
    EXPECT_TRUE(fill.Path.contains(QPointF(15, 15)));
    EXPECT_TRUE(fill.Path.contains(QPointF(48, 3))) << "open figures are closed for filling";
}
