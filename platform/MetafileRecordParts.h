#pragma once
// Pieces shared by the EMF and WMF writers when they fill libUEMF's record makers: colour
// conversion, bounds of point lists and the device-independent bits of an image.

#include "platform/TColor.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <uemf.h>

namespace kredix {

U_COLORREF ToColorRef(TColor color);

// The smallest rectangle (corners inclusive) holding every point; an empty list gives (0,0)-(-1,-1).
U_RECTL PointBounds(const QList<QPoint>& points);

// A 32-bit bottom-up DIB of the image: its BITMAPINFO (owned, freed with free()) and pixel bytes.
struct TDibBits {
    PU_BITMAPINFO Info = nullptr;
    QByteArray Pixels;
    TDibBits() = default;
    TDibBits(const TDibBits&) = delete;
    TDibBits& operator=(const TDibBits&) = delete;
    ~TDibBits();
};
void MakeDibBits(const QImage& image, TDibBits& dib);

} // namespace kredix
