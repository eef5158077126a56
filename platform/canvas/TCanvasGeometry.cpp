#include "platform/canvas/TCanvasGeometry.h"

#include <QtMath>
#include <cmath>

namespace kredix {

namespace {

// The ellipse through the centres of the box's outermost pixels.
QRectF EllipseRect(const TRect& box)
{
    const TRect n = box.Normalized();
    const double w = std::max(0.0, double(n.Right) - n.Left - 1);
    const double h = std::max(0.0, double(n.Bottom) - n.Top - 1);
    return QRectF(n.Left + 0.5, n.Top + 0.5, w, h);
}

// Parametric angle (degrees, counter-clockwise on the screen) of the point where the ray from
// the ellipse's centre towards p meets the ellipse.
double RadialAngle(const QRectF& ellipse, QPointF p)
{
    const QPointF c = ellipse.center();
    const double dx = p.x() - c.x();
    const double dy = c.y() - p.y();
    if (dx == 0 && dy == 0)
        return 0;
    const double rx = ellipse.width() / 2;
    const double ry = ellipse.height() / 2;
    return qRadiansToDegrees(std::atan2(rx * dy, ry * dx));
}

} // namespace

QPainterPath PointsPath(std::span<const QPoint> points, bool close)
{
    QPainterPath path;
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const QPoint& p : points)
        polygon << QPointF(p);
    path.addPolygon(polygon);
    if (close)
        path.closeSubpath();
    return path;
}

QPainterPath BezierPath(QPoint start, std::span<const QPoint> pieces)
{
    QPainterPath path;
    path.moveTo(start);
    for (std::size_t i = 0; i + 2 < pieces.size(); i += 3)
        path.cubicTo(pieces[i], pieces[i + 1], pieces[i + 2]);
    return path;
}

QPolygonF RectangleOutline(const TRect& box)
{
    const TRect n = box.Normalized();
    const double right = std::max<double>(n.Left, double(n.Right) - 1);
    const double bottom = std::max<double>(n.Top, double(n.Bottom) - 1);
    return QPolygonF({QPointF(n.Left, n.Top), QPointF(right, n.Top), QPointF(right, bottom), QPointF(n.Left, bottom),
                      QPointF(n.Left, n.Top)});
}

QPainterPath EllipseOutline(const TRect& box)
{
    QPainterPath path;
    path.addEllipse(EllipseRect(box));
    return path;
}

QPainterPath ArcOutline(const TRect& box, QPoint start, QPoint end, TArcKind kind)
{
    const QRectF ellipse = EllipseRect(box);
    const double from = RadialAngle(ellipse, start);
    double sweep = std::fmod(RadialAngle(ellipse, end) - from, 360.0);
    if (sweep <= 0)
        sweep += 360;
    QPainterPath path;
    path.arcMoveTo(ellipse, from);
    path.arcTo(ellipse, from, sweep);
    if (kind == TArcKind::akPie)
        path.lineTo(ellipse.center());
    if (kind != TArcKind::akArc)
        path.closeSubpath();
    return path;
}

TRect InsideFrameBox(const TRect& box, int penWidth)
{
    const TRect n = box.Normalized();
    const int inset = std::min({penWidth / 2, n.Width() / 2, n.Height() / 2});
    if (inset <= 0)
        return n;
    return {n.Left + inset, n.Top + inset, n.Right - inset, n.Bottom - inset};
}

QPainterPath ClosedFigures(const QPainterPath& path)
{
    QPainterPath closed;
    closed.setFillRule(path.fillRule());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                closed.closeSubpath();
            closed.moveTo(e);
        } else if (e.isLineTo()) {
            closed.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            closed.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
    }
    if (closed.elementCount() > 0)
        closed.closeSubpath();
    return closed;
}

} // namespace kredix
