#pragma once
// Outlines of the canvas's shapes, shared by the painter back-end (which draws them) and the
// canvas's path bracket (which collects them). A box (TRect) excludes its right and bottom edge:
// a 1-pixel outline of Rectangle or Ellipse(0, 0, 10, 10) runs through the pixels 0 to 9.

#include "platform/canvas/TArcKind.h"
#include "platform/canvas/TRect.h"

#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <cstdint>
#include <span>

namespace kredix {

// An open figure through the points (closed back to the first when close is set).
QPainterPath PointsPath(std::span<const QPoint> points, bool close);

// Bezier pieces from start: each three points are two control points and an end point; a
// trailing incomplete piece is left out.
QPainterPath BezierPath(QPoint start, std::span<const QPoint> pieces);

// Closed outline of Rectangle(box).
QPolygonF RectangleOutline(const TRect& box);

// Closed outline of Ellipse(box).
QPainterPath EllipseOutline(const TRect& box);

// Arc, pie or chord of the ellipse in box. The arc starts where the ray from the box centre
// towards start meets the ellipse and runs counter-clockwise as seen on the screen (y down) to
// where the ray towards end meets it; equal directions give the whole ellipse. A pie adds the
// two radii, a chord the closing chord; both are closed.
QPainterPath ArcOutline(const TRect& box, QPoint start, QPoint end, TArcKind kind);

// The box a wide inside-frame pen is centred on, so that its outer edge stays on box.
TRect InsideFrameBox(const TRect& box, int penWidth);

// A copy of path in which every figure is closed, as filling a path closes its figures.
QPainterPath ClosedFigures(const QPainterPath& path);

} // namespace kredix
