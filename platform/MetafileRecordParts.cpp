#include "platform/MetafileRecordParts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kredix {

U_COLORREF ToColorRef(TColor color)
{
    return colorref3_set(static_cast<uint8_t>(GetRValue(color)), static_cast<uint8_t>(GetGValue(color)),
                         static_cast<uint8_t>(GetBValue(color)));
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
    const U_BITMAPINFOHEADER header = bitmapinfoheader_set(width, height, 1, 32, U_BI_RGB,
                                                           static_cast<uint32_t>(dib.Pixels.size()), 0, 0, 0, 0);
    dib.Info = bitmapinfo_set(header, nullptr);
}

} // namespace kredix
