#pragma once
// The boolean operations on outlines: union, intersection, difference and exclusive or of one
// subject polygon against clip polygons, through the polygon clipping library. Millimetres are
// scaled to the library's integer grid of kGridUnitsPerMM units per millimetre (each coordinate
// rounded, halves to even) and back; results come back on that grid. Outer outlines of the
// result run with positive area (counter-clockwise when Y grows upwards), holes with negative
// area, each hole a polygon of its own.
//
// Union takes the subject and the clips alike, as lettering cut from a sheet: each outline
// encloses what it winds around (non-zero over its own turns), an outline that lies inside
// another is a hole in it and an outline inside that hole an island again, whichever way each
// runs; outlines that only overlap merge into one. The holes of one outline never overlap, so an
// outline inside another that overlaps a hole of it is a shape (a bar across a ring's hole, a
// dot on the edge of a letter's counter). Shapes add and holes take away, and what
// stays filled is where more shapes than holes cover, so a hole that overlapping letters share
// stays open. The other three fill by even-odd, subject and clip apart.
//
// Polygons of fewer than three points or of no area take no part; an empty list is no polygon.
// Also the selection rules of the operation: which button asks for which operation, and which
// selected figures it refuses, in the order the figures are checked.

#include "model/geometry/TDoublePoint.h"
#include "platform/system/Exception.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kredix {

using TPolygonList = std::vector<TDoublePointArr>;

enum class TBooleanOperation : std::uint8_t { boUnion = 0, boIntersection = 1, boDifference = 2, boXor = 3 };

// Integer units per millimetre, and the largest coordinate (either sign) an operation takes.
constexpr double kGridUnitsPerMM = 10000.0;
constexpr double kMaxBooleanCoordinate = 100000.0;

// A coordinate that is not finite or beyond kMaxBooleanCoordinate.
class EPolygonCoordinates : public Exception {
public:
    EPolygonCoordinates();
};

// "UnionButton", "IntersectButton", "DifferenceButton", "XORButton"; none for another name.
std::optional<TBooleanOperation> BooleanOperationOfButton(QStringView buttonName);

// How the operation takes a selected figure: as an outline (polylines and rectangles give their
// points, the other kinds that pass an empty polygon), or refused: not an outline (a point, arc,
// circle, ellipse, text, dimension line, picture or rich text), or a group (a block included).
enum class TBooleanFigure : std::uint8_t { bfPasses, bfNotAnOutline, bfGroup };

// The message that stops the operation on the figures in selection order, or none: fewer than
// two figures, else the message of the first refused figure.
std::optional<QString> BooleanSelectionError(std::span<const TBooleanFigure> figures);

// The polygon of a flat list x0, y0, x1, y1, ...; a last unpaired number is dropped.
TDoublePointArr MakeFloatPointArray(std::span<const double> numbers);

// The result polygons of subject against clips. Raises EPolygonCoordinates for a coordinate
// the grid cannot hold.
TPolygonList CombinePolygons(TBooleanOperation operation, const TDoublePointArr& subject, const TPolygonList& clips);

} // namespace kredix
