#pragma once
// What the picture, metafile, rich-text and embedded-object figures share besides the basic
// figures' support (model/figures/basic/FigureSupport.h): their four corners as a picture frame,
// a box placed from a size, and the file names they keep.

#include "model/engine/TLMDrawEngine.h"

#include "platform/metafile/TMetafile.h"

#include <QString>

#include <functional>

namespace kredix {

class TFigure;

// Current points 1 to 4.
TFrameCorners FrameOf(const TFigure& figure);
// Points 1 to 4, current and unrotated, of a box (x, y), (x + w, y), (x + w, y - h), (x, y - h)
// whose width runs against X on a drawing with its horizontal zero at the right and whose height
// runs with Y on a drawing with its vertical zero at the top.
void PlaceBox(TFigure& figure, double x, double y, double width, double height);
// Metafile units per millimetre of the content boxes, whatever the zoom.
constexpr double kContentUnitsPerMm = 4.0;

// The content of a rich-text or embedded-object box of width x height millimetres rendered into
// an enhanced metafile of round(height x 4) + 1 by round(width x 4) + 1 units; render draws into
// the content rectangle (1, 1)-(width - 3, height - 3) of the metafile's canvas. An empty
// metafile, render not called, for a box too small for that rectangle (under about half a
// millimetre) or too large to be a picture.
TMetafile RenderedContent(double width, double height, const std::function<void(TCanvas&, const TRect&)>& render);
// The rendered content stretched into the figure's four corners and turned with them, without a
// frame; an empty rendering (a box too small for it) draws nothing. Either way the figure keeps
// the region of its corners.
void DrawRenderedContent(TLMDrawEngine& engine, TFigure& figure, const TMetafile& content);
// The frame of a real rich-text or embedded-object box: the corners dashed in red, in copy mode.
void DrawContentGuides(TLMDrawEngine& engine, TFigure& figure);

// The file name without its folder.
QString FileNameOnly(const QString& path);
// The upper-cased extension with its dot (".BMP"), empty when there is none.
QString UpperExtension(const QString& path);

} // namespace kredix
