#include "document/drawing/TUndoStack.h"

#include <iterator>

namespace kredix {

void TUndoStack::EndCommand(int undoCount)
{
    if (FCommandDepth == 0)
        return;
    if (--FCommandDepth == 0)
        CommitCommand(undoCount);
}

void TUndoStack::CommitCommand(int undoCount)
{
    std::vector<TUndoAction> steps = std::move(FPending);
    FPending.clear();
    if (steps.size() == 1)
        Push(std::move(steps.front()), undoCount);
    else if (!steps.empty())
        Push(TCommandUndo{std::move(steps)}, undoCount);
}

void TUndoStack::Add(TUndoAction action, int undoCount)
{
    if (!InCommand())
        Push(std::move(action), undoCount);
    else if (!JoinInsert(action))
        FPending.push_back(std::move(action));
}

// Undoing insert A then insert B takes the figures of both away; redoing puts those of A, then
// those of B on top: exactly what one insert step of A's figures followed by B's does.
bool TUndoStack::JoinInsert(TUndoAction& action)
{
    auto* added = std::get_if<TInsertUndo>(&action.Step);
    auto* last = FPending.empty() ? nullptr : std::get_if<TInsertUndo>(&FPending.back().Step);
    if (!added || !last)
        return false;
    last->Figures.insert(last->Figures.end(), std::make_move_iterator(added->Figures.begin()),
                         std::make_move_iterator(added->Figures.end()));
    return true;
}

void TUndoStack::Push(TUndoAction action, int undoCount)
{
    FSteps.erase(FSteps.begin(), FSteps.begin() + FPosition);
    FSteps.push_front(std::move(action));
    FPosition = 0;
    if (undoCount > 0 && FSteps.size() > static_cast<std::size_t>(undoCount))
        FSteps.erase(FSteps.begin() + undoCount, FSteps.end());
}

void TUndoStack::Clear()
{
    FSteps.clear();
    FPending.clear();
    FPosition = 0;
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
               },
               action.Step);
}

} // namespace

void TUndoStack::ForEachFigure(const std::function<void(const TFigurePtr&)>& visit) const
{
    for (const TUndoAction& action : FSteps)
        VisitFigures(action, visit);
    for (const TUndoAction& action : FPending)
        VisitFigures(action, visit);
}

TUndoAction* TUndoStack::TakeUndo()
{
    if (FPosition >= Count())
        return nullptr;
    return &FSteps[static_cast<std::size_t>(FPosition++)];
}

TUndoAction* TUndoStack::TakeRedo()
{
    if (FPosition <= 0)
        return nullptr;
    return &FSteps[static_cast<std::size_t>(--FPosition)];
}

} // namespace kredix
