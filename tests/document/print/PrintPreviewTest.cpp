// The print preview: the sheet's place, margins and scale as a pure function of the box and the
// printer, and the form showing the page on the sheet of the program's printer, with its buttons
// giving the editor's printer set-up and print commands.

#include "tests/document/export/ExportTestSupport.h"

#include "document/drawing/TLMDrawing.h"
#include "document/export/TExportTexts.h"
#include "document/print/TPrinterTarget.h"
#include "document/print/TfrmPrv.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace kredix {
namespace {

struct TPreviewRow {
    QSize Box;
    TPrinterInfo Printer;
    QRect Sheet;
    int MarginX, MarginY;
    double PixelsPerMm;
};

class PreviewLayoutTable : public ::testing::TestWithParam<TPreviewRow> {};

TEST_P(PreviewLayoutTable, TheSheetIsScaledIntoTheBoxAndCentred)
{
    const TPreviewRow row = GetParam();
    const TPreviewLayout layout = PreviewLayout(row.Box, row.Printer, 4.0);
    EXPECT_EQ(layout.Sheet, row.Sheet);
    EXPECT_EQ(layout.MarginX, row.MarginX);
    EXPECT_EQ(layout.MarginY, row.MarginY);
    EXPECT_DOUBLE_EQ(layout.PixelsPerMm, row.PixelsPerMm);
    EXPECT_DOUBLE_EQ(layout.Scale, row.PixelsPerMm / 4.0);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PreviewLayoutTable,
    ::testing::Values(
        // 10 pixels per millimetre, offsets of 1 and 2 mm: the sheet fills the box less 10 pixels.
        TPreviewRow{{110, 210}, {QString(), 100, 200, 254, 254, 10, 20}, {5, 5, 100, 200}, 10, 20, 10.0},
        // Offsets of 0 still give margins of 3 pixels; the wider side decides the scale.
        TPreviewRow{{210, 210}, {QString(), 400, 200, 254, 254, 0, 0}, {5, 55, 200, 100}, 3, 3, 5.0},
        // No paper: no sheet.
        TPreviewRow{{210, 210}, {QString(), 0, 200, 254, 254, 0, 0}, {}, 3, 3, 0.0}));

class TCommandDrawing : public TLMDrawing {
public:
    void DoCommand(TDrawCommand command) override { Commands.push_back(command); }
    std::vector<TDrawCommand> Commands;
};

// The program's printer prints into a PDF on A4 without margins while the test runs.
class PreviewForm : public ::testing::Test {
protected:
    PreviewForm()
    {
        QPrinter& printer = DrawingPrinter();
        FOldFormat = printer.outputFormat();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(FDir.filePath(QStringLiteral("preview.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        FDrawing.SetVerticalZero(TVertZero::vzTop);
        FDrawing.SetWorkWidth(210);
        FDrawing.SetWorkHeight(297);
        FDrawing.Document().AddFigure(test::Box(FDrawing.Document(), {50, 100}, {150, 200}, clBlack));
        FForm.SetDrawing(&FDrawing);
        FForm.ReadPrinterInfo();
    }
    ~PreviewForm() override { DrawingPrinter().setOutputFormat(FOldFormat); }

    QTemporaryDir FDir;
    QPrinter::OutputFormat FOldFormat;
    TCommandDrawing FDrawing;
    TfrmPrv FForm;
};

TEST_F(PreviewForm, ShowsThePageOnTheSheetWithShadowAndMargins)
{
    FForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FForm));
    EXPECT_EQ(FForm.windowTitle(), texts::kPreviewCaption);
    EXPECT_EQ(FForm.size(), QSize(493, 586));
    EXPECT_TRUE(FForm.prnLabel->text().startsWith(texts::kPreviewPrinter));
    EXPECT_EQ(FForm.PrinterInfo().PhysicalOffsetX, 0);
    const TPreviewLayout layout = FForm.Layout();
    ASSERT_FALSE(layout.Sheet.isEmpty());
    EXPECT_EQ(layout.MarginX, 3);
    const QImage shown = FForm.pbox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect sheet = layout.Sheet;
    EXPECT_EQ(shown.pixel(sheet.right() + 3, sheet.bottom() + 3), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(shown.pixel(sheet.left() + 3, sheet.center().y()), qRgb(0xC0, 0xC0, 0xC0));
    const double mm = layout.PixelsPerMm;
    const QPoint inBox(sheet.left() + 3 + int(100 * mm), sheet.top() + 3 + int(150 * mm));
    EXPECT_EQ(shown.pixel(inBox), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(sheet.left() + 3 + int(20 * mm), sheet.top() + 3 + int(20 * mm)), qRgb(255, 255, 255));
    EXPECT_EQ(FDrawing.Document().DrawEngine().GetCanvas().Backend(), nullptr);
}

// The bounds of the black pixels: the sheet's black border with the page drawn inside it.
QRect BlackBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// As the user sees it: at the form's own size and at others, on A4 without margins (no printer,
// the PDF output) and on a landscape A3 with margins, the drawn sheet fills the pane but for
// the few pixels the layout keeps free, centred with its shadow inside the pane.
TEST_F(PreviewForm, TheSheetFillsThePaneAtEveryWindowSize)
{
    QPrinter& printer = DrawingPrinter();
    FForm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FForm));
    for (bool a3 : {false, true}) {
        if (a3) {
            printer.setPageSize(QPageSize(QPageSize::A3));
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        }
        FForm.ReadPrinterInfo();
        for (const QSize size : {QSize(493, 586), QSize(900, 500), QSize(420, 900), QSize(1200, 1000)}) {
            FForm.resize(size);
            QApplication::processEvents();
            QWidget* pane = FForm.ScrollBox1->viewport();
            const QImage shown = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect sheet = BlackBounds(shown);
            const std::string where =
                (a3 ? "A3 at " : "A4 at ") + std::to_string(size.width()) + "x" + std::to_string(size.height());
            ASSERT_FALSE(sheet.isEmpty()) << where;
            EXPECT_GE(pane->width(), 300) << where;
            const int spareX = pane->width() - sheet.width();
            const int spareY = pane->height() - sheet.height();
            EXPECT_LE(std::min(spareX, spareY), 11) << where << ": the sheet does not fill the pane";
            EXPECT_GE(std::min(spareX, spareY), 8) << where;
            EXPECT_NEAR(sheet.left(), spareX / 2, 1) << where << ": the sheet is centred";
            EXPECT_NEAR(sheet.top(), spareY / 2, 1) << where;
            EXPECT_EQ(shown.pixel(sheet.right() + 3, sheet.bottom() + 3), qRgb(0x80, 0x80, 0x80)) << where;
        }
    }
}

TEST_F(PreviewForm, ButtonsGiveTheEditorsSetupAndPrintCommands)
{
    EXPECT_EQ(FForm.BitBtn2->text(), texts::kPreviewSetup);
    EXPECT_EQ(FForm.BitBtn1->text(), texts::kPreviewClose);
    EXPECT_EQ(FForm.Drukuj->text(), texts::kPreviewPrint);
    FForm.show();
    QTest::mouseClick(FForm.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(FDrawing.Commands, std::vector<TDrawCommand>{dcPrinterSetup});
    EXPECT_TRUE(FForm.isVisible());
    QTest::mouseClick(FForm.Drukuj, Qt::LeftButton);
    EXPECT_EQ(FDrawing.Commands, (std::vector<TDrawCommand>{dcPrinterSetup, dcPrint}));
    EXPECT_FALSE(FForm.isVisible());
}

// The preview as the user opens it, with a landscape page and the printer's sheet left portrait
// (no printer installed: the PDF output): the sheet turns with the page and the page shows whole,
// its box at x 180-250 mm too; printing turns the sheet the same way.
TEST_F(PreviewForm, ALandscapePageTurnsTheSheetAndShowsWhole)
{
    FDrawing.SetWorkWidth(297);
    FDrawing.SetWorkHeight(210);
    FDrawing.Document().AddFigure(test::Box(FDrawing.Document(), {180, 95}, {250, 105}, clBlack));
    TPreviewLayout layout;
    QImage shown;
    bool warned = true;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TfrmPrv*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        layout = form->Layout();
        shown = form->pbox->grab().toImage().convertToFormat(QImage::Format_RGB32);
        warned = form->fitLabel->isVisible();
        form->close();
    });
    FDrawing.PrintPreview();
    ASSERT_FALSE(layout.Sheet.isEmpty());
    EXPECT_GT(layout.Sheet.width(), layout.Sheet.height()) << "the sheet is landscape";
    EXPECT_FALSE(warned);
    const double mm = layout.PixelsPerMm;
    const QPoint boxEnd(layout.Sheet.left() + 3 + int(248 * mm), layout.Sheet.top() + 3 + int(100 * mm));
    EXPECT_EQ(shown.pixel(boxEnd), qRgb(0, 0, 0)) << "the right part of the page is shown";

