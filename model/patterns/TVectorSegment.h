#pragma once
// TVectorSegment: one step of a motif's pen path, starting where the previous step ended: a
// straight line or a cubic Bezier to EndPoint. A plain value; copies are independent.
//
// Stream (little-endian): kind (1 byte), EndPoint X, Y (doubles); a curve then Control1 X, Y
// and Control2 X, Y. The older stream holds the same coordinates as 32-bit integers in tenths.

#include "model/geometry/TDoublePoint.h"

#include <QtGlobal>

#include <cstdint>

namespace kredix {

class TRecordReader;
class TRecordWriter;

enum class TVectorSegmentKind : std::uint8_t { Line = 0, Curve = 1 };

struct TVectorSegment {
    // Smallest stream a segment takes (a line), so that a count can be checked before reading.
    static constexpr qsizetype kMinStreamSize = 1 + 2 * 8;
    static constexpr qsizetype kMinOldStreamSize = 1 + 2 * 4;

    TVectorSegmentKind Kind = TVectorSegmentKind::Line;
    TDoublePoint EndPoint;
    // Curves only.
    TDoublePoint Control1;
    TDoublePoint Control2;

    static TVectorSegment CreateLine(TDoublePoint endPoint);
    static TVectorSegment CreateCurve(TDoublePoint endPoint, TDoublePoint control1, TDoublePoint control2);
    // One segment of either stream; false when the stream ends inside it or its kind is neither
    // line nor curve (its size is then unknown, so nothing after it can be read).
    static bool CreateFromStream(TRecordReader& reader, TVectorSegment& segment);
    static bool CreateFromOldStream(TRecordReader& reader, TVectorSegment& segment);

    bool IsCurve() const { return Kind == TVectorSegmentKind::Curve; }
    void SaveToStream(TRecordWriter& writer) const;

    friend bool operator==(const TVectorSegment&, const TVectorSegment&) = default;
};

} // namespace kredix
