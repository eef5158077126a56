#pragma once
// The main window's polygon operations on the selected figures, as commands on the drawing
// document. Both take the selected figures in drawing order (the bottom-most first), read their
// current points (a polyline's vertices, a rectangle's four corners, a line's two ends), and are
// one undo step; a refusal is an information box and leaves the drawing as it was.
//
// The boolean operations (PolygonBooleans): the first figure is the subject, each further one a
// clip polygon (the union takes them all alike, so lettering keeps the holes of every letter);
// figures that pass the check but have no outline of their own give an empty polygon. Each
// result polygon becomes a closed polyline on layer 0 (pen width 1, solid red, solid white
// brush) on top of the drawing, selected; the figures used stay, unselected. A coordinate the
// polygon grid cannot hold ends the command with the error, before anything changes.
//
// The join (PathJoin): the top-most figure is the base the others are spliced into, from the
// one below it down. The figures joined are deleted and the path becomes one polyline on layer 0
// (pen width 0, solid red, clear brush), unselected: closed when the base is a closed polyline or
// a rectangle, or another figure joined is a closed polyline. At least two figures with points are
// needed. Figures that pass the check without being a polyline, line or rectangle add nothing.
//
// Window thread only.

#include "model/geometry/PolygonBooleans.h"

#include <QStringView>

namespace kredix {
class TDrawingDocument;
}

namespace kdraw {

// "UnionButton", "IntersectButton", "DifferenceButton" and "XORButton" choose the operation; a
// sender of another name does nothing.
void UnionButtonClick(kredix::TDrawingDocument& drawing, QStringView senderName);
void CombineSelection(kredix::TDrawingDocument& drawing, kredix::TBooleanOperation operation);

void CutJoinButtonClick(kredix::TDrawingDocument& drawing);

} // namespace kdraw
