#include "model/geometry/Geometry.h"

#include "platform/system/TRounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kredix {

TDoublePoint MidPoint(TDoublePoint a, TDoublePoint b)
{
    return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0};
}

TDoublePoint OffsetPoint(TDoublePoint p, double dx, double dy)
{
    return {p.X + dx, p.Y + dy};
}

TDoublePoint OffsetPointX(TDoublePoint p, double dx)
{
    return {p.X + dx, p.Y};
}

TDoublePoint OffsetPointY(TDoublePoint p, double dy)
{
    return {p.X, p.Y + dy};
}

QPoint RoundPoint(TDoublePoint p)
{
    return RoundXY(p.X, p.Y);
}

QPoint RoundXY(double x, double y)
{
    return RoundHalfEven(QPointF(x, y));
}

TRect DoubleToRect(double left, double top, double right, double bottom)
{
    return {RoundHalfEven(left), RoundHalfEven(top), RoundHalfEven(right), RoundHalfEven(bottom)};
}

double PointDistance(TDoublePoint a, TDoublePoint b)
{
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

bool SamePointApprox(TDoublePoint a, TDoublePoint b)
{
    return std::abs(a.X - b.X) < kSamePointTolerance && std::abs(a.Y - b.Y) < kSamePointTolerance;
}

bool PointInDoubleRect(TDoublePoint p, const TDoubleRect& r)
{
    return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}

namespace {

// Direction of (dx, dy) in [0, 2*pi) with exact values on the axes.
double DirectionAngle(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    if (dx == 0.0)
        return dy > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    if (dy == 0.0)
        return dx > 0.0 ? 0.0 : kPi;
    const double t = std::atan(std::abs(dy) / std::abs(dx));
    if (dx > 0.0 && dy > 0.0)
        return t;
    if (dx < 0.0 && dy > 0.0)
        return kPi - t;
    if (dx < 0.0)
        return kPi + t;
    return kTwoPi - t;
}

TDoublePoint ToDouble(QPoint p)
{
    return {double(p.x()), double(p.y())};
}

// Unit direction from a to b scaled by length; a and b must differ.
TDoublePoint Along(TDoublePoint a, TDoublePoint b, double length)
{
    const double d = PointDistance(a, b);
    return {a.X + length * (b.X - a.X) / d, a.Y + length * (b.Y - a.Y) / d};
}

} // namespace

double AngleBetween(TDoublePoint a, TDoublePoint b)
{
    return DirectionAngle(b.X - a.X, b.Y - a.Y);
}

double AngleOfIntPoints(QPoint a, QPoint b)
{
    return AngleBetween(ToDouble(a), ToDouble(b));
}

int AngleTenthsOfIntPoints(QPoint a, QPoint b, int& quadrant)
{
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    if (dx > 0 && dy > 0)
        quadrant = 1;
    else if (dx < 0 && dy > 0)
        quadrant = 2;
    else if (dx < 0 && dy < 0)
        quadrant = 3;
    else if (dx > 0 && dy < 0)
        quadrant = 4;
    return RoundHalfEven(AngleOfIntPoints(a, b) / kPi * 1800.0);
}

TDoublePoint PointAlong(TDoublePoint a, TDoublePoint b, double d)
{
    return a == b ? a : Along(a, b, d);
}

TDoublePoint PointBeyond(TDoublePoint a, TDoublePoint b, double d)
{
    return a == b ? a : Along(a, b, PointDistance(a, b) + d);
}

TDoublePoint RotatePoint(TDoublePoint centre, TDoublePoint p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = p.X - centre.X;
    const double dy = p.Y - centre.Y;
    return {centre.X + dx * c - dy * s, centre.Y + dx * s + dy * c};
}

QPoint RotateIntPoint(int tenths, QPoint centre, QPoint p)
{
    const double angle = AngleOfIntPoints(centre, p) - tenths / 10.0 * kPi / 180.0;
    const double r = PointDistance(ToDouble(centre), ToDouble(p));
    return RoundXY(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
}

TDoublePoint ScalePoint(TDoublePoint centre, TDoublePoint p, double sx, double sy)
{
    if (sx != 1.0)
        p.X = centre.X + sx * (p.X - centre.X);
    if (sy != 1.0)
        p.Y = centre.Y + sy * (p.Y - centre.Y);
    return p;
}

TDoublePoint MirrorPoint(TDoublePoint p, TDoublePoint a, TDoublePoint b)
{
    if (a.X == b.X)
        return {2.0 * a.X - p.X, p.Y};
    if (a.Y == b.Y)
        return {p.X, 2.0 * a.Y - p.Y};
    const double ux = b.X - a.X;
    const double uy = b.Y - a.Y;
    const double t = ((p.X - a.X) * ux + (p.Y - a.Y) * uy) / (ux * ux + uy * uy);
    const TDoublePoint foot{a.X + t * ux, a.Y + t * uy};
    return {2.0 * foot.X - p.X, 2.0 * foot.Y - p.Y};
}

bool LineEquation(TDoublePoint a, TDoublePoint b, TLineEquation& line)
{
    if (a == b)
        return false;
    line = TLineEquation{};
    if (a.X == b.X) {
        line.Vertical = true;
        line.X = a.X;
    } else if (a.Y == b.Y) {
        line.Intercept = a.Y;
    } else {
        line.Slope = (b.Y - a.Y) / (b.X - a.X);
        line.Intercept = a.Y - line.Slope * a.X;
    }
    return true;
}

bool PerpendicularBisector(TDoublePoint a, TDoublePoint b, TLineEquation& line)
{
    if (a == b)
        return false;
    const TDoublePoint mid = MidPoint(a, b);
    line = TLineEquation{};
    if (a.X == b.X) {
        line.Intercept = mid.Y;
    } else if (a.Y == b.Y) {
        line.Vertical = true;
        line.X = mid.X;
    } else {
        line.Slope = -1.0 / ((b.Y - a.Y) / (b.X - a.X));
        line.Intercept = mid.Y - line.Slope * mid.X;
    }
    return true;
}

namespace {

// Moves (x, y) onto line by changing one coordinate; roundMoved rounds the moved coordinate of a
// sloped or horizontal line to a whole unit.
void SnapOntoLine(const TLineEquation& line, double& x, double& y, bool roundMoved)
{
    const auto finish = [roundMoved](double v) { return roundMoved ? double(RoundHalfEven(v)) : v; };
    if (line.Vertical) {
        x = line.X;
        return;
    }
    if (line.Slope == 0.0) {
        y = finish(line.Intercept);
        return;
    }
    const double xOnLine = (y - line.Intercept) / line.Slope;
    const double yOnLine = line.Slope * x + line.Intercept;
    if (std::abs(xOnLine - x) < std::abs(yOnLine - y))
        x = finish(xOnLine);
    else
        y = finish(yOnLine);
}

} // namespace

void SnapToLineAxis(TDoublePoint a, TDoublePoint b, double& x, double& y)
{
    TLineEquation line;
    if (LineEquation(a, b, line))
        SnapOntoLine(line, x, y, false);
}

void SnapToBisectorAxis(TDoublePoint a, TDoublePoint b, double& x, double& y)
{
    TLineEquation line;
    if (PerpendicularBisector(a, b, line))
        SnapOntoLine(line, x, y, true);
}

void CentreOnBisector(TDoublePoint a, TDoublePoint b, double& x, double& y)
{
    const TDoublePoint mid = MidPoint(a, b);
    if (a.X == b.X) {
        y = mid.Y;
        return;
    }
    if (a.Y == b.Y) {
        x = mid.X;
        return;
    }
    const double slope = (b.Y - a.Y) / (b.X - a.X);
    const double bisectorSlope = -1.0 / slope;
    const double bisectorIntercept = mid.Y - bisectorSlope * mid.X;
    const double newX = (bisectorIntercept - y + slope * x) / (slope - bisectorSlope);
    y = bisectorSlope * newX + bisectorIntercept;
    x = newX;
}

TDoublePoint ArcCentreFromChord(TDoublePoint a, TDoublePoint b, double sweep)
{
    if (std::abs(sweep - kPi) < kHalfTurnTolerance)
        return MidPoint(a, b);
    const double h = PointDistance(a, b) / 2.0;
    const double t = std::tan(sweep / 2.0);
    const double offset = t == 0.0 ? 0.0 : h / t;
    return RotatePoint(a, {a.X + h, a.Y - offset}, AngleBetween(a, b));
}

void VertexControlPoints(TDoublePoint prev, TDoublePoint v, TDoublePoint next, TDoublePoint& ctrlPrev,
                         TDoublePoint& ctrlNext, bool doubled)
{
    const TDoublePoint qp{v.X + (prev.X - v.X) / 4.0, v.Y + (prev.Y - v.Y) / 4.0};
    const TDoublePoint qn{v.X + (next.X - v.X) / 4.0, v.Y + (next.Y - v.Y) / 4.0};
    const double a = AngleBetween(v, prev);
    const double b = AngleBetween(v, next);
    double theta = std::abs(b - a);
    if (theta > kPi)
        theta = kTwoPi - theta;
    const double h = (kPi - theta) / 2.0;
    const double r = doubled ? 2.0 * h : h;
    const bool opensAway = std::abs(std::abs((a + h) - (b - h)) - kPi) < kVertexSenseTolerance;
    ctrlPrev = RotatePoint(v, qp, opensAway ? r : -r);
    ctrlNext = RotatePoint(v, qn, opensAway ? -r : r);
}

bool PointNearSegment(TDoublePoint a, TDoublePoint b, TDoublePoint q, double penWidth)
{
    const double t = penWidth + kSegmentHitMargin;
    if (a == b)
        return std::abs(q.X - a.X) <= t && std::abs(q.Y - a.Y) <= t;
    const auto sq = [](TDoublePoint u, TDoublePoint w) {
        return (u.X - w.X) * (u.X - w.X) + (u.Y - w.Y) * (u.Y - w.Y);
    };
    const double f = sq(a, b);
    const double d = sq(a, q);
    const double e = sq(b, q);
    const double lineDistanceSq = std::abs(4.0 * d * e - (f - d - e) * (f - d - e)) / (4.0 * f);
    return lineDistanceSq <= t * t && PointInDoubleRect(q, GrownSegmentRect(a, b));
}

TDoubleRect GrownSegmentRect(TDoublePoint a, TDoublePoint b)
{
    return {std::min(a.X, b.X) - kSegmentHitMargin, std::min(a.Y, b.Y) - kSegmentHitMargin,
            std::max(a.X, b.X) + kSegmentHitMargin, std::max(a.Y, b.Y) + kSegmentHitMargin};
}

namespace {

// Winding-fill region of the four corners of the box (left, top)-(right, bottom), each turned
// about pivot by angle and rounded to whole pixels.
TRegion TurnedBoxRegion(TDoublePoint pivot, double left, double top, double right, double bottom, double angle)
{
    const TDoublePoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    std::array<QPoint, 4> polygon;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        polygon[i] = RoundPoint(RotatePoint(pivot, corners[i], angle));
    return TRegion::Polygon(polygon, TFillMode::fmWinding);
}

} // namespace

TRegion SegmentRegion(TDoublePoint a, TDoublePoint b)
{
    const TDoublePoint l = a.X <= b.X ? a : b;
    const TDoublePoint r = a.X <= b.X ? b : a;
    const double m = kSegmentHitMargin;
    const double length = PointDistance(l, r);
    return TurnedBoxRegion(l, l.X - m, l.Y - m, l.X + length + m, l.Y + m, AngleBetween(l, r));
}

TRegion BoxRegion(TDoublePoint p, double width, double height, double angle)
{
    return TurnedBoxRegion(p, p.X, p.Y, p.X + width, p.Y + height, angle);
}

TDoublePoint NearestEllipsePoint(double a, double b, TDoublePoint p)
{
    constexpr int kSteps = 4;
    const double x = std::abs(p.X);
    const double y = std::abs(p.Y);
    // The point of the first quadrant as (cos t, sin t) of its parameter t.
    double tx = std::numbers::sqrt2 / 2.0;
    double ty = tx;
    for (int i = 0; i < kSteps; ++i) {
        // The centre of curvature at the current point, the radius to it and the distance to p.
        const double ex = (a * a - b * b) * tx * tx * tx / a;
        const double ey = (b * b - a * a) * ty * ty * ty / b;
        const double r = std::hypot(a * tx - ex, b * ty - ey);
        const double q = std::hypot(x - ex, y - ey);
        if (q == 0.0)
            break;
        tx = std::clamp(((x - ex) * r / q + ex) / a, 0.0, 1.0);
        ty = std::clamp(((y - ey) * r / q + ey) / b, 0.0, 1.0);
        const double t = std::hypot(tx, ty);
        tx /= t;
        ty /= t;
    }
    return {std::copysign(a * tx, p.X), std::copysign(b * ty, p.Y)};
}

TDoubleRect EllipseBounds(int steps, double cx, double cy, double rx, double ry, double angle)
{
    if (angle == 0.0)
        return {cx - rx, cy - ry, cx + rx, cy + ry};
    steps = std::max(steps, 1);
    const TDoublePoint centre{cx, cy};
    TDoubleRect box{};
    for (int k = 0; k <= steps; ++k) {
        const double t = kTwoPi * k / steps;
        const TDoublePoint p = RotatePoint(centre, {cx + rx * std::cos(t), cy + ry * std::sin(t)}, angle);
        if (k == 0) {
            box = {p.X, p.Y, p.X, p.Y};
            continue;
        }
        box.Left = std::min(box.Left, p.X);
        box.Top = std::min(box.Top, p.Y);
        box.Right = std::max(box.Right, p.X);
        box.Bottom = std::max(box.Bottom, p.Y);
    }
    return box;
}

QTransform RotationTransform(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QTransform(c, s, -s, c, 0.0, 0.0);
}

double StepAlongSegment(TDoublePoint a, TDoublePoint b, double& travelled, TDoublePoint& p, TDoublePoint current,
                        double step)
{
    if (a == b)
        return step;
    if (a.Y == b.Y) {
        p = {current.X + (b.X > a.X ? step : -step), current.Y};
    } else if (a.X == b.X) {
        p = {current.X, current.Y + (b.Y > a.Y ? step : -step)};
    } else {
        p = Along(a, b, travelled + step);
        travelled += step;
    }
    return step;
}

int SplitCommaList(const QString& text, std::span<QString> fields)
{
    int found = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), start);
        const qsizetype stop = comma < 0 ? text.size() : comma;
        if (static_cast<std::size_t>(found) < fields.size())
            fields[found] = text.sliced(start, stop - start);
        ++found;
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return found;
}

} // namespace kredix
