#include "document/dxf/TDxfRangeCheck.h"

#include "document/import/ImportFile.h"

#include <algorithm>
#include <cmath>

namespace kredix {

void TDxfRangeCheck::Reach(double value)
{
    const double millimetres = std::fabs(value * FMillimetresPerUnit);
    FReach = std::isnan(millimetres) ? HUGE_VAL : std::max(FReach, millimetres);
}

void TDxfRangeCheck::Point(const Point3D& p)
{
    Reach(p.x);
    Reach(p.y);
}

void TDxfRangeCheck::Size(double length)
{
    Reach(length);
}

void TDxfRangeCheck::SegmentArc(const TDxfArcShape& arc)
{
    if (!arc.IsFinite())
        return;
    Point3D min{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    Point3D max{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    arc.GrowExtents(min, max);
    Point(min);
    Point(max);
}

// A curve that is no finite one reaches beyond every number.
void TDxfRangeCheck::Arc(const TDxfArcShape& arc)
{
    if (!arc.IsFinite()) {
        Reach(HUGE_VAL);
        return;
    }
    Point(arc.Centre);
    Size(std::max(std::hypot(arc.U.x, arc.U.y), std::hypot(arc.V.x, arc.V.y)));
    SegmentArc(arc);
}

void TDxfRangeCheck::AddPoint(const DXF_Entity&, const Point3D& position)
{
    Point(position);
}

void TDxfRangeCheck::AddLine(const DXF_Entity&, const Point3D& start, const Point3D& end)
{
    Point(start);
    Point(end);
}

void TDxfRangeCheck::AddArc(const DXF_Entity&, const TDxfArcShape& arc)
{
    Arc(arc);
}

void TDxfRangeCheck::AddPath(const DXF_Entity&, const TDxfPathShape& path)
{
    for (const Point3D& p : path.Points)
        Point(p);
    for (const auto& arc : path.Arcs)
        if (arc)
            SegmentArc(*arc);
}

void TDxfRangeCheck::AddText(const DXF_Entity&, const TDxfTextShape& text)
{
    Point(text.Insertion);
    Point(text.Alignment);
    Size(text.Height);
}

QString TDxfRangeCheck::Fault() const
{
    return InImportRange(FReach) ? QString() : ReachOutOfRange(FReach);
}

} // namespace kredix
