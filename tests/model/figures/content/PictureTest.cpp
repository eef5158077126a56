// The picture figure: insertion from the image readers and its box, mirroring and flipping of
// the pixels, the record (byte for byte, a bad stored bitmap, nested clip figures, a reload that
// drops a clip figure), clip modes and their menus, handle-drag scaling, the zoom-driven rebuild
// of the turned copy, and pixels: flipped and transparent, and clipped by an oval figure.

#include "tests/ImageReference.h"
#include "tests/TestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/content/ContentTexts.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TWMFObject.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordWriter.h"
#include "platform/canvas/DibImage.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace kredix {
namespace {

constexpr double kPageHeight = 100.0;

TDrawConverters PageConverters(double zoom)
{
    return {
        [=](double& x, double& y) {
            x = x * zoom;
            y = (kPageHeight - y) * zoom;
        },
        [=](double& l) { l *= zoom; },
        [=](double& x, double& y) {
            x = x / zoom;
            y = kPageHeight - y / zoom;
        },
        [=](double& l) { l /= zoom; },
    };
}

using test::RecordOf;

// An ellipse filling the box, as a clip figure.
std::unique_ptr<TFigure> MakeOval(TDoubleRect box, TFigureHost* drawing = nullptr)
{
    return TEllipse::Create(nullptr, drawing, 1, {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2},
                            (box.Right - box.Left) / 2, (box.Bottom - box.Top) / 2, 0.0, {}, {});
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(PageConverters(4.0));
        FHost.Engine = &FEngine;
        FRecorder.Clear();
        ASSERT_TRUE(FDir.isValid());
    }

    // A picture file of the given size and colours written for the test.
    QString WritePicture(const QString& name, QImage image)
    {
        const QString path = FDir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QString WritePicture(const QString& name, int width, int height, QColor color = Qt::red)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        return WritePicture(name, image);
    }

    std::unique_ptr<TBMPObject> Insert(const QString& path, double x, double y)
    {
        return TBMPObject::Create(path, x, y, FHost.GetLayer(0), 1, &FHost);
    }

    test::TFakeFigureHost FHost;
    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
    QTemporaryDir FDir;
};

// --- Insertion ---------------------------------------------------------------------------------------

struct TInsertRow {
    std::int32_t Vertical;
    std::int32_t Horizontal;
    TDoublePoint Corners[4];
};

class PictureInsertTest : public PictureTest, public ::testing::WithParamInterface<TInsertRow> {};

