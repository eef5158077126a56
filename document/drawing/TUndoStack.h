#pragma once
// TUndoStack: the undo list of a drawing, newest step at index 0, with the undo position (how
// many of the newest steps are currently undone), the guard that makes one user command one
// undo step, and the clean state: the state of the list in which the drawing is what was last
// saved or opened.
//
// A command is opened and closed around everything one user action does (a macro run, a plug-in
// verb, an array tool); openings nest and only the outermost close counts. Steps recorded while a
// command is open wait in it; an insert step recorded right after another joins it, and so does
// a delete step after a delete step (so a command that inserts or deletes figures one by one
// waits with one step, however many, and undoes in one pass over the drawing). The close adds
// them as one step (a single step as itself, several as a TCommandUndo, none as nothing).
//
// Clean state: every state the list can be in (the steps done, the command's steps waiting) has
// an id that no other state ever gets again. SetClean remembers the present one; IsClean tells
// whether the list is back in it. Undoing or redoing to it makes the list clean again; once the
// state cannot come back (its steps were dropped after an undo, trimmed off the bottom, or the list
// was cleared after a change) the list is never clean until SetClean.
//
// The stack owns its steps; a step shares its figures with the drawing (see TUndoAction.h), so
// dropping steps, by trimming, clearing or recording after an undo, frees nothing still in use.

#include "model/state/TUndoAction.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace kredix {

class TUndoStack {
public:
    TUndoStack();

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
    // Drops every step, waiting ones included; the position becomes 0. The list stays clean when
    // it was.
    void Clear();

    // The present state is the clean one from now on.
    void SetClean();
    bool IsClean() const;

    int Count() const { return static_cast<int>(FSteps.size()); }
    int Position() const { return FPosition; }
    const TUndoAction& At(int index) const { return FSteps[static_cast<std::size_t>(index)].Action; }

    // Calls visit for every figure a step names, waiting steps included (a figure named by several
    // steps is visited once per naming).
    void ForEachFigure(const std::function<void(const TFigurePtr&)>& visit) const;

    // The step the next Undo reverts and marks undone, or nullptr when none is left.
    TUndoAction* TakeUndo();
    // The step the next Redo re-applies and marks done again, or nullptr when none is undone.
    TUndoAction* TakeRedo();

private:
    struct TEntry {
        TUndoAction Action;
        std::uint64_t Id; // the state the list is in while this step is the newest done
    };
    static constexpr std::uint64_t kNoState = 0;

    std::uint64_t NewId() { return FNextId++; }
    // The id of the state with the steps from the undo position on done.
    std::uint64_t DoneState() const;
    void Push(TUndoAction action, int undoCount);
    // Adds an insert step to the waiting insert step before it, a delete step to the waiting
    // delete step before it; false when the two are not of such a kind.
    bool JoinWaiting(TUndoAction& action);

    std::deque<TEntry> FSteps; // newest first
    int FPosition = 0;
    int FCommandDepth = 0;
    std::vector<TUndoAction> FPending; // steps of the open command, oldest first
    std::uint64_t FNextId = 1;
    std::uint64_t FBottomId = kNoState; // the state with every step of the list undone
    std::uint64_t FCleanId = kNoState;  // the done state of the clean state, kNoState when gone
    std::size_t FPendingAdds = 0;       // steps recorded in the open command so far
    std::size_t FCleanPendingAdds = 0;  // how many of them the clean state holds
};

} // namespace kredix
