#include "platform/metafile/TEmfCanvasBackend.h"

#include "platform/metafile/MetafileRecordParts.h"

namespace kredix {

namespace {

QList<QPoint> ToList(std::span<const QPoint> points)
{
    return QList<QPoint>(points.begin(), points.end());
}

} // namespace

TEmfCanvasBackend::TEmfCanvasBackend(const QRect& bounds, double pixelsPerMm, const QString& application,
                                     const QString& title)
    : FWriter(bounds, pixelsPerMm, application, title)
{}

QByteArray TEmfCanvasBackend::Finish()
{
    if (FFinished)
        return {};
    FWriter.SelectStockObject(U_BLACK_PEN);
    FWriter.SelectStockObject(U_WHITE_BRUSH);
    FWriter.SelectStockObject(U_SYSTEM_FONT);
    FContext.ReleaseObjects();
    FFinished = true;
    return FWriter.Finish();
}

bool TEmfCanvasBackend::Prepare(const TCanvasState& state)
{
    if (FFinished)
        return false;
    FContext.Apply(state);
    return true;
}

bool TEmfCanvasBackend::PrepareFromPenPos(const TCanvasState& state)
{
    if (!Prepare(state))
        return false;
    FContext.MoveTo(state.PenPos);
    return true;
}

void TEmfCanvasBackend::MoveTo(QPoint to, const TCanvasState&)
{
    if (!FFinished)
        FContext.MoveTo(to, true);
}

void TEmfCanvasBackend::LineTo(QPoint to, const TCanvasState& state)
{
    if (!PrepareFromPenPos(state))
        return;
    FWriter.LineTo(to);
    FContext.Moved(to);
}

void TEmfCanvasBackend::Polyline(std::span<const QPoint> points, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.Polyline(ToList(points));
}

void TEmfCanvasBackend::Polygon(std::span<const QPoint> points, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.Polygon(ToList(points));
}

void TEmfCanvasBackend::PolyBezier(std::span<const QPoint> points, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.PolyBezier(ToList(points));
}

void TEmfCanvasBackend::PolyBezierTo(std::span<const QPoint> points, const TCanvasState& state)
{
    if (!PrepareFromPenPos(state))
        return;
    FWriter.PolyBezierTo(ToList(points));
    FContext.Moved(points.back());
}

void TEmfCanvasBackend::Rectangle(const TRect& box, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
}

void TEmfCanvasBackend::Ellipse(const TRect& box, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
}

void TEmfCanvasBackend::ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end, const TCanvasState& state)
{
    if (!Prepare(state))
        return;
    switch (kind) {
    case TArcKind::akArc: FWriter.Arc(box.Left, box.Top, box.Right, box.Bottom, start, end); break;
    case TArcKind::akPie: FWriter.Pie(box.Left, box.Top, box.Right, box.Bottom, start, end); break;
    case TArcKind::akChord: FWriter.Chord(box.Left, box.Top, box.Right, box.Bottom, start, end); break;
    }
}

void TEmfCanvasBackend::TextOut(QPoint at, const QString& text, const TCanvasState& state)
{
    if (!FInPath && Prepare(state))
        FWriter.TextOut(at, text, state.CharacterExtra);
}

void TEmfCanvasBackend::StretchDraw(const TRect& box, const QImage& image, const TCanvasState&)
{
    if (!FInPath && !FFinished)
        FWriter.StretchDIBits(BoxRect(box), image);
}

void TEmfCanvasBackend::BeginPath()
{
    if (FFinished)
        return;
    FInPath = true;
    FWriter.BeginPath();
}

void TEmfCanvasBackend::EndPath()
{
    if (FFinished)
        return;
    FInPath = false;
    FWriter.EndPath();
}

void TEmfCanvasBackend::AbortPath()
{
    if (FFinished)
        return;
    FInPath = false;
    FWriter.AbortPath();
}

void TEmfCanvasBackend::CloseFigure()
{
    if (!FFinished)
        FWriter.CloseFigure();
}

void TEmfCanvasBackend::StrokePath(const QPainterPath&, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.StrokePath();
}

void TEmfCanvasBackend::FillPath(const QPainterPath&, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.FillPath();
}

void TEmfCanvasBackend::StrokeAndFillPath(const QPainterPath&, const TCanvasState& state)
{
    if (Prepare(state))
        FWriter.StrokeAndFillPath();
}

void TEmfCanvasBackend::SetWorldTransform(const QTransform& transform)
{
    if (FFinished || transform == FWorld)
        return;
    FWriter.SetWorldTransform(transform);
    FWorld = transform;
}

void TEmfCanvasBackend::SelectClipRegion(const TRegion& region)
{
    if (FFinished || region == FClip)
        return;
    if (region.IsNone())
        FWriter.RemoveClip();
    else
        FWriter.SelectClipRegion(region.Pixels());
    FClip = region;
}

} // namespace kredix
