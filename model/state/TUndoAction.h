#pragma once
// One undoable step of a drawing. Each kind of step is its own value type holding exactly what
// its replay needs; TUndoAction holds one of them. The document records steps, keeps them in its
// undo list (newest first) and replays them; one user command that records several steps keeps
// them together as one TCommandUndo.
//
// Ownership: a step shares the figures it names (std::shared_ptr) with the figure list, groups
// and other steps, so a figure that a step may put back stays alive exactly as long as some step
// or the drawing still needs it. Dropping a step only lets go of its references: trimming or
// clearing the undo list never frees a figure that another holder still uses.
//
// Positions are indexes in the drawing's figure list. A TPlacedFigures list is ordered by
// ascending position, each position being where its figure stands once all of them are in the
// list, so inserting them in order restores the list exactly.

#include "model/figures/THandleRef.h"
#include "model/figures/TLayer.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace kredix {

class TFigure;

using TFigurePtr = std::shared_ptr<TFigure>;

// The kinds of step; the numbers are those the macro layer and plug-ins see.
enum class TUndoKind : std::uint8_t {
    ukModify = 0,
    ukInsert = 1,
    ukDelete = 2,
    ukReorder = 3,
    ukGroup = 4,
    ukUngroup = 5,
    ukClip = 6,    // picture clipped to a figure
    ukUnclip = 7,  // picture clip removed
    ukCommand = 8, // several steps of one user command
    ukLayerDelete = 9,
    ukLayersReplace = 10, // the layer list replaced by a drawing file's
};

struct TPlacedFigures {
    std::vector<TFigurePtr> Figures;
    std::vector<int> Positions;

    void Add(TFigurePtr figure, int position)
    {
        Figures.push_back(std::move(figure));
        Positions.push_back(position);
    }
    bool IsEmpty() const { return Figures.empty(); }
};

// Figures changed in place: each figure's record before the change and, once the step was first
// undone, after it.
struct TModifyUndo {
    std::vector<TFigurePtr> Figures;
    std::vector<QByteArray> Before;
    std::vector<QByteArray> After;
};

// Figures appended on top of the drawing, in this order.
struct TInsertUndo {
    std::vector<TFigurePtr> Figures;
};

// An end of a line or polyline that was bound to a figure: End 1 is the start, 2 the end. Both
// are checked links, so a figure freed meanwhile is skipped when the join is made again.
struct TFigureJoin {
    THandleRef<TFigure> Line;
    int End = 1;
    THandleRef<TFigure> Figure;
};

// Figures taken out of the drawing, with the positions they had, and the joins that touched
// them: released while the figures are out, made again when they come back.
struct TDeleteUndo {
    TPlacedFigures Figures;
    std::vector<TFigureJoin> Joins;
};

// Figures moved in the drawing order, one at a time: undo moves each back to its old position
// (in recorded order for Direction 0, in reverse for 1), redo to its new one in recorded order.
struct TReorderUndo {
    std::vector<TFigurePtr> Figures;
    std::vector<int> OldPositions;
    std::vector<int> NewPositions;
    std::uint8_t Direction = 0;
};

// Members replaced by their new group: undo puts the members back where they were, selected;
// redo puts the group back where it was made, selected.
struct TGroupUndo {
    TPlacedFigures Members;
    TPlacedFigures Group;
};

// Groups replaced by their members: undo puts the groups back where they were, selected; redo
// puts the members back on top, selected.
struct TUngroupUndo {
    TPlacedFigures Groups;
    TPlacedFigures Members;
};

// A figure taken out of the drawing to clip a picture.
struct TClipUndo {
    TFigurePtr Picture;
    TPlacedFigures Clip;
};

// Clip figures released from their pictures into the drawing (Pictures[i] held Clips[i]).
struct TUnclipUndo {
    std::vector<TFigurePtr> Pictures;
    TPlacedFigures Clips;
};

// A layer taken out of the drawing with its figures. The step holds the layer object while it is
// out, so its name, state and colours come back with it, and the figures that were on it (which
// keep naming it) with their joins. Figures of the drawing that stay, but were on the layer (group
// members, clip figures), moved to the base layer; undo moves them back. Index is the layer's
// place in the list, ActiveLayer the active layer's index before the deletion.
struct TLayerDeleteUndo {
    std::unique_ptr<TLayer> Layer;
    int Index = 0;
    int ActiveLayer = 0;
    TDeleteUndo Figures;
    std::vector<THandleRef<TFigure>> Moved;
};

// A figure and the layer it goes to when the step is replayed next.
struct TLayerMove {
    THandleRef<TFigure> Figure;
    TLayerRef Layer;
};

// The whole layer list replaced by another, as reading a drawing file into a drawing does. The
// step holds the list that is not in the drawing and the active layer's index that goes with it;
// the figures that stay in the drawing but were on a layer of the list that went moved to the new
// base layer. Undo and redo are the same swap: the lists change places, the active index too, and
// each moved figure goes to its layer in Moved, which then names the layer it left.
struct TLayersReplaceUndo {
    std::vector<std::unique_ptr<TLayer>> Layers;
    int ActiveLayer = 0;
    std::vector<TLayerMove> Moved;
};

struct TUndoAction;

// The lambdas of one std::visit over a step, as one callable.
template <class... Ts>
struct TOverloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14, which builds the fuzz targets).
template <class... Ts>
TOverloaded(Ts...) -> TOverloaded<Ts...>;

// The steps of one user command, oldest first.
struct TCommandUndo {
    std::vector<TUndoAction> Steps;
};

struct TUndoAction {
    using TStep = std::variant<TModifyUndo, TInsertUndo, TDeleteUndo, TReorderUndo, TGroupUndo, TUngroupUndo, TClipUndo,
                               TUnclipUndo, TCommandUndo, TLayerDeleteUndo, TLayersReplaceUndo>;

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, TUndoAction>) TUndoAction(T step) : Step(std::move(step)) {}

    TUndoKind Kind() const { return static_cast<TUndoKind>(Step.index()); }

    TStep Step;
};

} // namespace kredix
