// TLMDrawEngine: polygons, polylines, their regions, circles and ellipses.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/Geometry.h"

#include <algorithm>
#include <cmath>

namespace kredix {

TRegion TLMDrawEngine::PolygonRegion(TDoublePointArr& points)
{
    if (!HasConverters() || points.empty())
        return {};
    TPixelBuffer pixels;
    ConvertInPlace(points, pixels);
    return TRegion::Polygon(Span(pixels), TFillMode::fmAlternate);
}

void TLMDrawEngine::WorldPolygon(TDoublePointArr& points, TRegion& region)
{
    if (!HasConverters() || points.empty())
        return;
    TPixelBuffer pixels;
    ConvertInPlace(points, pixels);
    FCanvas->Polygon(Span(pixels));
    if (region.IsNone())
        region = TRegion::Polygon(Span(pixels), TFillMode::fmAlternate);
}

void TLMDrawEngine::WorldPolyline(TDoublePointArr& points)
{
    if (!HasConverters() || points.empty())
        return;
    TPixelBuffer pixels;
    ConvertInPlace(points, pixels);
    FCanvas->Polyline(Span(pixels));
}

void TLMDrawEngine::DrawPolygon(TDoublePointArr& points, TColor penColor, int penWidth, int penStyleIndex,
                                TColor brushColor, TBrushStyle brushStyle, TRegion& region)
{
    SetPen(penColor, penWidth, PenStyleOf(penStyleIndex));
    SetBrush(brushColor, brushStyle);
    WorldPolygon(points, region);
}

void TLMDrawEngine::DrawCircle(TColor penColor, int penWidth, double cx, double cy, double radius, int penStyleIndex,
                               TColor brushColor, TBrushStyle brushStyle, TRegion& region)
{
    if (!HasConverters())
        return;
    const QPoint centre = ToPixel(cx, cy);
    const int pixelRadius = RoundHalfEven(LengthToPixels(radius));
    DrawPixelCircle(centre.x(), centre.y(), pixelRadius, penColor, penWidth, penStyleIndex, brushColor, brushStyle,
                    region);
}

void TLMDrawEngine::DrawPixelCircle(int cx, int cy, int radius, TColor penColor, int penWidth, int penStyleIndex,
                                    TColor brushColor, TBrushStyle brushStyle, TRegion& region)
{
    SetPen(penColor, penWidth, PenStyleOf(penStyleIndex));
    SetBrush(brushColor, brushStyle);
    const TRect box{cx - radius, cy - radius, cx + radius, cy + radius};
    FCanvas->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    if (region.IsNone())
        region = TRegion::Ellipse(box);
}

void TLMDrawEngine::DrawEllipse(int segments, TColor penColor, double cx, double cy, double radiusX, double radiusY,
                                double angle, int penWidth, int penStyleIndex, TColor brushColor,
                                TBrushStyle brushStyle, TRegion& region, TDoubleRect& bounds)
{
    SetPen(penColor, penWidth, PenStyleOf(penStyleIndex));
    SetBrush(brushColor, brushStyle);
    if (angle != 0.0) {
        DrawRotatedEllipse(segments, cx, cy, radiusX, radiusY, angle, region, bounds);
        return;
    }
    bounds = DoubleRect(cx - radiusX, cy - radiusY, cx + radiusX, cy + radiusY);
    if (!HasConverters())
        return;
    double x = cx;
    double y = cy;
    FConverters.WorldToScreen(x, y);
    const double rx = LengthToPixels(radiusX);
    const double ry = LengthToPixels(radiusY);
    const TRect box = DoubleToRect(x - rx, y - ry, x + rx, y + ry);
    FCanvas->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    if (region.IsNone())
        region = TRegion::Ellipse(TRect{box.Left, box.Top, box.Right, box.Bottom});
}

// A turned ellipse as the polygon of segments + 1 outline points (the last equals the first).
void TLMDrawEngine::DrawRotatedEllipse(int segments, double cx, double cy, double radiusX, double radiusY, double angle,
                                       TRegion& region, TDoubleRect& bounds)
{
    bounds = DoubleRect(cx, cy, cx, cy);
    if (segments < 1)
        return;
    segments = std::min(segments, kMaxEllipseSegments);
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    TDoublePointArr points(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = kTwoPi * i / segments;
        const double u = radiusX * std::cos(t);
        const double v = radiusY * std::sin(t);
        const TDoublePoint p{cx - u * cosA + v * sinA, cy + u * sinA + v * cosA};
        points[static_cast<std::size_t>(i)] = p;
        bounds.Left = std::min(bounds.Left, p.X);
        bounds.Top = std::min(bounds.Top, p.Y);
        bounds.Right = std::max(bounds.Right, p.X);
        bounds.Bottom = std::max(bounds.Bottom, p.Y);
    }
    WorldPolygon(points, region);
}

} // namespace kredix
