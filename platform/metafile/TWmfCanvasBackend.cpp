#include "platform/metafile/TWmfCanvasBackend.h"

#include "platform/canvas/TCanvasGeometry.h"
#include "platform/canvas/TCoordinateCut.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/system/TRounding.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

// Largest intermediate image made when a turned image is written.
constexpr qint64 kMaxTurnedPixels = qint64(1) << 24;
// Pixels a turned image may have whatever the size of its source.
constexpr qint64 kMinTurnedPixels = qint64(1) << 16;
// Widest and tallest turned image: the file's coordinates have 16 bits.
constexpr double kMaxTurnedSide = 1 << 15;

// The factor (at most 1) by which the turned image is made smaller than its box on the device
// (target): it is never wider or taller than kMaxTurnedSide, never has more than kMaxTurnedPixels,
// nor (above kMinTurnedPixels) more than four times the pixels of its source, since the file
// stretches it to its box anyway.
double TurnedFit(const QRectF& target, const QImage& image)
{
    const double sourcePixels = 4.0 * image.width() * image.height();
    const double budget = std::min(double(kMaxTurnedPixels), std::max(double(kMinTurnedPixels), sourcePixels));
    const double area = target.width() * target.height();
    const double byArea = area > budget ? std::sqrt(budget / area) : 1.0;
    const double longest = std::max(target.width(), target.height());
    return std::min(byArea, longest > kMaxTurnedSide ? kMaxTurnedSide / longest : 1.0);
}

QList<QPoint> RoundFigure(const QPolygonF& polygon)
{
    QList<QPoint> points;
    points.reserve(polygon.size());
    for (const QPointF& p : polygon) {
        const QPoint q = RoundHalfEven(p);
        if (points.isEmpty() || points.back() != q)
            points.push_back(q);
    }
    return points;
}

QList<QList<QPoint>> RoundFigures(const QList<QPolygonF>& polygons)
{
    QList<QList<QPoint>> figures;
    for (const QPolygonF& polygon : polygons) {
        QList<QPoint> figure = RoundFigure(polygon);
        if (figure.size() >= 2)
            figures.push_back(std::move(figure));
    }
    return figures;
}

// A polygon does not repeat its first point at the end: the file closes it.
QList<QPoint> OpenPolygon(QList<QPoint> figure)
{
    if (figure.size() > 2 && figure.front() == figure.back())
        figure.pop_back();
    return figure;
}

QPolygonF ToPolygonF(const QList<QPoint>& points)
{
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const QPoint& p : points)
        polygon.push_back(QPointF(p));
    return polygon;
}

bool InRange(const QList<QPoint>& points)
{
    return std::all_of(points.begin(), points.end(), [](QPoint p) { return kInt16Range.Contains(QPointF(p)); });
}

bool InRange(const TRect& box)
{
    return InRange(QList<QPoint>{QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom)});
}

// A polygon within the file's coordinates: as it is, or cut to them (nothing when it lies
// wholly outside).
QList<QPoint> PolygonInRange(const QList<QPoint>& polygon)
{
    if (InRange(polygon))
        return polygon;
    QList<QPoint> cut = OpenPolygon(RoundFigure(CutPolygon(ToPolygonF(polygon), kInt16Range)));
    return cut.size() >= 3 ? cut : QList<QPoint>{};
}

// A length scaled by the transform's scale, never reaching 0 unless it was 0.
int ScaleLength(int length, double scale)
{
    if (length == 0)
        return 0;
    const int scaled = RoundHalfEven(length * scale);
    return scaled != 0 ? scaled : (length < 0 ? -1 : 1);
}

} // namespace

TWmfCanvasBackend::TWmfCanvasBackend(const QRect& bounds, int unitsPerInch) : FWriter(bounds, unitsPerInch) {}

QByteArray TWmfCanvasBackend::Finish()
{
    if (FFinished)
        return {};
    FContext.ReleaseObjects();
    FFinished = true;
    return FWriter.Finish();
}