// A 180 x 90 pixel picture at 180 pixels per inch is 25.4 x 12.7 mm; point 4 lies below point 1
// on the page whatever the zero corners.
TEST_P(PictureInsertTest, BoxIsThePicturesSizeAt180PixelsPerInch)
{
    const TInsertRow row = GetParam();
    FHost.VerticalZero = row.Vertical;
    FHost.HorizontalZero = row.Horizontal;
    auto picture = Insert(WritePicture(QStringLiteral("wstawka.png"), 180, 90), 10, 50);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(picture->GetPoint(i + 1).X, row.Corners[i].X, 1e-12) << i + 1;
        EXPECT_NEAR(picture->GetPoint(i + 1).Y, row.Corners[i].Y, 1e-12) << i + 1;
        EXPECT_EQ(picture->GetBasePoint(i + 1), picture->GetPoint(i + 1));
    }
    EXPECT_EQ(picture->GetFileName(), QStringLiteral("wstawka.png"));
    EXPECT_EQ(picture->GetPicture().size(), QSize(180, 90));
    EXPECT_EQ(picture->GetPenWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(ZeroCorners, PictureInsertTest,
                         ::testing::Values(TInsertRow{0, 0, {{10, 50}, {35.4, 50}, {35.4, 37.3}, {10, 37.3}}},
                                           TInsertRow{1, 0, {{10, 50}, {35.4, 50}, {35.4, 62.7}, {10, 62.7}}},
                                           TInsertRow{0, 1, {{10, 50}, {-15.4, 50}, {-15.4, 37.3}, {10, 37.3}}}));

TEST_F(PictureTest, AFileThatCannotBeReadRaisesAndAGhostReadsNothing)
{
    EXPECT_THROW(Insert(FDir.filePath(QStringLiteral("brak.png")), 0, 0), EPictureLoad);
    auto ghost = TBMPObject::Class().CreateAt(3, 4);
    EXPECT_EQ(ghost->GetReal(), 0);
    EXPECT_TRUE(static_cast<TBMPObject&>(*ghost).GetPicture().isNull());
    EXPECT_TRUE(ghost->ClickStep(1, 3, 4));
}

// Formats Qt cannot read come through ImageMagick, pixel for pixel as ImageMagick decodes them;
// a file cut short or of another kind than its extension says raises the picture error.
TEST_F(PictureTest, RarerRasterFormatsReadAsImageMagickDecodesThem)
{
    for (const char* format : {"pcx", "sgi"}) {
        const QImage expected(test::FixturePath(QStringLiteral("pictures/obraz-%1.ppm").arg(QLatin1String(format))));
        ASSERT_FALSE(expected.isNull()) << format;
        auto picture = Insert(test::FixturePath(QStringLiteral("pictures/obraz.%1").arg(QLatin1String(format))), 0, 0);
        EXPECT_EQ(picture->GetPicture(), expected.convertToFormat(QImage::Format_RGB32)) << format;
    }
    EXPECT_THROW(Insert(test::FixturePath(QStringLiteral("pictures/uciety.pcx")), 0, 0), EPictureLoad);
    const QString png = WritePicture(QStringLiteral("obraz.png"), 4, 4);
    const QString disguised = FDir.filePath(QStringLiteral("przebrany.sgi"));
    ASSERT_TRUE(QFile::copy(png, disguised));
    EXPECT_THROW(Insert(disguised, 0, 0), EPictureLoad);
}

TEST_F(PictureTest, FinishCreateMakesPicturesOrMetafilesByExtension)
{
    const QString bmp = WritePicture(QStringLiteral("obraz.bmp"), 18, 18);
    FHost.Defaults.PictureFolder = FDir.path();
    auto temp = TBMPObject::Class().CreateAt(5, 5);
    TScriptedPromptService prompts;
    prompts.AnswerFile(bmp).AnswerFile(test::FixturePath(QStringLiteral("figures/frame-50x25.emf"))).AnswerFile({});
    const TPromptServiceScope scope(prompts);
    auto picture = TBMPObject::Class().FinishCreate(&FHost, FHost.GetLayer(0), *temp);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(&picture->GetClass(), &TBMPObject::Class());
    EXPECT_TRUE(picture->GetCornerHandlesOnly());
    EXPECT_EQ(prompts.Requests()[0].Filter, texts::PictureFileFilter);
    EXPECT_EQ(prompts.Requests()[0].InitialDir, FDir.path());
    auto metafile = TBMPObject::Class().FinishCreate(&FHost, FHost.GetLayer(0), *temp);
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(&metafile->GetClass(), &TWMFObject::Class());
    EXPECT_EQ(TBMPObject::Class().FinishCreate(&FHost, FHost.GetLayer(0), *temp), nullptr);
}

// --- Mirroring --------------------------------------------------------------------------------------

TEST_F(PictureTest, SteepMirrorLinesMirrorThePixelsAndFlatOnesFlipThem)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    auto picture = Insert(WritePicture(QStringLiteral("cztery.bmp"), image), 10, 50);
    picture->Mirror({0, 0}, {0, 10});
    EXPECT_TRUE(picture->GetMirrored());
    EXPECT_EQ(picture->GetPicture().pixel(0, 0), qRgb(0, 255, 0));
    // Point 1 is the top-left corner again: left of point 2, above point 4.
    EXPECT_LT(picture->GetPoint(1).X, picture->GetPoint(2).X);
    EXPECT_GT(picture->GetPoint(1).Y, picture->GetPoint(4).Y);
    picture->Mirror({0, 0}, {10, 0});
    EXPECT_TRUE(picture->GetFlipped());
    EXPECT_EQ(picture->GetPicture().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_NEAR(picture->GetPoint(1).Y, -50.0, 1e-12);
}

// --- Record ----------------------------------------------------------------------------------------------

TEST_F(PictureTest, RecordMatchesTheHandMadeFixtureAndDoesNotFlipAgain)
{
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/picture.rec"));
    const test::ExactRecord exact(fixture);
    test::TRegisteredClasses registered{&TBMPObject::Class()};
    auto read = CreateFigureFromStream(exact.View(), nullptr, &FHost, 1);
    ASSERT_NE(read, nullptr);
    const auto& picture = static_cast<const TBMPObject&>(*read);
    EXPECT_TRUE(picture.GetFlipped());
    EXPECT_FALSE(picture.GetMirrored());
    EXPECT_TRUE(picture.GetTransparent());
    EXPECT_EQ(picture.GetFileName(), QStringLiteral("kot.bmp"));
    ASSERT_EQ(picture.GetPicture().size(), QSize(3, 2));
    EXPECT_EQ(picture.GetPicture().pixel(0, 0), qRgb(255, 0, 0)) << "the stored top row stays on top";
    EXPECT_EQ(picture.GetPicture().pixel(2, 1), qRgb(0, 255, 0));
    EXPECT_EQ(RecordOf(picture), fixture);
    EXPECT_EQ(ImageToBmpFile(picture.GetPicture()), test::ReadFixture(QStringLiteral("figures/picture.bmp")));
}

// The resolution a picture's file states is kept in the stored bitmap and read back from it: a
// BMP made by ImageMagick with 2835 pixels per metre is stored as those very bytes, and so again
// after a round trip; a PNG keeps the resolution Qt reads from it, one stating none stays at 0.
TEST_F(PictureTest, TheStoredBitmapKeepsTheResolutionOfThePicturesFile)
{
    const QByteArray bmp = test::ReadFixture(QStringLiteral("pictures/rozdzielczosc.bmp"));
    ASSERT_EQ(bmp.size(), 102);
    ASSERT_EQ(qFromLittleEndian<std::int32_t>(bmp.constData() + 38), 2835);
    const auto inserted = Insert(test::FixturePath(QStringLiteral("pictures/rozdzielczosc.bmp")), 0, 0);
    EXPECT_EQ(inserted->GetResolution(), (TBmpResolution{2835, 2835}));
    const QByteArray record = RecordOf(*inserted);
    EXPECT_TRUE(record.endsWith(bmp)) << "the stored bitmap is the file's own bytes";
    test::TRegisteredClasses registered{&TBMPObject::Class()};
    const test::ExactRecord exact(record);
    const auto read = CreateFigureFromStream(exact.View(), nullptr, &FHost, 1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(RecordOf(*read), record);
    EXPECT_EQ(static_cast<const TBMPObject&>(*read->Clone()).GetResolution(), (TBmpResolution{2835, 2835}));

    QImage stating(4, 4, QImage::Format_RGB32);
    stating.fill(Qt::red);
    stating.setDotsPerMeterX(3937);
    stating.setDotsPerMeterY(1968);
    const QString png = WritePicture(QStringLiteral("stating.png"), stating);
    EXPECT_EQ(Insert(png, 0, 0)->GetResolution(), (TBmpResolution{3937, 1968}));
    QImage none(4, 4, QImage::Format_RGB32);
    none.fill(Qt::red);
    const QString plain = FDir.filePath(QStringLiteral("plain.bmp"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ImageToBmpFile(none));
    file.close();
    EXPECT_EQ(Insert(plain, 0, 0)->GetResolution(), TBmpResolution{});
}

TEST_F(PictureTest, ClipFigureTravelsInsideTheRecord)
{
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/picture-clip.rec"));
    const test::ExactRecord exact(fixture);
    test::TTestFigureClass boxes(QStringLiteral("TTestBox"), TShapeKind::skBox);
    test::TRegisteredClasses registered{&TBMPObject::Class(), &boxes};
    auto read = CreateFigureFromStream(exact.View(), FHost.GetLayer(1), &FHost, 1);
    const auto& picture = static_cast<const TBMPObject&>(*read);
    ASSERT_NE(picture.GetClipFigure(), nullptr);
    EXPECT_EQ(picture.GetClipFigure()->Name(), QStringLiteral("Klip"));
    EXPECT_EQ(picture.GetClipFigure()->GetLayer(), FHost.GetLayer(0)) << "the layer of its own record";
    EXPECT_EQ(picture.GetClipFigure()->GetDrawing(), &FHost);
    EXPECT_EQ(picture.GetClipFigure()->GetPoint(3), (TDoublePoint{38, 16}));
    EXPECT_EQ(picture.GetClipMode(), TClipMode::cpBoth);
    EXPECT_EQ(RecordOf(picture), fixture);
    EXPECT_TRUE(read->ReadWhole());

    // Zeros over the clip record's class name or inside its points' length word damage the
    // picture's record.
    const qsizetype clipClass = fixture.indexOf("TTestBox");
    for (const auto& [at, length] :
         {std::pair{clipClass, qsizetype(3)}, std::pair{fixture.indexOf("Klip") + 51, qsizetype(4)}}) {
        QByteArray zeroed = fixture;
        zeroed.replace(at, length, QByteArray(length, '\0'));
        const test::ExactRecord damaged(zeroed);
        auto reread = CreateFigureFromStream(damaged.View(), FHost.GetLayer(1), &FHost, 1);
        ASSERT_NE(reread, nullptr);
        EXPECT_FALSE(reread->ReadWhole()) << at;
    }
}

TEST_F(PictureTest, AStoredBitmapThatIsNoBitmapLeavesThePictureEmptyAndTheRecordDamaged)
{
    test::TRegisteredClasses registered{&TBMPObject::Class()};
    const test::ExactRecord exact(test::ReadFixture(QStringLiteral("figures/picture-bad.rec")));
    auto read = CreateFigureFromStream(exact.View(), nullptr, &FHost, 1);
    ASSERT_NE(read, nullptr);
    const auto& picture = static_cast<const TBMPObject&>(*read);
    EXPECT_TRUE(picture.GetPicture().isNull());
    EXPECT_FALSE(read->ReadWhole()) << "a picture lost is damage";
    EXPECT_TRUE(picture.GetMirrored());
    EXPECT_EQ(picture.GetFileName(), QStringLiteral("zly.bmp"));
    read->Draw(FEngine, false);
}

// Pictures clipped by pictures nested deeper than the limit: the innermost are not read.
TEST_F(PictureTest, NestedClipFiguresAreReadToALimitedDepth)
{
    test::TRegisteredClasses registered{&TBMPObject::Class()};
    auto innermost = TBMPObject::Create({}, 0, 0, nullptr, 0, nullptr);
    QByteArray record = RecordOf(*innermost);
    for (int depth = 0; depth < 40; ++depth) {
        auto outer = TBMPObject::Create({}, 0, 0, nullptr, 0, nullptr);
        outer->SetClipFigure(CreateFigureFromStream(record, nullptr, nullptr, 0));
        record = RecordOf(*outer);
    }
    auto read = CreateFigureFromStream(record, nullptr, nullptr, 0);
    int depth = 0;
    for (const TFigure* f = read.get(); f; f = static_cast<const TBMPObject*>(f)->GetClipFigure().get())
        ++depth;
    EXPECT_EQ(depth, TBMPObject::kMaxClipDepth + 1);
}

TEST_F(PictureTest, ReloadingASnapshotWithoutAClipFigureDropsIt)
{
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 10, 10), 0, 10);
    const QByteArray before = RecordOf(*picture);
    picture->SetClipFigure(MakeOval({0, 0, 5, 5}));
    picture->SetTransparent(true);
    picture->FlipUpsideDown();
    picture->SetClipMode(TClipMode::cpClipFigure);
    ASSERT_TRUE(picture->ReloadFromRecord(before));
    EXPECT_EQ(picture->GetClipFigure(), nullptr);
    EXPECT_EQ(picture->GetClipMode(), TClipMode::cpBoth);
    EXPECT_EQ(RecordOf(*picture), before);
}

// --- Clip modes ------------------------------------------------------------------------------------------

TEST_F(PictureTest, ClipModeChoosesWhatMovesAndWhoseBoundsCount)
{
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 180, 180), 0, 25.4);
    picture->SetClipFigure(MakeOval({5, 5, 15, 10}));
    TFigure& clip = *picture->GetClipFigure();
    EXPECT_EQ(picture->GetBoundsRect(), (TDoubleRect{5, 5, 15, 10}));
    picture->SetClipMode(TClipMode::cpClipFigure);
    picture->Move(1, 1);
    EXPECT_EQ(picture->GetPoint(1), (TDoublePoint{0, 25.4}));
    EXPECT_EQ(clip.GetPoint(1), (TDoublePoint{11, 8.5})) << "the ellipse's centre";
    picture->SetClipMode(TClipMode::cpBoth);
    picture->Move(1, 0);
    EXPECT_EQ(picture->GetPoint(1), (TDoublePoint{1, 25.4}));
    EXPECT_EQ(clip.GetPoint(1), (TDoublePoint{12, 8.5}));
    picture->SetClipMode(TClipMode::cpPicture);
    picture->Move(0, 1);
    EXPECT_EQ(clip.GetPoint(1), (TDoublePoint{12, 8.5}));
    EXPECT_EQ(picture->GetBoundsRect(), (TDoubleRect{1, 1, 26.4, 26.4}));
}

