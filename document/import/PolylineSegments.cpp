#include "document/import/PolylineSegments.h"

#include "model/figures/basic/TPlSegment.h"
#include "model/figures/basic/TPolyline.h"

namespace kredix {

namespace {

int NextVertex(const TPolyline& polyline, int v)
{
    return v >= polyline.GetPointCount() ? 1 : v + 1;
}

// Control point Ctrl1 of segment v and Ctrl2 of the same segment, leaving the neighbours' alone.
void SetSegmentControls(TPolyline& polyline, int v, TDoublePoint ctrl1, TDoublePoint ctrl2)
{
    TDoublePoint in, out;
    polyline.GetControlPoints(v, in, out);
    polyline.SetControlPoints(v, in, ctrl1);
    const int w = NextVertex(polyline, v);
    polyline.GetControlPoints(w, in, out);
    polyline.SetControlPoints(w, ctrl2, out);
}

} // namespace

void SetBezierSegment(TPolyline& polyline, int v, TDoublePoint ctrl1, TDoublePoint ctrl2)
{
    polyline.SetSegmentKind(v, TPlSegment::kBezier);
    SetSegmentControls(polyline, v, ctrl1, ctrl2);
}

void SetArcSegment(TPolyline& polyline, int v, TDoublePoint centre, bool inverted)
{
    polyline.SetSegmentKind(v, TPlSegment::kArc);
    SetSegmentControls(polyline, v, centre, centre);
    const TPlSegment* segment = polyline.Segment(v);
    if (segment && (segment->Inverted != 0) != inverted)
        polyline.InvertArc(v);
}

} // namespace kredix