bool TWmfCanvasBackend::KeepsAxes() const
{
    return FWorld.type() <= QTransform::TxScale;
}

bool TWmfCanvasBackend::Mirrors() const
{
    return FWorld.determinant() < 0;
}

QPoint TWmfCanvasBackend::Map(QPoint point) const
{
    return RoundHalfEven(FWorld.map(QPointF(point)));
}

QList<QPoint> TWmfCanvasBackend::Map(std::span<const QPoint> points) const
{
    QList<QPoint> mapped;
    mapped.reserve(qsizetype(points.size()));
    for (const QPoint& p : points)
        mapped.push_back(Map(p));
    return mapped;
}

TRect TWmfCanvasBackend::MapBox(const TRect& box) const
{
    const QPoint a = Map(QPoint(box.Left, box.Top));
    const QPoint b = Map(QPoint(box.Right, box.Bottom));
    return {a.x(), a.y(), b.x(), b.y()};
}

QList<QList<QPoint>> TWmfCanvasBackend::MapOutline(const QPainterPath& logical) const
{
    return RoundFigures(logical.toSubpathPolygons(FWorld));
}

TCanvasState TWmfCanvasBackend::Transformed(const TCanvasState& state) const
{
    if (FWorld.isIdentity())
        return state;
    TCanvasState result = state;
    const double scale = std::sqrt(std::abs(FWorld.determinant()));
    if (state.Pen.Width > 1)
        result.Pen.Width = std::max(1, ScaleLength(state.Pen.Width, scale));
    result.Font.Height = ScaleLength(state.Font.Height, scale);
    result.Font.Width = ScaleLength(state.Font.Width, scale);
    const int turn = RoundHalfEven(qRadiansToDegrees(std::atan2(-FWorld.m12(), FWorld.m11())) * 10);
    result.Font.Angle = static_cast<int>((static_cast<long long>(state.Font.Angle) + turn) % 3600);
    return result;
}

bool TWmfCanvasBackend::Prepare(const TCanvasState& state)
{
    if (FInPath || FFinished)
        return false;
    FContext.Apply(Transformed(state));
    return true;
}

void TWmfCanvasBackend::WriteFigures(const QList<QList<QPoint>>& figures, bool closed)
{
    for (const QList<QPoint>& figure : figures) {
        if (closed)
            WritePolygon(OpenPolygon(figure));
        else
            WritePolyline(figure);
    }
}

// Coordinates beyond the file's 16 bits are cut along the lines they lie on, never clamped.
void TWmfCanvasBackend::WritePolyline(const QList<QPoint>& points)
{
    if (InRange(points)) {
        FWriter.Polyline(points);
        return;
    }
    for (const QPolygonF& part : CutPolyline(ToPolygonF(points), kInt16Range)) {
        const QList<QPoint> rounded = RoundFigure(part);
        if (rounded.size() >= 2)
            FWriter.Polyline(rounded);
    }
}

void TWmfCanvasBackend::WritePolygon(const QList<QPoint>& points)
{
    const QList<QPoint> kept = PolygonInRange(points);
    if (!kept.isEmpty())
        FWriter.Polygon(kept);
}

// The file keeps its own current position; it is brought to the canvas's only when a line needs it.
void TWmfCanvasBackend::MoveTo(QPoint, const TCanvasState&) {}

void TWmfCanvasBackend::LineTo(QPoint to, const TCanvasState& state)
{
    if (!Prepare(state))
        return;
    QLineF line(Map(state.PenPos), Map(to));
    if (!CutSegment(line, kInt16Range))
        return;
    FContext.MoveTo(RoundHalfEven(line.p1()));
    const QPoint end = RoundHalfEven(line.p2());
    FWriter.LineTo(end);
    FContext.Moved(end);
}

void TWmfCanvasBackend::Polyline(std::span<const QPoint> points, const TCanvasState& state)
{
    if (Prepare(state))
        WritePolyline(Map(points));
}

