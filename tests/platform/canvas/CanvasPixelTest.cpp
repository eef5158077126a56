#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TPainterCanvasBackend.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace kredix;

namespace {

// A white image with a canvas painting on it; the painter ends when the scene goes away.
struct Scene {
    QImage image;
    std::unique_ptr<TPainterCanvasBackend> backend;
    TCanvas canvas;

    explicit Scene(int width, int height, QImage::Format format = QImage::Format_RGB32) : image(width, height, format)
    {
        image.fill(Qt::white);
        backend = std::make_unique<TPainterCanvasBackend>(&image);
        canvas.SetBackend(backend.get());
    }

    // Ends painting and gives the finished image.
    const QImage& Finish()
    {
        canvas.SetBackend(nullptr);
        backend.reset();
        return image;
    }
};

bool IsWhite(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

// Smallest box (right and bottom outside) holding every non-white pixel.
TRect InkBounds(const QImage& image)
{
    TRect box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image, x, y)) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

void BlackPenAndBrush(TCanvas& canvas)
{
    canvas.SetPen({clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy});
    canvas.SetBrush({clBlack, TBrushStyle::bsSolid});
}

} // namespace

TEST(CanvasPixels, BoxesExcludeRightAndBottomEdge)
{
    struct Case {
        const char* name;
        std::function<void(TCanvas&)> draw;
        TRect ink;
    };
    const std::vector<Case> cases = {
        {"rectangle", [](TCanvas& c) { c.Rectangle(0, 0, 10, 10); }, {0, 0, 10, 10}},
        {"reversed rectangle", [](TCanvas& c) { c.Rectangle(12, 13, 2, 3); }, {2, 3, 12, 13}},
        {"ellipse", [](TCanvas& c) { c.Ellipse(2, 1, 12, 21); }, {2, 1, 12, 21}},
        {"line leaves out its last pixel",
         [](TCanvas& c) {
             c.MoveTo(1, 1);
             c.LineTo(11, 1);
         },
         {1, 1, 11, 2}},
        {"polygon outline reaches its corners",
         [](TCanvas& c) {
             const std::vector<QPoint> p{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
             c.Polygon(p);
         },
         {0, 0, 11, 11}},
    };
    for (const Case& c : cases) {
        Scene scene(24, 24);
        BlackPenAndBrush(scene.canvas);
        c.draw(scene.canvas);
        EXPECT_EQ(InkBounds(scene.Finish()), c.ink) << c.name;
    }
}

TEST(CanvasPixels, FilledRectangleCoversEveryPixelOfItsBox)
{
    Scene scene(12, 12);
    BlackPenAndBrush(scene.canvas);
    scene.canvas.Rectangle(0, 0, 10, 10);
    const QImage& image = scene.Finish();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(IsWhite(image, x, y), x >= 10 || y >= 10) << x << "," << y;
}

TEST(CanvasPixels, ArcRunsCounterClockwiseFromStartRadialToEndRadial)
{
    // Box 0..40: centre (20, 20). Start radial towards the right, end radial towards the top.
    Scene quarter(41, 41);
    quarter.canvas.Arc(0, 0, 41, 41, 40, 20, 20, 0);
    const TRect q = InkBounds(quarter.Finish());
    EXPECT_GE(q.Left, 19);
    EXPECT_LE(q.Bottom, 22);
    EXPECT_EQ(q.Right, 41);
    EXPECT_EQ(q.Top, 0);

    Scene rest(41, 41);
    rest.canvas.Arc(0, 0, 41, 41, 20, 0, 40, 20);
    const QImage& image = rest.Finish();
    EXPECT_EQ(InkBounds(image), (TRect{0, 0, 41, 41}));
    EXPECT_TRUE(IsWhite(image, 34, 6)) << "the upper right quarter stays empty";
}

TEST(CanvasPixels, ArcEndsLieOnTheirRadialsOfAnEllipse)
{
    const TRect box{0, 0, 81, 41};
    const QPointF centre(40.5, 20.5);
    const QPoint start(80, 0);
    const QPoint end(0, 40);
    const QPainterPath arc = ArcOutline(box, start, end, TArcKind::akArc);
    auto onRay = [&](QPointF p, QPoint towards) {
        const QPointF d = p - centre;
        const QPointF r = QPointF(towards) - centre;
        return std::abs(d.x() * r.y() - d.y() * r.x()) < 1e-6 * r.manhattanLength() * d.manhattanLength()
               && d.x() * r.x() + d.y() * r.y() > 0;
    };
    EXPECT_TRUE(onRay(arc.elementAt(0), start));
    EXPECT_TRUE(onRay(arc.currentPosition(), end));
    EXPECT_LT(arc.pointAtPercent(0.5).y(), centre.y()) << "counter-clockwise passes over the top";
}

TEST(CanvasPixels, DashesOnlyOnOnePixelPensAndGapsTakeTheBackground)
{
    struct Case {
        int width;
        TBkMode bkMode;
        int expectedWhite;
        int expectedRed;
    };
    const Case cases[] = {
        {1, TBkMode::bmTransparent, 1, 0}, {1, TBkMode::bmOpaque, 0, 1}, {3, TBkMode::bmTransparent, 0, 0}};
    for (const Case& c : cases) {
        Scene scene(60, 9);
        scene.canvas.SetPen({clBlack, c.width, TPenStyle::psDash, TPenMode::pmCopy});
        scene.canvas.SetBkMode(c.bkMode);
        scene.canvas.SetBkColor(clRed);
        scene.canvas.MoveTo(0, 4);
        scene.canvas.LineTo(50, 4);
        const QImage& image = scene.Finish();
        int white = 0, red = 0;
        for (int x = 0; x < 49; ++x) {
            white += IsWhite(image, x, 4);
            red += (image.pixel(x, 4) & 0xFFFFFF) == 0xFF0000;
        }
        EXPECT_EQ(white > 0, c.expectedWhite > 0) << c.width;
        EXPECT_EQ(red > 0, c.expectedRed > 0) << c.width;
    }
}

TEST(CanvasPixels, HatchesDrawTheirLinesOnAnEightPixelGrid)
{
    struct Case {
        TBrushStyle style;
        std::function<bool(int, int)> inkAt;
    };
    // Each predicate names the pixels of one hatch up to the grid's phase, found from the image.
    const std::vector<Case> cases = {
        {TBrushStyle::bsHorizontal, [](int, int y) { return y % 8 == 0; }},
        {TBrushStyle::bsVertical, [](int x, int) { return x % 8 == 0; }},
        {TBrushStyle::bsFDiagonal, [](int x, int y) { return (x - y + 64) % 8 == 0; }},
        {TBrushStyle::bsBDiagonal, [](int x, int y) { return (x + y) % 8 == 0; }},
        {TBrushStyle::bsCross, [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
        {TBrushStyle::bsDiagCross, [](int x, int y) { return (x - y + 64) % 8 == 0 || (x + y + 1) % 8 == 0; }},
    };
    for (const Case& c : cases) {
        Scene scene(32, 32);
        scene.canvas.SetPen({clBlack, 1, TPenStyle::psClear, TPenMode::pmCopy});
        scene.canvas.SetBrush({clBlack, c.style});
        scene.canvas.Rectangle(0, 0, 33, 33);
        const QImage& image = scene.Finish();
        bool matched = false;
        for (int phaseX = 0; phaseX < 8 && !matched; ++phaseX)
            for (int phaseY = 0; phaseY < 8 && !matched; ++phaseY) {
                matched = true;
                for (int y = 0; y < 32 && matched; ++y)
                    for (int x = 0; x < 32 && matched; ++x)
                        matched = IsWhite(image, x, y) != c.inkAt(x + phaseX, y + phaseY);
            }
        EXPECT_TRUE(matched) << int(c.style);
    }
}

TEST(CanvasPixels, OpaqueBackgroundFillsHatchGaps)
{
    Scene scene(16, 16);
    scene.canvas.SetPen({clBlack, 1, TPenStyle::psClear, TPenMode::pmCopy});
    scene.canvas.SetBrush({clBlack, TBrushStyle::bsHorizontal});
    scene.canvas.SetBkMode(TBkMode::bmOpaque);
    scene.canvas.SetBkColor(clRed);
    scene.canvas.Rectangle(0, 0, 17, 17);
    const QImage& image = scene.Finish();
    for (int y = 0; y < 16; ++y)
        EXPECT_TRUE((image.pixel(3, y) & 0xFFFFFF) == 0xFF0000 || (image.pixel(3, y) & 0xFFFFFF) == 0) << y;
}

TEST(CanvasPixels, XorTwiceRestoresEveryByte)
{
    const std::vector<QPoint> star{{30, 2}, {48, 56}, {2, 22}, {58, 22}, {12, 56}};
    const std::vector<QPoint> bezier{{0, 0}, {60, 5}, {0, 55}, {60, 60}};
    auto ghost = [&](TCanvas& c, TPenMode mode) {
        c.SetPen({RGB(0, 255, 0), 1, TPenStyle::psSolid, mode});
        c.SetBrush({clBlue, TBrushStyle::bsClear});
        c.MoveTo(0, 0);
        c.LineTo(59, 37);
        c.LineTo(3, 50);
        c.Rectangle(5, 5, 40, 30);
        c.Ellipse(10, 8, 55, 50);
        c.Polygon(star);
        c.PolyBezier(bezier);
        c.Pie(0, 0, 60, 60, 60, 30, 0, 0);
        c.SetPen({RGB(255, 0, 255), 3, TPenStyle::psSolid, mode});
        c.SetBrush({RGB(10, 200, 30), TBrushStyle::bsSolid});
        c.Rectangle(20, 20, 50, 45);
        c.Polygon(star);
        c.SetPen({clYellow, 1, TPenStyle::psDot, mode});
        c.SetBrush({clRed, TBrushStyle::bsDiagCross});
        c.Ellipse(0, 0, 61, 41);
        c.Chord(0, 0, 60, 60, 0, 30, 60, 30);
    };
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied})
        for (TPenMode mode : {TPenMode::pmXor, TPenMode::pmNotXor}) {
            QImage image(64, 64, format);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xFF));
            const QImage before = image.copy();
            {
                TPainterCanvasBackend backend(&image);
                TCanvas canvas(&backend);
                ghost(canvas, mode);
                backend.Painter().end();
            }
            EXPECT_NE(image, before);
            {
                TPainterCanvasBackend backend(&image);
                TCanvas canvas(&backend);
                ghost(canvas, mode);
            }
            EXPECT_EQ(image, before) << format << " " << int(mode);
            for (int y = 0; y < 64; ++y)
                EXPECT_EQ(
                    0, std::memcmp(image.constScanLine(y), before.constScanLine(y), std::size_t(image.bytesPerLine())));
        }
}

