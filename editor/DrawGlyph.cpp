#include "editor/DrawGlyph.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace kredix {

namespace {

// The bitmap's monochrome copy as a stencil: colour where the copy is black (any pixel that
// is not white), transparent where it is white.
QImage Stencil(const QImage& bitmap, const QColor& color)
{
    const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
    QImage stencil(source.size(), QImage::Format_ARGB32);
    stencil.fill(Qt::transparent);
    const QRgb ink = color.rgba();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(stencil.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const bool background = qAlpha(in[x]) == 0 || (in[x] & 0xFFFFFF) == 0xFFFFFF;
            if (!background)
                out[x] = ink;
        }
    }
    return stencil;
}

} // namespace

void DrawGlyph(QPainter& canvas, const QImage& bitmap, int x, bool enabled, int y)
{
    if (enabled) {
        canvas.drawImage(x, y, bitmap);
        return;
    }
    const QPalette palette = QGuiApplication::palette();
    canvas.fillRect(QRect(x, y, bitmap.width(), bitmap.height()), palette.color(QPalette::Button));
    canvas.drawImage(x + 1, y + 1, Stencil(bitmap, palette.color(QPalette::Light)));
    canvas.drawImage(x, y, Stencil(bitmap, palette.color(QPalette::Dark)));
}

} // namespace kredix
