#pragma once
// TPlSegment: the record of one polyline segment, the stretch from its vertex to the next. A
// plain value owned by its polyline's segment list. For a Bezier Ctrl1 is the control point next
// to the segment's start vertex and Ctrl2 the one next to its end vertex; for an arc Ctrl1 is the
// centre (Ctrl2 a copy made when the segment became an arc).

#include "model/geometry/TDoublePoint.h"

#include <cstdint>

namespace kredix {

struct TPlSegment {
    static constexpr std::uint8_t kLine = 0;
    static constexpr std::uint8_t kBezier = 1;
    static constexpr std::uint8_t kArc = 2;

    TPlSegment() = default;
    TPlSegment(int index, TDoublePoint ctrl1, TDoublePoint ctrl2, std::uint8_t kind)
        : Index(index), Kind(kind), Ctrl1(ctrl1), Ctrl2(ctrl2)
    {}

    // The same transform as the polyline's points; mirroring also reverses an arc's direction.
    void Move(double dx, double dy);
    void Rotate(TDoublePoint centre, double angle);
    void Scale(TDoublePoint centre, double sx, double sy);
    void Mirror(TDoublePoint a, TDoublePoint b);

    bool IsLine() const { return Kind != kBezier && Kind != kArc; }

    // The small fields first, so a record takes 40 bytes: a polyline holds one per vertex.
    int Index = 0; // the polyline's point count when the record was made
    std::uint8_t Kind = kLine;
    std::uint8_t Symmetric = 1;
    std::uint8_t Inverted = 0;
    TDoublePoint Ctrl1;
    TDoublePoint Ctrl2;

    friend bool operator==(const TPlSegment&, const TPlSegment&) = default;
};

} // namespace kredix
