// The draw engine's raster pictures: pictures stretched, mirrored and turned into frames on a real
// image, the turned copy made byte for byte, transparency on screen and on paper, the clip regions
// of the frame, the clip figure and the caller, and the frames too flat to turn a picture into.

#include "model/engine/TLMDrawEngine.h"
#include "model/geometry/Geometry.h"
#include "platform/canvas/TPainterCanvasBackend.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// 4 x 2 pixels: the left half red, the right half blue.
QImage HalvesPicture()
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(kRed);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            picture.setPixel(x, y, kBlue);
    return picture;
}

// The frame of length x width from corner a, turned by angle about a (clockwise on the image):
// corners a, b along the length, c opposite a, d along the width.
std::array<TDoublePoint, 4> TurnedFrame(TDoublePoint a, double length, double width, double angle)
{
    const TDoublePoint b = RotatePoint(a, {a.X + length, a.Y}, -angle);
    const TDoublePoint d = RotatePoint(a, {a.X, a.Y + width}, -angle);
    return {a, b, {b.X + d.X - a.X, b.Y + d.Y - a.Y}, d};
}

// A white 100 x 100 image with an engine painting on it at one pixel per millimetre.
class DrawEnginePictureImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FImage = QImage(100, 100, QImage::Format_RGB32);
        FImage.fill(kWhite);
        FBackend = std::make_unique<TPainterCanvasBackend>(&FImage);
        FCanvas.SetBackend(FBackend.get());
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(test::ScaledConverters(1.0));
    }

    // Ends painting so that the image can be read.
    void Finish()
    {
        FCanvas.SetBackend(nullptr);
        FBackend.reset();
    }

    void DrawBitmap(std::array<TDoublePoint, 4> c, const QImage& picture, bool transparent = false,
                    const TRegion& clip = {})
    {
        FEngine.DrawBitmap(c, {clBlack, 1, TPenStyle::psSolid}, &picture, transparent, FRotated, clip, FRegion);
    }

    QImage FImage;
    std::unique_ptr<TPainterCanvasBackend> FBackend;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
    TRotatedPicture FRotated;
    TRegion FRegion;
};

TEST_F(DrawEnginePictureImageTest, PictureFillsItsFrameInsideItsOutline)
{
    DrawBitmap({{{10, 10}, {50, 10}, {50, 30}, {10, 30}}}, HalvesPicture());
    Finish();
    EXPECT_EQ(FImage.pixel(20, 20), kRed);
    EXPECT_EQ(FImage.pixel(40, 20), kBlue);
    EXPECT_EQ(FImage.pixel(30, 10), kBlack) << "the outline runs over the top edge";
    EXPECT_EQ(FImage.pixel(10, 20), kBlack);
    EXPECT_EQ(FImage.pixel(30, 35), kWhite);
    EXPECT_FALSE(FRotated.Rebuild);
    EXPECT_TRUE(FRotated.Image.isNull()) << "an unturned frame needs no turned copy";
    EXPECT_EQ(FRegion.Bounds(), (TRect{10, 10, 50, 30}));
}

// The top edge runs upwards: the frame is turned a quarter turn counter-clockwise, so the
// picture's right (blue) half comes on top and its left (red) half at the bottom.
TEST_F(DrawEnginePictureImageTest, QuarterTurnedFrameDrawsTheTurnedCopy)
{
    DrawBitmap({{{10, 50}, {10, 10}, {30, 10}, {30, 50}}}, HalvesPicture());
    Finish();
    EXPECT_EQ(FRotated.Image.size(), QSize(2, 4)) << "the copy has the picture's sides exchanged";
    EXPECT_FALSE(FRotated.Rebuild);
    EXPECT_EQ(FImage.pixel(20, 20), kBlue);
    EXPECT_EQ(FImage.pixel(20, 40), kRed);
    EXPECT_EQ(FImage.pixel(40, 30), kWhite);
}

