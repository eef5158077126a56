// Printing of the drawing: the tile plan table (with refused tiles), one-sheet and tiled prints
// onto a recording canvas and onto an image sheet (layers by state, tile corners, a transparent
// picture over its backdrop), a tiled print into a PDF with its page count, and the engine and
// hit regions left as the screen had them.

#include "tests/document/export/ExportTestSupport.h"

#include "document/export/TExportTexts.h"
#include "document/print/TPrintTarget.h"
#include "document/print/TPrinterTarget.h"
#include "document/print/TTilePlan.h"
#include "model/figures/content/TBMPObject.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/Exception.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::Box;
using test::Line;
using test::Page;

// --- The tile plan ---------------------------------------------------------------------------------

struct TTileRow {
    double PageWidth, PageHeight, TileWidth, TileHeight;
    int Columns, Rows;
    double ColumnStep, RowStep;
};

class TilePlanTable : public ::testing::TestWithParam<TTileRow> {};

TEST_P(TilePlanTable, StepsOverlapByTwoMillimetresAndCountsTruncate)
{
    const TTileRow row = GetParam();
    const auto plan = PlanTiles(Page(row.PageWidth, row.PageHeight), row.TileWidth, row.TileHeight);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->Columns, row.Columns);
    EXPECT_EQ(plan->Rows, row.Rows);
    EXPECT_DOUBLE_EQ(plan->ColumnStep, row.ColumnStep);
    EXPECT_DOUBLE_EQ(plan->RowStep, row.RowStep);
}

INSTANTIATE_TEST_SUITE_P(Tiles, TilePlanTable,
                         ::testing::Values(TTileRow{297, 210, 210, 297, 2, 1, 208, 295},
                                           TTileRow{297, 210, 297, 210, 1, 1, 297, 210},
                                           TTileRow{297, 210, 297, 211, 1, 2, 297, 209},
                                           TTileRow{210, 297, 148, 210, 2, 2, 146, 208},
                                           TTileRow{0.5, 0.5, 3, 3, 1, 1, 1, 1}));

TEST(TilePlanTest, TilesOfTwoMillimetresOrLessAndTooManySheetsAreRefused)
{
    bool tooSmall = false;
    for (double tile : {2.0, 1.0, 0.0, -5.0, std::nan("")}) {
        EXPECT_FALSE(PlanTiles(Page(297, 210), tile, 100, &tooSmall)) << tile;
        EXPECT_TRUE(tooSmall);
        EXPECT_FALSE(PlanTiles(Page(297, 210), 100, tile, &tooSmall)) << tile;
        EXPECT_TRUE(tooSmall);
    }
    EXPECT_FALSE(PlanTiles(Page(297, 210), 2.001, 2.001, &tooSmall));
    EXPECT_FALSE(tooSmall);
    EXPECT_TRUE(PlanTiles(Page(2, 2), 2, 2)); // exactly the page's size
}

// --- Targets ---------------------------------------------------------------------------------------

// Records the calls of every sheet.
class TRecordingTarget : public TPrintTarget {
public:
    explicit TRecordingTarget(int dpi) : FDpi(dpi) {}
    bool BeginDoc(const QString& title) override
    {
        Title = title;
        Sheets.assign(1, {});
        FCanvas.SetBackend(&Sheets.back());
        return true;
    }
    TCanvas& Canvas() override { return FCanvas; }
    int DotsPerInchX() const override { return FDpi; }
    void NewPage() override
    {
        Sheets.emplace_back();
        FCanvas.SetBackend(&Sheets.back());
    }
    void EndDoc() override { FCanvas.SetBackend(nullptr); }

    QString Title;
    std::deque<TRecordingCanvasBackend> Sheets;

private:
    int FDpi;
    TCanvas FCanvas;
};

// Paints one sheet into an image at 254 dots per inch (10 pixels per millimetre).
class TImageTarget : public TPrintTarget {
public:
    explicit TImageTarget(QSize size) : Sheet(size, QImage::Format_RGB32) { Sheet.fill(Qt::white); }
    bool BeginDoc(const QString&) override
    {
        FPaint = std::make_unique<TImageCanvas>(Sheet);
        return true;
    }
    TCanvas& Canvas() override { return FPaint->Canvas; }
    int DotsPerInchX() const override { return 254; }
    void NewPage() override {}
    void EndDoc() override { FPaint.reset(); }

