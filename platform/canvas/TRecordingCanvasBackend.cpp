#include "platform/canvas/TRecordingCanvasBackend.h"

namespace kredix {

namespace {

const char* KindName(TCanvasCallKind kind)
{
    switch (kind) {
    case TCanvasCallKind::MoveTo: return "MoveTo";
    case TCanvasCallKind::LineTo: return "LineTo";
    case TCanvasCallKind::Polyline: return "Polyline";
    case TCanvasCallKind::Polygon: return "Polygon";
    case TCanvasCallKind::PolyBezier: return "PolyBezier";
    case TCanvasCallKind::PolyBezierTo: return "PolyBezierTo";
    case TCanvasCallKind::Rectangle: return "Rectangle";
    case TCanvasCallKind::Ellipse: return "Ellipse";
    case TCanvasCallKind::Arc: return "Arc";
    case TCanvasCallKind::Pie: return "Pie";
    case TCanvasCallKind::Chord: return "Chord";
    case TCanvasCallKind::TextOut: return "TextOut";
    case TCanvasCallKind::StretchDraw: return "StretchDraw";
    case TCanvasCallKind::BeginPath: return "BeginPath";
    case TCanvasCallKind::EndPath: return "EndPath";
    case TCanvasCallKind::AbortPath: return "AbortPath";
    case TCanvasCallKind::StrokePath: return "StrokePath";
    case TCanvasCallKind::FillPath: return "FillPath";
    case TCanvasCallKind::StrokeAndFillPath: return "StrokeAndFillPath";
    case TCanvasCallKind::SetWorldTransform: return "SetWorldTransform";
    case TCanvasCallKind::SelectClipRegion: return "SelectClipRegion";
    case TCanvasCallKind::CloseFigure: return "CloseFigure";
    }
    return "?";
}

QString PointText(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

QString BoxText(const TRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

QString RegionText(const TRegion& region)
{
    if (region.IsNone())
        return QStringLiteral("none");
    if (region.IsPlaceholder())
        return QStringLiteral("placeholder");
    return BoxText(region.Bounds());
}

QString TransformText(const QTransform& t)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(t.m11())
        .arg(t.m12())
        .arg(t.m21())
        .arg(t.m22())
        .arg(t.dx())
        .arg(t.dy());
}

} // namespace

// Formats: "<Kind>" followed by the points ("x,y" separated by spaces), or for boxes
// "l,t,r,b", then for arcs the two radial points, for text the text in quotes, for images
// "WxH", for transforms "m11,m12,m21,m22,dx,dy", for clips "none", "placeholder" or the bounds.
QString TCanvasCall::Describe() const
{
    QStringList parts{QString::fromLatin1(KindName(Kind))};
    switch (Kind) {
    case TCanvasCallKind::Rectangle:
    case TCanvasCallKind::Ellipse:
    case TCanvasCallKind::Arc:
    case TCanvasCallKind::Pie:
    case TCanvasCallKind::Chord: parts << BoxText(Box); break;
    case TCanvasCallKind::StretchDraw:
        parts << BoxText(Box) << QStringLiteral("%1x%2").arg(ImageSize.width()).arg(ImageSize.height());
        break;
    case TCanvasCallKind::SetWorldTransform: parts << TransformText(Transform); break;
    case TCanvasCallKind::SelectClipRegion: parts << RegionText(Region); break;
    default: break;
    }
    for (const QPoint& p : Points)
        parts << PointText(p);
    if (Kind == TCanvasCallKind::TextOut)
        parts << QLatin1Char('"') + Text + QLatin1Char('"');
    return parts.join(QLatin1Char(' '));
}

QStringList TRecordingCanvasBackend::Descriptions() const
{
    QStringList out;
    for (const TCanvasCall& call : FCalls)
        out << call.Describe();
    return out;
}

TCanvasCall& TRecordingCanvasBackend::Add(TCanvasCallKind kind, const TCanvasState& state)
{
    TCanvasCall& call = FCalls.emplace_back();
    call.Kind = kind;
    call.State = state;
    return call;
}

TCanvasCall& TRecordingCanvasBackend::AddPoints(TCanvasCallKind kind, std::span<const QPoint> points,
                                                const TCanvasState& state)
{
    TCanvasCall& call = Add(kind, state);
    call.Points.assign(points.begin(), points.end());
    return call;
}

void TRecordingCanvasBackend::MoveTo(QPoint to, const TCanvasState& state)
{
    Add(TCanvasCallKind::MoveTo, state).Points = {to};
}

void TRecordingCanvasBackend::LineTo(QPoint to, const TCanvasState& state)
{
    Add(TCanvasCallKind::LineTo, state).Points = {state.PenPos, to};
}

void TRecordingCanvasBackend::Polyline(std::span<const QPoint> points, const TCanvasState& state)
{
    AddPoints(TCanvasCallKind::Polyline, points, state);
}

void TRecordingCanvasBackend::Polygon(std::span<const QPoint> points, const TCanvasState& state)
{
    AddPoints(TCanvasCallKind::Polygon, points, state);
}

void TRecordingCanvasBackend::PolyBezier(std::span<const QPoint> points, const TCanvasState& state)
{
    AddPoints(TCanvasCallKind::PolyBezier, points, state);
}

void TRecordingCanvasBackend::PolyBezierTo(std::span<const QPoint> points, const TCanvasState& state)
{
    TCanvasCall& call = Add(TCanvasCallKind::PolyBezierTo, state);
    call.Points.push_back(state.PenPos);
    call.Points.insert(call.Points.end(), points.begin(), points.end());
}

void TRecordingCanvasBackend::Rectangle(const TRect& box, const TCanvasState& state)
{
    Add(TCanvasCallKind::Rectangle, state).Box = box;
}

void TRecordingCanvasBackend::Ellipse(const TRect& box, const TCanvasState& state)
{
    Add(TCanvasCallKind::Ellipse, state).Box = box;
}

void TRecordingCanvasBackend::ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end,
                                       const TCanvasState& state)
{
    const TCanvasCallKind callKind = kind == TArcKind::akPie     ? TCanvasCallKind::Pie
                                     : kind == TArcKind::akChord ? TCanvasCallKind::Chord
                                                                 : TCanvasCallKind::Arc;
    TCanvasCall& call = Add(callKind, state);
    call.Box = box;
    call.Points = {start, end};
}

void TRecordingCanvasBackend::TextOut(QPoint at, const QString& text, const TCanvasState& state)
{
    TCanvasCall& call = Add(TCanvasCallKind::TextOut, state);
    call.Points = {at};
    call.Text = text;
}

void TRecordingCanvasBackend::StretchDraw(const TRect& box, const QImage& image, const TCanvasState& state)
{
    TCanvasCall& call = Add(TCanvasCallKind::StretchDraw, state);
    call.Box = box;
    call.ImageSize = image.size();
}

void TRecordingCanvasBackend::BeginPath()
{
    Add(TCanvasCallKind::BeginPath, {});
}

void TRecordingCanvasBackend::EndPath()
{
    Add(TCanvasCallKind::EndPath, {});
}

void TRecordingCanvasBackend::AbortPath()
{
    Add(TCanvasCallKind::AbortPath, {});
}

void TRecordingCanvasBackend::CloseFigure()
{
    Add(TCanvasCallKind::CloseFigure, {});
}

void TRecordingCanvasBackend::StrokePath(const QPainterPath& devicePath, const TCanvasState& state)
{
    Add(TCanvasCallKind::StrokePath, state).Path = devicePath;
}

void TRecordingCanvasBackend::FillPath(const QPainterPath& devicePath, const TCanvasState& state)
{
    Add(TCanvasCallKind::FillPath, state).Path = devicePath;
}

void TRecordingCanvasBackend::StrokeAndFillPath(const QPainterPath& devicePath, const TCanvasState& state)
{
    Add(TCanvasCallKind::StrokeAndFillPath, state).Path = devicePath;
}

void TRecordingCanvasBackend::SetWorldTransform(const QTransform& transform)
{
    Add(TCanvasCallKind::SetWorldTransform, {}).Transform = transform;
}

void TRecordingCanvasBackend::SelectClipRegion(const TRegion& region)
{
    Add(TCanvasCallKind::SelectClipRegion, {}).Region = region;
}

} // namespace kredix