void TWmfCanvasBackend::Polygon(std::span<const QPoint> points, const TCanvasState& state)
{
    if (Prepare(state))
        WritePolygon(Map(points));
}

void TWmfCanvasBackend::PolyBezier(std::span<const QPoint> points, const TCanvasState& state)
{
    if (Prepare(state))
        WriteFigures(MapOutline(BezierPath(points.front(), points.subspan(1))), false);
}

void TWmfCanvasBackend::PolyBezierTo(std::span<const QPoint> points, const TCanvasState& state)
{
    if (Prepare(state))
        WriteFigures(MapOutline(BezierPath(state.PenPos, points)), false);
}

void TWmfCanvasBackend::Rectangle(const TRect& box, const TCanvasState& state)
{
    if (!Prepare(state))
        return;
    if (KeepsAxes() && InRange(MapBox(box))) {
        const TRect mapped = MapBox(box);
        FWriter.Rectangle(mapped.Left, mapped.Top, mapped.Right, mapped.Bottom);
        return;
    }
    QPainterPath outline;
    outline.addPolygon(RectangleOutline(box));
    WriteFigures(MapOutline(outline), true);
}

void TWmfCanvasBackend::Ellipse(const TRect& box, const TCanvasState& state)
{
    if (!Prepare(state))
        return;
    if (KeepsAxes() && InRange(MapBox(box))) {
        const TRect mapped = MapBox(box);
        FWriter.Ellipse(mapped.Left, mapped.Top, mapped.Right, mapped.Bottom);
        return;
    }
    WriteFigures(MapOutline(EllipseOutline(box)), true);
}

void TWmfCanvasBackend::ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end, const TCanvasState& state)
{
    if (!Prepare(state))
        return;
    if (!KeepsAxes() || !InRange(MapBox(box)) || !InRange(Map(std::array{start, end}))) {
        WriteFigures(MapOutline(ArcOutline(box, start, end, kind)), kind != TArcKind::akArc);
        return;
    }
    const TRect b = MapBox(box);
    // A mirror turns the arc's direction round: the same arc runs from the other radial.
    const QPoint from = Map(Mirrors() ? end : start);
    const QPoint to = Map(Mirrors() ? start : end);
    switch (kind) {
    case TArcKind::akArc: FWriter.Arc(b.Left, b.Top, b.Right, b.Bottom, from, to); break;
    case TArcKind::akPie: FWriter.Pie(b.Left, b.Top, b.Right, b.Bottom, from, to); break;
    case TArcKind::akChord: FWriter.Chord(b.Left, b.Top, b.Right, b.Bottom, from, to); break;
    }
}

void TWmfCanvasBackend::TextOut(QPoint at, const QString& text, const TCanvasState& state)
{
    const QPoint anchor = Map(at);
    if (Prepare(state) && kInt16Range.Contains(QPointF(anchor)))
        FWriter.TextOut(anchor, text);
}

void TWmfCanvasBackend::StretchDraw(const TRect& box, const QImage& image, const TCanvasState&)
{
    if (FInPath || FFinished)
        return;
    if (!KeepsAxes()) {
        DrawRotatedImage(box, image);
        return;
    }
    const TRect b = MapBox(box);
    if (InRange(b))
        FWriter.StretchDIBits(BoxRect(b), image);
    else
        DrawCutImage(b, image);
}

