#pragma once
// The entities made of a list of vertices: POLYLINE (plain, polygon mesh and polyface mesh),
// 3DFACE and SOLID.

#include "document/dxf/DXF_Entity.h"

#include <array>
#include <vector>

namespace kredix {

struct TDxfPathShape;

// A plain POLYLINE: its vertices in its object coordinate system and, when any segment is an arc,
// one bulge per vertex (for the segment that starts there). An open polyline whose last vertex
// equals its first becomes a closed one without the repeated vertex.
class Polyline_ : public DXF_Entity {
public:
    Polyline_(const Point3D& extrusion, std::vector<Point3D> points, int colourNumber, bool closed,
              std::vector<double> bulges = {});

    std::string_view ClassName() const override { return "Polyline_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    bool Closed() const { return FClosed; }
    const std::vector<Point3D>& Points() const { return FPoints; }
    const std::vector<double>& Bulges() const { return FBulges; }

protected:
    // Points as they stand, with no closing rule.
    Polyline_(const Point3D& extrusion, std::vector<Point3D> points, int colourNumber, bool closed, bool keepAll);
    // The path through the given vertices placed in the world.
    TDxfPathShape PlacedPath(const std::vector<int>& order, bool closed, const Matrix4& placement) const;

private:
    bool FClosed;
    std::vector<Point3D> FPoints;
    std::vector<double> FBulges;
};

// 3DFACE: three or four corners in world coordinates, always closed.
class Face3D_ : public Polyline_ {
public:
    Face3D_(std::vector<Point3D> corners, int colourNumber);

    std::string_view ClassName() const override { return "Face3D_"; }

protected:
    Face3D_(const Point3D& extrusion, std::vector<Point3D> corners, int colourNumber);
};

// SOLID: three or four corners in its object coordinate system, kept in the order read. A file
// stores the third and fourth corners of its outline swapped, so it is drawn 1, 2, 4, 3.
class Solid_ : public Face3D_ {
public:
    Solid_(const Point3D& extrusion, std::vector<Point3D> corners, int colourNumber, double thickness);

    std::string_view ClassName() const override { return "Solid_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    double Thickness() const { return FThickness; }

private:
    double FThickness;
};

// A polygon mesh of M rows of N vertices (world coordinates), drawn as its rows and its columns.
class Polygon_mesh_ : public Polyline_ {
public:
    Polygon_mesh_(std::vector<Point3D> points, int colourNumber, int flags, int n, int m);

    std::string_view ClassName() const override { return "Polygon_mesh_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    int M() const { return FM; }
    int N() const { return FN; }
    bool ClosedInM() const { return FClosedInM; }
    bool ClosedInN() const { return FClosedInN; }

private:
    int FM;
    int FN;
    bool FClosedInM;
    bool FClosedInN;
};

// A polyface mesh: its vertices (world coordinates) and faces of up to four vertex indices,
// counted from 0, a negative one ending the face. Each face is drawn as a closed outline; an index
// that names no vertex is left out.
class Polyface_mesh_ : public Polyline_ {
public:
    using TFace = std::array<int, 4>;

    Polyface_mesh_(std::vector<Point3D> points, int colourNumber, std::vector<TFace> faces);

    std::string_view ClassName() const override { return "Polyface_mesh_"; }
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    const std::vector<TFace>& Faces() const { return FFaces; }

private:
    std::vector<TFace> FFaces;
};

} // namespace kredix
