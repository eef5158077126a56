// Picture export of the drawing: sizes of page, selection and thumbnail pictures, the selection's
// corner at pixel (0, 0) for every page origin, raster files read back by Qt and by ImageMagick,
// GIF transparency, the pixel budget, metafiles of a drawing with every figure class read back and
// played, and the engine and hit regions left as the screen had them.

#include "tests/document/export/ExportTestSupport.h"

#include "document/drawing/TEngineBinding.h"
#include "document/export/TExportTexts.h"
#include "document/export/TPictureGeometry.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/system/Exception.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::Box;
using test::Line;
using test::Page;

// --- Sizes ---------------------------------------------------------------------------------------------

struct TPageSizeRow {
    double Width, Height;
    int PixelsX, PixelsY; // at 4 pixels per millimetre
    int ThumbX, ThumbY;   // the thumbnail
};

class PageSizeTable : public ::testing::TestWithParam<TPageSizeRow> {};

TEST_P(PageSizeTable, PagePicturesAreFourPixelsPerMillimetreAndThumbnailsFit)
{
    const TPageSizeRow row = GetParam();
    const TPageFrame page = Page(row.Width, row.Height);
    EXPECT_EQ(PageImageSize(page, kExportZoom), QSize(row.PixelsX, row.PixelsY));
    TDrawingDocument doc;
    doc.SetPageFrame(page);
    EXPECT_EQ(doc.MakePreviewBitmap().size(), QSize(row.ThumbX, row.ThumbY));
    EXPECT_EQ(doc.PageImage().size(), QSize(row.PixelsX, row.PixelsY));
}

INSTANTIATE_TEST_SUITE_P(Pages, PageSizeTable,
                         ::testing::Values(TPageSizeRow{297, 210, 1188, 840, 85, 60},
                                           TPageSizeRow{210, 297, 840, 1188, 71, 100},
                                           TPageSizeRow{100, 100, 400, 400, 85, 85},
                                           TPageSizeRow{0.625, 0.375, 2, 2, 85, 51},
                                           TPageSizeRow{0.1, 1000, 1, 4000, 1, 100}));

TEST(PictureGeometryTest, PagesOfNoSizeGiveNoPictureAndHugeOnesAreRefusedBeforeAllocating)
{
    for (double bad : {0.0, -10.0, std::nan("")}) {
        EXPECT_FALSE(PageImageSize(Page(bad, 100), kExportZoom));
        EXPECT_FALSE(PageImageSize(Page(100, bad), kExportZoom));
        EXPECT_FALSE(ThumbnailZoom(Page(bad, 100)));
        EXPECT_FALSE(ThumbnailZoom(Page(100, bad)));
    }
    EXPECT_FALSE(PageImageSize(Page(100000, 100000), kExportZoom));
    EXPECT_FALSE(SelectionPicture(Page(100, 100), {0, 1e7, 1e7, 0}));
    EXPECT_FALSE(FitsPixelBudget(std::int64_t(1) << 20, std::int64_t(1) << 20));
    EXPECT_TRUE(FitsPixelBudget(4756, 3364));
}

TEST(PictureGeometryTest, ASelectionPictureIsOnePixelMoreThanItsBoxAndNothingSelectedIsOnePixel)
{
    const auto box = SelectionPicture(Page(297, 210), {20, 35, 30, 30});
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Size, QSize(41, 21));
    EXPECT_EQ(box->OffsetX, -80);
    EXPECT_EQ(box->OffsetY, -4 * (210 - 35));
    TDrawingDocument doc;
    EXPECT_EQ(doc.SelectionImage().size(), QSize(1, 1));
}

// --- The selection's corner ------------------------------------------------------------------------

struct TOriginRow {
    std::int32_t Vertical, Horizontal;
};

class SelectionCorner : public ::testing::TestWithParam<TOriginRow> {};