// Frames turned by a half turn and by a quarter turn clockwise, and a frame mirrored top to bottom
// (its figure turns the pixels upside down instead, so they are drawn as they are).
TEST_F(DrawEnginePictureImageTest, FramesTurnedAnyWayDrawThePictureTurnedWithThem)
{
    DrawBitmap({{{50, 30}, {10, 30}, {10, 10}, {50, 10}}}, HalvesPicture());
    FRotated.Rebuild = true;
    DrawBitmap({{{80, 10}, {80, 50}, {60, 50}, {60, 10}}}, HalvesPicture());
    FRotated.Rebuild = true;
    DrawBitmap({{{10, 90}, {50, 90}, {50, 70}, {10, 70}}}, HalvesPicture());
    Finish();
    EXPECT_EQ(FImage.pixel(20, 20), kBlue) << "half turn";
    EXPECT_EQ(FImage.pixel(40, 20), kRed);
    EXPECT_EQ(FImage.pixel(70, 20), kRed) << "quarter turn clockwise";
    EXPECT_EQ(FImage.pixel(70, 40), kBlue);
    EXPECT_EQ(FImage.pixel(20, 80), kRed) << "mirrored corners";
    EXPECT_EQ(FImage.pixel(40, 80), kBlue);
}

// A frame turned by 30 degrees: the middle shows the picture, an opaque copy's corners are cut
// away by the frame, and nothing lands outside the frame.
TEST_F(DrawEnginePictureImageTest, TurnedFrameIsClippedToTheFrame)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(kRed);
    const std::array<TDoublePoint, 4> frame = TurnedFrame({20, 50}, 40, 20, kPi / 6);
    DrawBitmap(frame, picture);
    Finish();
    const TDoublePoint middle = MidPoint(frame[0], frame[2]);
    EXPECT_EQ(FImage.pixel(RoundPoint(middle)), kRed);
    // Corners of the turned copy's bounding box (20, 30)-(65, 67), outside the frame.
    EXPECT_EQ(FImage.pixel(22, 33), kWhite);
    EXPECT_EQ(FImage.pixel(63, 32), kWhite);
    EXPECT_EQ(FImage.pixel(22, 65), kWhite);
}

// A small picture in a thin frame a kilometre long and slightly turned (a file's corner put far
// away): no clip reaches beyond the region limit, so only the part of the turned copy within it
// is made, a small part of the copy of the whole frame, and what shows near the frame's start is
// the picture's start.
TEST_F(DrawEnginePictureImageTest, TurnedFrameFarBeyondTheRegionLimitMakesOnlyTheCopyThatCanShow)
{
    const TDoublePoint a{10, 50};
    DrawBitmap(TurnedFrame(a, 1000000, 20, 0.3), HalvesPicture());
    Finish();
    ASSERT_FALSE(FRotated.Image.isNull());
    const TDoublePoint near = RotatePoint(a, {30, 60}, -0.3);
    EXPECT_EQ(FImage.pixel(RoundPoint(near)), kRed);
    EXPECT_EQ(FImage.pixel(5, 95), kWhite);
    EXPECT_LE(qint64(FRotated.Image.width()) * FRotated.Image.height(), TLMDrawEngine::kMaxRotatedPixels / 64);
}

// The same within the region limit but far beyond the image drawn on (a picture stretched along a
// long page): the copy covers the image, not the whole frame; a frame wholly off the image makes
// no copy and draws nothing on it.
TEST_F(DrawEnginePictureImageTest, TurnedFrameFarBeyondTheImageMakesOnlyTheCopyThatCanShow)
{
    const TDoublePoint a{10, 50};
    DrawBitmap(TurnedFrame(a, 20000, 20, 0.3), HalvesPicture());
    ASSERT_FALSE(FRotated.Image.isNull());
    EXPECT_LE(qint64(FRotated.Image.width()) * FRotated.Image.height(), 4 * 100 * 100);
    FRotated = {};
    const TDoublePoint away{5000, 5000};
    DrawBitmap({away, {away.X + 300, away.Y + 100}, {away.X + 290, away.Y + 120}, {away.X - 10, away.Y + 20}},
               HalvesPicture());
    Finish();
    EXPECT_TRUE(FRotated.Image.isNull());
    EXPECT_EQ(FImage.pixel(RoundPoint(RotatePoint(a, {30, 60}, -0.3))), kRed);
}

