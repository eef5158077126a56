#pragma once
// Where the print preview shows the sheet: the printer's paper and printable area scaled into the
// preview box with 10 pixels to spare, centred, and the scale at which the page is drawn on it.
// A pure function of the box's size and what the printer reports.

#include <QRect>
#include <QSize>
#include <QString>

namespace kredix {

// What the preview reads of the printer: its name, the paper in printer pixels, the resolution
// and the offsets of the printable area from the paper's corner.
struct TPrinterInfo {
    QString Name;
    int PhysicalWidth = 0;
    int PhysicalHeight = 0;
    int LogPixelsX = 0;
    int LogPixelsY = 0;
    int PhysicalOffsetX = 0;
    int PhysicalOffsetY = 0;
};

struct TPreviewLayout {
    // The margins are at least this many preview pixels.
    static constexpr int kMinMargin = 3;
    // The sheet in preview pixels: left px, top py, width pw, height ph.
    QRect Sheet;
    // The margins mx, my in preview pixels.
    int MarginX = kMinMargin;
    int MarginY = kMinMargin;
    // Preview pixels per millimetre, and that over the drawing's base zoom.
    double PixelsPerMm = 0.0;
    double Scale = 0.0;

    // The printable area: the sheet less the margins on each side.
    QRect Printable() const;
};

// The layout in a box of the given size; an empty sheet (and scale 0) when the printer reports no
// paper or no resolution.
TPreviewLayout PreviewLayout(QSize box, const TPrinterInfo& printer, double baseZoom);

} // namespace kredix
