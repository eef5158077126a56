// TLMDrawEngine: line patterns laid along poly-Bezier paths, and the primitives motifs draw with.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "model/patterns/TPattern.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

// A piece whose control points equal its ends exactly is straight.
bool IsStraightPiece(const TDoublePoint* piece)
{
    return piece[1] == piece[0] && piece[2] == piece[3];
}

} // namespace

void TLMDrawEngine::DrawPatternAlongPath(const TDoublePointArr& points, int count, const TPattern& pattern)
{
    FCanvas->SetPenStyle(TPenStyle::psSolid);
    if (!HasConverters() || !pattern.CanBeLaid())
        return;
    const TVector& motif = *pattern.GetMotif();
    if (!motif.GetSegments().empty())
        LayPatternPass(points, count, pattern, TPatternPass::Segments);
    if (!motif.GetObjects().empty())
        LayPatternPass(points, count, pattern, TPatternPass::Objects);
}

void TLMDrawEngine::LayPatternPass(const TDoublePointArr& points, int count, const TPattern& pattern, TPatternPass pass)
{
    const std::size_t available = std::min(static_cast<std::size_t>(std::max(count, 0)), points.size());
    if (available < 4)
        return;
    pattern.MoveToStart(*this, points);
    for (std::size_t k = 0; k + 3 < available; k += 3) {
        const TDoublePoint* piece = points.data() + k;
        if (IsStraightPiece(piece))
            PatternAlongLine(piece[0], piece[3], pattern, pass);
        else
            PatternAlongCurve(piece, pattern, pass);
    }
}

// n copies of equal length and n - 1 gaps fill the piece; the last copy's gap runs past its end.
void TLMDrawEngine::PatternAlongLine(TDoublePoint start, TDoublePoint end, const TPattern& pattern, TPatternPass pass)
{
    const double length = PointDistance(start, end);
    if (!(length > 0.0) || !std::isfinite(length))
        return; // a repeated vertex has no direction to lay a copy in
    const double gap = pattern.GetGap();
    const double fit = std::trunc((length + gap) / pattern.GetPeriod());
    int copies = 1;
    double copyLength = length;
    if (fit >= 1.0) {
        copies = fit > kMaxPatternCopies ? kMaxPatternCopies : static_cast<int>(fit);
        copyLength = (length - (copies - 1) * gap) / copies;
    }
    const double stretch = copyLength / pattern.GetLength();
    const double step = copyLength + gap;
    double travelled = 0.0;
    TDoublePoint current = start;
    for (int i = 0; i < copies; ++i) {
        TDoublePoint next = current;
        StepAlongSegment(start, end, travelled, next, current, step);
        // A squeezed copy whose gap is negative enough to step backwards still faces the end.
        DrawPatternCopy(pattern, pass, current, stretch, step > 0.0 ? next : end);
        current = next;
    }
}

// Walks the samples in steps of the period, adjusted so that a short remainder is shared out;
// the last copy runs to the curve's end.
void TLMDrawEngine::PatternAlongCurve(const TDoublePoint* piece, const TPattern& pattern, TPatternPass pass)
{
    double step = pattern.GetPeriod();
    const int copies = CountCubicWalks(piece[0], piece[1], piece[2], piece[3], step);
    TDoublePoint start;
    TDoublePoint reached;
    int index = 0;
    for (int copy = 1; index < kBezierSamples; ++copy) {
        const double walked = WalkBezier(piece[0], piece[1], piece[2], piece[3], kBezierSamples, copy == copies,
                                         reached, start, index, step);
        DrawPatternCopy(pattern, pass, start, walked / step, reached);
    }
}

// A copy with no direction (start = end) or no finite stretch is left out.
void TLMDrawEngine::DrawPatternCopy(const TPattern& pattern, TPatternPass pass, TDoublePoint start, double stretch,
                                    TDoublePoint end)
{
    if (start == end || !std::isfinite(stretch))
        return;
    if (pass == TPatternPass::Segments)
        pattern.DrawSegmentsOnPiece(*this, start, stretch, end);
    else
        pattern.DrawObjectsOnPiece(*this, start, stretch, end);
}

// --- Motif primitives ------------------------------------------------------------------------------

void TLMDrawEngine::WorldLine(TDoublePoint p1, TDoublePoint p2)
{
    WorldMoveTo(p1.X, p1.Y);
    WorldLineTo(p2.X, p2.Y);
}

void TLMDrawEngine::WorldBezier(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3)
{
    if (!HasConverters())
        return;
    const std::array<QPoint, 4> pixels = {ToPixel(p0.X, p0.Y), ToPixel(p1.X, p1.Y), ToPixel(p2.X, p2.Y),
                                          ToPixel(p3.X, p3.Y)};
    FCanvas->PolyBezier(pixels);
}

void TLMDrawEngine::WorldEllipse(TDoublePoint centre, double radiusX, double radiusY, double angle)
{
    if (!HasConverters())
        return;
    FConverters.WorldToScreen(centre.X, centre.Y);
    const double rx = LengthToPixels(radiusX);
    const double ry = LengthToPixels(radiusY);
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    TPixelBuffer pixels;
    pixels.reserve(kMotifEllipseSteps + 1);
    for (int i = 0; i <= kMotifEllipseSteps; ++i) {
        const double t = static_cast<double>(i) / kMotifEllipseSteps * kTwoPi;
        const double u = rx * std::cos(t);
        const double v = ry * std::sin(t);
        pixels.append(BoundedPixel(centre.X - u * cosA + v * sinA, centre.Y + u * sinA + v * cosA));
    }
    FCanvas->Polygon(Span(pixels));
}

void TLMDrawEngine::WorldCircle(TDoublePoint centre, double radius)
{
    if (!HasConverters())
        return;
    FConverters.WorldToScreen(centre.X, centre.Y);
    const double r = LengthToPixels(radius);
    PixelEllipse(centre.X - r, centre.Y - r, centre.X + r, centre.Y + r);
}

void TLMDrawEngine::WorldDot(TDoublePoint point)
{
    if (!HasConverters())
        return;
    FConverters.WorldToScreen(point.X, point.Y);
    PixelEllipse(point.X - 1.0, point.Y - 1.0, point.X + 1.0, point.Y + 1.0);
}

void TLMDrawEngine::DrawPointList(TDoublePointArr& points, bool filled)
{
    if (!filled) {
        WorldPolyline(points);
        return;
    }
    TRegion noRegion = TRegion::Placeholder();
    WorldPolygon(points, noRegion);
}

} // namespace kredix
