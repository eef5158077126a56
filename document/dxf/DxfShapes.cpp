#include "document/dxf/DxfShapes.h"

#include "document/dxf/DXF_Entity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kredix {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Relative tolerance under which two radii count as equal and two axes as square.
constexpr double kCircularTolerance = 1e-9;

double NormalAngle(double a)
{
    a = std::fmod(a, kTwoPi);
    return a < 0.0 ? a + kTwoPi : a;
}

// Whether parameter t lies on the arc from start to end (start < end <= start + 2 pi).
bool OnArc(double t, double start, double end)
{
    const double offset = NormalAngle(t - start);
    return start + offset <= end;
}

} // namespace

TDxfArcShape TDxfArcShape::FromAngles(const Point3D& centre, double radius, double start, double end)
{
    start = NormalAngle(start);
    end = NormalAngle(end);
    if (end <= start)
        end += kTwoPi;
    return {centre, {radius, 0.0, 0.0}, {0.0, radius, 0.0}, start, end};
}

TDxfArcShape TDxfArcShape::Circle(const Point3D& centre, double radius)
{
    return {centre, {radius, 0.0, 0.0}, {0.0, radius, 0.0}, 0.0, kTwoPi};
}

std::optional<TDxfArcShape> TDxfArcShape::FromBulge(const Point3D& p0, const Point3D& p1, double bulge)
{
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    const double chord = std::hypot(dx, dy);
    if (bulge == 0.0 || !(chord > 0.0))
        return std::nullopt;
    // The centre lies on the chord's left normal, (1 - b^2) / (4 b) chords from its middle.
    const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
    const Point3D centre{(p0.x + p1.x) / 2.0 - dy * offset, (p0.y + p1.y) / 2.0 + dx * offset, p0.z};
    const double radius = std::hypot(p0.x - centre.x, p0.y - centre.y);
    const double sweep = 4.0 * std::atan(std::fabs(bulge));
    const double startAngle = std::atan2(p0.y - centre.y, p0.x - centre.x);
    if (bulge > 0.0)
        return TDxfArcShape{centre, {radius, 0.0, 0.0}, {0.0, radius, 0.0}, startAngle, startAngle + sweep};
    // Clockwise: the parameter runs against the angle.
    return TDxfArcShape{centre, {radius, 0.0, 0.0}, {0.0, -radius, 0.0}, -startAngle, -startAngle + sweep};
}

bool TDxfArcShape::IsFull() const
{
    return End - Start >= kTwoPi * (1.0 - kCircularTolerance);
}

bool TDxfArcShape::IsFinite() const
{
    for (const double value : {Centre.x, Centre.y, U.x, U.y, V.x, V.y, Start, End})
        if (!std::isfinite(value))
            return false;
    return true;
}

Point3D TDxfArcShape::PointAt(double t) const
{
    const double c = std::cos(t);
    const double s = std::sin(t);
    return {Centre.x + U.x * c + V.x * s, Centre.y + U.y * c + V.y * s, Centre.z + U.z * c + V.z * s};
}

TDxfArcShape TDxfArcShape::Transformed(const Matrix4& m) const
{
    return {TransformPoint3D(m, Centre), TransformVector3D(m, U), TransformVector3D(m, V), Start, End};
}

bool TDxfArcShape::IsCircular() const
{
    const double uu = U.x * U.x + U.y * U.y;
    const double vv = V.x * V.x + V.y * V.y;
    const double uv = U.x * V.x + U.y * V.y;
    const double scale = std::max(uu, vv);
    return scale > 0.0 && std::fabs(uu - vv) <= kCircularTolerance * scale
           && std::fabs(uv) <= kCircularTolerance * scale;
}

double TDxfArcShape::Radius() const
{
    return std::hypot(U.x, U.y);
}

bool TDxfArcShape::IsMirrored() const
{
    return U.x * V.y - U.y * V.x < 0.0;
}

