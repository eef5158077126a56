#pragma once
// TEndBindings: the two bindable ends of a line or polyline (its first and its last point). A
// bound end is recorded twice: here, as a checked link to the figure, and as one entry of the
// line in that figure's bound-line list (TFigure::AddBoundLine); a line whose two ends are bound
// to one figure has two entries there. The line owns this object; the links own nothing.
//
// When a bound figure moves, TFigure::Move calls the line's FollowFigure once per distinct line;
// the line then shifts each end bound to that figure with ShiftEnd, which sets the points
// directly and never calls Move, so bindings that form a cycle cannot recurse.

#include "model/figures/TFigure.h"

namespace kredix {

class TEndBindings {
public:
    enum class TEnd { Start, End };

    // The bound figure of the end, or nullptr (none, or freed).
    TFigure* Get(TEnd end) const { return Ref(end).Get(); }
    bool IsBoundTo(TEnd end, const TFigure& figure) const { return Ref(end).Is(&figure); }

    // Binds the end of owner to figure: the previous figure's list loses one entry of owner, the
    // new one gains one. nullptr unbinds; the figure the end already has does nothing.
    void Bind(TFigure& owner, TEnd end, TFigure* figure);
    // Unbinds both ends of owner.
    void ReleaseAll(TFigure& owner);
    // Clears the links of the ends bound to figure, leaving figure's list alone (the figure is
    // emptying it itself).
    void ForgetFigure(const TFigure& figure);

    // Point index of owner shifted by (dx, dy) in both point lists; the next rotation restarts
    // from the current points.
    static void ShiftEnd(TFigure& owner, int index, double dx, double dy);

private:
    const TFigureRef& Ref(TEnd end) const { return end == TEnd::Start ? FStart : FEnd; }
    TFigureRef& Ref(TEnd end) { return end == TEnd::Start ? FStart : FEnd; }

    TFigureRef FStart;
    TFigureRef FEnd;
};

} // namespace kredix
