#pragma once
// What a canvas draws onto: a painter on an image or printer, a metafile writer, or the
// recorder the tests read. TCanvas keeps all state and calls one method per primitive with the
// primitive's integer coordinates and the state at that moment. Coordinates are logical: they
// become device pixels through the world transform last passed to SetWorldTransform (identity
// until then). Boxes exclude their right and bottom edge. The canvas has already checked point
// counts (a poly-Bezier gets 3n + 1 points, n >= 1; a poly-Bezier-to 3n) and always passes at
// least the points a primitive needs.
//
// Paths: between BeginPath and EndPath the canvas still calls the drawing methods (a metafile
// records them inside the bracket) but a back-end that paints must not paint them; the canvas
// collects their outline itself and passes it, in device coordinates, to StrokePath, FillPath
// or StrokeAndFillPath (with its fill rule set; for StrokeAndFillPath its figures are closed).

#include "platform/canvas/TCanvasGeometry.h"
#include "platform/canvas/TCanvasState.h"
#include "platform/canvas/TRect.h"
#include "platform/canvas/TRegion.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
#include <optional>
#include <span>

namespace kredix {

class TCanvasBackend {
public:
    virtual ~TCanvasBackend() = default;

    virtual void MoveTo(QPoint to, const TCanvasState& state) = 0;
    // A line from state.PenPos to `to`, without its last pixel.
    virtual void LineTo(QPoint to, const TCanvasState& state) = 0;
    virtual void Polyline(std::span<const QPoint> points, const TCanvasState& state) = 0;
    virtual void Polygon(std::span<const QPoint> points, const TCanvasState& state) = 0;
    virtual void PolyBezier(std::span<const QPoint> points, const TCanvasState& state) = 0;
    // Cubic pieces continuing from state.PenPos.
    virtual void PolyBezierTo(std::span<const QPoint> points, const TCanvasState& state) = 0;
    virtual void Rectangle(const TRect& box, const TCanvasState& state) = 0;
    virtual void Ellipse(const TRect& box, const TCanvasState& state) = 0;
    // Arc, pie or chord of the ellipse in box between the radials towards start and end.
    virtual void ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end, const TCanvasState& state) = 0;
    // One line of text whose unrotated top-left corner is at `at`, turned by state.Font.Angle.
    virtual void TextOut(QPoint at, const QString& text, const TCanvasState& state) = 0;
    // The image stretched into box; a box whose Right < Left (Bottom < Top) mirrors it.
    virtual void StretchDraw(const TRect& box, const QImage& image, const TCanvasState& state) = 0;

    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    // Closes the figure being built inside the bracket (the canvas closes its own path too).
    virtual void CloseFigure() {}
    virtual void AbortPath() = 0;
    virtual void StrokePath(const QPainterPath& devicePath, const TCanvasState& state) = 0;
    virtual void FillPath(const QPainterPath& devicePath, const TCanvasState& state) = 0;
    virtual void StrokeAndFillPath(const QPainterPath& devicePath, const TCanvasState& state) = 0;

    virtual void SetWorldTransform(const QTransform& transform) = 0;
    // Clip to the region's pixels (device coordinates); a region that is none removes the clip.
    virtual void SelectClipRegion(const TRegion& region) = 0;
    // The device pixels drawing can reach, when the device has such bounds (an image, a page).
    virtual std::optional<QRect> DeviceBounds() const { return std::nullopt; }
};

} // namespace kredix
