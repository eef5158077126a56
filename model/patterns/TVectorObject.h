#pragma once
// TVectorObject: one shape of a motif or of a figure's vector export, drawn by itself. A plain
// value; copies are independent.
//
//   kind            points
//   0 line          2: start, end
//   1 Bezier        4: start, first control, second control, end
//   2 ellipse       2: centre; (X radius, Y radius)
//   3 circle        2: centre; (radius, 0)
//   4 polyline      N vertices (open)
//   5 polygon       N vertices (closed)
//   6 point         1
//
// For ellipses and circles the second point is a pair of lengths, not a position. An object is
// usable (IsUsable) when its kind is one of these and it has at least the points its kind reads;
// readers drop the others and the drawing skips them, so no shape ever reads a missing point.
//
// Stream (little-endian): kind (1 byte), point count N (32-bit), N × (X, Y) doubles.

#include "model/geometry/TDoublePoint.h"

#include <QtGlobal>

#include <cstdint>

namespace kredix {

class TRecordReader;
class TRecordWriter;

enum class TVectorObjectKind : std::uint8_t {
    Line = 0,
    Bezier = 1,
    Ellipse = 2,
    Circle = 3,
    Polyline = 4,
    Polygon = 5,
    Point = 6,
};

struct TVectorObject {
    // Stream size of an object without points, so that a count can be checked before reading.
    static constexpr qsizetype kMinStreamSize = 1 + 4;
    static constexpr qsizetype kPointStreamSize = 2 * 8;

    TVectorObjectKind Kind = TVectorObjectKind::Point;
    TDoublePointArr Points;

    static TVectorObject CreateLine(TDoublePoint p1, TDoublePoint p2);
    static TVectorObject CreateBezier(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3);
    static TVectorObject CreateEllipse(TDoublePoint centre, double radiusX, double radiusY);
    static TVectorObject CreateCircle(TDoublePoint centre, double radius);
    static TVectorObject CreatePolyline(TDoublePointArr points);
    static TVectorObject CreatePolygon(TDoublePointArr points);
    static TVectorObject CreatePoint(TDoublePoint p);
    // One object of the stream, whatever its kind and point count; false when the stream ends
    // inside it or its point count is negative or more than the stream still holds.
    static bool CreateFromStream(TRecordReader& reader, TVectorObject& object);

    int Count() const { return static_cast<int>(Points.size()); }
    bool IsUsable() const;
    void SaveToStream(TRecordWriter& writer) const;

    // The points placed on a piece that starts at start and runs in the direction angle, the
    // motif's X stretched by stretch (PlaceMotifPoint). The radii of an ellipse become (X radius·stretch, Y radius), a
    // circle's radius is stretched, and only their centre is placed as a position. Nothing (out emptied, false) for an
    // object that is not usable.
    bool PlacePoints(TDoublePointArr& out, TDoublePoint start, double angle, double stretch) const;

    friend bool operator==(const TVectorObject&, const TVectorObject&) = default;
};

// A motif position placed on a piece: start + (p.X·stretch, p.Y) turned by angle about start.
TDoublePoint PlaceMotifPoint(TDoublePoint p, TDoublePoint start, double angle, double stretch);

} // namespace kredix
