#pragma once
// What the picture, metafile, rich-text and embedded-object figures share besides the basic
// figures' support (model/figures/basic/FigureSupport.h): their four corners as a picture frame,
// a box placed from a size, and the file names they keep.

#include "model/engine/TLMDrawEngine.h"

#include <QString>

namespace kredix {

class TFigure;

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
