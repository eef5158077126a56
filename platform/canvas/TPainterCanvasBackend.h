#pragma once
// Canvas back-end that paints with QPainter on any paint device: the drawing box's image, an
// export image or a printer. It owns its QPainter, active from construction to destruction; the
// device is not owned and must outlive the back-end. Shapes are drawn without antialiasing so
// that pixels follow the window system's rules; raster pen modes (XOR and the others) work on
// raster devices such as QImage and fall back to plain copying elsewhere.

#include "platform/canvas/TCanvasBackend.h"

#include <QPainter>

class QPaintDevice;

namespace kredix {

class TPainterCanvasBackend final : public TCanvasBackend {
public:
    explicit TPainterCanvasBackend(QPaintDevice* device);
    ~TPainterCanvasBackend() override;
    TPainterCanvasBackend(const TPainterCanvasBackend&) = delete;
    TPainterCanvasBackend& operator=(const TPainterCanvasBackend&) = delete;

    QPainter& Painter() { return FPainter; }
    // The device's pixels while nothing maps the painter's coordinates elsewhere.
    std::optional<QRect> DeviceBounds() const override;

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

    void SetWorldTransform(const QTransform& transform) override;
    void SelectClipRegion(const TRegion& region) override;

private:
    // Fills (when fill is set) and strokes a path in logical coordinates with the state's brush,
    // pen, background and raster mode.
    void DrawShape(const QPainterPath& path, const TCanvasState& state, bool fill);
    void FillShape(const QPainterPath& path, const TCanvasState& state);
    void StrokeShape(const QPainterPath& path, const TCanvasState& state);
    void DrawDevicePath(const QPainterPath& devicePath, const TCanvasState& state, bool stroke, bool fill);
    void SetRasterMode(TPenMode mode);
    TRect FrameBox(const TRect& box, const TPen& pen) const;
    // True when the device is an image and the logical box, widened by the pen, lies wholly
    // outside it, so that a shape within the box would paint no pixel of it.
    bool OffImage(const QRectF& box, const TPen& pen) const;

    // Pixels beyond the pen's width that a shape's joins and ends may reach.
    static constexpr double kOffImageMargin = 2.0;

    QPainter FPainter;
    // How much the world transform widens pens (its mean scale).
    double FPenScale = 1;
    bool FRasterOps = false;
    bool FInPath = false;
};

} // namespace kredix
