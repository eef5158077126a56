// TLMDrawEngine: construction, binding, converters, rounding, moves and lines.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/Geometry.h"

#include <algorithm>

namespace kredix {

int TLMDrawEngine::BoundedPixel(double value)
{
    return std::clamp(RoundHalfEven(value), -kPixelLimit, kPixelLimit);
}

QPoint TLMDrawEngine::BoundedPixel(double x, double y)
{
    return {BoundedPixel(x), BoundedPixel(y)};
}

TRect TLMDrawEngine::BoundedBox(double left, double top, double right, double bottom)
{
    return {BoundedPixel(left), BoundedPixel(top), BoundedPixel(right), BoundedPixel(bottom)};
}

TLMDrawEngine::TLMDrawEngine() : FOwnCanvas(std::make_unique<TCanvas>()), FCanvas(FOwnCanvas.get()) {}

TLMDrawEngine::~TLMDrawEngine() = default;

void TLMDrawEngine::SetCanvas(TCanvas* canvas)
{
    FCanvas = canvas ? canvas : FOwnCanvas.get();
}

void TLMDrawEngine::SetConverters(TDrawConverters converters)
{
    FConverters = std::move(converters);
}

void TLMDrawEngine::ClearConverters()
{
    FConverters = TDrawConverters();
}

bool TLMDrawEngine::HasConverters() const
{
    return FConverters.WorldToScreen && FConverters.MMToPixels;
}

bool TLMDrawEngine::WorldToScreen(double& x, double& y) const
{
    if (!FConverters.WorldToScreen)
        return false;
    FConverters.WorldToScreen(x, y);
    return true;
}

bool TLMDrawEngine::MMToPixels(double& length) const
{
    if (!FConverters.MMToPixels)
        return false;
    FConverters.MMToPixels(length);
    return true;
}

bool TLMDrawEngine::ScreenToWorld(double& x, double& y) const
{
    if (!FConverters.ScreenToWorld)
        return false;
    FConverters.ScreenToWorld(x, y);
    return true;
}

bool TLMDrawEngine::PixelsToMM(double& length) const
{
    if (!FConverters.PixelsToMM)
        return false;
    FConverters.PixelsToMM(length);
    return true;
}

// Callers check HasConverters() first.
QPoint TLMDrawEngine::ToPixel(double x, double y) const
{
    FConverters.WorldToScreen(x, y);
    return BoundedPixel(x, y);
}

double TLMDrawEngine::LengthToPixels(double length) const
{
    FConverters.MMToPixels(length);
    return length;
}

void TLMDrawEngine::ConvertInPlace(TDoublePointArr& points, TPixelBuffer& pixels) const
{
    pixels.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        FConverters.WorldToScreen(points[i].X, points[i].Y);
        pixels[static_cast<qsizetype>(i)] = BoundedPixel(points[i].X, points[i].Y);
    }
}

void TLMDrawEngine::ConvertCopy(const TDoublePointArr& points, int count, TPixelBuffer& pixels) const
{
    pixels.resize(count);
    for (int i = 0; i < count; ++i) {
        const TDoublePoint& p = points[static_cast<std::size_t>(i)];
        pixels[i] = ToPixel(p.X, p.Y);
    }
}

void TLMDrawEngine::SetPen(TColor color, int width, TPenStyle style)
{
    FCanvas->SetPenColor(color);
    FCanvas->SetPenWidth(width);
    FCanvas->SetPenStyle(style);
}

void TLMDrawEngine::SetBrush(TColor color, TBrushStyle style)
{
    FCanvas->SetBrushColor(color);
    FCanvas->SetBrushStyle(style);
}

void TLMDrawEngine::ClearBrush()
{
    SetBrush(clNone, TBrushStyle::bsClear);
}

void TLMDrawEngine::WorldMoveTo(double x, double y)
{
    if (!HasConverters())
        return;
    const QPoint p = ToPixel(x, y);
    FCanvas->MoveTo(p.x(), p.y());
}

void TLMDrawEngine::WorldLineTo(double x, double y)
{
    if (!HasConverters())
        return;
    const QPoint p = ToPixel(x, y);
    FCanvas->LineTo(p.x(), p.y());
}

void TLMDrawEngine::PixelMoveTo(double x, double y)
{
    const QPoint p = BoundedPixel(x, y);
    FCanvas->MoveTo(p.x(), p.y());
}

void TLMDrawEngine::PixelLineTo(double x, double y)
{
    const QPoint p = BoundedPixel(x, y);
    FCanvas->LineTo(p.x(), p.y());
}

void TLMDrawEngine::WorldBezierTo(double c1x, double c1y, double c2x, double c2y, double ex, double ey)
{
    if (!HasConverters())
        return;
    const std::array<QPoint, 3> pixels = {ToPixel(c1x, c1y), ToPixel(c2x, c2y), ToPixel(ex, ey)};
    FCanvas->PolyBezierTo(pixels);
}

void TLMDrawEngine::PixelEllipse(double x1, double y1, double x2, double y2)
{
    const TRect box = BoundedBox(x1, y1, x2, y2);
    FCanvas->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
}

void TLMDrawEngine::PixelRectangle(double x1, double y1, double x2, double y2)
{
    const TRect box = BoundedBox(x1, y1, x2, y2);
    FCanvas->Rectangle(box.Left, box.Top, box.Right, box.Bottom);
}

} // namespace kredix
