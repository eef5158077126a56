// TDrawingDocument: recording undo steps and replaying them, and the figure list changes that
// replay and editing share.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/LineEndJoins.h"
#include "model/figures/TFigureGrp.h"
#include "model/records/TRecordWriter.h"

#include <algorithm>
#include <unordered_set>

namespace kredix {

namespace {

QByteArray RecordOf(const TFigure& figure)
{
    QByteArray record;
    TRecordWriter writer(record);
    figure.SaveToStream(writer);
    return record;
}

} // namespace

// --- Recording ---------------------------------------------------------------------------------------

void TDrawingDocument::AddFigureSnapshot(TModifyUndo& step, const TFigurePtr& figure) const
{
    step.Figures.push_back(figure);
    step.Before.push_back(RecordOf(*figure));
}

void TDrawingDocument::RecordModifyUndo(const TFigurePtr& figure)
{
    if (!FRecordUndo)
        return;
    TModifyUndo step;
    if (figure)
        AddFigureSnapshot(step, figure);
    else
        for (const TFigurePtr& selected : FFigures)
            if (selected->GetSelected())
                AddFigureSnapshot(step, selected);
    AddUndoAction(std::move(step));
}

void TDrawingDocument::AddUndoAction(TUndoAction action)
{
    FUndo.Add(std::move(action), FUndoCount);
    TellModifiedChange();
}

void TDrawingDocument::ClearUndo()
{
    FUndo.Clear();
    TellModifiedChange();
}

void TDrawingDocument::EndCommand()
{
    FUndo.EndCommand(FUndoCount);
    TellModifiedChange();
}

// --- Modified ----------------------------------------------------------------------------------------

void TDrawingDocument::SetModified(bool value)
{
    FChangedOutsideUndo = value;
    if (!value)
        FUndo.SetClean();
    TellModifiedChange();
}

void TDrawingDocument::MarkChangedWithUndo()
{
    if (!FRecordUndo)
        FChangedOutsideUndo = true;
    TellModifiedChange();
}

void TDrawingDocument::TellModifiedChange()
{
    const bool modified = Modified();
    if (modified == FToldModified)
        return;
    FToldModified = modified;
    if (OnModifiedChange)
        OnModifiedChange();
}

// A command still open gives its steps to the list first, so undo reverts them as one.
void TDrawingDocument::Undo()
{
    FUndo.CommitCommand(FUndoCount);
    TUndoAction* action = FUndo.TakeUndo();
    if (!action)
        return;
    if (OnBeforeUndo)
        OnBeforeUndo();
    ReplayUndo(*action);
    if (OnAfterUndo)
        OnAfterUndo();
    Refresh();
    TellModifiedChange();
}

void TDrawingDocument::Redo()
{
    FUndo.CommitCommand(FUndoCount);
    TUndoAction* action = FUndo.TakeRedo();
    if (!action)
        return;
    ReplayRedo(*action);
    Refresh();
    TellModifiedChange();
}

// --- Replay ------------------------------------------------------------------------------------------

void TDrawingDocument::ReplayUndo(TUndoAction& action)
{
    std::visit(TOverloaded{
                   [&](TModifyUndo& step) { UndoModify(step); },
                   [&](TInsertUndo& step) { RemoveFigures(step.Figures); },
                   [&](TDeleteUndo& step) {
                       InsertPlaced(step.Figures, false);
                       MakeJoins(step.Joins);
                   },
                   [&](TReorderUndo& step) {
                       const std::size_t n = step.Figures.size();
                       for (std::size_t k = 0; k < n; ++k) {
                           const std::size_t i = step.Direction == 0 ? k : n - 1 - k;
                           MoveFigure(*step.Figures[i], step.OldPositions[i]);
                       }
                   },
                   [&](TGroupUndo& step) {
                       RemoveFigures(step.Group.Figures);
                       InsertPlaced(step.Members, true);
                   },
                   [&](TUngroupUndo& step) {
                       RemoveFigures(step.Members.Figures);
                       InsertPlaced(step.Groups, true);
                   },
                   [&](TClipUndo& step) {
                       InsertPlaced(step.Clip, true);
                       step.Picture->SetClipFigure(nullptr);
                   },
                   [&](TUnclipUndo& step) {
                       RemoveFigures(step.Clips.Figures);
                       for (std::size_t i = 0; i < step.Pictures.size(); ++i)
                           step.Pictures[i]->SetClipFigure(step.Clips.Figures[i]);
                   },
                   [&](TCommandUndo& step) {
                       for (auto it = step.Steps.rbegin(); it != step.Steps.rend(); ++it)
                           ReplayUndo(*it);
                   },
                   [&](TLayerDeleteUndo& step) { PutBackLayer(step); },
                   [&](TLayersReplaceUndo& step) { SwapLayers(step); },
               },
               action.Step);
}

void TDrawingDocument::ReplayRedo(TUndoAction& action)
{
    std::visit(TOverloaded{
                   [&](TModifyUndo& step) { ReloadSnapshots(step.Figures, step.After); },
                   [&](TInsertUndo& step) { AppendFigures(step.Figures); },
                   [&](TDeleteUndo& step) {
                       ReleaseJoins(step.Joins);
                       RemoveFigures(step.Figures.Figures);
                   },
                   [&](TReorderUndo& step) {
                       for (std::size_t i = 0; i < step.Figures.size(); ++i)
                           MoveFigure(*step.Figures[i], step.NewPositions[i]);
                   },
                   [&](TGroupUndo& step) {
                       RemoveFigures(step.Members.Figures);
                       InsertPlaced(step.Group, true);
                   },
                   [&](TUngroupUndo& step) {
                       RemoveFigures(step.Groups.Figures);
                       InsertPlaced(step.Members, true);
                   },
                   [&](TClipUndo& step) {
                       RemoveFigures(step.Clip.Figures);
                       step.Picture->SetClipFigure(step.Clip.Figures.front());
                   },
                   [&](TUnclipUndo& step) {
                       for (const TFigurePtr& picture : step.Pictures)
                           picture->SetClipFigure(nullptr);
                       InsertPlaced(step.Clips, true);
                   },
                   [&](TCommandUndo& step) {
                       for (TUndoAction& inner : step.Steps)
                           ReplayRedo(inner);
                   },
                   [&](TLayerDeleteUndo& step) {
                       ReleaseJoins(step.Figures.Joins);
                       RemoveFigures(step.Figures.Figures.Figures);
                       TakeOutLayer(step);
                   },
                   [&](TLayersReplaceUndo& step) { SwapLayers(step); },
               },
               action.Step);
}

// The first undo keeps the figures' present records, which redo reads back.
void TDrawingDocument::UndoModify(TModifyUndo& step)
{
    if (step.After.empty())
        for (const TFigurePtr& figure : step.Figures)
            step.After.push_back(RecordOf(*figure));
    ReloadSnapshots(step.Figures, step.Before);
}

// Each record is read back into the same object; a group reads its members in place.
void TDrawingDocument::ReloadSnapshots(const std::vector<TFigurePtr>& figures, const std::vector<QByteArray>& records)
{
    const std::size_t n = std::min(figures.size(), records.size());
    for (std::size_t i = 0; i < n; ++i) {
        TFigure& figure = *figures[i];
        if (auto* group = dynamic_cast<TFigureGrp*>(&figure))
            group->ReloadInPlaceFromRecord(records[i]);
        else
            figure.ReloadFromRecord(records[i]);
        figure.SetChanged(true);
    }
}

// --- Figure list changes -------------------------------------------------------------------------------

// Takes the figures out of the list, deselected, so no handle of a figure outside the drawing
// remains.
void TDrawingDocument::RemoveFigures(const std::vector<TFigurePtr>& figures)
{
    std::unordered_set<const TFigure*> leaving;
    for (const TFigurePtr& figure : figures)
        leaving.insert(figure.get());
    std::erase_if(FFigures, [&](const TFigurePtr& figure) {
        if (!leaving.contains(figure.get()))
            return false;
        figure->Deselect();
        return true;
    });
}

// Puts the figures in at their positions (ascending), in one pass over the list.
void TDrawingDocument::InsertPlaced(const TPlacedFigures& placed, bool select)
{
    std::vector<TFigurePtr> merged;
    merged.reserve(FFigures.size() + placed.Figures.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < placed.Figures.size(); ++i) {
        const auto position = static_cast<std::size_t>(std::max(placed.Positions[i], 0));
        while (merged.size() < position && next < FFigures.size())
            merged.push_back(std::move(FFigures[next++]));
        merged.push_back(placed.Figures[i]);
    }
    for (; next < FFigures.size(); ++next)
        merged.push_back(std::move(FFigures[next]));
    FFigures = std::move(merged);
    if (select)
        for (const TFigurePtr& figure : placed.Figures)
            figure->Select();
}

void TDrawingDocument::AppendFigures(const std::vector<TFigurePtr>& figures)
{
    FFigures.insert(FFigures.end(), figures.begin(), figures.end());
}

// Moves the figure from where it is now to position (within the list).
void TDrawingDocument::MoveFigure(const TFigure& figure, int position)
{
    const int from = IndexOfFigure(&figure);
    if (from < 0)
        return;
    const int to = std::clamp(position, 0, static_cast<int>(FFigures.size()) - 1);
    const auto first = FFigures.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
}

// The group leaves the selection and its members come on top of the drawing, selected.
void TDrawingDocument::ExplodeGroup(TFigureGrp& group)
{
    group.Deselect();
    for (const TFigurePtr& member : group.Children()) {
        member->Select();
        FFigures.push_back(member);
    }
}

} // namespace kredix
