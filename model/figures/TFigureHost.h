#pragma once
// TFigureHost: the services of the document that figures call back. The drawing model declares
// it; the document (TLMDrawing) implements it, and tests fill it with a fake, so every figure
// class can be built and tested without the document. A figure's drawing is its host; ghosts
// and figures not yet in a drawing have none.
//
// The host outlives every figure that names it as its drawing (the document frees its figures
// before its handle list), and it owns every edit handle it makes.

#include "model/figures/TFigureDefaults.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TColor.h"

#include <Qt>

#include <cstdint>

namespace kredix {

// The most positions an array makes along one axis or round the circle, and the most copies of
// figures it makes at once; the drawing cuts a larger request down and says so.
constexpr int kMaxArrayCount = 1000;
constexpr int kMaxArrayCopies = 100000;

class TFigure;
class TLayer;
class TLMDrawEngine;
class TPattern;

class TFigureHost {
public:
    virtual ~TFigureHost() = default;

    // --- Edit handles --------------------------------------------------------------------------
    // A new handle with exactly these values, appended to the host's handle list, which owns it.
    virtual TModPoint* AddModPoint(TFigure& figure, THandleKind kind, THandleShape shape, TColor color, double size,
                                   double x, double y, int pointIndex) = 0;
    // Removes the handle from the list and frees it; nullptr does nothing.
    virtual void RemoveModPoint(TModPoint* handle) = 0;
    // TFigure::Select reports each figure it selects: the document sets its selection flag.
    virtual void FigureSelected(TFigure& figure) = 0;

    // --- Drawing and page ----------------------------------------------------------------------
    // The engine bound to the current view (converters installed), or nullptr.
    virtual TLMDrawEngine* GetEngine() const = 0;
    // The page corner of the origin: vertical 0 bottom, 1 top; horizontal 0 left, 1 right.
    virtual std::int32_t GetVerticalZero() const = 0;
    virtual std::int32_t GetHorizontalZero() const = 0;
    // Page size in millimetres.
    virtual double GetWorkWidth() const = 0;
    virtual double GetWorkHeight() const = 0;
    // The drawing scale denominator (1:MapScale).
    virtual int GetMapScale() const = 0;
    // True when the rulers are in inches rather than millimetres.
    virtual bool RulersInInches() const { return false; }

    // --- Layers --------------------------------------------------------------------------------
    virtual int GetLayerCount() const = 0;
    // The layer at index, or nullptr outside 0 .. count - 1.
    virtual TLayer* GetLayer(int index) const = 0;
    // Index of the layer in the layer list, or -1.
    virtual int IndexOfLayer(const TLayer* layer) const = 0;

    // --- Editor state and defaults -------------------------------------------------------------
    // The modifier keys of the last mouse press on the surface.
    virtual Qt::KeyboardModifiers GetLastShift() const = 0;
    virtual const TFigureDefaults& GetDefaults() const = 0;

    // --- Line patterns (owned by the host in a TPatternList, in menu order) ---------------------
    virtual int GetPatternCount() const = 0;
    // The pattern at index, or nullptr outside 0 .. count - 1.
    virtual const TPattern* GetPattern(int index) const = 0;

    // --- Operations the figures start ----------------------------------------------------------
    // Binds the end pointIndex of the line or polyline to the figure under point.
    virtual void BoundLinePoint(TFigure& line, int pointIndex, TDoublePoint point) = 0;
    // The selection operations of the tool figures.
    virtual void MoveSelection(double dx, double dy) = 0;
    virtual void DuplicateSelection(double dx, double dy) = 0;
    virtual void RotateSelection(TDoublePoint centre, double degrees) = 0;
    virtual void MirrorSelection(TDoublePoint a, TDoublePoint b, bool copy) = 0;
    virtual void ArrayRectSelection(int columns, int rows, double dx, double dy) = 0;
    virtual void ArrayPolarSelection(TDoublePoint centre, double radians) = 0;
    // Replaces the group in the drawing by its members, as one undo step ("Rozgrupuj" of the
    // group's context menu). A host without a figure list leaves the group as it is.
    virtual void UnGroupFigure(TFigure&) {}
};

} // namespace kredix