TEST(CanvasPixels, PathFillModes)
{
    for (TFillMode mode : {TFillMode::fmAlternate, TFillMode::fmWinding}) {
        Scene scene(40, 40);
        TCanvas& c = scene.canvas;
        c.SetPen({clBlack, 1, TPenStyle::psClear, TPenMode::pmCopy});
        c.SetBrush({clBlack, TBrushStyle::bsSolid});
        c.SetPolyFillMode(mode);
        c.BeginPath();
        c.Rectangle(0, 0, 21, 21);
        c.Rectangle(10, 10, 31, 31);
        c.EndPath();
        c.FillPath();
        const QImage& image = scene.Finish();
        EXPECT_FALSE(IsWhite(image, 5, 5));
        EXPECT_FALSE(IsWhite(image, 25, 25));
        EXPECT_EQ(IsWhite(image, 15, 15), mode == TFillMode::fmAlternate);
        EXPECT_TRUE(IsWhite(image, 25, 5));
    }
}

TEST(CanvasPixels, StrokeAndFillClosesOpenFigures)
{
    Scene scene(30, 30);
    TCanvas& c = scene.canvas;
    c.SetPen({clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy});
    c.SetBrush({clRed, TBrushStyle::bsSolid});
    c.BeginPath();
    c.MoveTo(2, 2);
    c.LineTo(25, 2);
    c.LineTo(25, 25);
    c.EndPath();
    c.StrokeAndFillPath();
    const QImage& image = scene.Finish();
    EXPECT_EQ(image.pixel(20, 8) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(13, 13) & 0xFFFFFF, 0u) << "the closing edge is stroked";
    EXPECT_TRUE(IsWhite(image, 5, 20));
}