// The part of the image whose box lies within the file's coordinates, taken from the image in
// proportion; a mirrored box is mirrored in the image first.
void TWmfCanvasBackend::DrawCutImage(const TRect& box, const QImage& image)
{
    const bool mirrorX = box.Right < box.Left, mirrorY = box.Bottom < box.Top;
    const QImage source = mirrorX || mirrorY ? image.mirrored(mirrorX, mirrorY) : image;
    const double minX = std::min(box.Left, box.Right), maxX = std::max(box.Left, box.Right);
    const double minY = std::min(box.Top, box.Bottom), maxY = std::max(box.Top, box.Bottom);
    const double left = std::max(minX, kInt16Range.Min), right = std::min(maxX, kInt16Range.Max + 1);
    const double top = std::max(minY, kInt16Range.Min), bottom = std::min(maxY, kInt16Range.Max + 1);
    if (source.isNull() || left >= right || top >= bottom)
        return;
    const double sx = source.width() / (maxX - minX), sy = source.height() / (maxY - minY);
    const QRect part(
        RoundHalfEven(QPointF((left - minX) * sx, (top - minY) * sy)),
        QSize(std::max(1, RoundHalfEven((right - left) * sx)), std::max(1, RoundHalfEven((bottom - top) * sy))));
    const QImage cut = source.copy(part.intersected(source.rect()));
    if (!cut.isNull())
        FWriter.StretchDIBits(QRect(int(left), int(top), int(right - left), int(bottom - top)), cut);
}

// The file cannot turn an image: it gets the image turned here, on white, in the bounding box
// of the turned box.
void TWmfCanvasBackend::DrawRotatedImage(const TRect& box, const QImage& image)
{
    const QRectF target = FWorld.mapRect(QRectF(box.Left, box.Top, box.Width(), box.Height()).normalized());
    const double fit = TurnedFit(target, image);
    const QTransform linear(FWorld.m11(), FWorld.m12(), FWorld.m21(), FWorld.m22(), 0, 0);
    const QTransform toTarget =
        QTransform::fromScale(fit * box.Width() / image.width(), fit * box.Height() / image.height()) * linear;
    const QImage turned = image.convertToFormat(QImage::Format_ARGB32).transformed(toTarget);
    if (turned.isNull())
        return;
    QImage flat(turned.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, turned);
    painter.end();
    const QPoint topLeft = RoundHalfEven(target.topLeft());
    const QPoint bottomRight = RoundHalfEven(target.bottomRight());
    FWriter.StretchDIBits(BoxRect({topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()}), flat);
}

void TWmfCanvasBackend::WriteDevicePath(const QPainterPath& devicePath, const TCanvasState& state, bool stroke,
                                        bool fill)
{
    TCanvasState drawn = state;
    if (!stroke)
        drawn.Pen.Style = TPenStyle::psClear;
    if (!Prepare(drawn))
        return;
    const QList<QList<QPoint>> figures = RoundFigures(devicePath.toSubpathPolygons());
    if (!fill) {
        WriteFigures(figures, false);
        return;
    }
    if (figures.size() == 1) {
        WritePolygon(OpenPolygon(figures.front()));
        return;
    }
    QList<QList<QPoint>> polygons;
    for (const QList<QPoint>& figure : figures) {
        QList<QPoint> kept = PolygonInRange(OpenPolygon(figure));
        if (!kept.isEmpty())
            polygons.push_back(std::move(kept));
    }
    if (!polygons.isEmpty())
        FWriter.PolyPolygon(polygons);
}

void TWmfCanvasBackend::StrokePath(const QPainterPath& devicePath, const TCanvasState& state)
{
    WriteDevicePath(devicePath, state, true, false);
}

void TWmfCanvasBackend::FillPath(const QPainterPath& devicePath, const TCanvasState& state)
{
    WriteDevicePath(devicePath, state, false, true);
}

void TWmfCanvasBackend::StrokeAndFillPath(const QPainterPath& devicePath, const TCanvasState& state)
{
    WriteDevicePath(devicePath, state, true, true);
}

void TWmfCanvasBackend::SelectClipRegion(const TRegion& region)
{
    if (FFinished)
        return;
    FContext.RestoreContext();
    if (region.IsNone())
        return;
    FContext.SaveContext();
    const TRect bounds = region.Bounds();
    const auto inRange = [](int v) { return int(std::clamp<double>(v, kInt16Range.Min, kInt16Range.Max)); };
    FWriter.IntersectClipRect(inRange(bounds.Left), inRange(bounds.Top), inRange(bounds.Right), inRange(bounds.Bottom));
}

} // namespace kredix
