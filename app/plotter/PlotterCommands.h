#pragma once
// The texts the plotter dialog sends: the header of each plotter type, the frame around the job,
// the pen-up tour of TEST and the final head position. W and H are the job's size in steps,
// written as whole numbers with halves away from zero; a size beyond the int range throws
// ECoordinateRange (ExportNumbers.h).

#include "app/plotter/TPlotSettings.h"

#include <string>

namespace kdraw {

// Header before the job ("Rysuj/Wytnij") and before the TEST tour.
std::string JobHeader(TPlotterType type);
std::string TestHeader(TPlotterType type);
// Pen down along the job's rectangle.
std::string FrameCommands(double width, double height);
// Pen up along the job's rectangle, ending with "@".
std::string TestTour(double width, double height);
// The head's position at the end, 0 to 3; for any other value `fallback`.
std::string EndPosition(int position, double width, double height, const std::string& fallback);

// The whole text of "Rysuj/Wytnij": header, job, the frame when asked, the end position
// ("U0,0 @" when none is selected).
std::string CutText(const TPlotSettings& settings, const std::string& job, double width, double height);
// What STOP sends once the rest of a job is dropped: a blank that ends a command cut short, pen
// up, and the end position ("U0,0 @" when none is selected).
std::string CutStopText(int position, double width, double height);
// The whole text of TEST: its header and the tour.
std::string TestText(TPlotterType type, double width, double height);

} // namespace kdraw
