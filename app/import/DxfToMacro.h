#pragma once
// The translation of the ENTITIES section of a DXF file into the macro text that draws it (see
// TMacroStatementWriter for the text). Pure functions of the file's bytes and the options the
// DXF dialog gives; the import command reads the file, asks for the options and runs the text.
//
// The file is read as groups (TDxfGroups: a whole-number code line, however padded, and its
// value line). The last ENTITIES section starts the scan (the group 2 "ENTITIES" right after a
// group 0 "SECTION"; a block or an attribute of that name is no section); from there the values of
// code 0 name what follows: POLYLINE (with its VERTEX entities up to SEQEND), LWPOLYLINE, LINE,
// ARC and CIRCLE are drawn, ENDSEC ends the scan, anything else is passed over and counted by its
// type (the ATTRIB and SEQEND entities that follow an INSERT belong to it). An entity other than
// POLYLINE ends at its next group 0; so does a VERTEX.
//   POLYLINE    62 colour, 70 flags (1 closed, 8 a 3D polyline, 16 a polygon mesh, 32 a mesh
//               closed in N, 64 a polyface mesh), 30 elevation, 71 72 a mesh's M and N,
//               210 220 230 extrusion; VERTEX 10 20 30 (each vertex keeps the last coordinates
//               when it has none), 42 bulge, 70 flags (16 a spline frame point, passed over;
//               128 without 64 a polyface's face record), 71 to 74 a face's vertex numbers
//               (from 1; the sign only hides an edge; 0 ends the face); SEQEND
//   LWPOLYLINE  62 colour, 90 the count (an integer when given; not used), 70 flags (1 closed),
//               38 elevation, 10 X with the next group's value as its Y, 42 the bulge of the
//               vertex before it, 210 220 230 extrusion
//   LINE        62 colour, 10 20 start, 11 21 end          pen colour then the line
//   ARC         62 colour, 10 20 30 centre, 40 radius, 50 51 start and end angles (0 and 360),
//               210 220 230 extrusion
//   CIRCLE      62 colour, 10 20 30 centre, 40 radius, 210 220 230 extrusion
// LINE, ARC and CIRCLE always set their colour (black without code 62); arcs and circles are
// followed by a deselection, so that a later colour statement never recolours them. POLYLINE and
// LWPOLYLINE set it only with code 62 (before their points), so without it they keep the colour
// of the entity before. A polyline of no vertex draws nothing.
//
// Coordinates of arcs, circles and 2D polylines lie in the entity's own plane, whose extrusion
// direction gives its axes by the arbitrary axis rule (kredix::OcsMatrix); the drawing is that
// plane seen from above, so (0, 0, -1) mirrors it about the Y axis. An arc or circle that stays
// circular so seen is drawn as one; on a tilted plane it is drawn as the points of its outline.
// Lines, 3D polylines and meshes are in world coordinates. A polygon mesh is drawn as its rows
// and its columns (nothing, and counted as passed over, when its M and N do not match its
// vertices); a polyface mesh as the outline of each face.
//
// A segment whose starting vertex has a bulge (the tangent of a quarter of its angle, positive
// counter-clockwise; the last one of a closed polyline bends the way back to the first) is an
// arc: points on it go between its ends, so that the drawn chords stay within 0.01 mm of it,
// under the plotter's step of 0.025 mm. The points the arcs add in one file are bounded by the
// file's size, so that its text stays within a fixed multiple of it. Lengths are multiplied by
// the scale and by the unit's length in millimetres; angles stay degrees. Every number is held to
// the import range as written, and what each entity draws, in millimetres, to the same range
// (TDxfRangeCheck, the document's DXF import's check), before its statements are written. A
// segment whose bulge gives no finite arc is drawn straight, as the document's import draws it.

#include "app/import/TSkippedEntities.h"
#include "document/dxf/DxfUnits.h"

#include <optional>
#include <string>
#include <string_view>

namespace kdraw {

struct TDxfImportOptions {
    kredix::TDxfUnit Units = kredix::TDxfUnit::duMillimetre;
    // The scale in percent, 1 to 1000.
    int ScalePercent = 100;
};

struct TDxfTranslation {
    std::string Text;
    TSkippedEntities Skipped;
};

// The units the header gives: those its "$INSUNITS" names when the document's import takes them
// at their word (inches, feet, or millimetres for any metric unit), else those of its
// "$MEASUREMENT" (millimetres for the value "1", inches for any other); none when the file has
// neither. Raises EImportError when the file ends before a value.
std::optional<kredix::TDxfUnit> DxfHeaderUnits(std::string_view fileText);

// Raises EImportError: "Plik niemożliwy do odczytu" for a file without an "ENTITIES" section or
// one that ends with its name; otherwise naming the line, for a code line that is no whole
// number, a value that is not the number or integer its code needs, a number beyond the import
// range, an entity whose drawing reaches beyond it (at the line of the entity's type), arcs that
// would need more points than the file's size allows, or a file that ends before the section's
// ENDSEC or an entity's end.
TDxfTranslation DxfToMacro(std::string_view fileText, const TDxfImportOptions& options);

} // namespace kdraw
