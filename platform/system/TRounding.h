#pragma once
// The two rounding rules of the program. "Rounded" means to the nearest integer with halves going
// to the even neighbour; a few places round halves away from zero instead. Both clamp to the int
// range and map NaN to 0, so no caller ever converts an unrepresentable double.

#include <QPoint>
#include <QPointF>
#include <cmath>
#include <limits>

namespace kredix {

inline int ClampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (value <= lo)
        return std::numeric_limits<int>::min();
    if (value >= hi)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int RoundHalfEven(double value)
{
    return ClampToInt(std::nearbyint(value));
}

// The same as a double, for whole numbers beyond the int range (NaN and infinities stay).
inline double RoundHalfEvenWhole(double value)
{
    return std::nearbyint(value);
}

// A point rounded coordinate by coordinate, halves to the even neighbour.
inline QPoint RoundHalfEven(QPointF point)
{
    return QPoint(RoundHalfEven(point.x()), RoundHalfEven(point.y()));
}

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline int RoundHalfAway(double value)
{
    return ClampToInt(std::round(value));
}

} // namespace kredix
