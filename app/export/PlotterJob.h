#pragma once
// The job for a pen plotter or drag-knife cutter on a serial port: tokens "U" X "," Y (move with
// the pen or knife up) and "D" X "," Y (down), each followed by one blank, in the plotter's steps
// measured from the lower left corner of the selection: X = (x - MinX) * XDPI / 25.4, halves
// away from zero. Points become a small cross; polylines follow the knife's path (CuttingPath.h).

#include "app/export/CuttingPath.h"
#include "app/export/ExportScope.h"
#include "app/export/TExportWalker.h"

#include <string>

namespace kdraw {

class TExportSettings;

struct TPlotJobSettings {
    TCuttingOptions Cutting;
    int XDpi = 1000; // steps per inch
    int YDpi = 1000;
};

struct TPlotJob {
    std::string Text;   // empty when nothing could be written
    double Width = 0.0; // the selection's size in steps, unrounded
    double Height = 0.0;
    TExportScope Scope; // the figures it was built of, of the drawing's
};

// Half the arm of the cross a point becomes, in steps.
inline constexpr int kPointCrossHalf = 50;

// The selected figures from the bottom up; dimension lines, pictures, texts, groups, stars,
// metafiles and function graphs are skipped.
// A coordinate that does not fit the numbers of the format throws ECoordinateRange (ExportNumbers.h).
TPlotJob BuildPlotterJob(TFigureList figures, TExportSettings& settings, const TPlotJobSettings& plot);

} // namespace kdraw
