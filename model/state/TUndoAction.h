#pragma once
// The record of one undoable step. The document creates it, keeps it in its undo list and
// replays it. Figures the step concerns are named by checked links (TFigureRef), so a step never
// reaches a figure freed elsewhere; figures the step holds outside the drawing (deleted figures,
// dissolved groups, released clip figures) are owned in Owned and freed with the step.

#include "model/figures/TFigure.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace kredix {

enum class TUndoKind : std::uint8_t {
    ukModify = 0,
    ukInsert = 1,
    ukDelete = 2,
    ukReorder = 3,
    ukGroup = 4,
    ukUngroup = 5,
    ukClip = 6,   // picture clipped to a figure
    ukUnclip = 7, // picture clip removed
};

// One entry of a data list: a figure record snapshot (modify), a position in the figure list
// (delete, reorder) or a figure (the clip figure of clip and unclip).
using TUndoData = std::variant<QByteArray, int, TFigureRef>;

struct TUndoAction {
    explicit TUndoAction(TUndoKind kind) : Kind(kind) {}

    TUndoKind Kind;
    std::uint8_t Direction = 0;                  // reorder: 0 replays the figures in order, 1 in reverse
    std::vector<TFigureRef> Figures;             // the figures the step concerns
    std::vector<TUndoData> Data;                 // modify: records before the change; delete, reorder: old
                                                 // positions; clip, unclip: the clip figure
    std::vector<TUndoData> Data2;                // modify: records taken at the first undo; reorder: new
                                                 // positions
    std::vector<std::unique_ptr<TFigure>> Owned; // figures the step keeps outside the drawing
};

} // namespace kredix
