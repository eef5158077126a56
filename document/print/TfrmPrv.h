#pragma once
// TfrmPrv: the print preview form. It shows the printer's sheet scaled into its paint box, which
// fills the form's pane at any size of the form: the sheet with a shadow, the page drawn as it
// will print (its top-left corner at the printable area's, as printing puts it), clipped to the
// printable area, and grey lines at the margins; a page larger than the printable area is
// said to be so. Its buttons open the editor's printer set-up
// (command 8, then the sheet is read again), close the form, and print (command 6, then close).
//
// The form reads the program's printer (DrawingPrinter). It is made for one preview and shows the
// drawing it was given; the drawing must outlive it. Widgets are Qt children.

#include "document/print/TPreviewGeometry.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace kredix {

class TLMDrawing;

class TfrmPrv : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrv(QWidget* parent = nullptr);
    ~TfrmPrv() override;

    TLMDrawing* Drawing() const { return FDrawing; }
    void SetDrawing(TLMDrawing* drawing) { FDrawing = drawing; }

    // Reads the name, paper, resolution and offsets of the printer; the label names it, and the
    // label under it says when the drawing's page does not fit the printable area.
    void ReadPrinterInfo();
    const TPrinterInfo& PrinterInfo() const { return FPrinter; }
    // The layout of the sheet in the paint box for the printer last read.
    TPreviewLayout Layout() const;

    // Painting of the paint box: the sheet with its shadow, the page clipped to the printable
    // area, the margins.
    void DrawPage(QPainter& painter);
    void DrawMargins(QPainter& painter);
    void pboxPaint(QPainter& painter);

    QLabel* prnLabel = nullptr;
    QLabel* fitLabel = nullptr; // shown when the page does not fit the sheet
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* pbox = nullptr;        // the paint box
    QPushButton* BitBtn2 = nullptr; // "&Ustawienia wydruku"
    QPushButton* BitBtn1 = nullptr; // "&Zamknij"
    QPushButton* Drukuj = nullptr;  // "&Drukuj"

private:
    void LayOut();
    void ShowPageFit();
    void FitBitmap();
    void BitBtn2Click();
    void DrukujClick();

    TLMDrawing* FDrawing = nullptr;
    TPrinterInfo FPrinter;
    QImage FBitmap; // the preview bitmap, made again when the paint box's size changes
};

// What the preview reads of a printer.
TPrinterInfo ReadPrinterInfo(const QPrinter& printer);

} // namespace kredix
