#include "document/print/TPreviewGeometry.h"

#include "platform/system/TRounding.h"

#include <algorithm>

namespace kredix {

QRect TPreviewLayout::Printable() const
{
    return QRect(Sheet.left() + MarginX, Sheet.top() + MarginY, Sheet.width() - 2 * MarginX,
                 Sheet.height() - 2 * MarginY);
}

TPreviewLayout PreviewLayout(QSize box, const TPrinterInfo& printer, double baseZoom)
{
    TPreviewLayout layout;
    if (printer.PhysicalWidth <= 0 || printer.PhysicalHeight <= 0 || printer.LogPixelsX <= 0 || baseZoom <= 0.0)
        return layout;
    const double s =
        std::min(double(box.width() - 10) / printer.PhysicalWidth, double(box.height() - 10) / printer.PhysicalHeight);
    if (s <= 0.0)
        return layout;
    const int pw = RoundHalfEven(printer.PhysicalWidth * s);
    const int ph = RoundHalfEven(printer.PhysicalHeight * s);
    layout.MarginX = std::max(TPreviewLayout::kMinMargin, RoundHalfEven(printer.PhysicalOffsetX * s));
    layout.MarginY = std::max(TPreviewLayout::kMinMargin, RoundHalfEven(printer.PhysicalOffsetY * s));
    layout.Sheet = QRect((box.width() - pw) / 2, (box.height() - ph) / 2, pw, ph);
    layout.PixelsPerMm = double(pw) * printer.LogPixelsX / printer.PhysicalWidth / 25.4;
    layout.Scale = layout.PixelsPerMm / baseZoom;
    return layout;
}

} // namespace kredix
