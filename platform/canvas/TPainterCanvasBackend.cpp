#include "platform/canvas/TPainterCanvasBackend.h"

#include "platform/canvas/TFontMetrics.h"
#include "platform/system/TRounding.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

// Dash patterns of 1-pixel pens, in pixels: on, off, on, off ...
QList<qreal> DashPattern(TPenStyle style)
{
    switch (style) {
    case TPenStyle::psDash: return {18, 6};
    case TPenStyle::psDot: return {3, 3};
    case TPenStyle::psDashDot: return {9, 6, 3, 6};
    case TPenStyle::psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// The mean scale of a world transform, by which pen widths grow.
double PenScale(const QTransform& world)
{
    return std::sqrt(std::abs(world.determinant()));
}

// A pen at most 1 pixel wide stays one pixel wide whatever the transform and leaves out the last
// pixel of a line; a wider one is scaled by the world transform (penScale), never below one
// pixel, and has round ends and joins. The width is worked out here, in device pixels, so shapes
// (drawn through the world transform) and paths (drawn in device coordinates) get the same pen.
QPen ToQPen(const TPen& pen, TColor color, double penScale)
{
    if (pen.IsClear())
        return QPen(Qt::NoPen);
    QPen q(ToQColor(color));
    q.setCosmetic(true);
    if (pen.Width <= 1) {
        q.setWidth(1);
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        if (pen.IsDashed())
            q.setDashPattern(DashPattern(pen.Style));
    } else {
        q.setWidth(std::max(1, RoundHalfEven(pen.Width * penScale)));
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::bsSolid: return Qt::SolidPattern;
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::bsBDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

QPainter::CompositionMode ToCompositionMode(TPenMode mode)
{
    switch (mode) {
    case TPenMode::pmBlack: return QPainter::RasterOp_ClearDestination;
    case TPenMode::pmWhite: return QPainter::RasterOp_SetDestination;
    case TPenMode::pmNot: return QPainter::RasterOp_NotDestination;
    case TPenMode::pmNotCopy: return QPainter::RasterOp_NotSource;
    case TPenMode::pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case TPenMode::pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case TPenMode::pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case TPenMode::pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case TPenMode::pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case TPenMode::pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case TPenMode::pmMask: return QPainter::RasterOp_SourceAndDestination;
    case TPenMode::pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case TPenMode::pmXor: return QPainter::RasterOp_SourceXorDestination;
    case TPenMode::pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case TPenMode::pmNop:
    case TPenMode::pmCopy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// The box of the points, in their own coordinates; an empty box for no points.
QRectF BoundsOf(std::span<const QPoint> points)
{
    if (points.empty())
        return {};
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [top, bottom] =
        std::minmax_element(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    return QRectF(QPointF(left->x(), top->y()), QPointF(right->x(), bottom->y()));
}

QRectF BoundsOf(const TRect& box)
{
    return QRectF(QPointF(std::min(box.Left, box.Right), std::min(box.Top, box.Bottom)),
                  QPointF(std::max(box.Left, box.Right), std::max(box.Top, box.Bottom)));
}

} // namespace

TPainterCanvasBackend::TPainterCanvasBackend(QPaintDevice* device) : FPainter(device)
{
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPaintEngine* engine = FPainter.paintEngine();
    FRasterOps = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

TPainterCanvasBackend::~TPainterCanvasBackend()
{
    if (FPainter.isActive())
        FPainter.end();
}

// Only on an image, whose pixels outside its size are nowhere: a drawing much larger than the
// window sends most of its figures, and all their handles, past the image's edges, and building
// their outlines cost more than the pixels that are drawn.
bool TPainterCanvasBackend::OffImage(const QRectF& box, const TPen& pen) const
{
    const QPaintDevice* device = FPainter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const double margin = std::max(1.0, pen.Width * FPenScale) + kOffImageMargin;
    const QRectF onImage = FPainter.deviceTransform().mapRect(box).adjusted(-margin, -margin, margin, margin);
    return !onImage.intersects(QRectF(0, 0, device->width(), device->height()));
}

void TPainterCanvasBackend::SetRasterMode(TPenMode mode)
{
    FPainter.setCompositionMode(FRasterOps ? ToCompositionMode(mode) : QPainter::CompositionMode_SourceOver);
}

void TPainterCanvasBackend::FillShape(const QPainterPath& path, const TCanvasState& state)
{
    if (state.Brush.IsClear())
        return;
    if (state.Brush.IsHatched() && state.BkMode == TBkMode::bmOpaque)
        FPainter.fillPath(path, ToQColor(state.BkColor));
    FPainter.fillPath(path, QBrush(ToQColor(state.Brush.Color), ToQtBrushStyle(state.Brush.Style)));
}

void TPainterCanvasBackend::StrokeShape(const QPainterPath& path, const TCanvasState& state)
{
    if (state.Pen.IsClear())
        return;
    if (state.Pen.IsDashed() && state.BkMode == TBkMode::bmOpaque)
        FPainter.strokePath(path, ToQPen(TPen{state.BkColor, 1, TPenStyle::psSolid, state.Pen.Mode}, state.BkColor, 1));
    FPainter.strokePath(path, ToQPen(state.Pen, state.Pen.Color, FPenScale));
}

void TPainterCanvasBackend::DrawShape(const QPainterPath& path, const TCanvasState& state, bool fill)
{
    if (FInPath || state.Pen.Mode == TPenMode::pmNop)
        return;
    SetRasterMode(state.Pen.Mode);
    if (fill)
        FillShape(path, state);
    StrokeShape(path, state);
}

TRect TPainterCanvasBackend::FrameBox(const TRect& box, const TPen& pen) const
{
    return pen.Style == TPenStyle::psInsideFrame && pen.Width > 1 ? InsideFrameBox(box, pen.Width) : box;
}

void TPainterCanvasBackend::MoveTo(QPoint, const TCanvasState&) {}

// The pixels of StrokeShape on the one-segment path, without building the path: a line is the
// primitive figures draw most.
std::optional<QRect> TPainterCanvasBackend::DeviceBounds() const
{
    const QPaintDevice* device = FPainter.device();
    if (device == nullptr || !FPainter.deviceTransform().isIdentity())
        return std::nullopt;
    return QRect(0, 0, device->width(), device->height());
}

void TPainterCanvasBackend::LineTo(QPoint to, const TCanvasState& state)
{
    if (FInPath || state.Pen.Mode == TPenMode::pmNop || state.Pen.IsClear())
        return;
    SetRasterMode(state.Pen.Mode);
    if (state.Pen.IsDashed() && state.BkMode == TBkMode::bmOpaque) {
        FPainter.setPen(ToQPen(TPen{state.BkColor, 1, TPenStyle::psSolid, state.Pen.Mode}, state.BkColor, 1));
        FPainter.drawLine(state.PenPos, to);
    }
    FPainter.setPen(ToQPen(state.Pen, state.Pen.Color, FPenScale));
    FPainter.drawLine(state.PenPos, to);
}

void TPainterCanvasBackend::Polyline(std::span<const QPoint> points, const TCanvasState& state)
{
    if (OffImage(BoundsOf(points), state.Pen))
        return;
    DrawShape(PointsPath(points, false), state, false);
}

void TPainterCanvasBackend::Polygon(std::span<const QPoint> points, const TCanvasState& state)
{
    if (OffImage(BoundsOf(points), state.Pen))
        return;
    QPainterPath path = PointsPath(points, true);
    path.setFillRule(ToFillRule(state.PolyFillMode));
    DrawShape(path, state, true);
}

void TPainterCanvasBackend::PolyBezier(std::span<const QPoint> points, const TCanvasState& state)
{
    DrawShape(BezierPath(points.front(), points.subspan(1)), state, false);
}

void TPainterCanvasBackend::PolyBezierTo(std::span<const QPoint> points, const TCanvasState& state)
{
    DrawShape(BezierPath(state.PenPos, points), state, false);
}

void TPainterCanvasBackend::Rectangle(const TRect& box, const TCanvasState& state)
{
    if (OffImage(BoundsOf(box), state.Pen))
        return;
    QPainterPath path;
    path.addPolygon(RectangleOutline(FrameBox(box, state.Pen)));
    path.closeSubpath();
    DrawShape(path, state, true);
}

void TPainterCanvasBackend::Ellipse(const TRect& box, const TCanvasState& state)
{
    if (OffImage(BoundsOf(box), state.Pen))
        return;
    DrawShape(EllipseOutline(FrameBox(box, state.Pen)), state, true);
}

void TPainterCanvasBackend::ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end,
                                     const TCanvasState& state)
{
    DrawShape(ArcOutline(FrameBox(box, state.Pen), start, end, kind), state, kind != TArcKind::akArc);
}

void TPainterCanvasBackend::TextOut(QPoint at, const QString& text, const TCanvasState& state)
{
    if (FInPath)
        return;
    const QFont font = TFontMetrics::ToQFont(state.Font, state.CharacterExtra);
    const TTextMetrics metrics = TFontMetrics::Metrics(state.Font);
    FPainter.save();
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.setRenderHint(QPainter::TextAntialiasing, true);
    FPainter.translate(at);
    if (state.Font.Angle != 0)
        FPainter.rotate(-(state.Font.Angle / 10.0));
    if (state.BkMode == TBkMode::bmOpaque) {
        const QSize extent = TFontMetrics::TextExtent(state.Font, text, state.CharacterExtra);
        FPainter.fillRect(QRect(QPoint(0, 0), extent), ToQColor(state.BkColor));
    }
    FPainter.setFont(font);
    FPainter.setPen(ToQColor(state.Font.Color));
    FPainter.drawText(QPoint(0, metrics.Ascent), text);
    FPainter.restore();
}

void TPainterCanvasBackend::StretchDraw(const TRect& box, const QImage& image, const TCanvasState&)
{
    if (FInPath || image.isNull())
        return;
    FPainter.save();
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.translate(box.Left, box.Top);
    FPainter.scale(double(box.Width()) / image.width(), double(box.Height()) / image.height());
    FPainter.drawImage(QPoint(0, 0), image);
    FPainter.restore();
}

void TPainterCanvasBackend::DrawDevicePath(const QPainterPath& devicePath, const TCanvasState& state, bool stroke,
                                           bool fill)
{
    if (state.Pen.Mode == TPenMode::pmNop)
        return;
    const QTransform world = FPainter.worldTransform();
    FPainter.resetTransform();
    SetRasterMode(state.Pen.Mode);
    if (fill)
        FillShape(devicePath, state);
    if (stroke)
        StrokeShape(devicePath, state);
    FPainter.setWorldTransform(world);
}

void TPainterCanvasBackend::StrokePath(const QPainterPath& devicePath, const TCanvasState& state)
{
    DrawDevicePath(devicePath, state, true, false);
}

void TPainterCanvasBackend::FillPath(const QPainterPath& devicePath, const TCanvasState& state)
{
    DrawDevicePath(devicePath, state, false, true);
}

void TPainterCanvasBackend::StrokeAndFillPath(const QPainterPath& devicePath, const TCanvasState& state)
{
    DrawDevicePath(devicePath, state, true, true);
}

void TPainterCanvasBackend::SetWorldTransform(const QTransform& transform)
{
    FPainter.setWorldTransform(transform);
    FPenScale = PenScale(transform);
}

void TPainterCanvasBackend::SelectClipRegion(const TRegion& region)
{
    if (region.IsNone()) {
        FPainter.setClipping(false);
        return;
    }
    const QTransform world = FPainter.worldTransform();
    FPainter.resetTransform();
    FPainter.setClipRegion(region.Pixels());
    FPainter.setWorldTransform(world);
}

} // namespace kredix
