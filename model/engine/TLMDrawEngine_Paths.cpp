// TLMDrawEngine: poly-Bezier paths with fill and region, and arcs, pies and chords drawn as paths.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/ArcBezier.h"
#include "model/geometry/Geometry.h"

#include <cmath>

namespace kredix {

namespace {

// True for a count of 3n + 1 points (n >= 1) that the list really holds.
bool IsPolyBezierCount(const TDoublePointArr& points, int count)
{
    return count >= 4 && (count - 1) % 3 == 0 && static_cast<std::size_t>(count) <= points.size();
}

// Appends the straight pieces that close a pie (end to centre, centre to start) or a chord (end
// to start); a straight piece carries control points equal to its ends.
void AppendClosingPieces(TDoublePointArr& points, TArcKind kind, TDoublePoint centre)
{
    const TDoublePoint first = points.front();
    const TDoublePoint last = points.back();
    if (kind == TArcKind::akPie)
        points.insert(points.end(), {last, centre, centre, centre, first, first});
    else if (kind == TArcKind::akChord)
        points.insert(points.end(), {last, first, first});
}

// A pie or chord; any other stored kind is an open arc.
bool IsClosedArc(TArcKind kind)
{
    return kind == TArcKind::akPie || kind == TArcKind::akChord;
}

} // namespace

void TLMDrawEngine::DrawPath(const TDoublePointArr& points, int count, const TStroke& stroke, const TFill& fill,
                             bool filled, TRegion& region)
{
    if (!HasConverters() || !IsPolyBezierCount(points, count))
        return;
    FCanvas->SetPenColor(stroke.Color);
    FCanvas->SetPenWidth(stroke.Width);
    ClearBrush();
    TPixelBuffer pixels;
    ConvertCopy(points, count, pixels);
    if (filled)
        FCanvas->BeginPath();
    if (stroke.Pattern) {
        DrawPatternAlongPath(points, count, *stroke.Pattern);
    } else {
        FCanvas->SetPenStyle(stroke.Style);
        FCanvas->PolyBezier(Span(pixels));
    }
    if (filled) {
        FCanvas->EndPath();
        FCanvas->SetPenColor(stroke.Color);
        FCanvas->SetPenWidth(stroke.Width);
        SetBrush(fill);
        FCanvas->StrokeAndFillPath();
    }
    if (region.IsNone())
        BuildPathRegion(Span(pixels), region);
}

void TLMDrawEngine::BuildPathRegion(std::span<const QPoint> pixels, TRegion& region)
{
    FCanvas->BeginPath();
    FCanvas->PolyBezier(pixels);
    FCanvas->EndPath();
    region = FCanvas->PathToRegion();
}

TArcEnds TLMDrawEngine::DrawArc(TDoublePoint centre, double radius, double startAngle, double endAngle, TArcKind kind,
                                const TStroke& stroke, const TFill& fill, TRegion& region)
{
    const double cx = centre.X;
    const double cy = centre.Y;
    TDoublePointArr points;
    const bool hasArc = startAngle != endAngle && ArcToBezier(points, cx, cy, radius, startAngle, endAngle);
    if (!hasArc) {
        // No arc: equal angles, or angles whole turns apart, are the full circle; a sweep too
        // small to convert is nothing at all.
        if (std::abs(endAngle - startAngle) <= kPi && startAngle != endAngle) {
            const TDoublePoint p{cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle)};
            return {p, p};
        }
        DrawCircle(centre, radius, stroke, fill, region);
        return {{cx + radius, cy}, {cx + radius, cy}};
    }
    TStroke outline = stroke;
    outline.Pattern = nullptr;
    SetPen(outline);
    ClearBrush();
    const TArcEnds ends{points.front(), points.back()};
    const bool closed = IsClosedArc(kind);
    if (closed)
        AppendClosingPieces(points, kind, centre);
    const bool filled = closed && fill.Style != TBrushStyle::bsClear;
    DrawPath(points, static_cast<int>(points.size()), outline, fill, filled, region);
    return ends;
}

} // namespace kredix
