#include "model/figures/basic/FigureSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigure.h"
#include "model/figures/TFigureDefaults.h"

namespace kredix {

namespace {

TColor ResolveLayerColor(TColor color, const TLayer* layer, TColor (TLayer::*layerColor)() const)
{
    return color == clLayerColor && layer ? (layer->*layerColor)() : color;
}

} // namespace

TFigurePen DefaultPen(const TFigureDefaults& defaults)
{
    return {defaults.PenWidth, defaults.PenStyle, defaults.PenColor};
}

TFigureBrush DefaultBrush(const TFigureDefaults& defaults)
{
    return {defaults.BrushStyle, defaults.BrushColor};
}

TFigurePen PenOf(const TFigure& figure)
{
    return {figure.GetPenWidth(), figure.GetPenStyle(), figure.GetPenColor()};
}

TFigureBrush BrushOf(const TFigure& figure)
{
    return {figure.GetBrushStyle(), figure.GetBrushColor()};
}

void SetPen(TFigure& figure, const TFigurePen& pen)
{
    figure.SetPenWidth(pen.Width);
    figure.SetPenStyle(pen.Style);
    figure.SetPenColor(pen.Color);
}

void SetBrush(TFigure& figure, const TFigureBrush& brush)
{
    figure.SetBrushStyle(brush.Style);
    figure.SetBrushColor(brush.Color);
}

TFigurePen GhostPen()
{
    return {1, TPenStyle::psDash, TFigure::kGhostPenColor};
}

TStroke ResolvedStroke(const TFigure& figure, bool grayed)
{
    TStroke stroke = figure.GetStroke();
    stroke.Color =
        grayed ? TFigure::kGrayedColor : ResolveLayerColor(stroke.Color, figure.GetLayer(), &TLayer::GetPenColor);
    return stroke;
}

TFill ResolvedFill(const TFigure& figure, bool grayed)
{
    TFill fill = figure.GetFill();
    fill.Color =
        grayed ? TFigure::kGrayedColor : ResolveLayerColor(fill.Color, figure.GetLayer(), &TLayer::GetBrushColor);
    return fill;
}

void UseFigurePenMode(TLMDrawEngine& engine, const TFigure& figure)
{
    engine.GetCanvas().SetPenMode(figure.GetReal() == 1 ? TPenMode::pmCopy : TPenMode::pmXor);
}

bool HasClearBrush(const TFigure& figure)
{
    return figure.GetBrushStyle() == TBrushStyle::bsClear;
}

TDoublePoint RelativeTo(TDoublePoint p, TDoublePoint origin)
{
    return {p.X - origin.X, p.Y - origin.Y};
}

void SetBothPoints(TFigure& figure, int index, TDoublePoint p)
{
    figure.SetBasePoint(index, p);
    figure.SetPoint(index, p);
}

} // namespace kredix
