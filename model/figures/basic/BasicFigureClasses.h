#pragma once
// The basic figure classes of a drawing (lines, points, polylines, boxes, stars, ellipses,
// circles, arcs) as one list, for the document to register when it is created. "TLine",
// "TRectangle" and "TCircle" are also the classes of the base class's shape ghosts.

#include <vector>

namespace kredix {

class TFigureClass;

const std::vector<const TFigureClass*>& BasicFigureClasses();
// Registers every class of BasicFigureClasses.
void RegisterBasicFigureClasses();

} // namespace kredix
