// Metafiles in four-corner frames, played onto a real image: stretched, mirrored and turned with
// the frame, with the opaque boxes of text records left out by DrawMetafile only, and the stored
// metafile bytes never changed by either path.

#include "model/engine/TLMDrawEngine.h"
#include "platform/canvas/TPainterCanvasBackend.h"
#include "platform/metafile/TEmfWriter.h"
#include "platform/metafile/TMetafile.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>
#include <memory>

namespace kredix {
namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

constexpr int kPenNull = 5;
constexpr int kBrushSolid = 0;
constexpr std::uint32_t kEmrExtTextOutW = 84;
constexpr qsizetype kTextOptionsOffset = 52;
constexpr qsizetype kTextBoxOffset = 56;
constexpr std::uint32_t kEtoOpaque = 2;

// A 100 x 50 unit picture: the left half red, the right half blue, and when withText a word in the
// top-left corner whose opaque box (yellow) covers the whole left half.
TMetafile HalvesMetafile(bool withText)
{
    TEmfWriter w(QRect(0, 0, 100, 50), 1.0);
    w.SelectObject(w.CreatePen(kPenNull, 0, clBlack));
    w.SelectObject(w.CreateBrush(kBrushSolid, clRed));
    w.Rectangle(0, 0, 51, 51);
    w.SelectObject(w.CreateBrush(kBrushSolid, clBlue));
    w.Rectangle(50, 0, 101, 51);
    if (withText) {
        w.SetBkColor(clYellow);
        w.SelectObject(w.CreateFont(QStringLiteral("Liberation Sans"), -8, 0, 0, 400, false, false, false, 238));
        w.TextOut(QPoint(2, 2), QStringLiteral("Ab"));
    }
    QByteArray bytes = w.Finish();
    TMetafile metafile;
    EXPECT_EQ(metafile.LoadFromBytes(bytes), TMetafileError::meNone);
    if (!withText)
        return metafile;
    // The writer's text has no opaque box; ask for one over the left half.
    for (const TMetafileRecord& record : metafile.Records()) {
        if (record.Type != kEmrExtTextOutW)
            continue;
        qToLittleEndian<std::uint32_t>(kEtoOpaque, bytes.data() + record.Offset + kTextOptionsOffset);
        char* box = bytes.data() + record.Offset + kTextBoxOffset;
        const std::int32_t values[] = {0, 0, 50, 50};
        for (int i = 0; i < 4; ++i)
            qToLittleEndian<std::int32_t>(values[i], box + 4 * i);
    }
    TMetafile boxed;
    EXPECT_EQ(boxed.LoadFromBytes(bytes), TMetafileError::meNone);
    return boxed;
}

class DrawEngineMetafileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FImage = QImage(120, 120, QImage::Format_RGB32);
        FImage.fill(kWhite);
        FBackend = std::make_unique<TPainterCanvasBackend>(&FImage);
        FCanvas.SetBackend(FBackend.get());
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(test::ScaledConverters(2.0));
    }

    void Finish()
    {
        FCanvas.SetBackend(nullptr);
        FBackend.reset();
    }

    QImage FImage;
    std::unique_ptr<TPainterCanvasBackend> FBackend;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
    TRegion FRegion;
};

// Frames in millimetres at two pixels per millimetre: (5, 5)-(55, 30) is pixels (10, 10)-(110, 60).
TEST_F(DrawEngineMetafileTest, MetafileIsStretchedIntoItsFrameAndMirroredWithIt)
{
    const TMetafile metafile = HalvesMetafile(false);
    FEngine.DrawPictureInPolygon({{{5, 5}, {55, 5}, {55, 30}, {5, 30}}}, {clWhite, 0, TPenStyle::psClear}, metafile,
                                 true, FRegion);
    FEngine.DrawPictureInPolygon({{{55, 35}, {5, 35}, {5, 55}, {55, 55}}}, {clWhite, 0, TPenStyle::psClear}, metafile,
                                 true, FRegion);
    Finish();
    EXPECT_EQ(FImage.pixel(20, 35), kRed);
    EXPECT_EQ(FImage.pixel(100, 35), kBlue);
    EXPECT_EQ(FImage.pixel(20, 90), kBlue) << "the mirrored frame plays right to left";
    EXPECT_EQ(FImage.pixel(100, 90), kRed);
    EXPECT_EQ(FImage.pixel(5, 5), kWhite);
    EXPECT_EQ(FImage.pixel(115, 65), kWhite);
    EXPECT_EQ(FRegion.Bounds(), (TRect{10, 10, 110, 60}));
}

// The top edge runs upwards: a quarter turn counter-clockwise puts the blue half on top.
TEST_F(DrawEngineMetafileTest, TurnedFrameTurnsThePlayedMetafile)
{
    const TMetafile metafile = HalvesMetafile(false);
    FEngine.DrawMetafile({{{10, 55}, {10, 5}, {35, 5}, {35, 55}}}, {clWhite, 0, TPenStyle::psClear}, metafile, FRegion);
    EXPECT_TRUE(FCanvas.WorldTransform().isIdentity());
    Finish();
    EXPECT_EQ(FImage.pixel(45, 30), kBlue);
    EXPECT_EQ(FImage.pixel(45, 90), kRed);
    EXPECT_EQ(FImage.pixel(80, 60), kWhite);
}

// DrawMetafile drops the opaque box of the text record, DrawPictureInPolygon plays it; neither
// changes the bytes of the metafile they were given.
TEST_F(DrawEngineMetafileTest, OpaqueTextBoxIsLeftOutOnlyByDrawMetafileAndBytesStayUnchanged)
{
    const TMetafile metafile = HalvesMetafile(true);
    const QByteArray before(metafile.Bytes().constData(), metafile.Bytes().size());
    FEngine.DrawMetafile({{{5, 5}, {55, 5}, {55, 30}, {5, 30}}}, {clWhite, 0, TPenStyle::psClear}, metafile, FRegion);
    EXPECT_EQ(metafile.Bytes(), before);
    FEngine.DrawPictureInPolygon({{{5, 35}, {55, 35}, {55, 60}, {5, 60}}}, {clWhite, 0, TPenStyle::psClear}, metafile,
                                 true, FRegion);
    EXPECT_EQ(metafile.Bytes(), before);
    Finish();
    EXPECT_EQ(FImage.pixel(40, 50), kRed) << "no opaque box under DrawMetafile";
    EXPECT_EQ(FImage.pixel(40, 110), kYellow) << "the box is part of the picture elsewhere";
    EXPECT_EQ(FImage.pixel(100, 50), kBlue);
}

} // namespace
} // namespace kredix
