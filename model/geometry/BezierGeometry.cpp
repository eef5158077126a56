#include "model/geometry/BezierGeometry.h"

#include "model/geometry/ArcBezier.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

// Number of whole pieces in a PolyBezier array of count points.
std::size_t PieceCount(std::size_t count)
{
    return count < 4 ? 0 : (count - 1) / 3;
}

void Widen(TDoubleRect& box, TDoublePoint p)
{
    box.Left = std::min(box.Left, p.X);
    box.Top = std::min(box.Top, p.Y);
    box.Right = std::max(box.Right, p.X);
    box.Bottom = std::max(box.Bottom, p.Y);
}

void Widen(TDoubleRect& box, const TDoubleRect& other)
{
    Widen(box, TDoublePoint{other.Left, other.Top});
    Widen(box, TDoublePoint{other.Right, other.Bottom});
}

// Remainder rule of FlattenCubic: given the number of walks and the chord of the last one, the
// step and the number of chords of the second pass.
void ShareRemainder(int& walks, double lastChord, double& step)
{
    if (walks <= 1 || lastChord >= 0.9 * step)
        return;
    --walks;
    if (lastChord < step / 2.0) {
        step += RoundHalfEven(lastChord / walks);
    } else {
        step = (walks * step + lastChord) / (walks + 1);
        ++walks;
    }
}

// The closed or open outline of an arc figure as a PolyBezier array; empty when the angles give
// no arc.
TDoublePointArr ArcOutline(TDoublePoint c, TArcKind kind, double r, double start, double end)
{
    TDoublePointArr points;
    if (!ArcToBezier(points, c.X, c.Y, r, start, end))
        return points;
    const TDoublePoint first = points.front();
    const TDoublePoint last = points.back();
    if (kind == TArcKind::akPie)
        points.insert(points.end(), {last, c, c, c, first, first});
    else if (kind == TArcKind::akChord)
        points.insert(points.end(), {last, first, first});
    return points;
}

} // namespace

TDoublePoint BezierPoint(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, int n, int i)
{
    if (n == 0)
        return p0;
    const double t = static_cast<double>(i) / n;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const auto blend = [&](double v0, double v1, double v2, double v3) {
        const double a = -v0 + 3.0 * v1 - 3.0 * v2 + v3;
        const double b = 3.0 * v0 - 6.0 * v1 + 3.0 * v2;
        const double c = -3.0 * v0 + 3.0 * v1;
        return t3 * a + t2 * b + t * c + v0;
    };
    return {blend(p0.X, p1.X, p2.X, p3.X), blend(p0.Y, p1.Y, p2.Y, p3.Y)};
}

bool BezierPieceHit(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, TDoublePoint q)
{
    for (int i = 0; i <= kBezierSamples; ++i) {
        const TDoublePoint p = BezierPoint(p0, p1, p2, p3, kBezierSamples, i);
        if (std::abs(p.X - q.X) <= kCurveHitTolerance && std::abs(p.Y - q.Y) <= kCurveHitTolerance)
            return true;
    }
    return false;
}

bool BezierPathHit(const TDoublePointArr& points, TDoublePoint q)
{
    const std::size_t pieces = PieceCount(points.size());
    for (std::size_t k = 0; k < pieces; ++k) {
        const TDoublePoint* p = points.data() + 3 * k;
        if (BezierPieceHit(p[0], p[1], p[2], p[3], q))
            return true;
    }
    return false;
}

namespace {

double CubicAt(double v0, double v1, double v2, double v3, double t)
{
    const double u = 1.0 - t;
    return u * u * u * v0 + 3.0 * u * u * t * v1 + 3.0 * u * t * t * v2 + t * t * t * v3;
}

// Widens [low, high] by the cubic's values where its derivative vanishes inside (0, 1): with the
// end values already in, that makes the interval the curve's exact extent on this axis.
void WidenByTurningValues(double v0, double v1, double v2, double v3, double& low, double& high)
{
    const double a = -v0 + 3.0 * v1 - 3.0 * v2 + v3;
    const double b = 2.0 * (v0 - 2.0 * v1 + v2);
    const double c = v1 - v0;
    const auto take = [&](double t) {
        if (t > 0.0 && t < 1.0) {
            const double v = CubicAt(v0, v1, v2, v3, t);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            take(-c / b);
        return;
    }
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0)
        return;
    const double root = std::sqrt(discriminant);
    take((-b + root) / (2.0 * a));
    take((-b - root) / (2.0 * a));
}

} // namespace

