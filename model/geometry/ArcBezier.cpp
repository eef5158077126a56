#include "model/geometry/ArcBezier.h"

#include "model/geometry/Geometry.h"
#include "platform/system/TRounding.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

constexpr double kFourOverPi = 1.2732395447351628;
// A half sweep below this gives no arc.
constexpr double kMinHalfSweep = 1e-12;
constexpr int kMaxPieces = 4;

// Writes the unit piece of half angle g, symmetric about +X, into four points.
void WriteUnitPiece(std::span<TDoublePoint> piece, double g)
{
    const double c = std::cos(g);
    const double s = std::sin(g);
    const double k = 4.0 * (1.0 - c) / (3.0 * s);
    piece[0] = {c, -s};
    piece[3] = {c, s};
    piece[1] = {piece[0].X + k * s, piece[0].Y + k * c};
    piece[2] = {piece[3].X + k * s, piece[3].Y - k * c};
}

} // namespace

double NormalizeAngle(double angle)
{
    const double turns = angle / kTwoPi;
    double t = turns - std::trunc(turns);
    if (t < -0.5)
        t += 1.0;
    else if (t >= 0.5)
        t -= 1.0;
    return t * kTwoPi;
}

void RotatePoints(std::span<TDoublePoint> points, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (TDoublePoint& p : points)
        p = {p.X * c - p.Y * s, p.X * s + p.Y * c};
}

void ScalePoints(std::span<TDoublePoint> points, double sx, double sy)
{
    for (TDoublePoint& p : points)
        p = {p.X * sx, p.Y * sy};
}

void TranslatePoints(std::span<TDoublePoint> points, double dx, double dy)
{
    for (TDoublePoint& p : points)
        p = {p.X + dx, p.Y + dy};
}

bool UnitArcBezier(T2DPointArray& points, double start, double end)
{
    const double s = NormalizeAngle(start);
    const double e = NormalizeAngle(end);
    double g = (e - s) / 2.0;
    if (g < 0.0)
        g += kPi;
    // g lies in [0, pi] (or is NaN for an angle that is not finite: no piece); the clamp keeps
    // rounding at the top end from asking for a fifth piece.
    const int n = std::clamp(ClampToInt(std::ceil(g * kFourOverPi)), 0, kMaxPieces);
    if (n >= 2)
        g /= n;
    if (g < kMinHalfSweep || n < 1)
        return false;
    points.resize(3 * static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const std::span<TDoublePoint> piece(points.data() + 3 * i, 4);
        WriteUnitPiece(piece, g);
        RotatePoints(piece, s + (2 * i + 1) * g);
    }
    return true;
}

bool ArcHasSweep(double start, double end)
{
    T2DPointArray points;
    return start != end && UnitArcBezier(points, start, end);
}

bool ArcToBezier(T2DPointArray& points, double cx, double cy, double radius, double start, double end)
{
    if (!UnitArcBezier(points, start, end)) {
        points.clear();
        return false;
    }
    ScalePoints(points, radius, radius);
    TranslatePoints(points, cx, cy);
    return true;
}

} // namespace kredix
