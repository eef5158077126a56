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

void TLMDrawEngine::DrawPolygon(TDoublePointArr& points, const TStroke& stroke, const TFill& fill, TRegion& region)
{
    SetPen(stroke);
    SetBrush(fill);
    WorldPolygon(points, region);
}

void TLMDrawEngine::DrawCircle(TDoublePoint centre, double radius, const TStroke& stroke, const TFill& fill,
                               TRegion& region)
{
    if (!HasConverters())
        return;
    const int pixelRadius = BoundedPixel(LengthToPixels(radius));
    DrawPixelCircle(ToPixel(centre.X, centre.Y), pixelRadius, stroke, fill, region);
}

void TLMDrawEngine::DrawPixelCircle(QPoint centre, int radius, const TStroke& stroke, const TFill& fill,
                                    TRegion& region)
{
    SetPen(stroke);
    SetBrush(fill);
    const int cx = std::clamp(centre.x(), -kPixelLimit, kPixelLimit);
    const int cy = std::clamp(centre.y(), -kPixelLimit, kPixelLimit);
    radius = std::clamp(radius, -kPixelLimit, kPixelLimit);
    const TRect box{cx - radius, cy - radius, cx + radius, cy + radius};
    FCanvas->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    if (region.IsNone())
        region = TRegion::Ellipse(box);
}

TDoubleRect TLMDrawEngine::DrawEllipse(TDoublePoint centre, double radiusX, double radiusY, double angle, int segments,
                                       const TStroke& stroke, const TFill& fill, TRegion& region)
{
    SetPen(stroke);
    SetBrush(fill);
    if (angle != 0.0)
        return DrawRotatedEllipse(centre, radiusX, radiusY, angle, segments, region);
    const TDoubleRect bounds =
        DoubleRect(centre.X - radiusX, centre.Y - radiusY, centre.X + radiusX, centre.Y + radiusY);
    if (!HasConverters())
        return bounds;
    double x = centre.X;
    double y = centre.Y;
    FConverters.WorldToScreen(x, y);
    const double rx = LengthToPixels(radiusX);
    const double ry = LengthToPixels(radiusY);
    const TRect box = BoundedBox(x - rx, y - ry, x + rx, y + ry);
    FCanvas->Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    if (region.IsNone())
        region = TRegion::Ellipse(TRect{box.Left, box.Top, box.Right, box.Bottom});
    return bounds;
}

// A turned ellipse as the polygon of segments + 1 outline points (the last equals the first).
TDoubleRect TLMDrawEngine::DrawRotatedEllipse(TDoublePoint centre, double radiusX, double radiusY, double angle,
                                              int segments, TRegion& region)
{
    const double cx = centre.X;
    const double cy = centre.Y;
    TDoubleRect bounds = DoubleRect(cx, cy, cx, cy);
    if (segments < 1)
        return bounds;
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
    return bounds;
}

} // namespace kredix
