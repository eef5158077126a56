#include "model/patterns/TVectorSegment.h"

#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

namespace {

bool ReadKind(TRecordReader& reader, TVectorSegmentKind& kind)
{
    std::uint8_t value = 0;
    if (!reader.ReadByte(value) || value > static_cast<std::uint8_t>(TVectorSegmentKind::Curve))
        return false;
    kind = static_cast<TVectorSegmentKind>(value);
    return true;
}

// A point as two 32-bit integers in tenths.
bool ReadOldPoint(TRecordReader& reader, TDoublePoint& point)
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!reader.ReadInt32(x) || !reader.ReadInt32(y))
        return false;
    point = {x / 10.0, y / 10.0};
    return true;
}

} // namespace

TVectorSegment TVectorSegment::CreateLine(TDoublePoint endPoint)
{
    return {TVectorSegmentKind::Line, endPoint, {}, {}};
}

TVectorSegment TVectorSegment::CreateCurve(TDoublePoint endPoint, TDoublePoint control1, TDoublePoint control2)
{
    return {TVectorSegmentKind::Curve, endPoint, control1, control2};
}

bool TVectorSegment::CreateFromStream(TRecordReader& reader, TVectorSegment& segment)
{
    segment = {};
    if (!ReadKind(reader, segment.Kind) || !reader.ReadPoint(segment.EndPoint))
        return false;
    return !segment.IsCurve() || (reader.ReadPoint(segment.Control1) && reader.ReadPoint(segment.Control2));
}

bool TVectorSegment::CreateFromOldStream(TRecordReader& reader, TVectorSegment& segment)
{
    segment = {};
    if (!ReadKind(reader, segment.Kind) || !ReadOldPoint(reader, segment.EndPoint))
        return false;
    return !segment.IsCurve() || (ReadOldPoint(reader, segment.Control1) && ReadOldPoint(reader, segment.Control2));
}

void TVectorSegment::SaveToStream(TRecordWriter& writer) const
{
    writer.WriteByte(static_cast<std::uint8_t>(Kind));
    writer.WritePoint(EndPoint);
    if (IsCurve()) {
        writer.WritePoint(Control1);
        writer.WritePoint(Control2);
    }
}

} // namespace kredix