TEST_F(PictureTest, MenuHasThreeItemsOrTheClipChoicesAndTheClipFiguresOwn)
{
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 10, 10), 0, 10);
    TMenuItem menu;
    int next = 10;
    picture->FillPopupMenu(menu, next);
    EXPECT_EQ(next, 13);
    EXPECT_EQ(menu.Items.size(), 3u);
    picture->SetClipFigure(MakeOval({0, 0, 5, 5}));
    picture->SetClipMode(TClipMode::cpPicture);
    TMenuItem clipMenu;
    next = 10;
    picture->FillPopupMenu(clipMenu, next);
    EXPECT_EQ(next, 16);
    ASSERT_EQ(clipMenu.Items.size(), 7u);
    EXPECT_TRUE(clipMenu.Items[3].IsSeparator());
    EXPECT_EQ(clipMenu.Items[4].Caption, texts::PictureSelectBitmapItem);
    EXPECT_TRUE(clipMenu.Items[4].Checked);
    picture->PopupCommand(14);
    EXPECT_EQ(picture->GetClipMode(), TClipMode::cpClipFigure);
    TMenuItem clipFigureMenu;
    next = 10;
    picture->FillPopupMenu(clipFigureMenu, next);
    EXPECT_EQ(clipFigureMenu.Items.size(), 4u) << "the choices and a separator; the ellipse adds none";
}

