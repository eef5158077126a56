// The figure commands: each makes one figure on the active layer with the drawing's default
// styles at the moment of the call and returns its handle (-1 when nothing was made).

#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"
#include "macro/commands/TDrawingCommands.h"
#include "macro/value/TValueOps.h"

#include <numbers>

namespace kredix::DrawingCommands {

namespace {

TDoublePoint PointAt(const TCommandCall& call, int index)
{
    return TDoublePoint{call.Number(index), call.Number(index + 1)};
}

// Stores the handle and remembers the figure as made by the running macro.
void SetFigure(TValue& result, std::int32_t handle)
{
    if (handle != TDrawingDocument::kNoFigure)
        NoteFigureMadeByRun(handle);
    SetInt(result, handle);
}

// A line with the drawing's defaults on the active layer, not selected.
std::int32_t LineOf(TDrawingDocument& drawing, TDoublePoint p1, TDoublePoint p2)
{
    const TScriptStyle style = DefaultStyle(drawing);
    return drawing.Line(drawing.ActiveLayer(), p1, p2, style.Pen, style.RowStyle, false);
}

// An angle in degrees as radians, computed as angle / 90 * pi / 2.
double DegreesToRadians(const TValue& angle)
{
    TValue value = angle;
    ValueOps::RealDiv(value, TValue::Integer(90));
    ValueOps::Mul(value, TValue::Double(std::numbers::pi));
    ValueOps::RealDiv(value, TValue::Integer(2));
    return ValueOps::ToDouble(value);
}

} // namespace

// The list takes exactly index + 1 points (new places are (0, 0)) and point index is (X, Y).
void SetPointArray(const TCommandCall& call, TValue&)
{
    const std::int32_t index = call.Code(0, 0, kMaxScriptPoints - 1);
    const TDoublePoint point = PointAt(call, 1);
    TDoublePointArr& points = ScriptPointArray();
    points.resize(std::size_t(index) + 1);
    points[std::size_t(index)] = point;
}

void Line(const TCommandCall& call, TValue& result)
{
    const TDoublePoint p1 = PointAt(call, 0), p2 = PointAt(call, 2);
    TDrawingDocument& drawing = DrawingOf(call);
    SetFigure(result, LineOf(drawing, p1, p2));
}

void LineTo(const TCommandCall& call, TValue& result)
{
    TValue x2 = call.Arg(0), y2 = call.Arg(1);
    ValueOps::Add(x2, call.Arg(2));
    ValueOps::Add(y2, call.Arg(3));
    const TDoublePoint p1 = PointAt(call, 0);
    const TDoublePoint p2{ValueOps::ToDouble(x2), ValueOps::ToDouble(y2)};
    TDrawingDocument& drawing = DrawingOf(call);
    SetFigure(result, LineOf(drawing, p1, p2));
}

void PolyLine(const TCommandCall& call, TValue& result)
{
    TDrawingDocument& drawing = DrawingOf(call);
    const TScriptStyle style = DefaultStyle(drawing);
    SetFigure(result, drawing.PolyLine(drawing.ActiveLayer(), ScriptPointArray(), style.Pen, style.RowStyle,
                                       style.Brush, false, false));
}

void Polygon(const TCommandCall& call, TValue& result)
{
    TDrawingDocument& drawing = DrawingOf(call);
    const TScriptStyle style = DefaultStyle(drawing);
    SetFigure(result, drawing.Polygon(drawing.ActiveLayer(), ScriptPointArray(), style.Pen, style.Brush, false));
}

void Vertex(const TCommandCall& call, TValue& result)
{
    const TDoublePoint p = PointAt(call, 0);
    TDrawingDocument& drawing = DrawingOf(call);
    SetFigure(result, drawing.Vertex(drawing.ActiveLayer(), p, false));
}

void Rectangle(const TCommandCall& call, TValue& result)
{
    const TDoublePoint p1 = PointAt(call, 0), p2 = PointAt(call, 2);
    TDrawingDocument& drawing = DrawingOf(call);
    const TScriptStyle style = DefaultStyle(drawing);
    SetFigure(result, drawing.Rectangle(drawing.ActiveLayer(), p1, p2, style.Pen, style.Brush, false));
}

void Ellipse(const TCommandCall& call, TValue& result)
{
    const TDoublePoint centre = PointAt(call, 0);
    const double rx = call.Number(2), ry = call.Number(3), angle = call.Number(4);
    TDrawingDocument& drawing = DrawingOf(call);
    const TScriptStyle style = DefaultStyle(drawing);
    SetFigure(result, drawing.Ellipse(drawing.ActiveLayer(), centre, rx, ry, angle, style.Pen, style.Brush, false));
}

void Ellipse3P(const TCommandCall& call, TValue& result)
{
    const TDoublePoint p1 = PointAt(call, 0), p2 = PointAt(call, 2), p3 = PointAt(call, 4);
    TDrawingDocument& drawing = DrawingOf(call);
    const TScriptStyle style = DefaultStyle(drawing);
    SetFigure(result, drawing.Ellipse3P(drawing.ActiveLayer(), p1, p2, p3, style.Pen, style.Brush, false));
}

void Circle(const TCommandCall& call, TValue& result)
{
    const TDoublePoint centre = PointAt(call, 0);
    const double radius = call.Number(2);
    TDrawingDocument& drawing = DrawingOf(call);
    const TScriptStyle style = DefaultStyle(drawing);
    SetFigure(result,
              drawing.Circle(drawing.ActiveLayer(), centre, radius, style.Pen, style.Brush, drawing.GetAutoSelect()));
}

// Equal start and end angles draw one degree; with the origin at the top the angles are
// mirrored (2 pi less each) and change places. The new arc is selected.
void Arc(const TCommandCall& call, TValue& result)
{
    const TDoublePoint centre = PointAt(call, 0);
    const double radius = call.Number(2);
    TValue a1 = call.Arg(3), a2 = call.Arg(4);
    if (ValueOps::Equal(a1, a2))
        ValueOps::Add(a2, TValue::Integer(1));
    double start = DegreesToRadians(a1), end = DegreesToRadians(a2);
    TDrawingDocument& drawing = DrawingOf(call);
    if (drawing.GetVerticalZero() == 1) {
        const double mirroredStart = 2 * std::numbers::pi - start;
        start = 2 * std::numbers::pi - end;
        end = mirroredStart;
    }
    const TScriptStyle style = DefaultStyle(drawing);
    SetFigure(result, drawing.Arc(drawing.ActiveLayer(), centre, radius, start, end, style.Pen, style.Brush,
                                  TArcKind::akArc, true));
}

void InsertBitmap(const TCommandCall& call, TValue& result)
{
    const TDoublePoint p = PointAt(call, 0);
    const QString fileName = call.Text(2);
    const bool transparent = call.Bool(3);
    TDrawingDocument& drawing = DrawingOf(call);
    SetFigure(result, drawing.InsertBitmap(drawing.ActiveLayer(), p, fileName, transparent, drawing.GetAutoSelect()));
}

void TextOut(const TCommandCall& call, TValue& result)
{
    const TDoublePoint p = PointAt(call, 0);
    const double angle = call.Number(2), height = call.Number(3), ratio = call.Number(4);
    const QString text = call.Text(5);
    TDrawingDocument& drawing = DrawingOf(call);
    const TFont& font = drawing.Font();
    SetFigure(result, drawing.TextOut(drawing.ActiveLayer(), p, angle, height, ratio, text, font.Name, font.Charset,
                                      font.Color, drawing.GetAutoSelect()));
}

} // namespace kredix::DrawingCommands
