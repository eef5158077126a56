#pragma once
// What the basic figure classes share: their pen and brush values, how they turn them into what
// they draw with (the layer colour resolved, grey on a grayed layer, the pen mode by the real
// flag: copy for figures of the drawing, XOR for ghosts; style indexes as the canvas's styles),
// and setting a point in both point lists.

#include "model/engine/TRowStyle.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TBrush.h"
#include "platform/canvas/TColor.h"

namespace kredix {

class TFigure;
class TLMDrawEngine;
struct TFigureDefaults;

// The stored pen and brush values a figure is made with (style indexes as the figures keep them).
struct TFigurePen {
    int Width = 1;
    int Style = 0;
    TColor Color = clBlack;
};
struct TFigureBrush {
    int Style = 1;
    TColor Color = clNone;
};

// The drawing's defaults for new figures.
TFigurePen DefaultPen(const TFigureDefaults& defaults);
TFigureBrush DefaultBrush(const TFigureDefaults& defaults);
// The pen and brush of an existing figure, and setting them on one.
TFigurePen PenOf(const TFigure& figure);
TFigureBrush BrushOf(const TFigure& figure);
void SetPen(TFigure& figure, const TFigurePen& pen);
void SetBrush(TFigure& figure, const TFigureBrush& brush);
// The pen of ghosts: width 1, pen style 1, green.
TFigurePen GhostPen();

struct TFigureColors {
    TColor Pen = clBlack;
    TColor Brush = clNone;
};

// Pen and brush colour: clLayerColor resolves to the layer's pen or brush colour when the figure
// has a layer; both are TFigure::kGrayedColor when grayed.
TFigureColors ResolveColors(const TFigure& figure, bool grayed);
// Copy mode for a real figure, XOR for a ghost.
void UseFigurePenMode(TLMDrawEngine& engine, const TFigure& figure);
// A stored brush style index; values outside the table draw no fill.
TBrushStyle BrushStyleOf(int index);
// A stored row style; values outside the table draw no arrowheads.
TRowStyle RowStyleOf(int index);
// True when the figure's brush style is the clear brush (an outline without inside).
bool HasClearBrush(const TFigure& figure);

// p relative to origin (how figures export their vectors).
TDoublePoint RelativeTo(TDoublePoint p, TDoublePoint origin);
// Point index set in the current and the unrotated points alike.
void SetBothPoints(TFigure& figure, int index, TDoublePoint p);

} // namespace kredix