TEST_F(DrawEnginePictureImageTest, TransparentColourLetsTheBackgroundThrough)
{
    FImage.fill(kGreen);
    QImage picture = HalvesPicture();
    picture.setPixel(0, 1, kWhite); // bottom-left pixel: the transparent colour
    picture.setPixel(3, 0, kWhite);
    DrawBitmap({{{10, 10}, {50, 10}, {50, 30}, {10, 30}}}, picture, true);
    Finish();
    EXPECT_EQ(FImage.pixel(15, 25), kGreen);
    EXPECT_EQ(FImage.pixel(45, 15), kGreen);
    EXPECT_EQ(FImage.pixel(15, 15), kRed);
    EXPECT_EQ(FImage.pixel(45, 25), kBlue);
}

// A transparent picture turned on the screen shows no coloured corners: they carry the
// transparent colour.
TEST_F(DrawEnginePictureImageTest, TransparentTurnedPictureShowsNoCorners)
{
    FImage.fill(kGreen);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(kBlue);
    picture.setPixel(0, 0, kWhite);
    picture.setPixel(0, 19, kWhite);
    DrawBitmap(TurnedFrame({20, 50}, 40, 20, kPi / 4), picture, true);
    Finish();
    int blue = 0;
    int other = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb p = FImage.pixel(x, y);
            blue += p == kBlue;
            other += p != kBlue && p != kGreen && p != kBlack;
        }
    EXPECT_GT(blue, 500);
    EXPECT_EQ(other, 0);
}

TEST_F(DrawEnginePictureImageTest, ClipFigureRegionLimitsThePicture)
{
    const TRegion ellipse = TRegion::Ellipse({10, 10, 50, 50});
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(kRed);
    DrawBitmap({{{10, 10}, {50, 10}, {50, 50}, {10, 50}}}, picture, false, ellipse);
    Finish();
    EXPECT_EQ(FImage.pixel(30, 30), kRed);
    EXPECT_EQ(FImage.pixel(13, 13), kWhite);
    EXPECT_EQ(FImage.pixel(47, 47), kWhite);
}

// The caller clipped the canvas to the left half. The picture stays inside that clip, and the
// clip is the caller's again afterwards: a line drawn next stops at it too.
TEST_F(DrawEnginePictureImageTest, CallersClipHoldsDuringAndAfterATurnedPicture)
{
    const TRegion leftHalf = TRegion::Rectangle({0, 0, 50, 100});
    FCanvas.SelectClipRegion(leftHalf);
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(kRed);
    DrawBitmap(TurnedFrame({30, 20}, 40, 40, -kPi / 8), picture);
    EXPECT_EQ(FCanvas.ClipRegion(), leftHalf);
    FEngine.DrawLineEnds({0, 90}, {99, 90}, {clBlue, 1, TPenStyle::psSolid, TRowStyle::rsNone});
    Finish();
    EXPECT_EQ(FImage.pixel(45, 40), kRed);
    EXPECT_EQ(FImage.pixel(55, 40), kWhite);
    EXPECT_EQ(FImage.pixel(20, 90), kBlue);
    EXPECT_EQ(FImage.pixel(60, 90), kWhite);
}