struct TScaleRow {
    int Index;
    TDoublePoint Pointer;
    TDoubleRect Expected; // the clip figure's bounds after the drag
};

class PictureScaleTest : public PictureTest, public ::testing::WithParamInterface<TScaleRow> {};

// With a clip figure a handle drag scales from the opposite side; an axis of zero extent stays.
TEST_P(PictureScaleTest, HandleDragScalesTheGroup)
{
    const TScaleRow row = GetParam();
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 10, 10), 0, 10);
    const TDoubleRect box = row.Index == 0 ? TDoubleRect{10, 10, 30, 10} : TDoubleRect{10, 10, 30, 20};
    picture->SetClipFigure(MakeOval(box));
    const int index = row.Index == 0 ? 4 : row.Index;
    TModPoint handle(picture.get(), THandleKind::hkBox, THandleShape::hsSquare, 0, 3, 0, 0, index);
    auto ghost = picture->CreateGhost();
    picture->DragHandle(&FHost, handle, *ghost, row.Pointer.X, row.Pointer.Y, {});
    const TDoubleRect after = picture->GetClipFigure()->GetBoundsRect();
    EXPECT_NEAR(after.Left, row.Expected.Left, 1e-9);
    EXPECT_NEAR(after.Top, row.Expected.Top, 1e-9);
    EXPECT_NEAR(after.Right, row.Expected.Right, 1e-9);
    EXPECT_NEAR(after.Bottom, row.Expected.Bottom, 1e-9);
    EXPECT_TRUE(std::isfinite(picture->GetPoint(1).X) && std::isfinite(picture->GetPoint(1).Y));
}

