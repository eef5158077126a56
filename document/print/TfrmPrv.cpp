#include "document/print/TfrmPrv.h"

#include "document/drawing/TLMDrawing.h"
#include "document/export/TExportTexts.h"
#include "document/print/TPrinterTarget.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/system/TRounding.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>

namespace kredix {

// The paint box: it paints through the form.
class TPreviewBox : public QWidget {
public:
    TPreviewBox(TfrmPrv& form, QWidget* parent) : QWidget(parent), FForm(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FForm.pboxPaint(painter);
    }

private:
    TfrmPrv& FForm;
};

namespace {

constexpr QColor kShadowColour{0x80, 0x80, 0x80};
constexpr QColor kMarginColour{0xC0, 0xC0, 0xC0};
constexpr int kShadowOffset = 4;

QPushButton* MakeButton(const QString& caption, int width, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setFixedSize(width, 25);
    button->setFont(QFont(QStringLiteral("SansSerif")));
    return button;
}

} // namespace

TPrinterInfo ReadPrinterInfo(const QPrinter& printer)
{
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    return {printer.printerName(), paper.width(), paper.height(), dpi, dpi, printable.left(), printable.top()};
}

// The label above, the pane in the middle taking whatever size the window has, the buttons in the
// bottom row at the right. The paint box always fills the pane.
TfrmPrv::TfrmPrv(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(texts::kPreviewCaption);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    prnLabel = new QLabel(this);
    prnLabel->setFont(QFont(QStringLiteral("SansSerif")));
    fitLabel = new QLabel(this);
    fitLabel->setWordWrap(true);
    fitLabel->setStyleSheet(QStringLiteral("color: #C00000"));
    fitLabel->hide();
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setWidgetResizable(true);
    pbox = new TPreviewBox(*this, ScrollBox1);
    ScrollBox1->setWidget(pbox);
    Drukuj = MakeButton(texts::kPreviewPrint, 75, this);
    BitBtn1 = MakeButton(texts::kPreviewClose, 75, this);
    BitBtn2 = MakeButton(texts::kPreviewSetup, 131, this);
    LayOut();
    setTabOrder(Drukuj, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmPrv::BitBtn2Click);
    connect(Drukuj, &QPushButton::clicked, this, &TfrmPrv::DrukujClick);
    resize(493, 586);
}

TfrmPrv::~TfrmPrv() = default;

void TfrmPrv::LayOut()
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(Drukuj);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 10, 9);
    column->setSpacing(0);
    column->addWidget(prnLabel);
    column->addWidget(fitLabel);
    column->addWidget(ScrollBox1, 1);
    column->addSpacing(15);
    column->addLayout(buttons);
}

// The preview bitmap follows the paint box's size.
void TfrmPrv::FitBitmap()
{
    if (FBitmap.size() != pbox->size())
        FBitmap = QImage(pbox->size(), QImage::Format_RGB32);
}

void TfrmPrv::ReadPrinterInfo()
{
    FPrinter = kredix::ReadPrinterInfo(DrawingPrinter());
    prnLabel->setText(texts::kPreviewPrinter + FPrinter.Name);
    prnLabel->adjustSize();
    ShowPageFit();
}

void TfrmPrv::ShowPageFit()
{
    const QPrinter& printer = DrawingPrinter();
    const bool fits = !FDrawing || PageFitsPrinter(printer, FDrawing->WorkWidth(), FDrawing->WorkHeight());
    if (!fits) {
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        const auto mm = [](double value) { return QString::number(RoundHalfEven(value)); };
        fitLabel->setText(texts::kPreviewPageTooLarge.arg(mm(FDrawing->WorkWidth()), mm(FDrawing->WorkHeight()),
                                                          mm(printable.width()), mm(printable.height())));
    }
    fitLabel->setVisible(!fits);
}

TPreviewLayout TfrmPrv::Layout() const
{
    return PreviewLayout(pbox->size(), FPrinter, kBaseZoom);
}

void TfrmPrv::DrawPage(QPainter& painter)
{
    const QRect sheet = Layout().Sheet;
    if (sheet.isEmpty())
        return;
    painter.setPen(kShadowColour);
    painter.setBrush(kShadowColour);
    painter.drawRect(sheet.translated(kShadowOffset, kShadowOffset));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
}

void TfrmPrv::DrawMargins(QPainter& painter)
{
    const TPreviewLayout layout = Layout();
    const QRect sheet = layout.Sheet;
    if (sheet.isEmpty())
        return;
    const int px = sheet.left(), py = sheet.top(), pw = sheet.width(), ph = sheet.height();
    painter.setPen(kMarginColour);
    painter.drawLine(px + layout.MarginX, py, px + layout.MarginX, py + ph);
    painter.drawLine(px + pw - layout.MarginX, py, px + pw - layout.MarginX, py + ph);
    painter.drawLine(px, py + layout.MarginY, px + pw, py + layout.MarginY);
    painter.drawLine(px, py + ph - layout.MarginY, px + pw, py + ph - layout.MarginY);
}

// The page is drawn where printing puts it: at the printable area's corner.
void TfrmPrv::pboxPaint(QPainter& painter)
{
    DrawPage(painter);
    const TPreviewLayout layout = Layout();
    if (!FDrawing || layout.Sheet.isEmpty())
        return;
    FitBitmap();
    FBitmap.fill(Qt::white);
    {
        TImageCanvas paint(FBitmap);
        FDrawing->Document().DrawPreview(paint.Canvas, layout.Sheet.left() + layout.MarginX,
                                         layout.Sheet.top() + layout.MarginY, layout.Scale);
    }
    painter.setClipRect(layout.Printable());
    painter.drawImage(0, 0, FBitmap);
    painter.setClipping(false);
    DrawMargins(painter);
}

void TfrmPrv::BitBtn2Click()
{
    if (FDrawing)
        FDrawing->DoCommand(dcPrinterSetup);
    ReadPrinterInfo();
    pbox->update();
}

void TfrmPrv::DrukujClick()
{
    if (FDrawing)
        FDrawing->DoCommand(dcPrint);
    close();
}

} // namespace kredix
