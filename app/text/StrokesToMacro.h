#pragma once
// The macro text of a text's outline strokes (TTTFToVectorConverter): each contour, outer outline
// or hole, becomes a closed polyline ("setpointarray" for each stroke's start, "polygon" when a
// stroke ends on the contour's first point). A pure function of the strokes and the placement.
//
// Size is millimetres per 1000 font units. The text stands on the page's bottom edge from its
// left edge: with the zero corner at the bottom Y is the font's Y upwards; with the zero corner at
// the top Y runs down from the top, so the bottom edge is at WorkHeight and the text lands on the
// page in the same place.

#include "platform/glyph/TStrokeCollection.h"

#include <string>

namespace kdraw {

struct TStrokePlacement {
    double Size = 100.0;
    bool ZeroAtTop = false;
    double WorkHeight = 0.0;
};

// Empty for no strokes: there is nothing to draw.
std::string StrokesToMacro(const kredix::glyph::TStrokeCollection& strokes, const TStrokePlacement& placement);

} // namespace kdraw
