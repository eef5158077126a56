#include "document/drawing/TUndoStack.h"

#include <iterator>

namespace kredix {

namespace {

// Undoing insert A then insert B takes the figures of both away; redoing puts those of A, then
// those of B on top: exactly what one insert step of A's figures followed by B's does.
void JoinInserts(TInsertUndo& into, TInsertUndo& added)
{
    into.Figures.insert(into.Figures.end(), std::make_move_iterator(added.Figures.begin()),
                        std::make_move_iterator(added.Figures.end()));
}

// Delete A then delete B as one delete step: B's positions count in the list without A's figures.
// The figure of B at q stood at q + k in the list before both, k being the number of A's figures
// below it: those whose position minus their index in A (the figures not of A below them) is at
// most q. Both lists ascend, so one merge places every figure, however many either step holds.
void JoinDeletes(TDeleteUndo& into, TDeleteUndo& added)
{
    const TPlacedFigures& first = into.Figures;
    const TPlacedFigures& second = added.Figures;
    TPlacedFigures joined;
    joined.Figures.reserve(first.Figures.size() + second.Figures.size());
    joined.Positions.reserve(first.Figures.size() + second.Figures.size());
    std::size_t i = 0;
    const auto takeFirst = [&] {
        joined.Add(first.Figures[i], first.Positions[i]);
        ++i;
    };
    for (std::size_t j = 0; j < second.Figures.size(); ++j) {
        const long long q = second.Positions[j];
        while (i < first.Figures.size() && first.Positions[i] - static_cast<long long>(i) <= q)
            takeFirst();
        joined.Add(second.Figures[j], static_cast<int>(q + static_cast<long long>(i)));
    }
    while (i < first.Figures.size())
        takeFirst();
    into.Figures = std::move(joined);
    into.Joins.insert(into.Joins.end(), added.Joins.begin(), added.Joins.end());
}

} // namespace

TUndoStack::TUndoStack() : FBottomId(NewId()), FCleanId(FBottomId) {}

void TUndoStack::EndCommand(int undoCount)
{
    if (FCommandDepth == 0)
        return;
    if (--FCommandDepth == 0)
        CommitCommand(undoCount);
}

// The clean state may lie before the waiting steps (it stays), after all of them (it becomes the
// new step's) or between them, where undo never comes back to.
void TUndoStack::CommitCommand(int undoCount)
{
    std::vector<TUndoAction> steps = std::move(FPending);
    FPending.clear();
    const bool cleanHere = FCleanId == DoneState();
    const bool cleanAfter = cleanHere && FCleanPendingAdds == FPendingAdds;
    const bool cleanBetween = cleanHere && FCleanPendingAdds > 0 && !cleanAfter;
    FPendingAdds = 0;
    FCleanPendingAdds = 0;
    if (steps.empty())
        return;
    if (steps.size() == 1)
        Push(std::move(steps.front()), undoCount);
    else
        Push(TCommandUndo{std::move(steps)}, undoCount);
    if (cleanAfter)
        FCleanId = DoneState();
    else if (cleanBetween)
        FCleanId = kNoState;
}

void TUndoStack::Add(TUndoAction action, int undoCount)
{
    if (!InCommand()) {
        Push(std::move(action), undoCount);
        return;
    }
    ++FPendingAdds;
    if (!JoinWaiting(action))
        FPending.push_back(std::move(action));
}

bool TUndoStack::JoinWaiting(TUndoAction& action)
{
    if (FPending.empty())
        return false;
    TUndoAction& last = FPending.back();
    if (auto* inserted = std::get_if<TInsertUndo>(&action.Step))
        if (auto* into = std::get_if<TInsertUndo>(&last.Step)) {
            JoinInserts(*into, *inserted);
            return true;
        }
    if (auto* deleted = std::get_if<TDeleteUndo>(&action.Step))
        if (auto* into = std::get_if<TDeleteUndo>(&last.Step)) {
            JoinDeletes(*into, *deleted);
            return true;
        }
    return false;
}

// Trimmed steps leave the state after the newest of them as the one every undo ends in.
void TUndoStack::Push(TUndoAction action, int undoCount)
{
    FSteps.erase(FSteps.begin(), FSteps.begin() + FPosition);
    FSteps.push_front(TEntry{std::move(action), NewId()});
    FPosition = 0;
    if (undoCount > 0 && FSteps.size() > static_cast<std::size_t>(undoCount)) {
        FBottomId = FSteps[static_cast<std::size_t>(undoCount)].Id;
        FSteps.erase(FSteps.begin() + undoCount, FSteps.end());
    }
}

void TUndoStack::Clear()
{
    const bool clean = IsClean();
    FSteps.clear();
    FPending.clear();
    FPosition = 0;
    FPendingAdds = 0;
    FCleanPendingAdds = 0;
    FBottomId = NewId();
    FCleanId = clean ? FBottomId : kNoState;
}

void TUndoStack::SetClean()
{
    FCleanId = DoneState();
    FCleanPendingAdds = FPendingAdds;
}

bool TUndoStack::IsClean() const
{
    return FCleanId == DoneState() && FCleanPendingAdds == FPendingAdds;
}

std::uint64_t TUndoStack::DoneState() const
{
    return FPosition < Count() ? FSteps[static_cast<std::size_t>(FPosition)].Id : FBottomId;
}

namespace {

void VisitFigures(const TUndoAction& action, const std::function<void(const TFigurePtr&)>& visit)
{
    const auto all = [&](const std::vector<TFigurePtr>& figures) {
        for (const TFigurePtr& figure : figures)
            visit(figure);
    };
    std::visit(TOverloaded{
                   [&](const TModifyUndo& step) { all(step.Figures); },
                   [&](const TInsertUndo& step) { all(step.Figures); },
                   [&](const TDeleteUndo& step) { all(step.Figures.Figures); },
                   [&](const TReorderUndo& step) { all(step.Figures); },
                   [&](const TGroupUndo& step) {
                       all(step.Members.Figures);
                       all(step.Group.Figures);
                   },
                   [&](const TUngroupUndo& step) {
                       all(step.Groups.Figures);
                       all(step.Members.Figures);
                   },
                   [&](const TClipUndo& step) {
                       visit(step.Picture);
                       all(step.Clip.Figures);
                   },
                   [&](const TUnclipUndo& step) {
                       all(step.Pictures);
                       all(step.Clips.Figures);
                   },
                   [&](const TCommandUndo& step) {
                       for (const TUndoAction& inner : step.Steps)
                           VisitFigures(inner, visit);
                   },
                   [&](const TLayerDeleteUndo& step) { all(step.Figures.Figures.Figures); },
                   [&](const TLayersReplaceUndo&) {},
               },
               action.Step);
}

} // namespace

void TUndoStack::ForEachFigure(const std::function<void(const TFigurePtr&)>& visit) const
{
    for (const TEntry& entry : FSteps)
        VisitFigures(entry.Action, visit);
    for (const TUndoAction& action : FPending)
        VisitFigures(action, visit);
}

TUndoAction* TUndoStack::TakeUndo()
{
    if (FPosition >= Count())
        return nullptr;
    return &FSteps[static_cast<std::size_t>(FPosition++)].Action;
}

TUndoAction* TUndoStack::TakeRedo()
{
    if (FPosition <= 0)
        return nullptr;
    return &FSteps[static_cast<std::size_t>(--FPosition)].Action;
}

} // namespace kredix