// A black box of 10 x 5 mm and a red one elsewhere: the selection picture of the black box has
// it from pixel (0, 0) on, whatever corner the page counts from.
TEST_P(SelectionCorner, TheCornerNearestTheViewsTopLeftIsPixelZero)
{
    TDrawingDocument doc;
    doc.SetPageFrame(Page(297, 210, GetParam().Vertical, GetParam().Horizontal));
    doc.AddFigure(Box(doc, {20, 30}, {30, 35}, clBlack));
    doc.AddFigure(Box(doc, {100, 100}, {120, 120}, clRed));
    doc.Figures()[0]->Select();
    doc.RefreshSelection();
    const QImage picture = doc.SelectionImage();
    ASSERT_EQ(picture.size(), QSize(41, 21));
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.pixel(39, 19) & 0xFFFFFF, 0u);
    EXPECT_EQ(test::InkBounds(picture).topLeft(), QPoint(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Origins, SelectionCorner,
                         ::testing::Values(TOriginRow{0, 0}, TOriginRow{1, 0}, TOriginRow{0, 1}, TOriginRow{1, 1}));

// --- Files ------------------------------------------------------------------------------------------

class PictureFiles : public ::testing::Test {
protected:
    PictureFiles()
    {
        FDoc.SetPageFrame(Page(297, 210));
        FDoc.AddFigure(Box(FDoc, {20, 30}, {30, 35}, clBlack));
        FDoc.AddFigure(Line(FDoc, {50, 50}, {150, 50}, clBlue));
    }

    QString Path(const QString& name) const { return FDir.filePath(name); }
    // What ImageMagick says of the file: "FORMAT WIDTHxHEIGHT", or empty.
    static QString Identify(const QString& path)
    {
        QProcess identify;
        identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"), path});
        if (!identify.waitForFinished(30000) || identify.exitCode() != 0)
            return {};
        return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
    }
    void ExpectSavedMessage(const TScriptedPromptService& prompts, const QString& name)
    {
        ASSERT_EQ(prompts.Requests().size(), 1u);
        const QString folder = QDir::toNativeSeparators(QDir(FDir.path()).absolutePath() + QLatin1Char('/'));
        EXPECT_EQ(prompts.Requests()[0].Text,
                  QStringLiteral("Zapisano plik: ") + name + QStringLiteral("\r\nw katalogu: ") + folder);
    }

    TDrawingDocument FDoc;
    QTemporaryDir FDir;
};

struct TFormatRow {
    TPictureFormat Format;
    const char* Extension;
    const char* MagickName;
};

class RasterFiles : public PictureFiles, public ::testing::WithParamInterface<TFormatRow> {};

TEST_P(RasterFiles, PageAndSelectionAreReadBackByQtAndByImageMagick)
{
    const TFormatRow row = GetParam();
    const QString page = QStringLiteral("page.") + QLatin1String(row.Extension);
    const QString selection = QStringLiteral("selection.") + QLatin1String(row.Extension);
    FDoc.Figures()[0]->Select();
    FDoc.RefreshSelection();
    for (const auto& [name, size] : {std::pair{page, QSize(1188, 840)}, std::pair{selection, QSize(41, 21)}}) {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        if (name == page)
            FDoc.SavePicture(Path(name), row.Format);
        else
            FDoc.SaveSelectionPicture(Path(name), row.Format);
        ExpectSavedMessage(prompts, name);
        QImageReader reader(Path(name));
        EXPECT_EQ(reader.format(), QByteArray(row.Extension == QByteArray("jpg") ? "jpeg" : row.Extension));
        EXPECT_EQ(reader.read().size(), size) << name.toStdString();
        EXPECT_EQ(Identify(Path(name)),
                  QStringLiteral("%1 %2x%3").arg(QLatin1String(row.MagickName)).arg(size.width()).arg(size.height()));
    }
    EXPECT_EQ(FDoc.DrawEngine().GetCanvas().Backend(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, RasterFiles,
                         ::testing::Values(TFormatRow{TPictureFormat::pfBitmap, "bmp", "BMP3"},
                                           TFormatRow{TPictureFormat::pfJpeg, "jpg", "JPEG"},
                                           TFormatRow{TPictureFormat::pfPng, "png", "PNG"},
                                           TFormatRow{TPictureFormat::pfGif, "gif", "GIF"}));

// The page's top-left pixel is white, so white is transparent everywhere, inside figures too.
TEST_F(PictureFiles, AGifOfThePageMakesTheColourOfItsTopLeftPixelTransparent)
{
    FDoc.AddFigure(Box(FDoc, {200, 100}, {240, 140}, clWhite));
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    FDoc.SaveAsGif(Path(QStringLiteral("page.gif")));
    const QImage gif(Path(QStringLiteral("page.gif")));
    ASSERT_EQ(gif.size(), QSize(1188, 840));
    EXPECT_EQ(qAlpha(gif.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(gif.pixel(4 * 220, 4 * (210 - 120))), 0);   // white inside the white box
    EXPECT_EQ(gif.pixel(4 * 25, 4 * (210 - 32)), qRgb(0, 0, 0)); // the black box stays
}

// A horizontal line selected alone gives a picture one pixel high: (1, 1) lies outside, so the
// colour of (0, 0) is the transparent one.
TEST_F(PictureFiles, AGifOfAOnePixelHighSelectionTakesPixelZeroForTransparency)
{
    FDoc.Figures()[1]->Select();
    FDoc.RefreshSelection();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    FDoc.SaveSelectionAsGif(Path(QStringLiteral("line.gif")));
    const QImage gif(Path(QStringLiteral("line.gif")));
    ASSERT_EQ(gif.size(), QSize(401, 1));
    EXPECT_EQ(qAlpha(gif.pixel(0, 0)), 0);

    QImage strip(3, 1, QImage::Format_RGB32);
    strip.setPixel(0, 0, qRgb(255, 0, 0));
    strip.setPixel(1, 0, qRgb(0, 255, 0));
    strip.setPixel(2, 0, qRgb(255, 0, 0));
    QImage read;
    ASSERT_TRUE(read.loadFromData(GifBytes(strip, QPoint(1, 1)), "GIF"));
    EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(read.pixel(2, 0)), 0);
    EXPECT_EQ(read.pixel(1, 0), qRgb(0, 255, 0));
}

TEST_F(PictureFiles, APageBeyondThePixelBudgetIsRefusedInPolishAndNothingIsWritten)
{
    FDoc.SetPageFrame(Page(100000, 100000));
    try {
        FDoc.SaveAsPng(Path(QStringLiteral("huge.png")));
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), texts::kPictureTooLarge);
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("huge.png"))));
    EXPECT_EQ(FDoc.DrawEngine().GetCanvas().Backend(), nullptr);
}