INSTANTIATE_TEST_SUITE_P(Handles, PictureScaleTest,
                         ::testing::Values(TScaleRow{4, {40, 0}, {10, 10, 40, 20}},   // right side: wider from the left
                                           TScaleRow{8, {0, 0}, {0, 10, 30, 20}},     // left side
                                           TScaleRow{2, {0, 5}, {10, 5, 30, 20}},     // minimum-Y side
                                           TScaleRow{6, {0, 30}, {10, 10, 30, 30}},   // maximum-Y side
                                           TScaleRow{5, {50, 25}, {10, 10, 50, 25}},  // a corner scales both
                                           TScaleRow{0, {40, 0}, {10, 10, 40, 10}})); // zero height: only X scales

TEST_F(PictureTest, GhostWithAClipFigureIsABoxOnTheBoundsAndFollowsTheSides)
{
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 10, 10), 0, 10);
    picture->SetClipFigure(MakeOval({10, 10, 30, 20}));
    auto ghost = picture->CreateGhost();
    EXPECT_EQ(&ghost->GetClass(), &TBMPObject::Class());
    EXPECT_EQ(ghost->GetReal(), 0);
    TModPoint handle(picture.get(), THandleKind::hkBox, THandleShape::hsSquare, 0, 3, 0, 0, 5);
    picture->DragHandleGhost(&FHost, handle, *ghost, 35, 25, {});
    EXPECT_EQ(ghost->GetPoint(2), (TDoublePoint{35, 10}));
    EXPECT_EQ(ghost->GetPoint(3), (TDoublePoint{35, 25}));
    EXPECT_EQ(ghost->GetPoint(4), (TDoublePoint{10, 25}));
    picture->Select();
    ASSERT_EQ(picture->GetHandles().size(), 8u);
    EXPECT_EQ(picture->GetHandles()[0].Get()->Color, clRed);
    EXPECT_EQ(picture->GetHandles()[4].Get()->X, 30.0);
}

