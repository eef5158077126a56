#include "platform/canvas/TCoordinateCut.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kredix {

bool TCoordinateRange::Contains(const QPolygonF& points) const
{
    return std::all_of(points.begin(), points.end(), [this](const QPointF& p) { return Contains(p); });
}

bool CutSegment(QLineF& segment, const TCoordinateRange& range)
{
    const double dx = segment.dx(), dy = segment.dy();
    const std::array<std::pair<double, double>, 4> edges{{
        {-dx, segment.x1() - range.Min},
        {dx, range.Max - segment.x1()},
        {-dy, segment.y1() - range.Min},
        {dy, range.Max - segment.y1()},
    }};
    double enter = 0, leave = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return false;
        } else if (p < 0) {
            enter = std::max(enter, q / p);
        } else {
            leave = std::min(leave, q / p);
        }
    }
    if (enter > leave)
        return false;
    segment = QLineF(segment.pointAt(enter), segment.pointAt(leave));
    return true;
}

QList<QPolygonF> CutPolyline(const QPolygonF& polyline, const TCoordinateRange& range)
{
    QList<QPolygonF> parts;
    QPolygonF current;
    for (qsizetype i = 1; i < polyline.size(); ++i) {
        QLineF segment(polyline[i - 1], polyline[i]);
        const bool whole = range.Contains(segment.p1()) && range.Contains(segment.p2());
        if (!whole && !CutSegment(segment, range)) {
            if (current.size() >= 2)
                parts.push_back(current);
            current.clear();
            continue;
        }
        if (current.isEmpty() || current.back() != segment.p1()) {
            if (current.size() >= 2)
                parts.push_back(current);
            current = QPolygonF{segment.p1()};
        }
        current.push_back(segment.p2());
    }
    if (current.size() >= 2)
        parts.push_back(current);
    return parts;
}

namespace {

// One Sutherland-Hodgman pass: keeps the side of an axis-parallel edge where inside holds.
template <class Inside, class Cross>
QPolygonF ClipAgainst(const QPolygonF& polygon, Inside inside, Cross cross)
{
    QPolygonF result;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[(i + polygon.size() - 1) % polygon.size()];
        const QPointF b = polygon[i];
        if (inside(b)) {
            if (!inside(a))
                result.push_back(cross(a, b));
            result.push_back(b);
        } else if (inside(a)) {
            result.push_back(cross(a, b));
        }
    }
    return result;
}

QPointF AtX(QPointF a, QPointF b, double x)
{
    return {x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())};
}

QPointF AtY(QPointF a, QPointF b, double y)
{
    return {a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y};
}

} // namespace

QPolygonF CutPolygon(const QPolygonF& polygon, const TCoordinateRange& range)
{
    const double lo = range.Min, hi = range.Max;
    QPolygonF result = polygon;
    result = ClipAgainst(
        result, [lo](QPointF p) { return p.x() >= lo; }, [lo](QPointF a, QPointF b) { return AtX(a, b, lo); });
    result = ClipAgainst(
        result, [hi](QPointF p) { return p.x() <= hi; }, [hi](QPointF a, QPointF b) { return AtX(a, b, hi); });
    result = ClipAgainst(
        result, [lo](QPointF p) { return p.y() >= lo; }, [lo](QPointF a, QPointF b) { return AtY(a, b, lo); });
    result = ClipAgainst(
        result, [hi](QPointF p) { return p.y() <= hi; }, [hi](QPointF a, QPointF b) { return AtY(a, b, hi); });
    return result;
}

} // namespace kredix
