#pragma once
// The HPGL dialect that the drawing editor writes and the converter reads: one command per line
// ended by CR LF; "IN;" first; "SP" and the pen number before each figure; "PU" or "PD", the X
// value, a blank, the Y value and ";" for a move, in plotter units of 1/1016 inch (40 per
// millimetre, halves away from zero, unshifted, negative where the drawing is); "PD;" to drill
// a point; "SP0;" last. The text is plain ASCII.

#include "app/export/CuttingPath.h"
#include "app/export/TExportWalker.h"
#include "platform/canvas/TColor.h"

#include <string>

namespace kdraw {

class TExportSettings;

// Plotter units per millimetre.
inline constexpr double kHpglUnitsPerMm = 1016.0 / 25.4;

// The pen of a pen colour: blue 2, red 3, green 4, purple 5, yellow 6, aqua 7, maroon 8, any
// other value 1.
int HpglPen(kredix::TColor penColor);

// The selected figures from the topmost down: points as a move and a drill with the drill pen,
// circles, arcs and ellipses in the settings' segment count, polylines flattened at its arc step,
// boxes closed on their first corner, lines; a star, a metafile or a kept group gives only its
// "SP" line.
// A coordinate that does not fit the numbers of the format throws ECoordinateRange (ExportNumbers.h).
std::string HpglText(TFigureList figures, TExportSettings& settings);

// The same dialect for a drag-knife cutter: the figures from the bottom up, the classes the
// plotter job skips skipped, and polylines along the knife's path of CuttingPathPoints.
std::string HpglCuttingText(TFigureList figures, TExportSettings& settings, const TCuttingOptions& options);

} // namespace kdraw
