#pragma once
// The base of the entities a DXF file is read into. An entity keeps its coordinates as read, its
// colour (a DXF colour number and the colour the 13-entry table gives it) and, when its normal is
// not the world Z axis, the matrix of its object coordinate system. Entities are made by the
// reader and owned by an entity list, a block or an INSERT; they never change after reading.
//
// AddShapes hands the entity's shapes in world coordinates to a sink: Placement maps the
// coordinates of the entity's own system (after its object coordinate system) into the world, the
// identity at the top level and the accumulated block insertions inside blocks.

#include "document/dxf/DxfGeometry.h"
#include "platform/canvas/TColor.h"

#include <optional>
#include <string_view>

namespace kredix {

class TDxfShapeSink;

// The colour of a DXF colour number: the table entry |number| mod 13 (a negative number is the
// colour of a layer switched off).
TColor DxfColour(int colourNumber);

class DXF_Entity {
public:
    virtual ~DXF_Entity() = default;
    DXF_Entity(const DXF_Entity&) = delete;
    DXF_Entity& operator=(const DXF_Entity&) = delete;

    // The class name, which names the entity list of a layer that holds the entity ("Line_").
    virtual std::string_view ClassName() const = 0;
    virtual void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const = 0;

    TColor Colour() const { return FColour; }
    int ColourNumber() const { return FColourNumber; }
    void SetColour(int colourNumber);
    const Point3D& Extrusion() const { return FExtrusion; }
    const std::optional<Matrix4>& OCS() const { return FOCS; }

protected:
    DXF_Entity() = default;
    // Stores the normal (already normalised) and builds the object coordinate system.
    void InitOCS(const Point3D& extrusion);
    // The placement of the entity's own coordinates: its object system, then Placement.
    Matrix4 OwnPlacement(const Matrix4& placement) const { return CombineMatrices(FOCS, placement); }
    // Lets a class give itself another matrix (an INSERT's insertion, a block's base point).
    void SetMatrix(const std::optional<Matrix4>& matrix) { FOCS = matrix; }
    void SetExtrusion(const Point3D& extrusion) { FExtrusion = extrusion; }

private:
    TColor FColour = clBlack;
    int FColourNumber = 0;
    std::optional<Matrix4> FOCS;
    Point3D FExtrusion = AxisZ3D;
};

} // namespace kredix
