#pragma once
// The record of one undoable step. The document creates it, keeps it in its undo list and
// replays it; the document also decides which of the referenced objects an action owns when
// it is freed. The lists here never own figures.

#include <QByteArray>

#include <cstdint>
#include <variant>
#include <vector>

namespace kredix {

class TFigure;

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
using TUndoData = std::variant<QByteArray, int, TFigure*>;

struct TUndoAction {
    explicit TUndoAction(TUndoKind kind) : Kind(kind) {}

    TUndoKind Kind;
    std::uint8_t Direction = 0;       // reorder: 0 replays the figures in order, 1 in reverse
    std::vector<TFigure*> Figures;    // the figures the step concerns (not owned)
    std::vector<TUndoData> Data;      // modify: records before the change; delete, reorder: old
                                      // positions; clip, unclip: the clip figure
    std::vector<TUndoData> Data2;     // modify: records taken at the first undo; reorder: new
                                      // positions
};

} // namespace kredix
