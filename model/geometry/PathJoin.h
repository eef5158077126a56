#pragma once
// The join of several outlines into one path, so that a cutter follows an outline and the
// contours inside it in one pass. The base is the last outline (the top-most figure); the others
// are spliced in from the second-to-last down to the first. Each splice finds the nearest pair
// of points (base point i, outline point j; the first pair found wins a tie, i counted in the
// outer loop) and runs base[0..i], outline[j..end], outline[0..j-1], outline[j], base[i..end]:
// to the nearest point, once round the outline from its nearest point back to it, back to
// base[i] and on. Each splice lengthens the path by the outline's length + 2.

#include "model/geometry/TDoublePoint.h"

#include <QString>

#include <span>

namespace kredix {

struct TJoinResult {
    TDoublePointArr Path;
    // Empty when joined; otherwise the message the caller shows, and Path is empty.
    QString Error;

    bool Joined() const { return Error.isEmpty(); }
};

// Outlines in selection order. Outlines without points take no part; fewer than two outlines
// with points give the join's message and no path.
TJoinResult JoinOutlines(std::span<const TDoublePointArr> outlines);

} // namespace kredix