    QImage Sheet;

private:
    std::unique_ptr<TImageCanvas> FPaint;
};

// The y of every horizontal line drawn on a recorded sheet, in printer pixels.
std::vector<int> LineRows(const TRecordingCanvasBackend& sheet)
{
    std::vector<int> rows;
    for (const TCanvasCall& call : sheet.Calls())
        if ((call.Kind == TCanvasCallKind::LineTo || call.Kind == TCanvasCallKind::Polyline) && call.Points.size() >= 2
            && call.Points.front().y() == call.Points.back().y())
            rows.push_back(call.Points.front().y());
    return rows;
}

std::vector<TColor> LineColours(const TRecordingCanvasBackend& sheet)
{
    std::vector<TColor> colours;
    for (const TCanvasCall& call : sheet.Calls())
        if (call.Kind == TCanvasCallKind::LineTo || call.Kind == TCanvasCallKind::Polyline)
            colours.push_back(call.State.Pen.Color);
    return colours;
}

// A 100 x 50 mm page (origin top left) with lines, bottom to top: y 10 on the base layer, y 20
// on a hidden layer, y 30 on a grayed layer, and a group on the hidden layer whose member at y 40
// lies on the base layer.
class PrintLayers : public ::testing::Test {
protected:
    PrintLayers()
    {
        FDoc.SetPageFrame(Page(100, 50, 1, 0));
        const int hidden = FDoc.NewLayer(QStringLiteral("Ukryta"));
        const int grayed = FDoc.NewLayer(QStringLiteral("Szara"));
        FDoc.GetLayer(hidden)->SetState(TLayerState::lsHidden);
        FDoc.GetLayer(grayed)->SetState(TLayerState::lsGrayed);
        FDoc.AddFigure(Line(FDoc, {10, 10}, {90, 10}, clRed));
        FDoc.AddFigure(Line(FDoc, {10, 20}, {90, 20}, clBlue, hidden));
        FDoc.AddFigure(Line(FDoc, {10, 30}, {90, 30}, clGreen, grayed));
        auto group = std::shared_ptr<TFigureGrp>(
            static_cast<TFigureGrp*>(TFigureGrp::Class().Create(FDoc.GetLayer(hidden), 1, &FDoc).release()));
        group->AddFigure(Line(FDoc, {10, 40}, {90, 40}, clPurple));
        FDoc.AddFigure(group);
    }

    TDrawingDocument FDoc;
};

TEST_F(PrintLayers, OneSheetLeavesHiddenLayersOutGraysGrayedOnesAndPrintsVisibleGroupMembers)
{
    TRecordingTarget printer(254); // 10 pixels per millimetre
    FDoc.PrintDrawing(printer, QStringLiteral("Rysunek"));
    EXPECT_EQ(printer.Title, QStringLiteral("Rysunek"));
    ASSERT_EQ(printer.Sheets.size(), 1u);
    EXPECT_EQ(LineRows(printer.Sheets[0]), (std::vector<int>{100, 300, 400}));
    EXPECT_EQ(LineColours(printer.Sheets[0]), (std::vector<TColor>{clRed, TFigure::kGrayedColor, clPurple}));
    EXPECT_EQ(FDoc.DrawEngine().GetCanvas().Backend(), nullptr);
}

TEST_F(PrintLayers, TilesShowThePageFromEachTilesCornerOnOneSheetEach)
{
    TRecordingTarget printer(254);
    FDoc.PrintByTiling(printer, QStringLiteral("Kafelki"), 100, 27); // row step 25 mm, 2 rows
    ASSERT_EQ(printer.Sheets.size(), 2u);
    EXPECT_EQ(LineRows(printer.Sheets[0]), (std::vector<int>{100, 300, 400}));
    EXPECT_EQ(LineRows(printer.Sheets[1]), (std::vector<int>{-150, 50, 150}));
    EXPECT_EQ(FDoc.ExportState().TileOriginY, 25.0);
    EXPECT_EQ(FDoc.DrawEngine().GetCanvas().Backend(), nullptr);
}

TEST_F(PrintLayers, RefusedTilesStartNoJob)
{
    TRecordingTarget printer(254);
    try {
        FDoc.PrintByTiling(printer, QStringLiteral("Kafelki"), 2, 100);
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), texts::kTileTooSmall);
    }
    EXPECT_TRUE(printer.Sheets.empty());
}

