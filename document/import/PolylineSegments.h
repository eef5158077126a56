#pragma once
// Giving a polyline that an import made its curved segments: segment v runs from vertex v to the
// next one (the last back to the first when the polyline is closed).

#include "model/geometry/TDoublePoint.h"

namespace kredix {

class TPolyline;

// A cubic Bezier segment with its control points next to its start and its end vertex.
void SetBezierSegment(TPolyline& polyline, int v, TDoublePoint ctrl1, TDoublePoint ctrl2);
// A circular arc segment about centre, counter-clockwise from its start vertex to its end vertex,
// or clockwise when inverted.
void SetArcSegment(TPolyline& polyline, int v, TDoublePoint centre, bool inverted);

} // namespace kredix