// While printing, a transparent picture is laid over the print bitmap's rendering of what lies
// beneath it; an opaque one is copied as it is.
TEST_F(DrawEnginePictureImageTest, PrintingComposesTransparentPicturesOverThePrintBitmap)
{
    QImage beneath(8, 8, QImage::Format_RGB32);
    beneath.fill(kGreen);
    FEngine.SetPrinting(true);
    FEngine.SetPrintBitmap(&beneath);
    QImage picture = HalvesPicture();
    picture.setPixel(0, 1, kWhite);
    picture.setPixel(1, 1, kWhite);
    DrawBitmap({{{10, 10}, {50, 10}, {50, 30}, {10, 30}}}, picture, true);
    DrawBitmap({{{10, 60}, {50, 60}, {50, 80}, {10, 80}}}, picture, false);
    Finish();
    EXPECT_EQ(FImage.pixel(15, 25), kGreen);
    EXPECT_EQ(FImage.pixel(15, 15), kRed);
    EXPECT_EQ(FImage.pixel(15, 75), kWhite);
    EXPECT_EQ(FImage.pixel(45, 75), kBlue);
}

// A frame whose corners come mirrored plays the picture mirrored: red on the right.
TEST_F(DrawEnginePictureImageTest, MirroredFrameMirrorsThePictureInPolygon)
{
    TRegion region;
    FEngine.DrawPictureInPolygon({{{50, 10}, {10, 10}, {10, 30}, {50, 30}}}, {clWhite, 0, TPenStyle::psClear},
                                 HalvesPicture(), true, region);
    FEngine.DrawPictureInPolygon({{{10, 60}, {50, 60}, {50, 80}, {10, 80}}}, {clWhite, 0, TPenStyle::psClear},
                                 HalvesPicture(), true, region);
    Finish();
    EXPECT_EQ(FImage.pixel(15, 20), kBlue);
    EXPECT_EQ(FImage.pixel(45, 20), kRed);
    EXPECT_EQ(FImage.pixel(15, 70), kRed);
    EXPECT_EQ(FImage.pixel(45, 70), kBlue);
    EXPECT_EQ(region.Bounds(), (TRect{10, 10, 50, 30})) << "the first call's region is kept";
}

TEST_F(DrawEnginePictureImageTest, TurnedPictureInPolygonKeepsTheCallersTransform)
{
    const QTransform shifted = QTransform::fromTranslate(5, 0);
    FCanvas.SetWorldTransform(shifted);
    TRegion region;
    // A quarter turn counter-clockwise: the blue half on top.
    FEngine.DrawPictureInPolygon({{{10, 50}, {10, 10}, {30, 10}, {30, 50}}}, {clWhite, 0, TPenStyle::psClear},
                                 HalvesPicture(), true, region);
    EXPECT_EQ(FCanvas.WorldTransform(), shifted);
    Finish();
    EXPECT_EQ(FImage.pixel(25, 20), kBlue);
    EXPECT_EQ(FImage.pixel(25, 40), kRed);
    EXPECT_EQ(FImage.pixel(12, 30), kWhite);
}

// --- The turned copy, byte for byte ------------------------------------------------------------------

QImage Filled(int w, int h, QRgb colour, QRgb topLeft)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    image.setPixel(0, 0, topLeft);
    return image;
}

