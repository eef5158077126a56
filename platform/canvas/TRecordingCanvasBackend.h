#pragma once
// Canvas back-end that draws nothing and keeps every call with its arguments and the canvas
// state of that moment, for tests to read (Calls) or compare as text (Descriptions). Owns its
// list; Clear empties it.

#include "platform/canvas/TCanvasBackend.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kredix {

enum class TCanvasCallKind : std::uint8_t {
    MoveTo,
    LineTo,
    Polyline,
    Polygon,
    PolyBezier,
    PolyBezierTo,
    Rectangle,
    Ellipse,
    Arc,
    Pie,
    Chord,
    TextOut,
    StretchDraw,
    BeginPath,
    EndPath,
    AbortPath,
    StrokePath,
    FillPath,
    StrokeAndFillPath,
    SetWorldTransform,
    SelectClipRegion,
    CloseFigure,
};

// One recorded call. Points holds the call's points (for LineTo and PolyBezierTo the start
// position first, then the points given; for arcs the two radial points); Box the box of
// rectangles, ellipses, arcs and images; Text the text; Path the device path of the path
// calls; Transform and Region the arguments of the last two kinds.
struct TCanvasCall {
    TCanvasCallKind Kind = TCanvasCallKind::MoveTo;
    std::vector<QPoint> Points;
    TRect Box;
    QString Text;
    QSize ImageSize;
    QPainterPath Path;
    QTransform Transform;
    TRegion Region;
    TCanvasState State;

    // Short text such as "LineTo 0,0 10,0" or "Rectangle 0,0,10,10" (see the .cpp for each kind).
    QString Describe() const;
};

class TRecordingCanvasBackend final : public TCanvasBackend {
public:
    const std::vector<TCanvasCall>& Calls() const { return FCalls; }
    QStringList Descriptions() const;
    void Clear() { FCalls.clear(); }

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
    TCanvasCall& Add(TCanvasCallKind kind, const TCanvasState& state);
    TCanvasCall& AddPoints(TCanvasCallKind kind, std::span<const QPoint> points, const TCanvasState& state);

    std::vector<TCanvasCall> FCalls;
};

} // namespace kredix