double TDxfArcShape::StartAngle() const
{
    const Point3D from = PointAt(IsMirrored() ? End : Start);
    return NormalAngle(std::atan2(from.y - Centre.y, from.x - Centre.x));
}

double TDxfArcShape::EndAngle() const
{
    return StartAngle() + (End - Start);
}

void TDxfArcShape::GrowExtents(Point3D& min, Point3D& max) const
{
    const bool full = IsFull();
    if (!full) {
        for (const Point3D& end : {PointAt(Start), PointAt(End)}) {
            GrowMin3D(min, end);
            GrowMax3D(max, end);
        }
    }
    // Along each axis the arc is Centre + a cos(t - t0): its extremes Centre +- a lie at t0 and
    // t0 + pi, where a = |(U, V)| on that axis and t0 = atan2(V, U).
    const double centres[3] = {Centre.x, Centre.y, Centre.z};
    const double us[3] = {U.x, U.y, U.z};
    const double vs[3] = {V.x, V.y, V.z};
    double* mins[3] = {&min.x, &min.y, &min.z};
    double* maxs[3] = {&max.x, &max.y, &max.z};
    for (int axis = 0; axis < 3; ++axis) {
        const double amplitude = std::hypot(us[axis], vs[axis]);
        const double t0 = full || amplitude == 0.0 ? 0.0 : std::atan2(vs[axis], us[axis]);
        if (full || amplitude == 0.0 || OnArc(t0, Start, End))
            *maxs[axis] = std::max(*maxs[axis], centres[axis] + amplitude);
        if (full || amplitude == 0.0 || OnArc(t0 + std::numbers::pi, Start, End))
            *mins[axis] = std::min(*mins[axis], centres[axis] - amplitude);
    }
}

void TDxfExtents::Grow(const Point3D& p)
{
    if (FEmpty) {
        FMin = FMax = p;
        FEmpty = false;
        return;
    }
    GrowMin3D(FMin, p);
    GrowMax3D(FMax, p);
}

// --- Colours handed down by INSERTs ---------------------------------------------------------------

TDxfShapeSink::TInsertColours::TInsertColours(TDxfShapeSink& sink, const DXF_Entity& insert)
    : FSink(sink), FOuter(sink.FInherited)
{
    sink.FInherited = {sink.ColourOf(insert), sink.LayerColourOf(insert)};
}

TColor TDxfShapeSink::ColourOf(const DXF_Entity& source) const
{
    switch (source.ColourSource()) {
    case TDxfColourSource::csByBlock: return FInherited.ByBlock;
    case TDxfColourSource::csByLayer: return LayerColourOf(source);
    case TDxfColourSource::csOwn: break;
    }
    return source.Colour();
}

TColor TDxfShapeSink::LayerColourOf(const DXF_Entity& source) const
{
    const std::optional<int>& layer = source.LayerColourNumber();
    return layer ? DxfColour(*layer) : FInherited.ByLayer;
}

// --- Extents ------------------------------------------------------------------------------------

void TDxfExtents::AddPoint(const DXF_Entity&, const Point3D& position)
{
    Grow(position);
}

void TDxfExtents::AddLine(const DXF_Entity&, const Point3D& start, const Point3D& end)
{
    Grow(start);
    Grow(end);
}

void TDxfExtents::AddArc(const DXF_Entity&, const TDxfArcShape& arc)
{
    Point3D min{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    Point3D max{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    arc.GrowExtents(min, max);
    Grow(min);
    Grow(max);
}

void TDxfExtents::AddPath(const DXF_Entity&, const TDxfPathShape& path)
{
    for (const Point3D& p : path.Points)
        Grow(p);
    if (FEmpty)
        return;
    for (const auto& arc : path.Arcs)
        if (arc && arc->IsFinite())
            arc->GrowExtents(FMin, FMax);
}

void TDxfExtents::AddText(const DXF_Entity&, const TDxfTextShape& text)
{
    Grow(text.Insertion);
    Grow(text.Alignment);
}

} // namespace kredix
