#pragma once
// The path a drag knife follows along a flattened polyline: optionally the cut of a closed
// outline starts in the middle of its first side and runs on past it (the overlap), and
// optionally every corner is replaced by an overshoot past it and a point along the next side,
// so that a trailing knife turns cleanly. Every flattened point counts as a corner.

#include "model/geometry/TDoublePoint.h"

namespace kdraw {

struct TCuttingOptions {
    bool Close = false;
    double CloseValue = 1.0; // overlap past the middle of the first side, millimetres
    bool Angle = false;
    double AngleValue = 0.4; // overshoot past each corner and run along the next side
};

// The points p0 .. pn-1 of a flattened polyline as the knife visits them: the first with the
// knife up, the others down. The overlap applies only when `closed` and options.Close, and only
// to two or more points; no points give none.
kredix::TDoublePointArr CuttingPathPoints(const kredix::TDoublePointArr& points, bool closed,
                                          const TCuttingOptions& options);

} // namespace kdraw
