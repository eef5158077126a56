// TLMDrawEngine: poly-Bezier paths with fill and region, and arcs, pies and chords drawn as paths.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/ArcBezier.h"
#include "model/geometry/Geometry.h"

#include <cmath>

namespace kredix {

namespace {

enum class TArcClosing { Open, Pie, Chord };

TArcClosing ArcClosingOf(int arcKind)
{
    switch (arcKind) {
    case 1: return TArcClosing::Pie;
    case 2: return TArcClosing::Chord;
    default: return TArcClosing::Open;
    }
}

// True for a count of 3n + 1 points (n >= 1) that the list really holds.
bool IsPolyBezierCount(const TDoublePointArr& points, int count)
{
    return count >= 4 && (count - 1) % 3 == 0 && static_cast<std::size_t>(count) <= points.size();
}

// Appends the straight pieces that close a pie (end to centre, centre to start) or a chord (end
// to start); a straight piece carries control points equal to its ends.
void AppendClosingPieces(TDoublePointArr& points, TArcClosing closing, TDoublePoint centre)
{
    const TDoublePoint first = points.front();
    const TDoublePoint last = points.back();
    if (closing == TArcClosing::Pie)
        points.insert(points.end(), {last, centre, centre, centre, first, first});
    else if (closing == TArcClosing::Chord)
        points.insert(points.end(), {last, first, first});
}

} // namespace

void TLMDrawEngine::DrawPath(const TDoublePointArr& points, int count, TColor penColor, int penWidth, int penStyleIndex,
                             TColor brushColor, TBrushStyle brushStyle, bool filled, const TPattern* pattern,
                             TRegion& region)
{
    if (!HasConverters() || !IsPolyBezierCount(points, count))
        return;
    FCanvas->SetPenColor(penColor);
    FCanvas->SetPenWidth(penWidth);
    ClearBrush();
    TPixelBuffer pixels;
    ConvertCopy(points, count, pixels);
    if (filled)
        FCanvas->BeginPath();
    if (pattern) {
        DrawPatternAlongPath(points, count, *pattern);
    } else {
        FCanvas->SetPenStyle(PenStyleOf(penStyleIndex));
        FCanvas->PolyBezier(Span(pixels));
    }
    if (filled) {
        FCanvas->EndPath();
        FCanvas->SetPenColor(penColor);
        FCanvas->SetPenWidth(penWidth);
        SetBrush(brushColor, brushStyle);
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

void TLMDrawEngine::DrawArc(TColor penColor, int penWidth, double cx, double cy, double radius, double startAngle,
                            double endAngle, int penStyleIndex, TColor brushColor, TBrushStyle brushStyle, int arcKind,
                            TRegion& region, TDoublePoint& startPoint, TDoublePoint& endPoint)
{
    const TDoublePoint centre{cx, cy};
    TDoublePointArr points;
    const bool hasArc = startAngle != endAngle && ArcToBezier(points, cx, cy, radius, startAngle, endAngle);
    if (!hasArc) {
        // No arc: equal angles, or angles whole turns apart, are the full circle; a sweep too
        // small to convert is nothing at all.
        if (std::abs(endAngle - startAngle) <= kPi && startAngle != endAngle) {
            startPoint = endPoint = {cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle)};
            return;
        }
        startPoint = endPoint = {cx + radius, cy};
        DrawCircle(penColor, penWidth, cx, cy, radius, penStyleIndex, brushColor, brushStyle, region);
        return;
    }
    SetPen(penColor, penWidth, PenStyleOf(penStyleIndex));
    ClearBrush();
    startPoint = points.front();
    endPoint = points.back();
    const TArcClosing closing = ArcClosingOf(arcKind);
    AppendClosingPieces(points, closing, centre);
    const bool filled = closing != TArcClosing::Open && brushStyle != TBrushStyle::bsClear;
    DrawPath(points, static_cast<int>(points.size()), penColor, penWidth, penStyleIndex, brushColor, brushStyle, filled,
             nullptr, region);
}

} // namespace kredix