TDoubleRect BezierPieceBounds(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3)
{
    TDoubleRect box{std::min(p0.X, p3.X), std::min(p0.Y, p3.Y), std::max(p0.X, p3.X), std::max(p0.Y, p3.Y)};
    WidenByTurningValues(p0.X, p1.X, p2.X, p3.X, box.Left, box.Right);
    WidenByTurningValues(p0.Y, p1.Y, p2.Y, p3.Y, box.Top, box.Bottom);
    return box;
}

TDoubleRect BezierPathBounds(const TDoublePointArr& points)
{
    if (points.empty())
        return {};
    TDoubleRect box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    const std::size_t pieces = PieceCount(points.size());
    for (std::size_t k = 0; k < pieces; ++k) {
        const TDoublePoint* p = points.data() + 3 * k;
        Widen(box, BezierPieceBounds(p[0], p[1], p[2], p[3]));
    }
    return box;
}

double WalkBezier(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, int n, bool toEnd,
                  TDoublePoint& out, TDoublePoint& startPoint, int& index, double step)
{
    startPoint = BezierPoint(p0, p1, p2, p3, n, index);
    double chord = 0.0;
    for (int i = index + 1; i <= n; ++i) {
        const TDoublePoint p = BezierPoint(p0, p1, p2, p3, n, i);
        chord = PointDistance(startPoint, p);
        if (!toEnd && chord >= step) {
            index = i;
            out = p;
            return RoundHalfEven(chord);
        }
    }
    index = n;
    out = p3;
    return chord;
}

int CountCubicWalks(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, double& step)
{
    TDoublePoint end;
    TDoublePoint start;
    int index = 0;
    int walks = 0;
    double lastChord = 0.0;
    while (index < kBezierSamples) {
        lastChord = WalkBezier(p0, p1, p2, p3, kBezierSamples, false, end, start, index, step);
        ++walks;
    }
    ShareRemainder(walks, lastChord, step);
    return walks;
}

void FlattenCubic(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, bool isFirstPiece, double step,
                  TDoublePointArr& out, TDoublePoint p3)
{
    const int walks = CountCubicWalks(p0, p1, p2, p3, step);
    if (isFirstPiece)
        out.push_back(p0);
    TDoublePoint end;
    TDoublePoint start;
    int index = 0;
    for (int walk = 1; index < kBezierSamples; ++walk) {
        WalkBezier(p0, p1, p2, p3, kBezierSamples, walk == walks, end, start, index, step);
        out.push_back(end);
    }
}

void FlattenBezier(const TDoublePointArr& points, TDoublePointArr& out, double step)
{
    const std::size_t pieces = PieceCount(points.size());
    for (std::size_t k = 0; k < pieces; ++k) {
        const TDoublePoint* p = points.data() + 3 * k;
        if (SamePointApprox(p[0], p[1]) && SamePointApprox(p[2], p[3])) {
            if (k == 0)
                out.push_back(p[0]);
            out.push_back(p[3]);
        } else {
            FlattenCubic(p[0], p[1], p[2], k == 0, step, out, p[3]);
        }
    }
}

bool CircleOutlineHit(TDoublePoint p, TDoublePoint c, double r)
{
    if (r == 0.0)
        return false;
    const double ratio = ((p.X - c.X) * (p.X - c.X) + (p.Y - c.Y) * (p.Y - c.Y)) / (r * r);
    return kCircleHitInner < ratio && ratio < kCircleHitOuter;
}

bool ArcHit(TDoublePoint q, TDoublePoint c, TArcKind kind, double r, double start, double end)
{
    const TDoublePointArr outline = start == end ? TDoublePointArr{} : ArcOutline(c, kind, r, start, end);
    if (outline.empty())
        return CircleOutlineHit(q, c, r);
    return BezierPathHit(outline, q);
}

TDoubleRect ArcBounds(TDoublePoint c, TArcKind kind, double r, double start, double end)
{
    const TDoublePointArr outline = start == end ? TDoublePointArr{} : ArcOutline(c, kind, r, start, end);
    if (outline.empty())
        return {c.X - r, c.Y - r, c.X + r, c.Y + r};
    return BezierPathBounds(outline);
}

} // namespace kredix
