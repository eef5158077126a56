#pragma once
// TVector: a line pattern's motif, or the shapes a figure exports (TFigure::GetVectors). It owns
// a connected pen path (segments, drawn from (0, StartY) on) and a list of separate shapes
// (objects). A plain value: copying a vector copies its segments and objects.
//
// Vector stream (little-endian):
//   StartY (double), segment count (32-bit), the segments, object count (32-bit), the objects
// Older stream: StartY in tenths (32-bit), segment count (32-bit), the segments in their older
// form; no objects.

#include "model/geometry/TDoublePoint.h"
#include "model/patterns/TVectorObject.h"
#include "model/patterns/TVectorSegment.h"

#include <vector>

namespace kredix {

class TLMDrawEngine;
class TRecordReader;
class TRecordWriter;

class TVector {
public:
    explicit TVector(double startY = 0.0) : FStartY(startY) {}

    double GetStartY() const { return FStartY; }
    void SetStartY(double startY) { FStartY = startY; }
    const std::vector<TVectorSegment>& GetSegments() const { return FSegments; }
    const std::vector<TVectorObject>& GetObjects() const { return FObjects; }
    bool IsEmpty() const { return FSegments.empty() && FObjects.empty(); }

    // A line segment to p; a Bezier segment to endPoint.
    void AddPoint(TDoublePoint p);
    void AddSegment(TDoublePoint endPoint, TDoublePoint control1, TDoublePoint control2);
    void AddObject(TVectorObject object);

    void SaveToStream(TRecordWriter& writer) const;
    // Replace the vector by the one the stream holds. False, leaving the vector empty, when a
    // count is negative or more than the rest of the stream can hold, when the stream ends inside
    // the vector, or when a segment is of an unknown kind. Objects that are not usable (unknown
    // kind, too few points) are read past and dropped.
    bool LoadFromStream(TRecordReader& reader);
    bool LoadOldFormat(TRecordReader& reader);

    // One copy of the segment path on the piece from start towards end, the motif's X stretched
    // by stretch: each step continues from the engine's current position.
    void DrawSegments(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const;
    // One copy of every usable object, with the engine's current pen and brush.
    void DrawObjects(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const;

    friend bool operator==(const TVector&, const TVector&) = default;

private:
    void Clear();
    bool ReadSegments(TRecordReader& reader, bool oldFormat);
    bool ReadObjects(TRecordReader& reader);
    static void DrawObject(TLMDrawEngine& engine, TVectorObjectKind kind, TDoublePointArr& placed, double angle);

    double FStartY = 0.0;
    std::vector<TVectorSegment> FSegments;
    std::vector<TVectorObject> FObjects;
};

} // namespace kredix
