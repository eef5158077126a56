#pragma once
// Cutting geometry to a square range of coordinates, such as the 16 bits of a Windows metafile.
// Lines are cut along their own direction, so what remains lies exactly on the original lines;
// nothing is clamped, which would turn a line or move a corner. A closed outline keeps its
// inside: where it leaves the range it runs along the range's border.

#include <QLineF>
#include <QList>
#include <QPolygonF>

namespace kredix {

struct TCoordinateRange {
    double Min = 0.0;
    double Max = 0.0;

    bool Contains(QPointF point) const
    {
        return point.x() >= Min && point.x() <= Max && point.y() >= Min && point.y() <= Max;
    }
    bool Contains(const QPolygonF& points) const;
};

// The coordinates a Windows metafile holds.
inline constexpr TCoordinateRange kInt16Range{-32768.0, 32767.0};

// Cuts the segment to the range (Liang-Barsky); false when no part of it lies inside.
bool CutSegment(QLineF& segment, const TCoordinateRange& range);

// The parts of an open polyline that lie inside the range, each with at least two points.
QList<QPolygonF> CutPolyline(const QPolygonF& polyline, const TCoordinateRange& range);

// A closed outline cut to the range (Sutherland-Hodgman); empty when nothing of it lies inside.
QPolygonF CutPolygon(const QPolygonF& polygon, const TCoordinateRange& range);

} // namespace kredix