// --- Drawing ---------------------------------------------------------------------------------------------

TEST_F(PictureTest, AZoomChangeRebuildsTheTurnedCopy)
{
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 20, 10), 10, 50);
    picture->Rotate({10, 50}, 0.5);
    picture->Draw(FEngine, false);
    EXPECT_FALSE(picture->GetChanged());
    picture->Draw(FEngine, false);
    EXPECT_FALSE(picture->GetChanged());
    FEngine.SetConverters(PageConverters(8.0));
    FRecorder.Clear();
    picture->Draw(FEngine, false);
    EXPECT_FALSE(picture->GetChanged()) << "rebuilt for the new zoom and drawn";
}

// A red picture turned in a frame 50 mm long is drawn in a window narrower than the frame, then
// in the window grown, still narrower than the frame: the copy cut to the narrow window is made
// anew, so the part of the picture the wider window shows is red, not left blank.
TEST_F(PictureTest, ATurnedPictureFillsTheWindowAfterTheWindowGrows)
{
    auto picture = Insert(WritePicture(QStringLiteral("long.png"), 100, 20), 5, 55);
    const TDoublePoint a{5, 55};
    const TDoublePoint corners[4] = {a, {55, 55}, {55, 45}, {5, 45}};
    for (int i = 1; i <= 4; ++i)
        picture->SetPoint(i, RotatePoint(a, corners[i - 1], 0.1));
    const auto drawOn = [&](QImage& image) {
        image.fill(qRgb(0, 0, 255));
        TImageCanvas target(image);
        FEngine.SetCanvas(&target.Canvas);
        picture->Draw(FEngine, false);
        FEngine.SetCanvas(&FCanvas);
    };
    const auto pixelAt = [&](const QImage& image, TDoublePoint p) {
        const TDoublePoint turned = RotatePoint(a, p, 0.1);
        return image.pixel(int(turned.X * 4), int((kPageHeight - turned.Y) * 4));
    };
    QImage narrow(100, 300, QImage::Format_RGB32);
    drawOn(narrow);
    EXPECT_EQ(pixelAt(narrow, {10, 50}), qRgb(255, 0, 0));
    QImage wide(180, 300, QImage::Format_RGB32);
    drawOn(wide);
    EXPECT_EQ(pixelAt(wide, {10, 50}), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(wide, {40, 50}), qRgb(255, 0, 0)) << "beyond the narrow window's edge";
}

TEST_F(PictureTest, GrayedPicturesAreCrossedBoxesAndGhostsDashedOnes)
{
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 20, 10), 10, 50);
    picture->Draw(FEngine, true);
    EXPECT_EQ(FRecorder.Calls().size(), 12u) << "six lines, each a move and a line";
    for (const TCanvasCall& call : FRecorder.Calls())
        EXPECT_EQ(call.State.Pen.Color, 0xC0C0C0);
    FRecorder.Clear();
    auto ghost = picture->CreateGhost();
    auto temp = TBMPObject::Class().CreateAt(1, 2);
    temp->Draw(FEngine, false);
    EXPECT_EQ(FRecorder.Calls().size(), 8u);
    EXPECT_EQ(FRecorder.Calls()[1].State.Pen.Style, TPenStyle::psDash);
}

