#include "document/import/RectangleClip.h"

#include <algorithm>
#include <functional>

namespace kredix {

namespace {

bool Inside(TDoublePoint p, const TDoubleRect& r)
{
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}

// The part of the segment a-b inside r as fractions t0 <= t1 of its length (Liang and Barsky);
// false when none of it is inside.
bool SegmentInside(TDoublePoint a, TDoublePoint b, const TDoubleRect& r, double& t0, double& t1)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.X - r.Left, r.Right - a.X, a.Y - r.Top, r.Bottom - a.Y};
    t0 = 0.0;
    t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

TDoublePoint Along(TDoublePoint a, TDoublePoint b, double t)
{
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// One pass of Sutherland and Hodgman: the polygon cut by the half plane where keep holds;
// crossing gives the point where an edge leaves or enters it.
using TKeep = std::function<bool(TDoublePoint)>;
using TCrossing = std::function<TDoublePoint(TDoublePoint, TDoublePoint)>;

TDoublePointArr CutByHalfPlane(const TDoublePointArr& polygon, const TKeep& keep, const TCrossing& crossing)
{
    TDoublePointArr out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const TDoublePoint from = polygon[(i + polygon.size() - 1) % polygon.size()];
        const TDoublePoint to = polygon[i];
        if (keep(to)) {
            if (!keep(from))
                out.push_back(crossing(from, to));
            out.push_back(to);
        } else if (keep(from)) {
            out.push_back(crossing(from, to));
        }
    }
    return out;
}

TDoublePoint AtX(TDoublePoint a, TDoublePoint b, double x)
{
    return {x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
}

TDoublePoint AtY(TDoublePoint a, TDoublePoint b, double y)
{
    return {a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y};
}

} // namespace

TDoubleRect NormalizedRect(const TDoubleRect& rect)
{
    return {std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::max(rect.Left, rect.Right),
            std::max(rect.Top, rect.Bottom)};
}

TDoubleRect IntersectRects(const TDoubleRect& a, const TDoubleRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

TDoubleRect PointsBounds(const TDoublePointArr& points)
{
    if (points.empty())
        return {};
    TDoubleRect bounds{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const TDoublePoint& p : points)
        bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
                  std::max(bounds.Bottom, p.Y)};
    return bounds;
}

bool RectInside(const TDoubleRect& inner, const TDoubleRect& outer)
{
    return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top
           && inner.Bottom <= outer.Bottom;
}

bool RectsMeet(const TDoubleRect& a, const TDoubleRect& b)
{
    const TDoubleRect common = IntersectRects(a, b);
    return common.Left <= common.Right && common.Top <= common.Bottom;
}

std::vector<TDoublePointArr> ClipLine(const TDoublePointArr& points, bool closed, const TDoubleRect& clip)
{
    std::vector<TDoublePointArr> pieces;
    TDoublePointArr piece;
    const auto endPiece = [&] {
        if (piece.size() >= 2)
            pieces.push_back(std::move(piece));
        piece.clear();
    };
    const std::size_t segments = points.size() < 2 ? 0 : (closed ? points.size() : points.size() - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        const TDoublePoint a = points[i];
        const TDoublePoint b = points[(i + 1) % points.size()];
        double t0 = 0.0, t1 = 0.0;
        if (!SegmentInside(a, b, clip, t0, t1)) {
            endPiece();
            continue;
        }
        if (t0 > 0.0 || piece.empty()) {
            endPiece();
            piece.push_back(Along(a, b, t0));
        }
        piece.push_back(Along(a, b, t1));
        if (t1 < 1.0)
            endPiece();
    }
    endPiece();
    // A closed line that starts inside and ends where it started joins its first and last pieces.
    if (closed && pieces.size() >= 2 && Inside(points[0], clip) && pieces.back().back() == pieces.front().front()) {
        TDoublePointArr& last = pieces.back();
        last.insert(last.end(), pieces.front().begin() + 1, pieces.front().end());
        pieces.erase(pieces.begin());
    }
    return pieces;
}

TDoublePointArr ClipPolygon(const TDoublePointArr& points, const TDoubleRect& clip)
{
    TDoublePointArr polygon = points;
    polygon = CutByHalfPlane(
        polygon, [&](TDoublePoint p) { return p.X >= clip.Left; },
        [&](TDoublePoint a, TDoublePoint b) { return AtX(a, b, clip.Left); });
    polygon = CutByHalfPlane(
        polygon, [&](TDoublePoint p) { return p.X <= clip.Right; },
        [&](TDoublePoint a, TDoublePoint b) { return AtX(a, b, clip.Right); });
    polygon = CutByHalfPlane(
        polygon, [&](TDoublePoint p) { return p.Y >= clip.Top; },
        [&](TDoublePoint a, TDoublePoint b) { return AtY(a, b, clip.Top); });
    polygon = CutByHalfPlane(
        polygon, [&](TDoublePoint p) { return p.Y <= clip.Bottom; },
        [&](TDoublePoint a, TDoublePoint b) { return AtY(a, b, clip.Bottom); });
    return polygon.size() >= 3 ? polygon : TDoublePointArr{};
}

} // namespace kredix
