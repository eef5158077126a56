#include "document/dxf/DXF_Polylines.h"

#include "document/dxf/DxfShapes.h"

#include <algorithm>
#include <numeric>

namespace kredix {

namespace {

bool HasArcs(const std::vector<double>& bulges)
{
    return std::any_of(bulges.begin(), bulges.end(), [](double b) { return b != 0.0; });
}

std::vector<int> AllIndices(std::size_t count)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

} // namespace

Polyline_::Polyline_(const Point3D& extrusion, std::vector<Point3D> points, int colourNumber, bool closed,
                     std::vector<double> bulges)
    : FClosed(closed)
    , FPoints(std::move(points))
    , FBulges(HasArcs(bulges) && bulges.size() == FPoints.size() ? std::move(bulges) : std::vector<double>())
{
    InitOCS(extrusion);
    if (!FClosed && FPoints.size() > 1 && FPoints.front() == FPoints.back()) {
        FClosed = true;
        FPoints.pop_back();
        if (!FBulges.empty())
            FBulges.pop_back();
    }
    SetColour(colourNumber);
}

Polyline_::Polyline_(const Point3D& extrusion, std::vector<Point3D> points, int colourNumber, bool closed, bool)
    : FClosed(closed), FPoints(std::move(points))
{
    InitOCS(extrusion);
    SetColour(colourNumber);
}

TDxfPathShape Polyline_::PlacedPath(const std::vector<int>& order, bool closed, const Matrix4& placement) const
{
    const Matrix4 m = OwnPlacement(placement);
    TDxfPathShape path;
    path.Closed = closed;
    path.Points.reserve(order.size());
    for (int i : order)
        path.Points.push_back(TransformPoint3D(m, FPoints[static_cast<std::size_t>(i)]));
    if (FBulges.empty())
        return path;
    path.Arcs.resize(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t next = k + 1 < order.size() ? k + 1 : 0;
        if (next == 0 && !closed)
            break;
        const auto from = static_cast<std::size_t>(order[k]);
        const auto to = static_cast<std::size_t>(order[next]);
        if (const auto arc = TDxfArcShape::FromBulge(FPoints[from], FPoints[to], FBulges[from]))
            path.Arcs[k] = arc->Transformed(m);
    }
    return path;
}

void Polyline_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    sink.AddPath(*this, PlacedPath(AllIndices(FPoints.size()), FClosed, placement));
}

Face3D_::Face3D_(std::vector<Point3D> corners, int colourNumber) : Face3D_(AxisZ3D, std::move(corners), colourNumber) {}

Face3D_::Face3D_(const Point3D& extrusion, std::vector<Point3D> corners, int colourNumber)
    : Polyline_(extrusion, std::move(corners), colourNumber, true, true)
{}

Solid_::Solid_(const Point3D& extrusion, std::vector<Point3D> corners, int colourNumber, double thickness)
    : Face3D_(extrusion, std::move(corners), colourNumber), FThickness(thickness)
{}

void Solid_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    const std::vector<int> outline = Points().size() == 4 ? std::vector<int>{0, 1, 3, 2} : AllIndices(Points().size());
    sink.AddPath(*this, PlacedPath(outline, true, placement));
}

Polygon_mesh_::Polygon_mesh_(std::vector<Point3D> points, int colourNumber, int flags, int n, int m)
    : Polyline_(AxisZ3D, std::move(points), colourNumber, false, true)
    , FM(m)
    , FN(n)
    , FClosedInM((flags & 1) != 0)
    , FClosedInN((flags & 32) != 0)
{}

void Polygon_mesh_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    std::vector<int> order;
    for (int row = 0; row < FM; ++row) {
        order.clear();
        for (int column = 0; column < FN; ++column)
            order.push_back(row * FN + column);
        sink.AddPath(*this, PlacedPath(order, FClosedInN, placement));
    }
    for (int column = 0; column < FN; ++column) {
        order.clear();
        for (int row = 0; row < FM; ++row)
            order.push_back(row * FN + column);
        sink.AddPath(*this, PlacedPath(order, FClosedInM, placement));
    }
}

Polyface_mesh_::Polyface_mesh_(std::vector<Point3D> points, int colourNumber, std::vector<TFace> faces)
    : Polyline_(AxisZ3D, std::move(points), colourNumber, false, true), FFaces(std::move(faces))
{}

void Polyface_mesh_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    const auto vertexCount = static_cast<int>(Points().size());
    std::vector<int> order;
    for (const TFace& face : FFaces) {
        order.clear();
        for (int index : face) {
            if (index < 0)
                break;
            if (index < vertexCount)
                order.push_back(index);
        }
        if (face[0] >= 0)
            sink.AddPath(*this, PlacedPath(order, true, placement));
    }
}

} // namespace kredix