TEST(DrawEngineRotateBitmap, EighthTurnFillsTheCornersFromTheTopLeftPixel)
{
    const QImage source = Filled(4, 4, qRgb(200, 50, 50), qRgb(10, 20, 30));
    const QImage opaque = TLMDrawEngine::RotateBitmap(source, false, kPi / 4);
    const QImage transparent = TLMDrawEngine::RotateBitmap(source, true, kPi / 4);
    ASSERT_EQ(opaque.size(), QSize(6, 6));
    EXPECT_EQ(opaque.format(), QImage::Format_RGB888);
    EXPECT_EQ(opaque.pixel(0, 0), qRgb(110, 120, 130));
    EXPECT_EQ(opaque.pixel(5, 5), qRgb(110, 120, 130));
    EXPECT_EQ(transparent.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(opaque.pixel(3, 3), qRgb(200, 50, 50));
}

TEST(DrawEngineRotateBitmap, CornerBytesWrapAroundAt256)
{
    const QImage source = Filled(4, 4, qRgb(0, 0, 0), qRgb(200, 156, 30));
    const QImage turned = TLMDrawEngine::RotateBitmap(source, false, kPi / 4);
    EXPECT_EQ(turned.pixel(0, 0), qRgb(44, 0, 130));
}

TEST(DrawEngineRotateBitmap, QuarterTurnExchangesTheSides)
{
    const QImage turned = TLMDrawEngine::RotateBitmap(HalvesPicture(), false, kPi / 2);
    ASSERT_EQ(turned.size(), QSize(2, 4));
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(turned.pixel(x, 0), kBlue);
        EXPECT_EQ(turned.pixel(x, 1), kBlue);
        EXPECT_EQ(turned.pixel(x, 2), kRed);
        EXPECT_EQ(turned.pixel(x, 3), kRed);
    }
}

TEST(DrawEngineRotateBitmap, EmptySourceGivesAnEmptyTarget)
{
    const QImage turned = TLMDrawEngine::RotateBitmap(QImage(), false, kPi / 3);
    EXPECT_TRUE(turned.isNull());
}

// A frame thousands of times longer than high would ask for a copy far beyond any screen; the
// copy is made within the pixel budget instead.
TEST(DrawEngineRotateBitmap, ExtremeFrameProportionsStayWithinThePixelBudget)
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(kRed);
    const QImage rotated = TLMDrawEngine::RotateBitmapToFrame({0, 0}, {30000, -3}, {0, 1}, picture, false);
    ASSERT_FALSE(rotated.isNull());
    EXPECT_LE(qint64(rotated.width()) * rotated.height(), TLMDrawEngine::kMaxRotatedPixels);
    EXPECT_GT(rotated.width(), 1000);
}

TEST(DrawEngineRotateBitmap, FrameDirectionByQuadrant)
{
    struct Row {
        QPoint B;
        double Angle;
    };
    // A at (0, 0); pixel Y grows downwards, angles count counter-clockwise on the screen.
    const Row rows[] = {
        {{10, -10}, kPi / 4}, {{-10, -10}, 3 * kPi / 4}, {{-10, 10}, 5 * kPi / 4}, {{10, 10}, 7 * kPi / 4},
        {{0, -10}, kPi / 2},  {{-10, 0}, kPi},           {{0, 10}, 3 * kPi / 2},
    };
    const QImage picture = Filled(20, 20, qRgb(1, 2, 3), qRgb(1, 2, 3));
    for (const Row& row : rows) {
        const QImage direct = TLMDrawEngine::RotateBitmap(picture, false, row.Angle);
        // A square frame with b as its top-right corner.
        const QPoint d(-row.B.y(), row.B.x());
        const QImage toFrame = TLMDrawEngine::RotateBitmapToFrame({0, 0}, row.B, d, picture, false);
        ASSERT_FALSE(toFrame.isNull());
        EXPECT_EQ(toFrame, direct) << row.B.x() << "," << row.B.y();
    }
}

// --- Frames too flat, missing copies and empty pictures, on the recording canvas ---------------------

class DrawEnginePictureRecordTest : public ::testing::Test {
protected:
    static constexpr TStroke kBlackPen{clBlack, 1, TPenStyle::psSolid};

    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(test::ScaledConverters(1.0));
        FRecorder.Clear();
    }

    int Count(Kind kind) const
    {
        int n = 0;
        for (const TCanvasCall& call : FRecorder.Calls())
            n += call.Kind == kind;
        return n;
    }

    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