TEST(CanvasPixels, ClipAndWorldTransform)
{
    Scene scene(30, 30);
    TCanvas& c = scene.canvas;
    BlackPenAndBrush(c);
    c.SetWorldTransform(QTransform::fromTranslate(5, 5));
    c.Rectangle(0, 0, 10, 10);
    c.SelectClipRegion(TRegion::Rectangle({20, 20, 25, 25}));
    c.Rectangle(0, 0, 30, 30);
    c.SelectClipRegion(TRegion());
    c.ResetWorldTransform();
    const QImage& image = scene.Finish();
    EXPECT_FALSE(IsWhite(image, 5, 5));
    EXPECT_FALSE(IsWhite(image, 14, 14));
    EXPECT_TRUE(IsWhite(image, 15, 15));
    EXPECT_FALSE(IsWhite(image, 20, 20));
    EXPECT_FALSE(IsWhite(image, 24, 24));
    EXPECT_TRUE(IsWhite(image, 25, 25));
    EXPECT_TRUE(IsWhite(image, 19, 19));
}

TEST(CanvasPixels, StretchDrawMirrorsReversedBoxes)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    Scene scene(10, 4);
    scene.canvas.StretchDraw({0, 0, 4, 2}, picture);
    scene.canvas.StretchDraw({10, 2, 6, 4}, picture);
    const QImage& image = scene.Finish();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(6, 2), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(9, 3), qRgb(255, 0, 0));
}

