#pragma once
// TUndoStack: the undo list of a drawing, newest step at index 0, with the undo position (how
// many of the newest steps are currently undone), and the guard that makes one user command one
// undo step.
//
// A command is opened and closed around everything one user action does (a macro run, a plug-in
// verb, an array tool); openings nest and only the outermost close counts. Steps recorded while a
// command is open wait in it, an insert step recorded right after another joining it (so a
// command that inserts figures one by one waits with one step, however many); the close adds
// them as one step (a single step as itself, several as a TCommandUndo, none as nothing).
//
// The stack owns its steps; a step shares its figures with the drawing (see TUndoAction.h), so
// dropping steps, by trimming, clearing or recording after an undo, frees nothing still in use.

#include "model/state/TUndoAction.h"

#include <deque>
#include <functional>
#include <vector>

namespace kredix {

class TUndoStack {
public:
    void BeginCommand() { ++FCommandDepth; }
    // Closes one level; at the outermost level the waiting steps are added.
    void EndCommand(int undoCount);
    bool InCommand() const { return FCommandDepth > 0; }
    // Adds the waiting steps now, as the outermost close would, and keeps the command open.
    void CommitCommand(int undoCount);

    // Records a step: inside a command it waits; otherwise the undone steps are dropped, the step
    // becomes the newest, the position 0, and the oldest steps beyond undoCount are dropped
    // (undoCount 0 or below keeps every step).
    void Add(TUndoAction action, int undoCount);
    // Drops every step, waiting ones included; the position becomes 0.
    void Clear();

    int Count() const { return static_cast<int>(FSteps.size()); }
    int Position() const { return FPosition; }
    const TUndoAction& At(int index) const { return FSteps[static_cast<std::size_t>(index)]; }

    // Calls visit for every figure a step names, waiting steps included (a figure named by several
    // steps is visited once per naming).
    void ForEachFigure(const std::function<void(const TFigurePtr&)>& visit) const;

    // The step the next Undo reverts and marks undone, or nullptr when none is left.
    TUndoAction* TakeUndo();
    // The step the next Redo re-applies and marks done again, or nullptr when none is undone.
    TUndoAction* TakeRedo();

private:
    void Push(TUndoAction action, int undoCount);
    // Adds an insert step to the waiting insert step before it; false when either is no insert.
    bool JoinInsert(TUndoAction& action);

    std::deque<TUndoAction> FSteps; // newest first
    int FPosition = 0;
    int FCommandDepth = 0;
    std::vector<TUndoAction> FPending; // steps of the open command, oldest first
};

} // namespace kredix
