#include "platform/metafile/MetafileRecordParts.h"

#include "platform/metafile/TMetafileRecordView.h"

#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kredix {

void PutU16(QByteArray& buffer, qsizetype offset, std::uint16_t value)
{
    Q_ASSERT(offset >= 0 && offset + 2 <= buffer.size());
    qToLittleEndian(value, buffer.data() + offset);
}

void PutU32(QByteArray& buffer, qsizetype offset, std::uint32_t value)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= buffer.size());
    qToLittleEndian(value, buffer.data() + offset);
}

std::uint16_t PlaceableChecksum(QByteArrayView header)
{
    const TMetafileRecordView words(header);
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= words.U16(2 * i);
    return checksum;
}

U_COLORREF ToColorRef(TColor color)
{
    return colorref3_set(static_cast<uint8_t>(GetRValue(color)), static_cast<uint8_t>(GetGValue(color)),
                         static_cast<uint8_t>(GetBValue(color)));
}

TColor FromColorRef(std::uint32_t colorRef)
{
    return static_cast<TColor>(colorRef & 0xFFFFFF);
}

namespace {

// Pen modes in TPenMode order with their ROP2 numbers.
constexpr int Rop2OfPenMode[] = {
    U_R2_BLACK,       U_R2_WHITE,      U_R2_NOP,         U_R2_NOT,        U_R2_COPYPEN,  U_R2_NOTCOPYPEN,
    U_R2_MERGEPENNOT, U_R2_MASKPENNOT, U_R2_MERGENOTPEN, U_R2_MASKNOTPEN, U_R2_MERGEPEN, U_R2_NOTMERGEPEN,
    U_R2_MASKPEN,     U_R2_NOTMASKPEN, U_R2_XORPEN,      U_R2_NOTXORPEN,
};

} // namespace

int ToRop2(TPenMode mode)
{
    return Rop2OfPenMode[static_cast<int>(mode) & 0x0F];
}

TPenMode FromRop2(std::uint32_t rop2)
{
    for (int mode = 0; mode < 16; ++mode)
        if (static_cast<std::uint32_t>(Rop2OfPenMode[mode]) == rop2)
            return static_cast<TPenMode>(mode);
    return TPenMode::pmCopy;
}

TGdiBrushStyle ToGdiBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::bsSolid: return {U_BS_SOLID, 0};
    case TBrushStyle::bsClear: return {U_BS_NULL, 0};
    default:
        return {U_BS_HATCHED, static_cast<int>(style) - static_cast<int>(TBrushStyle::bsHorizontal) + U_HS_HORIZONTAL};
    }
}

TBrushStyle FromGdiBrushStyle(std::uint32_t style, std::uint32_t hatch)
{
    if (style == U_BS_NULL)
        return TBrushStyle::bsClear;
    if (style == U_BS_HATCHED && hatch <= U_HS_DIAGCROSS)
        return static_cast<TBrushStyle>(static_cast<int>(TBrushStyle::bsHorizontal) + static_cast<int>(hatch));
    return TBrushStyle::bsSolid;
}

TPenStyle FromGdiPenStyle(std::uint32_t style)
{
    const std::uint32_t line = style & U_PS_STYLE_MASK;
    if (line <= static_cast<std::uint32_t>(TPenStyle::psInsideFrame))
        return static_cast<TPenStyle>(line);
    return line == U_PS_ALTERNATE ? TPenStyle::psDot : TPenStyle::psSolid;
}

U_RECTL PointBounds(const QList<QPoint>& points)
{
    if (points.isEmpty())
        return rectl_set(pointl_set(0, 0), pointl_set(-1, -1));
    int left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return rectl_set(pointl_set(left, top), pointl_set(right, bottom));
}

namespace {

// The pixel before an edge, held within the int range.
int PixelBefore(int edge)
{
    return edge > INT_MIN ? edge - 1 : edge;
}

int ClampedSpan(int first, int last)
{
    const std::int64_t span = std::int64_t(last) - first + 1;
    return static_cast<int>(std::clamp<std::int64_t>(span, INT_MIN, INT_MAX));
}

} // namespace

QRect BoxRect(const TRect& box)
{
    return QRect(QPoint(box.Left, box.Top), QPoint(PixelBefore(box.Right), PixelBefore(box.Bottom)));
}

QSize RectSize(const QRect& rect)
{
    return QSize(ClampedSpan(rect.left(), rect.right()), ClampedSpan(rect.top(), rect.bottom()));
}

TDibBits::~TDibBits()
{
    std::free(Info);
}

void MakeDibBits(const QImage& image, TDibBits& dib)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const qsizetype rowBytes = 4LL * width;
    dib.Pixels.resize(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        const uchar* source = rgb.constScanLine(height - 1 - y);
        // A 32-bit DIB pixel is the bytes blue, green, red, 0.
        for (int x = 0; x < width; ++x) {
            char* target = dib.Pixels.data() + y * rowBytes + 4 * x;
            const QRgb pixel = reinterpret_cast<const QRgb*>(source)[x];
            target[0] = static_cast<char>(qBlue(pixel));
            target[1] = static_cast<char>(qGreen(pixel));
            target[2] = static_cast<char>(qRed(pixel));
            target[3] = 0;
        }
    }
    const U_BITMAPINFOHEADER header =
        bitmapinfoheader_set(width, height, 1, 32, U_BI_RGB, static_cast<uint32_t>(dib.Pixels.size()), 0, 0, 0, 0);
    dib.Info = bitmapinfo_set(header, nullptr);
}

} // namespace kredix
