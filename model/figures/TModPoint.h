#pragma once
// TModPoint: one edit handle of a selected figure. The document's handle list creates and owns
// every handle (TFigureHost::AddModPoint / RemoveModPoint). Handles and figures name each other
// through checked links: the figure keeps a TModPointRef per handle and gives them back when it
// is deselected or freed, the handle a TFigureRef to its figure, so neither side ever reaches the
// other once it is freed. Like figures, every handle has a process-wide 32-bit id.

#include "model/engine/THandleShape.h"
#include "model/figures/THandleRef.h"
#include "model/figures/THandleTable.h"
#include "platform/canvas/TColor.h"

#include <cstddef>
#include <cstdint>

namespace kredix {

class TFigure;

// What a handle edits. The base class makes radius, line-end, box and rotation handles; the
// other kinds belong to the figure classes named beside them.
enum class THandleKind : std::uint8_t {
    hkMarker = 0,        // a mark that starts no drag (a point, an arc's centre)
    hkRadius = 1,        // circle radius
    hkLineEnd = 2,       // end of a two-point figure
    hkVertex = 3,        // polyline vertex
    hkBox = 4,           // corner or side of a box
    hkGroupBox = 6,      // corner or side of a group's bounds
    hkArcPoint = 8,      // an arc's end or radius point
    hkEllipseAxis = 10,  // an ellipse's axis point
    hkControlPoint = 12, // Bezier control point of a polyline segment
    hkArcCentre = 14,    // centre of a polyline's arc segment
    hkRotationCorner = 15,
    hkRotationCentre = 16,
};

// Colours of the base class's handles.
constexpr TColor kEditHandleColor = 0xFF0000;
constexpr TColor kRotationCornerColor = 0x008000;
constexpr TColor kRotationCentreColor = 0x0000FF;
// Half-size in pixels of every handle the base class makes.
constexpr double kHandleHalfSize = 3.0;
// Index of the rotation-centre handle.
constexpr int kRotationCentreIndex = 5;

struct TModPoint {
    TModPoint(TFigure* figure, THandleKind kind, THandleShape shape, TColor color, double size, double x, double y,
              int pointIndex);
    TModPoint(const TModPoint&) = delete;
    TModPoint& operator=(const TModPoint&) = delete;
    ~TModPoint();

    THandle GetHandle() const { return FHandle; }
    // The live handle with this id, or nullptr.
    static TModPoint* FromHandle(THandle handle);

    // True when (x, y) lies within tolerance of the handle on both axes (edges included).
    bool HitTest(double x, double y, double tolerance) const;
    // The figure, or nullptr once it has been freed.
    TFigure* GetFigure() const;

    double X = 0.0; // position in millimetres
    double Y = 0.0;
    int Index = 0; // the point or side number the handle edits
    THandleKind Kind = THandleKind::hkMarker;
    THandleShape Shape = THandleShape::hsSquare;
    THandleRef<TFigure> Figure;
    TColor Color = 0;
    double Size = 0.0; // half-size in pixels
    int DeviceX = 0;   // device position, cached by TFigure::DrawHandles
    int DeviceY = 0;
    // The handle's place in its owner's list, kept by the owner (TFigureHost::AddModPoint).
    std::size_t OwnerSlot = 0;

private:
    static THandleTable<TModPoint>& HandleTable();

    THandle FHandle = 0;
};

using TModPointRef = THandleRef<TModPoint>;

} // namespace kredix
