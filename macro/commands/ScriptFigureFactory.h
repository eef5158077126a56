#pragma once
// The figures the drawing commands make, built from plain values on the script drawing: each
// makes one real figure on the layer at layerIndex (the base layer for an index outside the
// list), puts it on top, selects it when asked, fires OnObjectInserted, sets Modified and
// returns its handle. Only a line records an insert step. A value that is not a finite number
// makes nothing and gives kNoScriptFigure; so do fewer than two points for a polyline.

#include "model/figures/basic/FigureSupport.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TArcKind.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kredix {

class TDrawingDocument;

constexpr std::int32_t kNoScriptFigure = -1;

struct TScriptStyle {
    TFigurePen Pen;
    TFigureBrush Brush;
    TRowStyle RowStyle = TRowStyle::rsNone;
};

namespace ScriptFigures {

std::int32_t Line(TDrawingDocument& drawing, int layer, TDoublePoint p1, TDoublePoint p2, const TScriptStyle& style,
                  bool select);
std::int32_t Vertex(TDrawingDocument& drawing, int layer, TDoublePoint p, bool select);
std::int32_t PolyLine(TDrawingDocument& drawing, int layer, const TDoublePointArr& points, const TScriptStyle& style,
                      bool closed, bool select);
std::int32_t Rectangle(TDrawingDocument& drawing, int layer, TDoublePoint p1, TDoublePoint p2,
                       const TScriptStyle& style, bool select);
std::int32_t Ellipse(TDrawingDocument& drawing, int layer, TDoublePoint centre, double rx, double ry, double angle,
                     const TScriptStyle& style, bool select);
std::int32_t Ellipse3P(TDrawingDocument& drawing, int layer, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3,
                       const TScriptStyle& style, bool select);
std::int32_t Circle(TDrawingDocument& drawing, int layer, TDoublePoint centre, double radius, const TScriptStyle& style,
                    bool select);
std::int32_t Arc(TDrawingDocument& drawing, int layer, TDoublePoint centre, double radius, double start, double end,
                 const TScriptStyle& style, TArcKind kind, bool select);
std::int32_t InsertBitmap(TDrawingDocument& drawing, int layer, TDoublePoint p, const QString& fileName,
                          bool transparent, bool select);
std::int32_t TextOut(TDrawingDocument& drawing, int layer, TDoublePoint p, double angle, double height, double ratio,
                     const QString& text, bool select);

} // namespace ScriptFigures

} // namespace kredix
