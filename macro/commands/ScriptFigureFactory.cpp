#include "macro/commands/ScriptFigureFactory.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TVertex.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TText.h"

#include <cmath>
#include <initializer_list>

namespace kredix::ScriptFigures {

namespace {

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool Finite(TDoublePoint p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

TLayer* LayerOf(const TDrawingDocument& drawing, int layer)
{
    return drawing.GetLayer(layer >= 0 && layer < drawing.GetLayerCount() ? layer : 0);
}

std::int32_t Place(TDrawingDocument& drawing, TFigurePtr figure, bool select)
{
    drawing.AddFigure(figure);
    if (select)
        drawing.SelectFigure(*figure);
    if (drawing.OnObjectInserted)
        drawing.OnObjectInserted();
    drawing.SetModified(true);
    return std::int32_t(figure->GetHandle());
}

} // namespace

std::int32_t Line(TDrawingDocument& drawing, int layer, TDoublePoint p1, TDoublePoint p2, const TScriptStyle& style,
                  bool select)
{
    if (!Finite(p1) || !Finite(p2))
        return kNoScriptFigure;
    TFigurePtr line = TLine::Create(LayerOf(drawing, layer), &drawing, 1, p1, p2, style.Pen, style.RowStyle);
    const std::int32_t handle = Place(drawing, line, select);
    drawing.RecordInsertUndo(line);
    return handle;
}

std::int32_t Vertex(TDrawingDocument& drawing, int layer, TDoublePoint p, bool select)
{
    if (!Finite(p))
        return kNoScriptFigure;
    return Place(drawing, TVertex::Create(LayerOf(drawing, layer), &drawing, 1, p), select);
}

std::int32_t PolyLine(TDrawingDocument& drawing, int layer, const TDoublePointArr& points, const TScriptStyle& style,
                      bool closed, bool select)
{
    if (points.size() < 2)
        return kNoScriptFigure;
    for (const TDoublePoint& p : points)
        if (!Finite(p))
            return kNoScriptFigure;
    const std::optional<TRowStyle> rowStyle = closed ? TRowStyle::rsNone : style.RowStyle;
    return Place(
        drawing,
        TPolyline::Create(LayerOf(drawing, layer), &drawing, 1, points, style.Pen, style.Brush, rowStyle, closed),
        select);
}

std::int32_t Rectangle(TDrawingDocument& drawing, int layer, TDoublePoint p1, TDoublePoint p2,
                       const TScriptStyle& style, bool select)
{
    if (!Finite(p1) || !Finite(p2))
        return kNoScriptFigure;
    return Place(drawing, TRectangle::Create(LayerOf(drawing, layer), &drawing, 1, p1, p2, style.Pen, style.Brush),
                 select);
}

std::int32_t Ellipse(TDrawingDocument& drawing, int layer, TDoublePoint centre, double rx, double ry, double angle,
                     const TScriptStyle& style, bool select)
{
    if (!Finite(centre) || !AllFinite({rx, ry, angle}))
        return kNoScriptFigure;
    return Place(drawing,
                 TEllipse::Create(LayerOf(drawing, layer), &drawing, 1, centre, rx, ry, angle, style.Pen, style.Brush),
                 select);
}

std::int32_t Ellipse3P(TDrawingDocument& drawing, int layer, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3,
                       const TScriptStyle& style, bool select)
{
    if (!Finite(p1) || !Finite(p2) || !Finite(p3))
        return kNoScriptFigure;
    return Place(drawing,
                 TEllipse::CreateFromPoints(LayerOf(drawing, layer), &drawing, 1, p1, p2, p3, style.Pen, style.Brush),
                 select);
}

std::int32_t Circle(TDrawingDocument& drawing, int layer, TDoublePoint centre, double radius, const TScriptStyle& style,
                    bool select)
{
    if (!Finite(centre) || !std::isfinite(radius))
        return kNoScriptFigure;
    return Place(drawing, TCircle::Create(LayerOf(drawing, layer), &drawing, 1, centre, radius, style.Pen, style.Brush),
                 select);
}

std::int32_t Arc(TDrawingDocument& drawing, int layer, TDoublePoint centre, double radius, double start, double end,
                 const TScriptStyle& style, TArcKind kind, bool select)
{
    if (!Finite(centre) || !AllFinite({radius, start, end}))
        return kNoScriptFigure;
    return Place(
        drawing,
        TArc::Create(LayerOf(drawing, layer), &drawing, 1, centre, radius, start, end, style.Pen, style.Brush, kind),
        select);
}

std::int32_t InsertBitmap(TDrawingDocument& drawing, int layer, TDoublePoint p, const QString& fileName,
                          bool transparent, bool select)
{
    if (!Finite(p))
        return kNoScriptFigure;
    std::unique_ptr<TBMPObject> picture = TBMPObject::Create(fileName, p.X, p.Y, LayerOf(drawing, layer), 1, &drawing);
    picture->SetTransparent(transparent);
    const std::int32_t handle = Place(drawing, std::move(picture), select);
    drawing.Refresh();
    return handle;
}

std::int32_t TextOut(TDrawingDocument& drawing, int layer, TDoublePoint p, double angle, double height, double ratio,
                     const QString& text, bool select)
{
    if (!Finite(p) || !AllFinite({angle, height, ratio}))
        return kNoScriptFigure;
    const TFont& font = drawing.Font();
    std::unique_ptr<TText> figure = TText::Create(text, p.X, p.Y, height, ratio, font.Name, font.Charset, font.Color,
                                                  LayerOf(drawing, layer), 1, &drawing);
    figure->SetAngle2(angle);
    figure->UpdateBox();
    return Place(drawing, std::move(figure), select);
}

} // namespace kredix::ScriptFigures
