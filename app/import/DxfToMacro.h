#pragma once
// The translation of the ENTITIES section of a DXF file into the macro text that draws it (see
// TMacroStatementWriter for the text). Pure functions of the file's bytes and the options the
// DXF dialog gives; the import command reads the file, asks for the options and runs the text.
//
// The file is read as groups, a group code line and its value line, from the first line on; a
// code line that is empty is stepped over. The last value "ENTITIES" starts the scan; from there
// the values of code 0 name what follows: POLYLINE (with its VERTEX entities up to SEQEND),
// LWPOLYLINE, LINE, ARC and CIRCLE are drawn, ENDSEC ends the scan, anything else is passed
// over. An entity other than POLYLINE ends at the next code line that reads exactly "  0" (the
// code right-aligned in three characters); so does a VERTEX.
//   POLYLINE    62 colour (a statement at once), 70 closed when "1"; VERTEX 10 X, 20 Y (each
//               vertex keeps the last X and Y when it has none), 42 bulge; SEQEND
//   LWPOLYLINE  62 colour (a statement at once), 90 the count (an integer when given; not
//               used), 70 closed when "1", 10 X with the next group's value as its Y, 42 the
//               bulge of the vertex before it
//   LINE        62 colour, 10 20 start, 11 21 end          pen colour then the line
//   ARC         62 colour, 10 20 centre, 40 radius, 50 51 start and end angles (0 and 360)
//   CIRCLE      62 colour, 10 20 centre, 40 radius
// LINE, ARC and CIRCLE always set their colour (black without code 62); arcs and circles are
// followed by a deselection, so that a later colour statement never recolours them. A polyline
// of no vertex draws nothing. A segment whose starting vertex has a bulge (the tangent of a
// quarter of its angle, positive counter-clockwise; the last one of a closed polyline bends the
// way back to the first) is an arc: points on it go between its ends, so that the chords stay
// within 0.01 mm of it. Lengths are multiplied by the scale and, for inches, by 25.4; angles stay
// degrees.

#include <optional>
#include <string>
#include <string_view>

namespace kdraw {

struct TDxfImportOptions {
    bool Metric = true;
    // The scale in percent, 1 to 1000.
    int ScalePercent = 100;
};

// The units of the header's "$MEASUREMENT": metric for the value "1", inches for any other;
// none when the file has no such variable. Raises EImportError when the file ends before its value.
std::optional<bool> DxfHeaderMetric(std::string_view fileText);

// Raises EImportError: "Plik niemożliwy do odczytu" for a file without an "ENTITIES" value or
// one that ends with it; otherwise naming the line, for a value that is not the number or
// integer its code needs, a length the text cannot hold, arcs that would need more than a
// million points in all, or a file that ends before the section's ENDSEC or an entity's end.
std::string DxfToMacro(std::string_view fileText, const TDxfImportOptions& options);

} // namespace kdraw
