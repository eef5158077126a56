// Exported plug-in functions 111 to 122: the figure factories. Each hands plain values to the
// drawing's factory of the same name. Pen, brush and line-end styles outside their enumerations
// leave the figure without a style of its own.

#include "document/import/TMetafileImport.h"
#include "macro/plugin/TPluginCall.h"

#include <algorithm>

using namespace kredix;
using namespace kredix::plugin;

namespace {

template <class E>
std::optional<E> StyleArg(int32_t value, E last)
{
    if (value < 0 || value > int32_t(last))
        return std::nullopt;
    return E(value);
}

TFigurePen PenArg(int32_t width, int32_t style, int32_t color)
{
    return TFigurePen{width, StyleArg(style, TPenStyle::psInsideFrame), TColor(color)};
}

TFigureBrush BrushArg(int32_t style, int32_t color)
{
    return TFigureBrush{StyleArg(style, TBrushStyle::bsDiagCross), TColor(color)};
}

std::optional<TRowStyle> RowStyleArg(int32_t style)
{
    return StyleArg(style, TRowStyle::rsBothLight);
}

// At most count points of the caller's array; none for a NULL array or a count below 1.
TDoublePointArr PointsArg(const LmPoint* points, int64_t count)
{
    TDoublePointArr list;
    if (points == nullptr || count <= 0)
        return list;
    list.reserve(std::size_t(count));
    for (int64_t i = 0; i < count; ++i)
        list.push_back(TDoublePoint{points[i].X, points[i].Y});
    return list;
}

LmFigure MakePolyline(int32_t layer, TDoublePointArr points, int32_t penWidth, int32_t penStyle, int32_t penColor,
                      int32_t rowStyle, int32_t brushStyle, int32_t brushColor, LmBool closed, LmBool select)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.PolyLine(layer, points, PenArg(penWidth, penStyle, penColor), RowStyleArg(rowStyle),
                          BrushArg(brushStyle, brushColor), BoolArg(closed), BoolArg(select));
    });
}

} // namespace

extern "C" {

LmFigure lmLine(int32_t layer, double x1, double y1, double x2, double y2, int32_t penWidth, int32_t penStyle,
                int32_t penColor, int32_t rowStyle, LmBool select)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.Line(layer, TDoublePoint{x1, y1}, TDoublePoint{x2, y2}, PenArg(penWidth, penStyle, penColor),
                      RowStyleArg(rowStyle), BoolArg(select));
    });
}

LmFigure lmVertex(int32_t layer, double x, double y, LmBool select)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.Vertex(layer, TDoublePoint{x, y}, BoolArg(select));
    });
}

LmFigure lmPolyLine(int32_t layer, const LmPoint* points, int32_t high, int32_t count, int32_t penWidth,
                    int32_t penStyle, int32_t penColor, int32_t rowStyle, int32_t brushStyle, int32_t brushColor,
                    LmBool closed, LmBool select)
{
    // The open array holds high + 1 points: never more are read, whatever count says.
    const int64_t held = high < 0 ? 0 : int64_t(high) + 1;
    return MakePolyline(layer, PointsArg(points, std::min<int64_t>(count, held)), penWidth, penStyle, penColor,
                        rowStyle, brushStyle, brushColor, closed, select);
}

LmFigure lmvbPolyLine(int32_t layer, const LmPoint* points, int32_t count, int32_t penWidth, int32_t penStyle,
                      int32_t penColor, int32_t rowStyle, int32_t brushStyle, int32_t brushColor, LmBool closed,
                      LmBool select)
{
    return MakePolyline(layer, PointsArg(points, count), penWidth, penStyle, penColor, rowStyle, brushStyle, brushColor,
                        closed, select);
}

LmFigure lmEllipse(int32_t layer, double x, double y, double radiusX, double radiusY, double angle, int32_t penWidth,
                   int32_t penStyle, int32_t penColor, int32_t brushStyle, int32_t brushColor, LmBool select)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.Ellipse(layer, TDoublePoint{x, y}, radiusX, radiusY, angle, PenArg(penWidth, penStyle, penColor),
                         BrushArg(brushStyle, brushColor), BoolArg(select));
    });
}

LmFigure lmCircle(int32_t layer, double x, double y, double radius, int32_t penWidth, int32_t penStyle,
                  int32_t penColor, int32_t brushStyle, int32_t brushColor, LmBool select)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.Circle(layer, TDoublePoint{x, y}, radius, PenArg(penWidth, penStyle, penColor),
                        BrushArg(brushStyle, brushColor), BoolArg(select));
    });
}

LmFigure lmArc(int32_t layer, double x, double y, double radius, double startAngle, double endAngle, int32_t penWidth,
               int32_t penStyle, int32_t penColor, int32_t brushStyle, int32_t brushColor, int32_t arcKind,
               LmBool select)
{
    const TArcKind kind = StyleArg(arcKind, TArcKind::akChord).value_or(TArcKind::akArc);
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.Arc(layer, TDoublePoint{x, y}, radius, startAngle, endAngle, PenArg(penWidth, penStyle, penColor),
                     BrushArg(brushStyle, brushColor), kind, BoolArg(select));
    });
}

LmFigure lmRectangle(int32_t layer, double x1, double y1, double x2, double y2, int32_t penWidth, int32_t penStyle,
                     int32_t penColor, int32_t brushStyle, int32_t brushColor, LmBool select)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.Rectangle(layer, TDoublePoint{x1, y1}, TDoublePoint{x2, y2}, PenArg(penWidth, penStyle, penColor),
                           BrushArg(brushStyle, brushColor), BoolArg(select));
    });
}

LmFigure lmInsertBitmap(int32_t layer, double x, double y, const char* fileName, LmBool transparent, LmBool select)
{
    const QString name = TextArg(fileName);
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.InsertBitmap(layer, TDoublePoint{x, y}, name, BoolArg(transparent), BoolArg(select));
    });
}

LmFigure lmInsertWMF(int32_t layer, double x, double y, const char* fileName, LmBool select)
{
    const QString name = TextArg(fileName);
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.InsertWMF(layer, TDoublePoint{x, y}, name, BoolArg(select));
    });
}

LmFigure lmImportWMF(int32_t layer, const char* fileName, LmBool)
{
    const QString name = TextArg(fileName);
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) { return ImportWMF(d, layer, name); });
}

LmFigure lmTextOut(int32_t layer, double x, double y, double angle, double height, double widthRatio, const char* text,
                   const char* fontName, int32_t charset, int32_t color, LmBool select)
{
    const QString content = TextArg(text);
    const QString font = TextArg(fontName);
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        return d.TextOut(layer, TDoublePoint{x, y}, angle, height, widthRatio, content, font, charset & 0xFF,
                         TColor(color), BoolArg(select));
    });
}

} // extern "C"
