#pragma once
// Conversion of circular arcs into cubic Bezier pieces of at most a quarter turn each, as a
// PolyBezier point array (3n + 1 points, consecutive pieces sharing their end and start point).

#include "model/geometry/TDoublePoint.h"

#include <span>

namespace kredix {

// The angle brought into [-pi, pi).
double NormalizeAngle(double angle);

// The points turned about the origin, scaled, or moved; an empty span does nothing.
void RotatePoints(std::span<TDoublePoint> points, double angle);
void ScalePoints(std::span<TDoublePoint> points, double sx, double sy);
void TranslatePoints(std::span<TDoublePoint> points, double dx, double dy);

// The unit-circle arc from start towards increasing angle up to end. When the two angles give no
// arc (equal after normalising), points is left as it was and the result is false; callers treat
// that as a full circle.
bool UnitArcBezier(T2DPointArray& points, double start, double end);

// False when the angles give no arc (see UnitArcBezier): the arc figures are then the full circle.
bool ArcHasSweep(double start, double end);

// The arc of the circle at (cx, cy) with the radius. When the angles give no arc, points is
// emptied and the result is false.
bool ArcToBezier(T2DPointArray& points, double cx, double cy, double radius, double start, double end);

} // namespace kredix