TEST_F(PictureFiles, AFileThatCannotBeWrittenThrowsAndShowsNoMessage)
{
    const QString path = Path(QStringLiteral("missing/page.png"));
    try {
        FDoc.SaveAsPng(path);
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), texts::kPictureNotWritten.arg(QStringLiteral("page.png"), texts::WriteNoFolder));
    }
}

// --- Metafiles --------------------------------------------------------------------------------------

// The drawing with every figure class as a page metafile, EMF and placeable WMF, read back by the
// platform reader and played: the same bounds as the page picture, and the played ink where the
// raster export has its ink.
TEST_F(PictureFiles, MetafilesOfEveryFigureClassReadBackAndPlayLikeThePagePicture)
{
    test::AddEveryClass(FDoc);
    ASSERT_GE(FDoc.Figures().size(), test::kEveryClassRecords.size());
    const QImage raster = FDoc.PageImage();
    const QRect ink = test::InkBounds(raster);
    ASSERT_FALSE(ink.isNull());
    for (const QString name : {QStringLiteral("page.emf"), QStringLiteral("page.wmf")}) {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        FDoc.ExportAsWmf(Path(name));
        TMetafile metafile;
        ASSERT_EQ(metafile.LoadFromFile(Path(name)), TMetafileError::meNone) << name.toStdString();
        EXPECT_EQ(metafile.Format(),
                  name.endsWith(QStringLiteral("wmf")) ? TMetafileFormat::mfPlaceable : TMetafileFormat::mfEnhanced);
        EXPECT_EQ(metafile.Bounds(), QRect(0, 0, 1188, 840)) << name.toStdString();
        QImage played(raster.size(), QImage::Format_RGB32);
        played.fill(Qt::white);
        {
            TImageCanvas paint(played);
            TMetafilePlayer::Play(metafile, paint.Canvas, TRect{0, 0, 1188, 840});
        }
        const QRect playedInk = test::InkBounds(played);
        EXPECT_LE((playedInk.topLeft() - ink.topLeft()).manhattanLength(), 4) << name.toStdString();
        EXPECT_LE((playedInk.bottomRight() - ink.bottomRight()).manhattanLength(), 4) << name.toStdString();
    }
}

