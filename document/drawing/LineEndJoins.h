#pragma once
// The bound ends of lines and polylines seen alike for both classes, and the joins that figures
// leaving the drawing take with them: a delete releases every join that touches a deleted figure
// (its own ends and the ends bound to it, group members included), so no figure in the drawing
// stays bound to one that is no longer drawn; undo makes them again.

#include "model/figures/TFigure.h"
#include "model/state/TUndoAction.h"

#include <vector>

namespace kredix {

// The figure end 1 (start) or 2 (end) of a line or polyline is bound to; nullptr when it is not
// bound or the figure is of another class.
TFigure* BoundFigureOfEnd(const TFigure& line, int end);
// Binds end 1 or 2 of a line or polyline to figure (nullptr releases it); other classes ignore it.
void BindEndOf(TFigure& line, int end, TFigure* figure);

// Releases every join that touches one of the figures or their group members and returns them.
std::vector<TFigureJoin> ReleaseJoinsOf(const std::vector<TFigurePtr>& figures);
// Makes the joins again (undo), or releases them again (redo); a join whose line or figure was
// freed meanwhile, or whose end was bound elsewhere since, is left as it is.
void MakeJoins(const std::vector<TFigureJoin>& joins);
void ReleaseJoins(const std::vector<TFigureJoin>& joins);

} // namespace kredix
