// TDrawingDocument: selection by point and by area, and the whole-drawing selection commands.

#include "document/drawing/TDrawingDocument.h"

#include <algorithm>
#include <unordered_set>

namespace kredix {

bool TDrawingDocument::MatchesFilter(const TFigure& figure, int layerFilter) const
{
    return layerFilter == 0 || figure.GetLayer() == GetLayer(layerFilter);
}

TFigure* TDrawingDocument::CheckByPoint(int layerFilter, double x, double y) const
{
    if (!IsLayerIndex(layerFilter))
        return nullptr;
    for (auto it = FFigures.rbegin(); it != FFigures.rend(); ++it) {
        TFigure& figure = **it;
        if (!OnHiddenLayer(figure) && MatchesFilter(figure, layerFilter) && figure.HitTest(x, y))
            return &figure;
    }
    return nullptr;
}

bool TDrawingDocument::SelectByPoint(int layerFilter, bool toggle, double x, double y)
{
    if (!IsLayerIndex(layerFilter))
        return false;
    TFigure* figure = CheckByPoint(layerFilter, x, y);
    if (!figure) {
        if (!toggle && FHasSelection)
            DeSelectAll(layerFilter);
        return false;
    }
    if (figure->GetSelected()) {
        if (!toggle)
            return true;
        figure->Deselect();
        FHasSelection =
            std::any_of(FFigures.begin(), FFigures.end(), [](const TFigurePtr& f) { return f->GetSelected(); });
        RefreshSurface();
        StateChanged();
        NotifySelectionChange();
        return false;
    }
    if (!toggle && FHasSelection)
        DropSelection(layerFilter);
    figure->SetRotationMode(false);
    figure->Select();
    if (OnFigureSelect)
        OnFigureSelect(*figure);
    FHasSelection = true;
    RefreshSurface();
    StateChanged();
    NotifySelectionChange();
    return true;
}

// The figure that an area selection takes first into an empty selection gets the first-selected
// mark: the reference of alignment.
bool TDrawingDocument::SelectWithInArea(int layerFilter, const TDoubleRect& rect, bool keep)
{
    if (!keep && FHasSelection)
        DeSelectAll(layerFilter);
    if (!IsLayerIndex(layerFilter))
        return false;
    bool any = false;
    for (const TFigurePtr& figure : FFigures) {
        if (OnHiddenLayer(*figure) || !MatchesFilter(*figure, layerFilter) || !figure->IsInRect(rect))
            continue;
        const bool firstOfSelection = !FHasSelection;
        figure->SetRotationMode(false);
        figure->Select();
        if (OnFigureSelect)
            OnFigureSelect(*figure);
        if (firstOfSelection)
            figure->SetFirstSelected(1);
        FHasSelection = true;
        any = true;
    }
    if (!any)
        return false;
    StateChanged();
    RefreshSurface();
    NotifySelectionChange();
    return true;
}

void TDrawingDocument::SelectFigure(TFigure& figure)
{
    if (IndexOfFigure(&figure) < 0)
        return;
    figure.Select();
    FHasSelection = true;
    StateChanged();
    RefreshSurface();
    NotifySelectionChange();
}

void TDrawingDocument::SelectFigures(std::span<const TFigurePtr> figures)
{
    std::unordered_set<const TFigure*> wanted;
    for (const TFigurePtr& figure : figures)
        wanted.insert(figure.get());
    bool any = false;
    for (const TFigurePtr& figure : FFigures) {
        if (!wanted.contains(figure.get()))
            continue;
        figure->Select();
        any = true;
    }
    if (!any)
        return;
    FHasSelection = true;
    StateChanged();
    RefreshSurface();
    NotifySelectionChange();
}

// Both tell the selection's listeners, as every command that changes the selection does.
void TDrawingDocument::SelectAll(int layerFilter)
{
    if (!IsLayerIndex(layerFilter))
        return;
    for (const TFigurePtr& figure : FFigures) {
        if (figure->GetSelected() || OnHiddenLayer(*figure) || !MatchesFilter(*figure, layerFilter))
            continue;
        figure->Select();
        FHasSelection = true;
    }
    RefreshSurface();
    StateChanged();
    NotifySelectionChange();
}

void TDrawingDocument::DeSelectAll(int layerFilter)
{
    if (DropSelection(layerFilter))
        NotifySelectionChange();
}

bool TDrawingDocument::DropSelection(int layerFilter)
{
    if (!FHasSelection || !IsLayerIndex(layerFilter))
        return false;
    if (layerFilter == 0 && !FRecentOverflow)
        DeselectRecent();
    else
        DeselectListed(layerFilter);
    RefreshSurface();
    StateChanged();
    return true;
}

void TDrawingDocument::DeselectListed(int layerFilter)
{
    FHasSelection = false;
    for (const TFigurePtr& figure : FFigures) {
        if (!figure->GetSelected())
            continue;
        if (MatchesFilter(*figure, layerFilter))
            figure->Deselect();
        else
            FHasSelection = true;
    }
    if (!FHasSelection) {
        FRecentSelections.clear();
        FRecentOverflow = false;
    }
}

// Every figure is selected through TFigure::Select, which reports it here (FigureSelected), so
// the recent list holds every selected figure of the drawing; deselecting those is deselecting
// all, in time of the selection rather than of the drawing.
void TDrawingDocument::DeselectRecent()
{
    for (const THandle handle : FRecentSelections)
        if (TFigure* figure = TFigure::FromHandle(handle); figure && figure->GetDrawing() == this)
            figure->Deselect();
    FRecentSelections.clear();
    FHasSelection = false;
}

void TDrawingDocument::InvertSelection()
{
    if (!FHasSelection)
        return;
    for (const TFigurePtr& figure : FFigures) {
        if (figure->GetSelected())
            figure->Deselect();
        else
            figure->Select();
    }
    Refresh();
    StateChanged();
}

} // namespace kredix
