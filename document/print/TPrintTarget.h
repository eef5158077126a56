#pragma once
// TPrintTarget: what the drawing prints onto: a job with a title, a canvas for the current sheet
// in device pixels (origin at the printable area's top-left corner), the horizontal resolution
// and new sheets. The program prints on its printer (TPrinterTarget); tests print onto a
// recording canvas or into a PDF file.

#include <QString>

namespace kredix {

class TCanvas;

class TPrintTarget {
public:
    virtual ~TPrintTarget() = default;

    // Starts the job; false when it cannot start (no printer, no output).
    virtual bool BeginDoc(const QString& title) = 0;
    // The canvas of the current sheet, valid between BeginDoc and EndDoc.
    virtual TCanvas& Canvas() = 0;
    // Printer pixels per inch across the sheet.
    virtual int DotsPerInchX() const = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
};

} // namespace kredix
