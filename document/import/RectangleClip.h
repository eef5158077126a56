#pragma once
// Cutting outlines to an axis-parallel rectangle, as a picture is cut to its clip: an open line
// keeps the pieces that lie inside (one point list per piece), a filled outline becomes the part
// of its area inside the rectangle. Points on the rectangle's edge count as inside.

#include "model/geometry/TDoublePoint.h"

#include <vector>

namespace kredix {

// The rectangle with Left <= Right and Top <= Bottom, whichever way the corners are given.
TDoubleRect NormalizedRect(const TDoubleRect& rect);
// The rectangle both cover; one with Left > Right or Top > Bottom when they do not meet.
TDoubleRect IntersectRects(const TDoubleRect& a, const TDoubleRect& b);
// The smallest rectangle holding every point (all zero for none).
TDoubleRect PointsBounds(const TDoublePointArr& points);
// True when inner lies wholly inside outer; when they share a point.
bool RectInside(const TDoubleRect& inner, const TDoubleRect& outer);
bool RectsMeet(const TDoubleRect& a, const TDoubleRect& b);

// The pieces of the open line through points (closed: back to the first point too) that lie
// inside clip, each of at least two points.
std::vector<TDoublePointArr> ClipLine(const TDoublePointArr& points, bool closed, const TDoubleRect& clip);
// The polygon through points cut to clip; empty when nothing of it lies inside.
TDoublePointArr ClipPolygon(const TDoublePointArr& points, const TDoubleRect& clip);

} // namespace kredix
