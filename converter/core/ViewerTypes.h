#pragma once
// Value types shared by the viewer engine, the viewer control and the preview exports.

#include "platform/canvas/TColor.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace frezik {

using kredix::TColor;

// A model point in three dimensions.
struct TDPoint {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// The four views of the viewer; the values are the engine's view numbers.
enum class TDView : int { vTOP = 1, vFRONT = 2, vSIDE = 3, vISO = 4 };

// Which entity kinds picking considers.
enum class TDFilter : int { fAll, fPoints, fLines, fArcs, fPointLine, fPointArc, fLineArc };

// Entity kinds held in the store.
enum class TEntityType : std::int32_t { etPoint = 1, etLine = 2, etArc = 3 };

// One stored entity. The six values are X, Y, Z for a point; X1, Y1, Z1, X2, Y2, Z2 for a line;
// centre X, Y, Z, radius, start and end angle in degrees for an arc.
struct EntityRecord {
    TEntityType Type = TEntityType::etLine;
    TColor Colour = 0;
    std::int32_t LineType = 0;
    std::int32_t Plane = 1;
    std::int32_t Layer = 1;
    std::uint8_t Class = 0;
    bool Hidden = false;
    // A guide (the axes figure): shown and fitted on screen, but no part of the drawing, so the
    // exports, the clipboard copies and the drawing's count leave it out.
    bool Guide = false;
    std::array<double, 6> V{};
};

// The point of an arc record at `degrees`, in the arc's own XY coordinates: the centre moved by
// the radius along the angle; Z is the centre's.
inline TDPoint ArcPointAt(const EntityRecord& arc, double degrees)
{
    constexpr double degree = M_PI / 180;
    const auto& v = arc.V;
    return {v[0] + v[3] * std::cos(degrees * degree), v[1] + v[3] * std::sin(degrees * degree), v[2]};
}

// A 3-D line as the conversion hands it over in batches: end points, colour, layer and line type.
struct TLineEntity {
    TDPoint From;
    TDPoint To;
    TColor Colour = 0;
    int Layer = 1;
    int LineType = 0;
    bool Guide = false; // see EntityRecord::Guide
};

// The extent of the stored drawing. A clear resets it to minimum 100 and maximum -100 in each
// axis, so that the first entity sets it.
struct TDrawingBox {
    double MinX = 100;
    double MinY = 100;
    double MaxX = -100;
    double MaxY = -100;
    double MinZ = 100;
    double MaxZ = -100;
};

} // namespace frezik
