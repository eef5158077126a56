#include "model/patterns/TVectorObject.h"

#include "model/geometry/Geometry.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

namespace {

// Fewest points an object of the kind reads; 0 for a kind this program does not know.
int MinimumPoints(TVectorObjectKind kind)
{
    switch (kind) {
    case TVectorObjectKind::Line:
    case TVectorObjectKind::Ellipse:
    case TVectorObjectKind::Circle:
    case TVectorObjectKind::Polyline:
    case TVectorObjectKind::Polygon: return 2;
    case TVectorObjectKind::Bezier: return 4;
    case TVectorObjectKind::Point: return 1;
    }
    return 0;
}

bool HasRadii(TVectorObjectKind kind)
{
    return kind == TVectorObjectKind::Ellipse || kind == TVectorObjectKind::Circle;
}

} // namespace

TVectorObject TVectorObject::CreateLine(TDoublePoint p1, TDoublePoint p2)
{
    return {TVectorObjectKind::Line, {p1, p2}};
}

TVectorObject TVectorObject::CreateBezier(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3)
{
    return {TVectorObjectKind::Bezier, {p0, p1, p2, p3}};
}

TVectorObject TVectorObject::CreateEllipse(TDoublePoint centre, double radiusX, double radiusY)
{
    return {TVectorObjectKind::Ellipse, {centre, {radiusX, radiusY}}};
}

TVectorObject TVectorObject::CreateCircle(TDoublePoint centre, double radius)
{
    return {TVectorObjectKind::Circle, {centre, {radius, 0.0}}};
}

TVectorObject TVectorObject::CreatePolyline(TDoublePointArr points)
{
    return {TVectorObjectKind::Polyline, std::move(points)};
}

TVectorObject TVectorObject::CreatePolygon(TDoublePointArr points)
{
    return {TVectorObjectKind::Polygon, std::move(points)};
}

TVectorObject TVectorObject::CreatePoint(TDoublePoint p)
{
    return {TVectorObjectKind::Point, {p}};
}

bool TVectorObject::CreateFromStream(TRecordReader& reader, TVectorObject& object)
{
    object = {};
    std::uint8_t kind = 0;
    std::int32_t count = 0;
    if (!reader.ReadByte(kind) || !reader.ReadInt32(count))
        return false;
    if (count < 0 || count > reader.Remaining() / kPointStreamSize)
        return false;
    object.Kind = static_cast<TVectorObjectKind>(kind);
    object.Points.resize(static_cast<std::size_t>(count));
    for (TDoublePoint& point : object.Points)
        reader.ReadPoint(point); // cannot fail: the count was checked against what remains
    return true;
}

bool TVectorObject::IsUsable() const
{
    const int minimum = MinimumPoints(Kind);
    return minimum > 0 && Count() >= minimum;
}

void TVectorObject::SaveToStream(TRecordWriter& writer) const
{
    writer.WriteByte(static_cast<std::uint8_t>(Kind));
    writer.WriteInt32(Count());
    for (const TDoublePoint& point : Points)
        writer.WritePoint(point);
}

bool TVectorObject::PlacePoints(TDoublePointArr& out, TDoublePoint start, double angle, double stretch) const
{
    out.clear();
    if (!IsUsable())
        return false;
    if (HasRadii(Kind)) {
        out = {PlaceMotifPoint(Points[0], start, angle, stretch), {Points[1].X * stretch, Points[1].Y}};
        return true;
    }
    out.reserve(Points.size());
    for (const TDoublePoint& p : Points)
        out.push_back(PlaceMotifPoint(p, start, angle, stretch));
    return true;
}

TDoublePoint PlaceMotifPoint(TDoublePoint p, TDoublePoint start, double angle, double stretch)
{
    return RotatePoint(start, {start.X + p.X * stretch, start.Y + p.Y}, angle);
}

} // namespace kredix