    DrawingPrinter().setPageOrientation(QPageLayout::Portrait);
    FDrawing.PrintDrawing(QStringLiteral("Poziomo"));
    EXPECT_EQ(DrawingPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    QFile pdf(FDir.filePath(QStringLiteral("preview.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const qsizetype box = bytes.indexOf("/MediaBox");
    ASSERT_GE(box, 0);
    EXPECT_TRUE(bytes.mid(box, 40).contains("[0 0 842"))
        << "the printed sheet is landscape: " << bytes.mid(box, 40).toStdString();
}

// A page larger than the paper: the preview says so, with both sizes; one that fits says nothing.
TEST_F(PreviewForm, APageLargerThanThePaperIsSaidToBeSo)
{
    const struct {
        double Width, Height;
        bool Warned;
    } rows[] = {{420, 297, true}, {297, 210, false}, {210, 297, false}, {200, 300, true}};
    for (const auto& row : rows) {
        FDrawing.SetWorkWidth(row.Width);
        FDrawing.SetWorkHeight(row.Height);
        bool warned = false;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TfrmPrv*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            warned = form->fitLabel->isVisible();
            text = form->fitLabel->text();
            form->close();
        });
        FDrawing.PrintPreview();
        EXPECT_EQ(warned, row.Warned) << row.Width << " x " << row.Height;
        if (row.Warned)
            EXPECT_TRUE(
                text.startsWith(QStringLiteral("Strona %1 × %2 mm nie mieści się").arg(row.Width).arg(row.Height)))
                << text.toStdString();
    }
}

} // namespace
} // namespace kredix
