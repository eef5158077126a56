#pragma once
// What the picture, metafile, rich-text and embedded-object figures share: the colours they
// draw with (the layer's colour resolved, grey on a grayed layer), the pen mode by the real flag
// and their four corners as a picture frame.

#include "model/engine/TLMDrawEngine.h"
#include "platform/canvas/TColor.h"

#include <QString>

namespace kredix {

class TFigure;

// The pen or brush colour of the figure as drawn: clLayerColor resolves to the layer's pen or
// brush colour when it has a layer; TFigure::kGrayedColor when grayed.
TColor DrawnPenColor(const TFigure& figure, bool grayed);
TColor DrawnBrushColor(const TFigure& figure, bool grayed);
// Copy mode for a real figure, XOR for a ghost.
void UseFigurePenMode(TLMDrawEngine& engine, const TFigure& figure);
// Current points 1 to 4.
TFrameCorners FrameOf(const TFigure& figure);
// Points 1 to 4, current and unrotated, of a box (x, y), (x + w, y), (x + w, y - h), (x, y - h)
// whose width runs against X on a drawing with its horizontal zero at the right and whose height
// runs with Y on a drawing with its vertical zero at the top.
void PlaceBox(TFigure& figure, double x, double y, double width, double height);
// The file name without its folder.
QString FileNameOnly(const QString& path);
// The upper-cased extension with its dot (".BMP"), empty when there is none.
QString UpperExtension(const QString& path);

} // namespace kredix
