#pragma once
// The translation of an HPGL plotter file into the macro text that draws it (see
// TMacroStatementWriter for the text). A pure function of the file's bytes and the plotter
// units; the import command reads the file and runs the text.
//
// What is read, line by line, each line trimmed of blanks and control characters, letters in
// either case: two-letter commands anywhere in the line, other characters stepped over one by one.
//   IN        nothing
//   PU pairs  lifts the pen; each pair is a move with the pen up
//   PD pairs  lowers the pen; each pair is a move with the pen down
//   PA pairs  each pair a move with the pen as it is
//   SP d      the pen of the one digit d: lifts the pen; pens 1 to 9 set the colour, 0 none
// A pair is two numbers, the first ended by a blank, "," or ";", the second by one of those or
// the line's end, between them blanks and at most one ","; further pairs of the same command
// follow after blanks and at most one ",", and a ";" ends the command. Blanks may come before the
// first pair. Coordinates are plotter units, unitsPerInch to the inch.
//
// A path starts where the pen stands when it goes down (the last pen-up move, or where the last
// path ended) and is drawn as a polyline when the pen lifts, a pen is selected or the file ends.
// Pen-up moves only set where the next path starts.

#include <string>
#include <string_view>

namespace kdraw {

constexpr int kDefaultPlotterUnits = 1016;
constexpr int kMinPlotterUnits = 10;
constexpr int kMaxPlotterUnits = 10000;

// units when it lies in kMinPlotterUnits..kMaxPlotterUnits, else kDefaultPlotterUnits.
int AcceptedPlotterUnits(int units);

// Raises EImportError, naming the line, for a coordinate or pen that is not a number, or a
// coordinate whose millimetres the text cannot hold.
std::string PltToMacro(std::string_view fileText, int unitsPerInch);

} // namespace kdraw
