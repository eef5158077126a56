#include "app/export/ExportCurves.h"

#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TPolyline.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"

#include <algorithm>
#include <cmath>

namespace kdraw {

using namespace kredix;

namespace {

double NormalisedAngle(double angle)
{
    double a = std::fmod(angle, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

TDoublePoint OnCircle(TDoublePoint centre, double radius, double t)
{
    return {centre.X + radius * std::cos(t), centre.Y + radius * std::sin(t)};
}

} // namespace

void CirclePoints(TDoublePoint centre, double radius, int n, TDoublePointArr& out)
{
    out.clear();
    out.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        out.push_back(OnCircle(centre, radius, kTwoPi * i / n));
}

void CirclePoints(const TFigure& circle, int n, TDoublePointArr& out)
{
    CirclePoints(circle.GetPoint(1), circle.GetRadius(), n, out);
}

TArcAngles ArcAnglesOf(const TArc& arc)
{
    if (arc.GetStartAngle() == 0.0 && arc.GetEndAngle() == 0.0)
        return {AngleBetween(arc.GetPoint(1), arc.GetPoint(2)), AngleBetween(arc.GetPoint(1), arc.GetPoint(3))};
    return {NormalisedAngle(arc.GetStartAngle()), NormalisedAngle(arc.GetEndAngle())};
}

void ArcPoints(const TArc& arc, int n, TDoublePointArr& out)
{
    const auto [s, e] = ArcAnglesOf(arc);
    const TDoublePoint centre = arc.GetPoint(1);
    out.clear();
    out.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = e > s ? s + (e - s) * i / n : e - (kTwoPi - (s - e)) * i / n;
        out.push_back(OnCircle(centre, arc.GetRadius(), t));
    }
}

double EllipseAxisAngle(TDoublePoint centre, TDoublePoint axisEnd)
{
    if (centre.Y == axisEnd.Y)
        return centre.X >= axisEnd.X ? kPi : 0.0;
    if (centre.X == axisEnd.X)
        return centre.Y >= axisEnd.Y ? kPi / 2.0 : -kPi / 2.0;
    return AngleBetween(centre, axisEnd);
}

void EllipsePoints(const TFigure& ellipse, int n, TDoublePointArr& out)
{
    const TDoublePoint c = ellipse.GetPoint(1);
    const double a = PointDistance(c, ellipse.GetPoint(2));
    const double b = PointDistance(c, ellipse.GetPoint(3));
    const double h = EllipseAxisAngle(c, ellipse.GetPoint(2));
    const double cosH = std::cos(h);
    const double sinH = std::sin(h);
    out.clear();
    out.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = kTwoPi * i / n;
        const double u = -a * std::cos(t);
        const double v = b * std::sin(t);
        out.push_back({c.X + u * cosH - v * sinH, c.Y + u * sinH + v * cosH});
    }
}

void PolylinePoints(const TPolyline& polyline, double step, TDoublePointArr& out)
{
    TDoublePointArr path;
    polyline.GetBezierPoints(path);
    out.clear();
    FlattenBezier(path, out, step);
}

void FigurePoints(const TFigure& figure, bool closeOutline, TDoublePointArr& out)
{
    out.clear();
    // The count never exceeds the points held, whatever a record claimed.
    const int count = std::min<int>(figure.GetPointCount(), int(figure.Points().size()));
    for (int i = 1; i <= count; ++i)
        out.push_back(figure.GetPoint(i));
    if (closeOutline && count > 0)
        out.push_back(figure.GetPoint(1));
}

} // namespace kdraw