// A transparent picture (white is its transparent colour) printed over a filled yellow box shows
// the box through its transparent pixels; a box drawn above the picture covers it.
TEST(PrintBackdropTest, ATransparentPicturePrintsOverTheFiguresBeneathIt)
{
    TDrawingDocument doc;
    doc.SetPageFrame(Page(60, 40, 1, 0));
    doc.AddFigure(Box(doc, {0, 0}, {60, 40}, clYellow));
    QImage pixels(20, 10, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    for (int x = 0; x < 20; ++x)
        pixels.setPixel(x, 0, qRgb(0, 0, 255));
    auto picture = std::shared_ptr<TBMPObject>(
        static_cast<TBMPObject*>(TBMPObject::Class().Create(doc.GetLayer(0), 1, &doc).release()));
    picture->SetPicture(pixels);
    // The box from (10, 30) to (30, 10) on the page, point 4 below point 1.
    const TDoublePoint corners[] = {{10, 30}, {30, 30}, {30, 10}, {10, 10}};
    for (int i = 1; i <= 4; ++i)
        SetBothPoints(*picture, i, corners[i - 1]);
    picture->SetTransparent(true);
    doc.AddFigure(picture);
    doc.AddFigure(Box(doc, {25, 15}, {30, 20}, clRed));
    TImageTarget printer(QSize(600, 400));
    doc.PrintDrawing(printer, QStringLiteral("Przezroczysty"));
    EXPECT_EQ(printer.Sheet.pixel(150, 150), qRgb(255, 255, 0)) << std::hex << printer.Sheet.pixel(150, 150);
    EXPECT_EQ(printer.Sheet.pixel(270, 180), qRgb(255, 0, 0));
    EXPECT_EQ(printer.Sheet.pixel(5, 5), qRgb(255, 255, 0));
    EXPECT_DOUBLE_EQ(doc.ExportState().BackdropZoom, 1.0); // 20 pixels over 20 mm
}

// A picture whose box has no width has no backdrop zoom: it prints without a backdrop.
TEST(PrintBackdropTest, ATransparentPictureOfNoWidthGetsNoBackdrop)
{
    TDrawingDocument doc;
    doc.SetPageFrame(Page(60, 40, 1, 0));
    doc.AddFigure(Box(doc, {0, 0}, {60, 40}, clYellow));
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    auto picture = std::shared_ptr<TBMPObject>(
        static_cast<TBMPObject*>(TBMPObject::Class().Create(doc.GetLayer(0), 1, &doc).release()));
    picture->SetPicture(pixels);
    const TDoublePoint corners[] = {{10, 30}, {10, 30}, {10, 10}, {10, 10}};
    for (int i = 1; i <= 4; ++i)
        SetBothPoints(*picture, i, corners[i - 1]);
    picture->SetTransparent(true);
    doc.AddFigure(picture);
    TImageTarget printer(QSize(600, 400));
    doc.PrintDrawing(printer, QStringLiteral("Wąski"));
    EXPECT_DOUBLE_EQ(doc.ExportState().BackdropZoom, TExportState().BackdropZoom);
    EXPECT_EQ(printer.Sheet.pixel(300, 200), qRgb(255, 255, 0));
}

// An A4 drawing printed on A5 tiles into a PDF: 2 columns and 2 rows, four pages.
TEST(PrintPdfTest, AnA4DrawingOnA5TilesGivesFourPages)
{
    QTemporaryDir dir;
    TDrawingDocument doc;
    doc.SetPageFrame(Page(210, 297));
    test::AddEveryClass(doc);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("tiles.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A5));
    {
        TPrinterTarget target(printer);
        doc.PrintByTiling(target, QStringLiteral("A4 na A5"), 148, 210);
    }
    QFile pdf(dir.filePath(QStringLiteral("tiles.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 4);
    EXPECT_EQ(doc.DrawEngine().GetCanvas().Backend(), nullptr);
}

TEST(PrintPdfTest, APrinterWithoutOutputCannotStartAndSaysSo)
{
    TDrawingDocument doc;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat); // no file name
    TPrinterTarget target(printer);
    try {
        doc.PrintDrawing(target, QStringLiteral("Nic"));
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), texts::kPrintNotStarted);
    }
}

} // namespace
} // namespace kredix
