#pragma once
// A minimal DXF drawing of release 10 ("AC1006"): a HEADER with the version, the units
// ("$MEASUREMENT" 0 and "$INSUNITS" 1: inches) and the extents and an ENTITIES section of points,
// lines, circles and polylines on the one layer "WARSTWA_1", one item per line ended by CR LF,
// group codes right-aligned in three characters. Every length is in inches (millimetres divided
// by 25.4, in either ruler system) with exactly four decimals and a point; the colour of an entity
// comes from the figure's pen colour.

#include "app/export/TExportWalker.h"
#include "platform/canvas/TColor.h"

#include <QString>

#include <string>

namespace kdraw {

class TExportSettings;

// The DXF colour number of a pen colour: black 39, red 20, green 114, yellow 2, navy 184,
// purple 230, blue 150, any other value 0.
int DxfColor(kredix::TColor penColor);

// The selected figures from the bottom up, with the bounds of every selected figure (also those
// not written, such as texts) as the extents. `fileName`, when not empty, is written first as a
// comment. A polyline that flattens to no point, a star, a metafile or a kept group writes nothing.
// A coordinate that does not fit the numbers of the format throws ECoordinateRange (ExportNumbers.h).
std::string DxfText(TFigureList figures, TExportSettings& settings, const QString& fileName);

} // namespace kdraw
