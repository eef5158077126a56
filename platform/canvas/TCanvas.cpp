#include "platform/canvas/TCanvas.h"

#include "platform/canvas/TCanvasGeometry.h"

namespace kredix {

TCanvas::TCanvas(TCanvasBackend* backend) : FBackend(backend) {}

void TCanvas::SetBackend(TCanvasBackend* backend)
{
    FBackend = backend;
    if (!FBackend)
        return;
    FBackend->SetWorldTransform(FWorld);
    FBackend->SelectClipRegion(FClip);
}

void TCanvas::SetBrush(const TBrush& brush)
{
    FState.Brush = brush;
    const bool solid = brush.Style == TBrushStyle::bsSolid;
    FState.BkMode = solid ? TBkMode::bmOpaque : TBkMode::bmTransparent;
    if (solid)
        FState.BkColor = brush.Color;
}

void TCanvas::SetBrushColor(TColor color)
{
    SetBrush({color, FState.Brush.Style});
}

void TCanvas::SetBrushStyle(TBrushStyle style)
{
    SetBrush({FState.Brush.Color, style});
}

void TCanvas::AddFigure(const QPainterPath& logical)
{
    FPath.addPath(FWorld.map(logical));
    FFigureOpen = false;
}

// Starts a path figure at the current position unless one is open.
void TCanvas::ContinueFigure()
{
    if (FFigureOpen)
        return;
    FPath.moveTo(FWorld.map(QPointF(FState.PenPos)));
    FFigureOpen = true;
}

void TCanvas::MoveTo(int x, int y)
{
    FState.PenPos = QPoint(x, y);
    FFigureOpen = false;
    if (FBackend)
        FBackend->MoveTo(FState.PenPos, FState);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (FInPath) {
        ContinueFigure();
        FPath.lineTo(FWorld.map(QPointF(to)));
    }
    if (FBackend)
        FBackend->LineTo(to, FState);
    FState.PenPos = to;
}

void TCanvas::Polyline(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    if (FInPath)
        AddFigure(PointsPath(points, false));
    if (FBackend)
        FBackend->Polyline(points, FState);
}

void TCanvas::Polygon(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    if (FInPath)
        AddFigure(PointsPath(points, true));
    if (FBackend)
        FBackend->Polygon(points, FState);
}

void TCanvas::PolyBezier(std::span<const QPoint> points)
{
    if (points.size() < 4 || (points.size() - 1) % 3 != 0)
        return;
    if (FInPath)
        AddFigure(BezierPath(points.front(), points.subspan(1)));
    if (FBackend)
        FBackend->PolyBezier(points, FState);
}

void TCanvas::PolyBezierTo(std::span<const QPoint> points)
{
    if (points.empty() || points.size() % 3 != 0)
        return;
    if (FInPath) {
        ContinueFigure();
        const QPainterPath device = FWorld.map(BezierPath(FState.PenPos, points));
        for (int i = 1; i + 2 < device.elementCount(); i += 3)
            FPath.cubicTo(device.elementAt(i), device.elementAt(i + 1), device.elementAt(i + 2));
    }
    if (FBackend)
        FBackend->PolyBezierTo(points, FState);
    FState.PenPos = points.back();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const TRect box{x1, y1, x2, y2};
    if (FInPath) {
        QPainterPath figure;
        figure.addPolygon(RectangleOutline(box));
        figure.closeSubpath();
        AddFigure(figure);
    }
    if (FBackend)
        FBackend->Rectangle(box, FState);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const TRect box{x1, y1, x2, y2};
    if (FInPath)
        AddFigure(EllipseOutline(box));
    if (FBackend)
        FBackend->Ellipse(box, FState);
}

void TCanvas::ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end)
{
    if (FInPath)
        AddFigure(ArcOutline(box, start, end, kind));
    if (FBackend)
        FBackend->ArcShape(kind, box, start, end, FState);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(TArcKind::akArc, {x1, y1, x2, y2}, {x3, y3}, {x4, y4});
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(TArcKind::akPie, {x1, y1, x2, y2}, {x3, y3}, {x4, y4});
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(TArcKind::akChord, {x1, y1, x2, y2}, {x3, y3}, {x4, y4});
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (FBackend && !text.isEmpty())
        FBackend->TextOut(QPoint(x, y), text, FState);
}

QSize TCanvas::TextExtent(const QString& text) const
{
    return TFontMetrics::TextExtent(FState.Font, text, FState.CharacterExtra);
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    StretchDraw({x, y, x + image.width(), y + image.height()}, image);
}

void TCanvas::StretchDraw(const TRect& box, const QImage& image)
{
    if (FBackend && !image.isNull() && box.Width() != 0 && box.Height() != 0)
        FBackend->StretchDraw(box, image, FState);
}

void TCanvas::BeginPath()
{
    FPath = QPainterPath();
    FInPath = true;
    FPathReady = false;
    FFigureOpen = false;
    if (FBackend)
        FBackend->BeginPath();
}

void TCanvas::EndPath()
{
    if (!FInPath)
        return;
    FInPath = false;
    FPathReady = true;
    if (FBackend)
        FBackend->EndPath();
}

void TCanvas::CloseFigure()
{
    if (!FInPath)
        return;
    FPath.closeSubpath();
    FFigureOpen = false;
    if (FBackend)
        FBackend->CloseFigure();
}

void TCanvas::AbortPath()
{
    FPath = QPainterPath();
    FInPath = false;
    FPathReady = false;
    if (FBackend)
        FBackend->AbortPath();
}

bool TCanvas::TakePath(QPainterPath& path)
{
    if (!FPathReady)
        return false;
    path = std::move(FPath);
    path.setFillRule(ToFillRule(FState.PolyFillMode));
    FPath = QPainterPath();
    FPathReady = false;
    return true;
}

void TCanvas::StrokePath()
{
    QPainterPath path;
    if (TakePath(path) && FBackend)
        FBackend->StrokePath(path, FState);
}

void TCanvas::FillPath()
{
    QPainterPath path;
    if (TakePath(path) && FBackend)
        FBackend->FillPath(ClosedFigures(path), FState);
}

void TCanvas::StrokeAndFillPath()
{
    QPainterPath path;
    if (TakePath(path) && FBackend)
        FBackend->StrokeAndFillPath(ClosedFigures(path), FState);
}

TRegion TCanvas::PathToRegion()
{
    QPainterPath path;
    if (!TakePath(path))
        return {};
    return TRegion::FromPath(path, FState.PolyFillMode);
}

TRegion TCanvas::PathToRegion(const QRect& within)
{
    QPainterPath path;
    if (!TakePath(path))
        return {};
    return TRegion::FromPath(path, FState.PolyFillMode, within);
}

void TCanvas::SetWorldTransform(const QTransform& transform)
{
    FWorld = transform;
    if (FBackend)
        FBackend->SetWorldTransform(FWorld);
}

void TCanvas::SelectClipRegion(const TRegion& region)
{
    FClip = region;
    if (FBackend)
        FBackend->SelectClipRegion(FClip);
}

} // namespace kredix