TEST_F(PictureFiles, TheSelectionMetafileHasTheSelectionPicturesSize)
{
    FDoc.Figures()[0]->Select();
    FDoc.RefreshSelection();
    const TMetafile emf = FDoc.SelectionToMetafile();
    const TMetafile wmf = FDoc.SelectionToPlaceableMetafile();
    EXPECT_EQ(emf.Format(), TMetafileFormat::mfEnhanced);
    EXPECT_EQ(wmf.Format(), TMetafileFormat::mfPlaceable);
    EXPECT_EQ(emf.Bounds(), QRect(0, 0, 41, 21));
    EXPECT_EQ(wmf.Bounds(), QRect(0, 0, 41, 21));
}

// Beside its own figure data a copy offers the selection as both metafiles.
TEST_F(PictureFiles, TheClipboardPicturesAreBothMetafilesOfTheSelection)
{
    FDoc.Figures()[0]->Select();
    FDoc.RefreshSelection();
    QMimeData data;
    FDoc.AddSelectionPictures(data);
    TMetafile emf, wmf;
    ASSERT_EQ(emf.LoadFromBytes(data.data(QLatin1String(kEmfMimeType))), TMetafileError::meNone);
    ASSERT_EQ(wmf.LoadFromBytes(data.data(QLatin1String(kWmfMimeType))), TMetafileError::meNone);
    EXPECT_EQ(emf.Format(), TMetafileFormat::mfEnhanced);
    EXPECT_EQ(wmf.Format(), TMetafileFormat::mfPlaceable);
    EXPECT_EQ(wmf.Bounds(), QRect(0, 0, 41, 21));
}

// --- Engine and regions -------------------------------------------------------------------------

// A figure's hit region is built on the screen mapping; exports, thumbnails and drawing onto
// another canvas leave it as the screen made it, and the engine at rest.
TEST_F(PictureFiles, ExportsLeaveTheEngineAtRestAndTheScreenRegionsInPlace)
{
    QImage screen(300, 300, QImage::Format_RGB32);
    {
        TImageCanvas paint(screen);
        TEngineBinding binding(FDoc, paint.Canvas,
                               {[](double& x, double& y) { x *= 1.0, y *= 1.0; }, [](double&) {}, {}, {}});
        FDoc.DrawFigures();
    }
    const TRect screenRegion = FDoc.Figures()[0]->GetRegion().Bounds();
    ASSERT_TRUE(FDoc.Figures()[0]->GetRegion().IsReal());
    FDoc.Figures()[1]->FreeRegion();
    FDoc.PageImage();
    FDoc.MakePreviewBitmap();
    FDoc.SelectionToMetafile();
    QImage other(50, 50, QImage::Format_RGB32);
    {
        TImageCanvas paint(other);
        FDoc.DrawPreview(paint.Canvas, 3, 4, 0.5);
    }
    EXPECT_EQ(FDoc.Figures()[0]->GetRegion().Bounds(), screenRegion);
    EXPECT_TRUE(FDoc.Figures()[1]->GetRegion().IsNone());
    EXPECT_EQ(FDoc.DrawEngine().GetCanvas().Backend(), nullptr);
    EXPECT_EQ(FDoc.ExportState().ExportOffsetX, 3);
    EXPECT_DOUBLE_EQ(FDoc.ExportState().OffsetZoom, 2.0);
}

TEST_F(PictureFiles, DrawingAtAnOffsetPutsThePagesCornerThere)
{
    FDoc.SetPageFrame(Page(100, 50, 1, 0));
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    FDoc.DrawToDC(&canvas, 10, 20, 0.5); // 2 pixels per millimetre
    EXPECT_EQ(canvas.pixel(10 + 2 * 25, 20 + 2 * 32), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(10 + 2 * 35, 20 + 2 * 32) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PictureFiles, StretchingThePageFillsTheRectangle)
{
    QImage canvas(320, 230, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    FDoc.StretchToDC(&canvas, 10, 10, 307, 220); // one pixel per millimetre
    EXPECT_EQ(canvas.pixel(10 + 25, 10 + 210 - 32), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(10 + 60, 10 + 210 - 32), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(FDoc.DrawEngine().GetCanvas().Backend(), nullptr);
}

} // namespace
} // namespace kredix
