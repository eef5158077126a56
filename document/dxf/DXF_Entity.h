#pragma once
// The base of the entities a DXF file is read into. An entity keeps its coordinates as read, its
// colour (a DXF colour number and the colour the 13-entry table gives it) and, when its normal is
// not the world Z axis, the matrix of its object coordinate system. Entities are made by the
// reader and owned by an entity list, a block or an INSERT; they never change after reading.
//
// Colour number 0 (BYBLOCK) and 256 (BYLAYER) name no colour of their own. At the top level the
// layer settles them when the entity is added. Inside a block they stay open until the block is
// placed: a BYBLOCK entity takes the colour of the INSERT that places it, a BYLAYER one the colour
// of its own layer, and one on layer "0" the colour of the INSERT's layer (TDxfShapeSink::ColourOf).
//
// AddShapes hands the entity's shapes in world coordinates to a sink: Placement maps the
// coordinates of the entity's own system (after its object coordinate system) into the world, the
// identity at the top level and the accumulated block insertions inside blocks.

#include "document/dxf/DxfGeometry.h"
#include "platform/canvas/TColor.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kredix {

class TDxfShapeSink;

// The colour of a DXF colour number: the table entry |number| mod 13 (a negative number is the
// colour of a layer switched off).
TColor DxfColour(int colourNumber);

inline constexpr int kDxfByBlock = 0;
inline constexpr int kDxfByLayer = 256;

// Where an entity's colour comes from when its shapes are made.
enum class TDxfColourSource : std::uint8_t {
    csOwn,     // Colour()
    csByBlock, // the inserting INSERT's colour
    csByLayer  // its layer's colour (LayerColourNumber), or the INSERT's layer's when it has none
};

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
    TDxfColourSource ColourSource() const { return FColourSource; }
    // The colour number as read: BYBLOCK and BYLAYER stay open (see ColourSource).
    void SetColour(int colourNumber);
    // Settles an open colour by the layer's colour number: the entity then has its own colour.
    void SettleColour(int layerColourNumber);
    // The colour number of the entity's layer; none for an entity of a block on layer "0".
    const std::optional<int>& LayerColourNumber() const { return FLayerColourNumber; }
    void SetLayerColourNumber(std::optional<int> number) { FLayerColourNumber = number; }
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
    TDxfColourSource FColourSource = TDxfColourSource::csOwn;
    std::optional<int> FLayerColourNumber;
    std::optional<Matrix4> FOCS;
    Point3D FExtrusion = AxisZ3D;
};

} // namespace kredix
