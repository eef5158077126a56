#pragma once
// Value types of the drawing model's geometry: a point and a rectangle of doubles (millimetres
// unless a routine says device pixels), the point list of every figure, and an integer rectangle
// for rounded device coordinates. All are plain values; nothing here owns anything else.

#include <algorithm>
#include <cmath>
#include <vector>

namespace kredix {

struct TDoublePoint {
    double X = 0.0;
    double Y = 0.0;

    friend bool operator==(const TDoublePoint&, const TDoublePoint&) = default;
};

// Four doubles in the order Left, Top, Right, Bottom. Normalised means Left <= Right and
// Top <= Bottom.
struct TDoubleRect {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;

    friend bool operator==(const TDoubleRect&, const TDoubleRect&) = default;
};

// The point list of every figure; routines that take one never keep it.
using TDoublePointArr = std::vector<TDoublePoint>;

// True when both coordinates are finite numbers (no infinity, no NaN).
inline bool FinitePoint(TDoublePoint p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

inline bool FinitePoints(const TDoublePointArr& points)
{
    return std::all_of(points.begin(), points.end(), FinitePoint);
}

// Result type of the arc conversion; the same layout as TDoublePointArr.
using T2DPointArray = TDoublePointArr;

constexpr TDoublePoint DoublePoint(double x, double y)
{
    return {x, y};
}

constexpr TDoubleRect DoubleRect(double left, double top, double right, double bottom)
{
    return {left, top, right, bottom};
}

} // namespace kredix
