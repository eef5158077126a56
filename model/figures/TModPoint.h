#pragma once
// TModPoint: one edit handle of a selected figure. The document's handle list creates and owns
// every handle (TFigureHost::AddModPoint / RemoveModPoint). Handles and figures name each other
// through checked links: the figure keeps a TModPointRef per handle and gives them back when it
// is deselected or freed, the handle a TFigureRef to its figure, so neither side ever reaches the
// other once it is freed. Like figures, every handle has a process-wide 32-bit id.

#include "model/figures/THandleRef.h"
#include "model/figures/THandleTable.h"
#include "platform/canvas/TColor.h"

#include <cstdint>

namespace kredix {

class TFigure;

// Kinds of handle the base class makes; figure classes add kinds of their own.
constexpr std::uint8_t kHandleRadius = 1;
constexpr std::uint8_t kHandleLineEnd = 2;
constexpr std::uint8_t kHandleBox = 4;
constexpr std::uint8_t kHandleRotationCorner = 15;
constexpr std::uint8_t kHandleRotationCentre = 16;

// Shapes the draw engine draws for a handle.
constexpr std::uint8_t kShapeSquare = 0;
constexpr std::uint8_t kShapeCircle = 1;
constexpr std::uint8_t kShapePlus = 2;
constexpr std::uint8_t kShapeCross = 3;
constexpr std::uint8_t kShapeTriangle = 4;
constexpr std::uint8_t kShapeRing = 5;

// Colours of the base class's handles.
constexpr TColor kEditHandleColor = 0xFF0000;
constexpr TColor kRotationCornerColor = 0x008000;
constexpr TColor kRotationCentreColor = 0x0000FF;
// Half-size in pixels of every handle the base class makes.
constexpr double kHandleHalfSize = 3.0;
// Index of the rotation-centre handle.
constexpr int kRotationCentreIndex = 5;

struct TModPoint {
    TModPoint(TFigure* figure, std::uint8_t kind, std::uint8_t shape, TColor color, double size, double x, double y,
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
    std::uint8_t Kind = 0;
    std::uint8_t Shape = 0;
    THandleRef<TFigure> Figure;
    TColor Color = 0;
    double Size = 0.0; // half-size in pixels
    int DeviceX = 0;   // device position, cached by TFigure::DrawHandles
    int DeviceY = 0;

private:
    static THandleTable<TModPoint>& HandleTable();

    THandle FHandle = 0;
};

using TModPointRef = THandleRef<TModPoint>;

} // namespace kredix
