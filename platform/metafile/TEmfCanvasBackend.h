#pragma once
// Canvas back-end that writes an enhanced metafile (EMF): every primitive becomes its record, in
// the canvas's own logical coordinates, with the world transform and clip region written as
// records too. Before each primitive the file's device context is brought to the canvas state
// through TMetafileStateWriter, so objects are created and selected only when the state changes
// and never leak. Paths are written as the file's own path brackets. Text and images inside a
// bracket are left out, as the painter back-end leaves them out. Owns its writer; Finish ends
// the picture and returns the file, after which the back-end records nothing more.

#include "platform/canvas/TCanvasBackend.h"
#include "platform/metafile/TEmfWriter.h"
#include "platform/metafile/TMetafileStateWriter.h"

#include <QByteArray>
#include <QRect>

namespace kredix {

class TEmfCanvasBackend final : public TCanvasBackend {
public:
    // bounds: the picture's extent in device pixels (corners inclusive); pixelsPerMm: the
    // resolution that gives the picture's frame in millimetres; application and title: the
    // header's description (none when both are empty).
    TEmfCanvasBackend(const QRect& bounds, double pixelsPerMm, const QString& application = {},
                      const QString& title = {});
    TEmfCanvasBackend(const TEmfCanvasBackend&) = delete;
    TEmfCanvasBackend& operator=(const TEmfCanvasBackend&) = delete;

    // Deletes the objects still alive and returns the complete file; empty on a second call.
    QByteArray Finish();

    void MoveTo(QPoint to, const TCanvasState& state) override;
    void LineTo(QPoint to, const TCanvasState& state) override;
    void Polyline(std::span<const QPoint> points, const TCanvasState& state) override;
    void Polygon(std::span<const QPoint> points, const TCanvasState& state) override;
    void PolyBezier(std::span<const QPoint> points, const TCanvasState& state) override;
    void PolyBezierTo(std::span<const QPoint> points, const TCanvasState& state) override;
    void Rectangle(const TRect& box, const TCanvasState& state) override;
    void Ellipse(const TRect& box, const TCanvasState& state) override;
    void ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end, const TCanvasState& state) override;
    void TextOut(QPoint at, const QString& text, const TCanvasState& state) override;
    void StretchDraw(const TRect& box, const QImage& image, const TCanvasState& state) override;

    void BeginPath() override;
    void EndPath() override;
    void AbortPath() override;
    void CloseFigure() override;
    void StrokePath(const QPainterPath& devicePath, const TCanvasState& state) override;
    void FillPath(const QPainterPath& devicePath, const TCanvasState& state) override;
    void StrokeAndFillPath(const QPainterPath& devicePath, const TCanvasState& state) override;

    void SetWorldTransform(const QTransform& transform) override;
    void SelectClipRegion(const TRegion& region) override;

private:
    // Brings the file's context to state; false once the picture is finished.
    bool Prepare(const TCanvasState& state);
    // As Prepare, and makes the file's current position the canvas's.
    bool PrepareFromPenPos(const TCanvasState& state);

    TEmfWriter FWriter;
    TMetafileStateWriter<TEmfWriter> FContext{FWriter};
    QTransform FWorld;
    TRegion FClip;
    bool FInPath = false;
    bool FFinished = false;
};

} // namespace kredix