// Shapes at and beyond the edges of a 40 by 40 image paint the same pixels as the middle of a
// 120 by 120 image holding the whole of each, drawn 40 pixels further on: whatever reaches into
// the small image, by a wide pen, a join or a world transform, is painted there.
TEST(CanvasPixels, ShapesAtAndBeyondTheImageEdgesPaintWhatReachesIn)
{
    struct Case {
        const char* name;
        std::function<void(TCanvas&)> draw;
    };
    const auto pen = [](TCanvas& c, int width) {
        c.SetPen({clBlack, width, TPenStyle::psSolid, TPenMode::pmCopy});
        c.SetBrush({clBlack, TBrushStyle::bsSolid});
    };
    const std::vector<Case> cases = {
        {"wide polyline left of the edge",
         [&](TCanvas& c) {
             pen(c, 9);
             const QPoint points[] = {{-4, 5}, {-4, 30}, {-20, 35}};
             c.Polyline(points);
         }},
        {"thin polygon on the top edge",
         [&](TCanvas& c) {
             pen(c, 1);
             const QPoint points[] = {{5, -10}, {30, -10}, {20, 0}};
             c.Polygon(points);
         }},
        {"sharp join just below the bottom edge",
         [&](TCanvas& c) {
             pen(c, 1);
             const QPoint points[] = {{10, 60}, {11, 41}, {12, 60}};
             c.Polyline(points);
         }},
        {"ellipse across the right edge", [&](TCanvas& c) { pen(c, 1), c.Ellipse(35, 10, 60, 30); }},
        {"rectangle wholly outside", [&](TCanvas& c) { pen(c, 1), c.Rectangle(-30, -30, -10, -10); }},
        {"ellipse moved in by the world transform",
         [&](TCanvas& c) {
             pen(c, 1);
             c.SetWorldTransform(QTransform::fromScale(0.5, 0.5) * c.WorldTransform());
             c.Ellipse(-20, 10, 10, 40);
         }},
    };
    for (const Case& row : cases) {
        Scene small(40, 40);
        row.draw(small.canvas);
        Scene large(120, 120);
        large.canvas.SetWorldTransform(QTransform::fromTranslate(40, 40));
        row.draw(large.canvas);
        EXPECT_EQ(small.Finish(), large.Finish().copy(40, 40, 40, 40)) << row.name;
    }
}
