#include "model/patterns/TVector.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

namespace {

// A count the stream claims, checked against what remains: every item takes at least itemSize.
bool ReadCount(TRecordReader& reader, qsizetype itemSize, std::int32_t& count)
{
    return reader.ReadInt32(count) && count >= 0 && count <= reader.Remaining() / itemSize;
}

} // namespace

void TVector::AddPoint(TDoublePoint p)
{
    FSegments.push_back(TVectorSegment::CreateLine(p));
}

void TVector::AddSegment(TDoublePoint endPoint, TDoublePoint control1, TDoublePoint control2)
{
    FSegments.push_back(TVectorSegment::CreateCurve(endPoint, control1, control2));
}

void TVector::AddObject(TVectorObject object)
{
    FObjects.push_back(std::move(object));
}

void TVector::Clear()
{
    FStartY = 0.0;
    FSegments.clear();
    FObjects.clear();
}

// --- Streams -------------------------------------------------------------------------------------

void TVector::SaveToStream(TRecordWriter& writer) const
{
    writer.WriteDouble(FStartY);
    writer.WriteInt32(static_cast<std::int32_t>(FSegments.size()));
    for (const TVectorSegment& segment : FSegments)
        segment.SaveToStream(writer);
    writer.WriteInt32(static_cast<std::int32_t>(FObjects.size()));
    for (const TVectorObject& object : FObjects)
        object.SaveToStream(writer);
}

bool TVector::LoadFromStream(TRecordReader& reader)
{
    Clear();
    if (reader.ReadDouble(FStartY) && ReadSegments(reader, false) && ReadObjects(reader))
        return true;
    Clear();
    return false;
}

bool TVector::LoadOldFormat(TRecordReader& reader)
{
    Clear();
    std::int32_t startYTenths = 0;
    if (reader.ReadInt32(startYTenths) && ReadSegments(reader, true)) {
        FStartY = startYTenths / 10.0;
        return true;
    }
    Clear();
    return false;
}

bool TVector::ReadSegments(TRecordReader& reader, bool oldFormat)
{
    std::int32_t count = 0;
    const qsizetype minSize = oldFormat ? TVectorSegment::kMinOldStreamSize : TVectorSegment::kMinStreamSize;
    if (!ReadCount(reader, minSize, count))
        return false;
    FSegments.reserve(static_cast<std::size_t>(count));
    TVectorSegment segment;
    for (std::int32_t i = 0; i < count; ++i) {
        const bool read = oldFormat ? TVectorSegment::CreateFromOldStream(reader, segment)
                                    : TVectorSegment::CreateFromStream(reader, segment);
        if (!read)
            return false;
        FSegments.push_back(segment);
    }
    return true;
}

bool TVector::ReadObjects(TRecordReader& reader)
{
    std::int32_t count = 0;
    if (!ReadCount(reader, TVectorObject::kMinStreamSize, count))
        return false;
    FObjects.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        TVectorObject object;
        if (!TVectorObject::CreateFromStream(reader, object))
            return false;
        if (object.IsUsable())
            FObjects.push_back(std::move(object));
    }
    return true;
}

// --- Drawing -------------------------------------------------------------------------------------

void TVector::DrawSegments(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const
{
    const double angle = AngleBetween(start, end);
    for (const TVectorSegment& segment : FSegments) {
        const TDoublePoint e = PlaceMotifPoint(segment.EndPoint, start, angle, stretch);
        if (segment.IsCurve()) {
            const TDoublePoint c1 = PlaceMotifPoint(segment.Control1, start, angle, stretch);
            const TDoublePoint c2 = PlaceMotifPoint(segment.Control2, start, angle, stretch);
            engine.WorldBezierTo(c1.X, c1.Y, c2.X, c2.Y, e.X, e.Y);
        } else {
            engine.WorldLineTo(e.X, e.Y);
        }
    }
}

void TVector::DrawObjects(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const
{
    const double angle = AngleBetween(start, end);
    TDoublePointArr placed;
    for (const TVectorObject& object : FObjects)
        if (object.PlacePoints(placed, start, angle, stretch))
            DrawObject(engine, object.Kind, placed, angle);
}

// placed holds at least the points the kind reads (PlacePoints checked it).
void TVector::DrawObject(TLMDrawEngine& engine, TVectorObjectKind kind, TDoublePointArr& placed, double angle)
{
    switch (kind) {
    case TVectorObjectKind::Line: engine.WorldLine(placed[0], placed[1]); break;
    case TVectorObjectKind::Bezier: engine.WorldBezier(placed[0], placed[1], placed[2], placed[3]); break;
    case TVectorObjectKind::Ellipse: engine.WorldEllipse(placed[0], placed[1].X, placed[1].Y, angle); break;
    case TVectorObjectKind::Circle: engine.WorldCircle(placed[0], placed[1].X); break;
    case TVectorObjectKind::Polyline: engine.DrawPointList(placed, false); break;
    case TVectorObjectKind::Polygon: engine.DrawPointList(placed, true); break;
    case TVectorObjectKind::Point: engine.WorldDot(placed[0]); break;
    }
}

} // namespace kredix
