#pragma once
// The points in millimetres that the exports write for a figure's outline: circles, arcs and
// ellipses sampled in N equal pieces (N + 1 points, the last closing a full outline), polylines
// flattened at a step, boxes closed on their first corner and lines as they are. Every function
// clears `out` and fills it, so a caller can reuse one buffer for many figures.

#include "model/figures/TFigure.h"
#include "model/geometry/TDoublePoint.h"

namespace kredix {
class TArc;
class TPolyline;
} // namespace kredix

namespace kdraw {

// Centre + radius (cos t, sin t) for t = 2 pi i / n, i = 0 .. n.
void CirclePoints(kredix::TDoublePoint centre, double radius, int n, kredix::TDoublePointArr& out);
void CirclePoints(const kredix::TFigure& circle, int n, kredix::TDoublePointArr& out);

// The arc's start and end angles in [0, 2 pi), from its exact angles (for a record of the older
// kind that holds none, from its exact end points, as the figure itself takes them).
struct TArcAngles {
    double Start = 0.0;
    double End = 0.0;
};
TArcAngles ArcAnglesOf(const kredix::TArc& arc);

// The n + 1 points of the arc that runs counter-clockwise from the start angle to the end
// angle: from the start when the end angle is larger, otherwise from the end back to the start.
// Equal angles give the full circle.
void ArcPoints(const kredix::TArc& arc, int n, kredix::TDoublePointArr& out);

// Direction of the ellipse's first axis (centre towards point 2): the exact angle, with the two
// axis-parallel cases decided by comparing coordinates.
double EllipseAxisAngle(kredix::TDoublePoint centre, kredix::TDoublePoint axisEnd);

// The n + 1 points of the ellipse of centre point 1 and semi-axes to points 2 and 3, starting on
// the first axis opposite the direction EllipseAxisAngle gives.
void EllipsePoints(const kredix::TFigure& ellipse, int n, kredix::TDoublePointArr& out);

// The polyline's whole path flattened at `step`; empty when it has too few points for a path.
void PolylinePoints(const kredix::TPolyline& polyline, double step, kredix::TDoublePointArr& out);

// Points 1 .. PointCount, and for a closed outline point 1 again.
void FigurePoints(const kredix::TFigure& figure, bool closeOutline, kredix::TDoublePointArr& out);

} // namespace kdraw
