#pragma once
// Moving several figures together (the selection, a group's members): while a TMoveGroup is alive
// its figures count as moving together, so a figure of the group that moves does not drag the
// bound ends of a line that is itself in the group: that line moves by itself, and each of its
// ends moves exactly once. Groups do not nest; a new one replaces the one in force until it ends.
// Window thread only.

#include "model/figures/THandleTable.h"

#include <span>
#include <unordered_set>

namespace kredix {

class TFigure;

class TMoveGroup {
public:
    explicit TMoveGroup(std::span<TFigure* const> figures);
    ~TMoveGroup();
    TMoveGroup(const TMoveGroup&) = delete;
    TMoveGroup& operator=(const TMoveGroup&) = delete;

    // True when a move group is in force and holds the figure.
    static bool Contains(const TFigure& figure);

private:
    std::unordered_set<THandle> FHandles;
    const TMoveGroup* FPrevious = nullptr;
};

// Moves every figure by (dx, dy) as one group.
void MoveFigures(std::span<TFigure* const> figures, double dx, double dy);

} // namespace kredix
