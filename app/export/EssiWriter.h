#pragma once
// The ESSI cutting program for flame, plasma and similar cutters: "%" first, an optional comment
// with the drawing's file name, per figure a kerf code (29 left for blue, 30 right for red, 38
// off after the figure), a rapid move to its start when the head is elsewhere, the cut between
// "7" and "8", and "/" last; one record per line ended by CR LF. Moves are relative, in tenths of
// a millimetre (of an inch in the inch ruler system), positions rounded halves to even, each
// step written as sign and magnitude with "-0" for no step.

#include "app/export/TExportWalker.h"

#include <QString>

#include <string>

namespace kdraw {

class TExportSettings;

struct TEssiOptions {
    bool Inches = false; // the drawing's ruler system is the inch one
    QString FileName;    // the drawing's file name, empty when it has none
};

// The selected figures from the bottom up. A figure that cuts nothing (a point, a star, a
// metafile, a kept group, a polyline without points) writes nothing at all, so no kerf code is
// left switched on for the figures after it.
// A coordinate that does not fit the numbers of the format throws ECoordinateRange (ExportNumbers.h).
std::string EssiText(TFigureList figures, TExportSettings& settings, const TEssiOptions& options);

} // namespace kdraw
