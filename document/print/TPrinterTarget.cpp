#include "document/print/TPrinterTarget.h"

#include "platform/canvas/TPainterCanvasBackend.h"

#include <QCoreApplication>
#include <QPrinter>

namespace kredix {

TPrinterTarget::TPrinterTarget(QPrinter& printer) : FPrinter(printer) {}

TPrinterTarget::~TPrinterTarget()
{
    EndDoc();
}

bool TPrinterTarget::BeginDoc(const QString& title)
{
    EndDoc();
    FPrinter.setDocName(title);
    FBackend = std::make_unique<TPainterCanvasBackend>(&FPrinter);
    if (!FBackend->Painter().isActive()) {
        FBackend.reset();
        return false;
    }
    FCanvas.SetBackend(FBackend.get());
    return true;
}

int TPrinterTarget::DotsPerInchX() const
{
    return FPrinter.resolution();
}

void TPrinterTarget::NewPage()
{
    if (FBackend)
        FPrinter.newPage();
}

void TPrinterTarget::EndDoc()
{
    FCanvas.SetBackend(nullptr);
    FBackend.reset();
}

// Freed when the application object goes, before the printing system is shut down.
QPrinter& DrawingPrinter()
{
    static QPrinter* printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

} // namespace kredix

namespace kredix {

void OrientPrinterToPage(QPrinter& printer, double pageWidth, double pageHeight)
{
    printer.setPageOrientation(pageWidth > pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PageFitsPrinter(const QPrinter& printer, double pageWidth, double pageHeight)
{
    // A tenth of a millimetre to spare for the rounding of paper sizes given in points.
    constexpr double kTolerance = 0.1;
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    return pageWidth <= printable.width() + kTolerance && pageHeight <= printable.height() + kTolerance;
}

} // namespace kredix
