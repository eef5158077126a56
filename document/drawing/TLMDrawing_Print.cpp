// TLMDrawing: printing on the program's printer and the print preview.

#include "document/drawing/TLMDrawing.h"

#include "document/print/TPrinterTarget.h"
#include "document/print/TfrmPrv.h"

namespace kredix {

// The page is printed whole on one sheet turned as the page is.
void TLMDrawing::PrintDrawing(const QString& title)
{
    OrientPrinterToPage(DrawingPrinter(), WorkWidth(), WorkHeight());
    TPrinterTarget target(DrawingPrinter());
    FDocument->PrintDrawing(target, title);
}

void TLMDrawing::PrintByTiling(const QString& title, double tileWidth, double tileHeight)
{
    TPrinterTarget target(DrawingPrinter());
    FDocument->PrintByTiling(target, title, tileWidth, tileHeight);
}

// The form is made for this preview alone, so it never shows a drawing that has gone. It shows
// the sheet as printing turns it.
void TLMDrawing::PrintPreview()
{
    OrientPrinterToPage(DrawingPrinter(), WorkWidth(), WorkHeight());
    TfrmPrv form(window());
    form.SetDrawing(this);
    form.ReadPrinterInfo();
    form.exec();
}

} // namespace kredix
