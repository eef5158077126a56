#pragma once
// TPrinterTarget: prints onto a QPrinter (a printer, or a PDF file when the printer's output file
// is set) through the painter canvas back-end. The printer is not owned; the painter lives from
// BeginDoc to EndDoc.

#include "document/print/TPrintTarget.h"
#include "platform/canvas/TCanvas.h"

#include <memory>

class QPrinter;

namespace kredix {

class TPainterCanvasBackend;

class TPrinterTarget final : public TPrintTarget {
public:
    explicit TPrinterTarget(QPrinter& printer);
    ~TPrinterTarget() override;

    bool BeginDoc(const QString& title) override;
    TCanvas& Canvas() override { return FCanvas; }
    int DotsPerInchX() const override;
    void NewPage() override;
    void EndDoc() override;

private:
    QPrinter& FPrinter;
    std::unique_ptr<TPainterCanvasBackend> FBackend;
    TCanvas FCanvas;
};

// The program's printer, made on first use and kept for the program's run.
QPrinter& DrawingPrinter();

// Turns the printer's sheet to the page's orientation: landscape for a page wider than high,
// portrait otherwise. A page printed whole on one sheet needs it; tiles keep the sheet as set.
void OrientPrinterToPage(QPrinter& printer, double pageWidth, double pageHeight);

// Whether a page of that many millimetres fits the printable area of the printer's sheet.
bool PageFitsPrinter(const QPrinter& printer, double pageWidth, double pageHeight);

} // namespace kredix