// A 4 x 2 picture whose bottom-left pixel (green) is its transparent colour, turned upside down
// and drawn over blue: the green pixels show the blue beneath.
TEST_F(PictureTest, FlippedTransparentPictureShowsWhatLiesBeneath)
{
    QImage pixels(4, 2, QImage::Format_RGB32);
    pixels.fill(qRgb(255, 0, 0));
    pixels.setPixel(0, 0, qRgb(0, 255, 0));
    pixels.setPixel(3, 1, qRgb(0, 255, 0));
    pixels.setPixel(1, 0, qRgb(255, 255, 0));
    auto picture = Insert(WritePicture(QStringLiteral("p.bmp"), pixels), 10, 60);
    picture->FlipUpsideDown();
    picture->SetTransparent(true);
    QImage image(240, 260, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    {
        TImageCanvas target(image);
        FEngine.SetCanvas(&target.Canvas);
        // Corners 40 mm x 20 mm from (10, 60) at 4 pixels per millimetre: 160 x 80 pixels.
        const TDoublePoint corners[4] = {{10, 60}, {50, 60}, {50, 40}, {10, 40}};
        for (int i = 1; i <= 4; ++i)
            picture->SetPoint(i, corners[i - 1]);
        picture->Draw(FEngine, false);
        FEngine.SetCanvas(&FCanvas);
    }
    // The picture's cells are 40 x 40 pixels from (40, 160). After the flip the old top row is
    // at the bottom, and its first pixel (green), now the bottom-left one, is the transparent
    // colour.
    const auto cell = [&](int column, int row) { return image.pixel(40 + 40 * column + 20, 160 + 40 * row + 20); };
    EXPECT_EQ(cell(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(cell(3, 0), qRgb(0, 0, 255));
    EXPECT_EQ(cell(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(cell(1, 1), qRgb(255, 255, 0));
    EXPECT_EQ(cell(2, 1), qRgb(255, 0, 0));
    EXPECT_TRUE(test::MatchesReference(image, QStringLiteral("figures/picture-flipped-transparent.png")));
}

// A red picture clipped by an ellipse: red inside the ellipse, the blue beneath elsewhere.
TEST_F(PictureTest, PictureClippedByAnEllipse)
{
    auto picture = Insert(WritePicture(QStringLiteral("r.png"), 100, 50), 10, 60);
    const TDoublePoint corners[4] = {{10, 60}, {50, 60}, {50, 40}, {10, 40}};
    for (int i = 1; i <= 4; ++i)
        picture->SetPoint(i, corners[i - 1]);
    picture->SetClipFigure(MakeOval({10, 40, 50, 60}, &FHost));
    picture->SetBrushColor(clWhite);
    QImage image(240, 260, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    {
        TImageCanvas target(image);
        FEngine.SetCanvas(&target.Canvas);
        picture->Draw(FEngine, false);
        FEngine.SetCanvas(&FCanvas);
    }
    EXPECT_TRUE(picture->GetClipRegion().IsReal());
    EXPECT_EQ(image.pixel(120, 200), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(44, 163), qRgb(0, 0, 255)) << "outside the oval";
    EXPECT_EQ(image.pixel(20, 200), qRgb(0, 0, 255)) << "outside the box";
    EXPECT_TRUE(picture->HitTest(30, 50));
    EXPECT_FALSE(picture->HitTest(10.5, 59.5));
    EXPECT_TRUE(test::MatchesReference(image, QStringLiteral("figures/picture-clipped.png")));
}

TEST_F(PictureTest, CloneCopiesPixelsFlagsPenAndClipFigure)
{
    auto picture = Insert(WritePicture(QStringLiteral("a.png"), 10, 10), 0, 10);
    picture->SetPenWidth(3);
    picture->SetPenColor(clRed);
    picture->MirrorLeftRight();
    picture->SetTransparent(true);
    picture->SetClipFigure(MakeOval({0, 0, 5, 5}));
    picture->SetClipMode(TClipMode::cpPicture);
    auto copy = picture->Clone();
    const auto& clone = static_cast<const TBMPObject&>(*copy);
    EXPECT_EQ(clone.GetClipMode(), TClipMode::cpBoth);
    ASSERT_NE(clone.GetClipFigure(), nullptr);
    EXPECT_NE(clone.GetClipFigure(), picture->GetClipFigure());
    copy->SetName(picture->Name());
    clone.GetClipFigure()->SetName(picture->GetClipFigure()->Name());
    EXPECT_EQ(RecordOf(*copy), RecordOf(*picture));
}

} // namespace
} // namespace kredix
