// TDrawingDocument: the editing operations that record delete, modify, reorder, group and
// ungroup steps.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/LineEndJoins.h"
#include "model/figures/TFigureGrp.h"

#include <algorithm>
#include <utility>

namespace kredix {

// Each selected figure leaves the drawing, bottom first, with OnBeforeDelete and OnAfterDelete;
// the figure list is closed up once after the scan. The joins that touch a leaving figure are
// released with it, and the step keeps them for undo.
void TDrawingDocument::RemoveSelection()
{
    if (!FHasSelection)
        return;
    TDeleteUndo step;
    for (std::size_t i = 0; i < FFigures.size(); ++i) {
        const TFigurePtr& figure = FFigures[i];
        if (!figure->GetSelected())
            continue;
        if (OnBeforeDelete)
            OnBeforeDelete(*figure);
        figure->Deselect();
        step.Figures.Add(figure, static_cast<int>(i));
        if (OnAfterDelete)
            OnAfterDelete();
    }
    step.Joins = ReleaseJoinsOf(step.Figures.Figures);
    RemoveFigures(step.Figures.Figures);
    FHasSelection = false;
    if (FRecordUndo && !step.Figures.IsEmpty())
        AddUndoAction(std::move(step));
    Refresh();
    MarkChangedWithUndo();
}

void TDrawingDocument::ModifySelection(int kind, int value)
{
    if (!FHasSelection)
        return;
    RecordModifyUndo(nullptr);
    for (const TFigurePtr& figure : FFigures) {
        if (!figure->GetSelected())
            continue;
        figure->SetStyleValue(kind, value);
        if (OnFigureModify)
            OnFigureModify(*figure);
    }
    Refresh();
    MarkChangedWithUndo();
}

// Modes: 0 to the back, 1 to the front (figures keep their relative order, moved one at a
// time), 2 one step back, 3 one step forward (swaps, scanned away from the direction of travel).
void TDrawingDocument::OrderSelection(int mode)
{
    if (!FHasSelection || mode < 0 || mode > 3)
        return;
    TReorderUndo step;
    const auto record = [&](const TFigurePtr& figure, int from, int to) {
        step.Figures.push_back(figure);
        step.OldPositions.push_back(from);
        step.NewPositions.push_back(to);
    };
    const int last = static_cast<int>(FFigures.size()) - 1;
    const std::vector<TFigurePtr> start = FFigures;
    if (mode == 1) {
        for (int p = 0; p <= last; ++p)
            if (start[static_cast<std::size_t>(p)]->GetSelected()) {
                MoveFigure(*start[static_cast<std::size_t>(p)], last);
                record(start[static_cast<std::size_t>(p)], p, last);
            }
    } else if (mode == 0) {
        for (int p = last; p >= 0; --p)
            if (start[static_cast<std::size_t>(p)]->GetSelected()) {
                MoveFigure(*start[static_cast<std::size_t>(p)], 0);
                record(start[static_cast<std::size_t>(p)], p, 0);
            }
    } else {
        step.Direction = 1;
        const bool back = mode == 2;
        for (int k = 0; k <= last; ++k) {
            const int p = back ? k : last - k;
            const TFigurePtr figure = FFigures[static_cast<std::size_t>(p)];
            if (!figure->GetSelected())
                continue;
            const int to = back ? std::max(p - 1, 0) : std::min(p + 1, last);
            std::swap(FFigures[static_cast<std::size_t>(p)], FFigures[static_cast<std::size_t>(to)]);
            record(figure, p, to);
        }
    }
    if (FRecordUndo && !step.Figures.empty())
        AddUndoAction(std::move(step));
    Refresh();
    MarkChangedWithUndo();
}

THandle TDrawingDocument::GroupSelection()
{
    return GroupFigures([](const TFigure& figure) { return figure.GetSelected(); });
}

// The members become one new group, in drawing order. The group takes the layer of the lowest
// of them and the place just below the figure that was directly above the topmost of them (on
// top when that was the last figure); it is selected.
THandle TDrawingDocument::GroupFigures(const std::function<bool(const TFigure&)>& isMember)
{
    const auto topmost =
        std::find_if(FFigures.rbegin(), FFigures.rend(), [&](const TFigurePtr& f) { return isMember(*f); });
    if (topmost == FFigures.rend())
        return 0;
    const TFigurePtr above = topmost == FFigures.rbegin() ? nullptr : *std::prev(topmost);
    std::shared_ptr<TFigureGrp> group(
        static_cast<TFigureGrp*>(TFigureGrp::Class().Create(FLayers.front().get(), 1, this).release()));
    TGroupUndo step;
    TLayer* layer = nullptr;
    bool lowest = true;
    for (std::size_t i = 0; i < FFigures.size(); ++i) {
        const TFigurePtr& figure = FFigures[i];
        if (!isMember(*figure))
            continue;
        figure->Deselect();
        step.Members.Add(figure, static_cast<int>(i));
        group->AddFigure(figure);
        if (std::exchange(lowest, false))
            layer = figure->GetLayer();
    }
    RemoveFigures(step.Members.Figures);
    group->SetLayer(layer);
    group->Select();
    const int at = above ? IndexOfFigure(above.get()) : -1;
    const int position = at < 0 ? static_cast<int>(FFigures.size()) : at;
    FFigures.insert(FFigures.begin() + position, group);
    step.Group.Add(group, position);
    if (FRecordUndo)
        AddUndoAction(std::move(step));
    Refresh();
    MarkChangedWithUndo();
    return group->GetHandle();
}

// Every selected group, from the top down, is replaced by its members, which come on top of the
// drawing, selected.
void TDrawingDocument::UnGroupSelection()
{
    std::vector<int> positions;
    for (int i = static_cast<int>(FFigures.size()) - 1; i >= 0; --i) {
        const TFigurePtr& figure = FFigures[static_cast<std::size_t>(i)];
        if (figure->GetSelected() && dynamic_cast<TFigureGrp*>(figure.get()))
            positions.push_back(i);
    }
    UnGroupAt(positions);
}

void TDrawingDocument::UnGroupFigure(TFigure& group)
{
    const int position = IndexOfFigure(&group);
    if (position >= 0 && dynamic_cast<TFigureGrp*>(&group))
        UnGroupAt({position});
}

// The groups at the positions (from the top down) as one ungroup step.
void TDrawingDocument::UnGroupAt(const std::vector<int>& positions)
{
    if (positions.empty())
        return;
    TUngroupUndo step;
    std::vector<TFigurePtr> groups;
    std::vector<TFigurePtr> members;
    for (int i : positions) {
        const TFigurePtr figure = FFigures[static_cast<std::size_t>(i)];
        auto& group = static_cast<TFigureGrp&>(*figure);
        ExplodeGroup(group);
        members.insert(members.end(), group.Children().begin(), group.Children().end());
        FFigures.erase(FFigures.begin() + i);
        groups.push_back(figure);
    }
    for (std::size_t k = groups.size(); k-- > 0;)
        step.Groups.Add(groups[k], positions[k]);
    const int firstMember = static_cast<int>(FFigures.size() - members.size());
    for (std::size_t k = 0; k < members.size(); ++k)
        step.Members.Add(members[k], firstMember + static_cast<int>(k));
    if (FRecordUndo)
        AddUndoAction(std::move(step));
    Refresh();
    MarkChangedWithUndo();
}

} // namespace kredix
