#pragma once
// Pieces shared by the EMF and WMF writers when they fill libUEMF's record makers, and by the
// player when it reads the records back: header fields, colour conversion, the window system's numbers for raster
// modes and brush styles, bounds of point lists and the device-independent bits of an image.

#include "platform/canvas/TBrush.h"
#include "platform/canvas/TColor.h"
#include "platform/canvas/TPen.h"
#include "platform/canvas/TRect.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <uemf.h>

namespace kredix {

// Little-endian 16- and 32-bit values stored over bytes already in buffer (header fields filled
// in once the records are known); offset + 2 or offset + 4 must lie inside buffer.
void PutU16(QByteArray& buffer, qsizetype offset, std::uint16_t value);
void PutU32(QByteArray& buffer, qsizetype offset, std::uint32_t value);

// The checksum of a placeable WMF header: the exclusive or of its first ten 16-bit words. Words
// past the end of header count as 0.
std::uint16_t PlaceableChecksum(QByteArrayView header);

U_COLORREF ToColorRef(TColor color);
// The colour of a stored COLORREF; flag bits in its top byte are dropped.
TColor FromColorRef(std::uint32_t colorRef);

// Binary raster modes (ROP2, 1 .. 16) of pen modes and back; unknown values give pmCopy.
int ToRop2(TPenMode mode);
TPenMode FromRop2(std::uint32_t rop2);

// A brush style as the window system stores it: style (solid, null, hatched) and hatch index.
struct TGdiBrushStyle {
    int Style = U_BS_SOLID;
    int Hatch = 0;
};
TGdiBrushStyle ToGdiBrushStyle(TBrushStyle style);
// Unknown styles and hatches give a solid brush.
TBrushStyle FromGdiBrushStyle(std::uint32_t style, std::uint32_t hatch);

// A pen style from the low bits of a stored pen style; user and alternate styles become solid
// and dotted, anything unknown solid.
TPenStyle FromGdiPenStyle(std::uint32_t style);

// The smallest rectangle (corners inclusive) holding every point; an empty list gives (0,0)-(-1,-1).
U_RECTL PointBounds(const QList<QPoint>& points);

// The rectangle of a canvas box (right and bottom just outside it, either may lie before left
// and top) with its last pixel inclusive, as the writers take it; a corner at the int limit
// stays inside the int range.
QRect BoxRect(const TRect& box);
// The width and height of a rectangle, held within the int range: QRect's own width() and
// height() overflow for rectangles wider or taller than the int range.
QSize RectSize(const QRect& rect);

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
