#pragma once
// Canvas back-end that writes a placeable Windows metafile (WMF). Such a file has no paths, no
// Bezier curves and no world transform, so this back-end works them out itself: points go through
// the world transform and are rounded (boxes stay boxes while the transform keeps axes parallel;
// otherwise their outlines are written as polygons), pen widths and fonts are scaled and turned
// with it, Bezier curves are flattened into polylines, and a stroked or filled path is written
// from the device outline the canvas passes, as polylines or (poly-)polygons. Coordinates beyond
// the file's 16 bits are cut along the lines they lie on (TCoordinateCut.h), never clamped: a
// line keeps its direction, an outline its inside, an image the part that fits; a text whose
// anchor lies beyond them is left out. A clip region
// becomes its bounding box inside a saved context. Before each primitive the file's device
// context is brought to the canvas state through TMetafileStateWriter, so objects are created
// only when the state changes and never leak. Owns its writer; Finish ends the picture and
// returns the file, after which the back-end records nothing more.

#include "platform/canvas/TCanvasBackend.h"
#include "platform/metafile/TMetafileStateWriter.h"
#include "platform/metafile/TWmfWriter.h"

#include <QByteArray>
#include <QList>
#include <QRect>

namespace kredix {

class TWmfCanvasBackend final : public TCanvasBackend {
public:
    // bounds: the picture's extent in device pixels (corners inclusive, within 16 bits);
    // unitsPerInch: the placeable header's scale.
    TWmfCanvasBackend(const QRect& bounds, int unitsPerInch);
    TWmfCanvasBackend(const TWmfCanvasBackend&) = delete;
    TWmfCanvasBackend& operator=(const TWmfCanvasBackend&) = delete;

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

    void BeginPath() override { FInPath = true; }
    void EndPath() override { FInPath = false; }
    void AbortPath() override { FInPath = false; }
    void StrokePath(const QPainterPath& devicePath, const TCanvasState& state) override;
    void FillPath(const QPainterPath& devicePath, const TCanvasState& state) override;
    void StrokeAndFillPath(const QPainterPath& devicePath, const TCanvasState& state) override;

    void SetWorldTransform(const QTransform& transform) override { FWorld = transform; }
    void SelectClipRegion(const TRegion& region) override;

private:
    // Brings the file's context to state (pens scaled with the transform, for shapes and for
    // paths alike, as the painter scales them);
    // false inside a path bracket, whose primitives the canvas collects itself, and once the
    // picture is finished.
    bool Prepare(const TCanvasState& state);
    // The state with pen width and font scaled and turned by the world transform.
    TCanvasState Transformed(const TCanvasState& state) const;
    bool KeepsAxes() const;
    bool Mirrors() const;
    QPoint Map(QPoint point) const;
    QList<QPoint> Map(std::span<const QPoint> points) const;
    TRect MapBox(const TRect& box) const;
    // A logical outline through the world transform, flattened, one rounded polygon per figure.
    QList<QList<QPoint>> MapOutline(const QPainterPath& logical) const;
    void WriteFigures(const QList<QList<QPoint>>& figures, bool closed);
    void WritePolyline(const QList<QPoint>& points);
    void WritePolygon(const QList<QPoint>& points);
    void DrawCutImage(const TRect& box, const QImage& image);
    void WriteDevicePath(const QPainterPath& devicePath, const TCanvasState& state, bool stroke, bool fill);
    void DrawRotatedImage(const TRect& box, const QImage& image);

    TWmfWriter FWriter;
    TMetafileStateWriter<TWmfWriter> FContext{FWriter};
    QTransform FWorld;
    bool FInPath = false;
    bool FFinished = false;
};

} // namespace kredix
