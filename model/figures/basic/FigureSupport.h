#pragma once
// What the basic figure classes share: their pen and brush values, how they turn them into what
// they draw with (the layer colour resolved, grey on a grayed layer, the pen mode by the real
// flag: copy for figures of the drawing, XOR for ghosts), and setting a point in both point lists.

#include "model/engine/TDrawStyle.h"
#include "model/engine/TRowStyle.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TBrush.h"
#include "platform/canvas/TColor.h"
#include "platform/canvas/TPen.h"

#include <optional>

namespace kredix {

class TFigure;
class TLMDrawEngine;
struct TFigureDefaults;

// The stored pen and brush values a figure is made with (no style: the figure has none of its own).
struct TFigurePen {
    int Width = 1;
    std::optional<TPenStyle> Style = TPenStyle::psSolid;
    TColor Color = clBlack;
};
struct TFigureBrush {
    std::optional<TBrushStyle> Style = TBrushStyle::bsClear;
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
// The pen of ghosts: width 1, dashed, green.
TFigurePen GhostPen();

// The figure's stroke and fill with its colours resolved: clLayerColor becomes the layer's pen or
// brush colour when the figure has a layer; both are TFigure::kGrayedColor when grayed.
TStroke ResolvedStroke(const TFigure& figure, bool grayed);
TFill ResolvedFill(const TFigure& figure, bool grayed);
// Copy mode for a real figure, XOR for a ghost.
void UseFigurePenMode(TLMDrawEngine& engine, const TFigure& figure);
// True when the figure's brush is the clear brush (an outline without inside).
bool HasClearBrush(const TFigure& figure);

// p relative to origin (how figures export their vectors).
TDoublePoint RelativeTo(TDoublePoint p, TDoublePoint origin);
// Point index set in the current and the unrotated points alike.
void SetBothPoints(TFigure& figure, int index, TDoublePoint p);

} // namespace kredix