// A turned frame flattened below half a pixel has no proportions to turn the picture to: only its
// outline and region are drawn, and the copy is asked for again at the next draw.
TEST_F(DrawEnginePictureRecordTest, FrameFlattenedBelowAPixelDrawsOnlyItsOutline)
{
    const QImage picture = HalvesPicture();
    TRotatedPicture rotated;
    TRegion region;
    FEngine.DrawBitmap({{{10, 10}, {50, 12}, {50, 12.2}, {10, 10.2}}}, kBlackPen, &picture, false, rotated, {}, region);
    EXPECT_EQ(Count(Kind::StretchDraw), 0);
    EXPECT_EQ(Count(Kind::Polyline), 1);
    EXPECT_TRUE(rotated.Rebuild);
    EXPECT_TRUE(rotated.Image.isNull());
    EXPECT_TRUE(region.IsPresent());
    EXPECT_TRUE(TLMDrawEngine::RotateBitmapToFrame({10, 10}, {50, 12}, {10, 10}, picture, false).isNull());
    EXPECT_TRUE(TLMDrawEngine::RotateBitmapToFrame({10, 10}, {10, 10}, {10, 50}, picture, false).isNull());
}

// A turned frame asked to draw its earlier copy when none was ever made makes one.
TEST_F(DrawEnginePictureRecordTest, MissingTurnedCopyIsMadeEvenWithoutARebuild)
{
    const QImage picture = HalvesPicture();
    TRotatedPicture rotated;
    rotated.Rebuild = false;
    TRegion region;
    FEngine.DrawBitmap({{{10, 50}, {10, 10}, {30, 10}, {30, 50}}}, kBlackPen, &picture, false, rotated, {}, region);
    ASSERT_EQ(Count(Kind::StretchDraw), 1);
    EXPECT_EQ(rotated.Image.size(), QSize(2, 4));
}

// With a copy already made and no rebuild asked for, the copy is drawn as it is.
TEST_F(DrawEnginePictureRecordTest, KeptTurnedCopyIsDrawnWithoutRebuilding)
{
    const QImage picture = HalvesPicture();
    TRotatedPicture rotated{QImage(7, 3, QImage::Format_RGB888), false};
    rotated.Image.fill(Qt::black);
    TRegion region;
    FEngine.DrawBitmap({{{10, 50}, {10, 10}, {30, 10}, {30, 50}}}, kBlackPen, &picture, false, rotated, {}, region);
    EXPECT_EQ(rotated.Image.size(), QSize(7, 3));
    EXPECT_EQ(FRecorder.Descriptions().filter(QStringLiteral("StretchDraw")),
              QStringList{QStringLiteral("StretchDraw 10,10,30,50 7x3")});
}

TEST_F(DrawEnginePictureRecordTest, NullPictureBuildsTheRegionAndDrawsNothing)
{
    TRotatedPicture rotated;
    TRegion region;
    FEngine.DrawBitmap({{{10, 10}, {50, 10}, {50, 30}, {10, 30}}}, kBlackPen, nullptr, false, rotated, {}, region);
    EXPECT_TRUE(FRecorder.Calls().empty());
    EXPECT_EQ(region.Bounds(), (TRect{10, 10, 50, 30}));
    EXPECT_TRUE(FCanvas.ClipRegion().IsNone());
}

// The clip is selected around the picture only: the caller's clip (here none) comes back before
// the outline is drawn.
TEST_F(DrawEnginePictureRecordTest, ClipIsSelectedAroundThePictureAndGivenBack)
{
    const QImage picture = HalvesPicture();
    TRotatedPicture rotated;
    TRegion region = TRegion::Placeholder();
    FEngine.DrawBitmap({{{10, 10}, {50, 10}, {50, 30}, {10, 30}}}, kBlackPen, &picture, false, rotated, {}, region);
    EXPECT_EQ(FRecorder.Descriptions(),
              (QStringList{"SelectClipRegion 10,10,50,30", "StretchDraw 10,10,50,30 4x2", "SelectClipRegion none",
                           "Polyline 10,10 50,10 50,30 10,30 10,10"}));
    EXPECT_TRUE(region.IsPlaceholder()) << "a region already present is kept";
}

} // namespace
} // namespace kredix
