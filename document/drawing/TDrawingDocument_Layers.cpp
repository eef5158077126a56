// TDrawingDocument: the layer list and its operations, and deleting the figures of layers.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/LineEndJoins.h"
#include "document/drawing/TDrawingTexts.h"
#include "platform/system/TPromptService.h"

#include <algorithm>

namespace kredix {

int TDrawingDocument::NewLayer(const QString& name)
{
    auto layer = std::make_unique<TLayer>(name);
    const TPageFrame page = GetPageFrame();
    layer->SetEngine(&FEngine);
    layer->SetVerticalZero(page.VerticalZero);
    layer->SetHorizontalZero(page.HorizontalZero);
    FLayers.push_back(std::move(layer));
    SetModified(true);
    StateChanged();
    return GetLayerCount() - 1;
}

int TDrawingDocument::GetLayerNbr(const QString& name) const
{
    for (int i = 0; i < GetLayerCount(); ++i)
        if (FLayers[static_cast<std::size_t>(i)]->GetName() == name)
            return i;
    return -1;
}

// Moves every figure the document holds (group members included) whose layer is one of gone
// onto the base layer.
void TDrawingDocument::RepointFigures(const std::vector<const TLayer*>& gone)
{
    TLayer* base = FLayers.front().get();
    ForEachFigureDeep([&](TFigure& figure) {
        if (std::find(gone.begin(), gone.end(), figure.GetLayer()) != gone.end())
            figure.SetLayer(base);
    });
}

// After layers went away: the active layer stays the same layer when it is still there (a merge
// passes the layer that took its figures); else the base layer is active.
void TDrawingDocument::KeepActiveLayer(const TLayer* active)
{
    FActiveLayer = std::max(IndexOfLayer(active), 0);
}

// One undo step brings the layer back with its figures. Without undo recording nothing could
// bring it back, and the steps already recorded may name its figures: the undo list is emptied.
bool TDrawingDocument::DeleteLayerWithNbr(int index)
{
    if (index == 0 || !IsLayerIndex(index))
        return false;
    TLayerDeleteUndo step;
    step.Index = index;
    step.ActiveLayer = FActiveLayer;
    if (!FRecordUndo)
        ClearUndo();
    TakeOutFiguresOf(GetLayer(index), step.Figures);
    TakeOutLayer(step);
    if (FRecordUndo)
        AddUndoAction(std::move(step));
    Refresh();
    StateChanged();
    MarkChangedWithUndo();
    return true;
}

// The figures of the layer, or every figure for nullptr, from the top of the figure list down,
// each with its delete notices; the list is closed up once.
void TDrawingDocument::TakeOutFiguresOf(const TLayer* layer, TDeleteUndo& step)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = FFigures.size(); i-- > 0;) {
        const TFigurePtr& figure = FFigures[i];
        if (layer && figure->GetLayer() != layer)
            continue;
        if (OnBeforeDelete)
            OnBeforeDelete(*figure);
        figure->Deselect();
        positions.push_back(i);
        if (OnAfterDelete)
            OnAfterDelete();
    }
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        step.Figures.Add(FFigures[*it], static_cast<int>(*it));
    step.Joins = ReleaseJoinsOf(step.Figures.Figures);
    RemoveFigures(step.Figures.Figures);
}

// The layer leaves the list into the step, its figures being out already; the active layer stays
// the same layer, the base layer when it was this one. Figures that stay in the drawing but were
// on it (group members, clip figures) go to the base layer; those of the step keep it, as do
// figures of older steps, which can only come back after the layer did.
void TDrawingDocument::TakeOutLayer(TLayerDeleteUndo& step)
{
    const auto place = FLayers.begin() + step.Index;
    const TLayer* layer = place->get();
    const TLayer* active = GetLayer(FActiveLayer == step.Index ? 0 : FActiveLayer);
    TLayer* base = FLayers.front().get();
    step.Moved.clear();
    ForEachFigureDeep(
        [&](TFigure& figure) {
            if (figure.GetLayer() != layer)
                return;
            figure.SetLayer(base);
            step.Moved.emplace_back(&figure);
        },
        TFigureScope::fsDrawing);
    step.Layer = std::move(*place);
    FLayers.erase(place);
    KeepActiveLayer(active);
}

void TDrawingDocument::PutBackLayer(TLayerDeleteUndo& step)
{
    TLayer* layer = step.Layer.get();
    FLayers.insert(FLayers.begin() + step.Index, std::move(step.Layer));
    for (const THandleRef<TFigure>& moved : step.Moved)
        if (TFigure* figure = moved.Get())
            figure->SetLayer(layer);
    InsertPlaced(step.Figures.Figures, false);
    MakeJoins(step.Figures.Joins);
    FActiveLayer = IsLayerIndex(step.ActiveLayer) ? step.ActiveLayer : 0;
    StateChanged();
}

bool TDrawingDocument::DeleteLayer(const QString& name)
{
    const int index = GetLayerNbr(name);
    if (index < 0)
        return false;
    const bool deleted = DeleteLayerWithNbr(index);
    StateChanged();
    MarkChangedWithUndo();
    return deleted;
}

void TDrawingDocument::DeleteAllUserLayers()
{
    for (int i = GetLayerCount() - 1; i >= 1; --i)
        DeleteLayerWithNbr(i);
}

void TDrawingDocument::LayerStatesChanged()
{
    Refresh();
    StateChanged();
    SetModified(true);
}

void TDrawingDocument::SetLayerState(int index, TLayerState state)
{
    if (!IsLayerIndex(index))
        return;
    FLayers[static_cast<std::size_t>(index)]->SetState(state);
    LayerStatesChanged();
}

void TDrawingDocument::ShowLayer(int index)
{
    SetLayerState(index, TLayerState::lsVisible);
}

void TDrawingDocument::ShowAllLayers()
{
    for (const auto& layer : FLayers)
        layer->SetState(TLayerState::lsVisible);
    LayerStatesChanged();
}

void TDrawingDocument::HideLayer(int index)
{
    if (!IsLayerIndex(index))
        return;
    DeSelectAll(index);
    SetLayerState(index, TLayerState::lsHidden);
}

void TDrawingDocument::HideAllLayers()
{
    DeSelectAll(0);
    for (const auto& layer : FLayers)
        layer->SetState(TLayerState::lsHidden);
    LayerStatesChanged();
}

void TDrawingDocument::GrayLayer(int index)
{
    if (IsLayerIndex(index) && !GetLayer(index)->IsHidden())
        SetLayerState(index, TLayerState::lsGrayed);
}

void TDrawingDocument::ExGrayLayer(int index)
{
    if (!IsLayerIndex(index))
        return;
    for (const auto& layer : FLayers)
        if (layer->GetState() == TLayerState::lsVisible)
            layer->SetState(TLayerState::lsGrayed);
    SetLayerState(index, TLayerState::lsVisible);
}

void TDrawingDocument::ExHideLayer(int index)
{
    if (!IsLayerIndex(index))
        return;
    for (const auto& layer : FLayers)
        if (layer->GetState() == TLayerState::lsVisible)
            layer->SetState(TLayerState::lsHidden);
    SetLayerState(index, TLayerState::lsVisible);
}

void TDrawingDocument::MergeAllLayers()
{
    std::vector<const TLayer*> gone;
    for (std::size_t i = 1; i < FLayers.size(); ++i)
        gone.push_back(FLayers[i].get());
    ClearUndo();
    RepointFigures(gone);
    FLayers.resize(1);
    FActiveLayer = 0;
    LayerStatesChanged();
}

// The first layer that is not hidden takes the figures of every other layer that is not hidden;
// those layers go, the hidden ones stay in their order.
void TDrawingDocument::MergeVisibleLayers()
{
    const auto target = std::find_if(FLayers.begin(), FLayers.end(),
                                     [](const std::unique_ptr<TLayer>& layer) { return !layer->IsHidden(); });
    if (target == FLayers.end())
        return;
    TLayer* into = target->get();
    const TLayer* active = GetLayer(FActiveLayer);
    std::vector<const TLayer*> gone;
    for (const auto& layer : FLayers)
        if (layer.get() != into && !layer->IsHidden())
            gone.push_back(layer.get());
    ClearUndo();
    ForEachFigureDeep([&](TFigure& figure) {
        if (std::find(gone.begin(), gone.end(), figure.GetLayer()) != gone.end())
            figure.SetLayer(into);
    });
    std::erase_if(FLayers, [&](const std::unique_ptr<TLayer>& layer) {
        return std::find(gone.begin(), gone.end(), layer.get()) != gone.end();
    });
    KeepActiveLayer(std::find(gone.begin(), gone.end(), active) != gone.end() ? into : active);
    LayerStatesChanged();
}

// One delete step brings the figures back with their joins, after the steps before it. Without
// undo recording nothing could bring them back, and the steps already recorded may name them: the
// undo list is emptied.
void TDrawingDocument::Clear(int layerFilter)
{
    if (!IsLayerIndex(layerFilter))
        return;
    if (!FRecordUndo)
        ClearUndo();
    TDeleteUndo step;
    TakeOutFiguresOf(layerFilter == 0 ? nullptr : GetLayer(layerFilter), step);
    if (FRecordUndo && !step.Figures.IsEmpty())
        AddUndoAction(std::move(step));
    Refresh();
    MarkChangedWithUndo();
}

TLayerInfo TDrawingDocument::GetLayerInfo(int index) const
{
    const TLayer* layer = GetLayer(index);
    if (!layer)
        return {};
    return {layer->GetName(), !layer->IsHidden(), layer->IsGrayed()};
}

// The drawing file does not keep the active layer: choosing one does not make the drawing modified.
void TDrawingDocument::SetActiveLayer(int index)
{
    if (!IsLayerIndex(index)) {
        Prompts().MessageDlg(texts::kInvalidLayerNumber, TMsgDlgType::mtError, mbOKOnly);
        return;
    }
    FActiveLayer = index;
}

// The layers draw with this drawing's engine and take its page corners.
void TDrawingDocument::FitLayersToDrawing(const std::vector<std::unique_ptr<TLayer>>& layers)
{
    const TPageFrame page = GetPageFrame();
    for (const auto& layer : layers) {
        layer->SetEngine(&FEngine);
        layer->SetVerticalZero(page.VerticalZero);
        layer->SetHorizontalZero(page.HorizontalZero);
    }
}

void TDrawingDocument::ReplaceLayers(std::vector<std::unique_ptr<TLayer>> layers)
{
    if (layers.empty())
        layers.push_back(std::make_unique<TLayer>(texts::kBaseLayerName));
    FitLayersToDrawing(layers);
    std::vector<const TLayer*> gone;
    for (const auto& layer : FLayers)
        gone.push_back(layer.get());
    ClearUndo();
    FLayers.insert(FLayers.begin(), std::move(layers.front()));
    RepointFigures(gone);
    FLayers.erase(FLayers.begin() + 1, FLayers.end());
    for (std::size_t i = 1; i < layers.size(); ++i)
        FLayers.push_back(std::move(layers[i]));
    if (!IsLayerIndex(FActiveLayer))
        FActiveLayer = 0;
}

// The list that goes is kept in the step, and every figure of the drawing (group members and clip
// figures included) moves to the new base layer, remembering its own; the undo steps before keep
// naming the layers they knew, which come back with the step's undo.
void TDrawingDocument::ReplaceLayersWithUndo(std::vector<std::unique_ptr<TLayer>> layers)
{
    if (!FRecordUndo) {
        ReplaceLayers(std::move(layers));
        return;
    }
    if (layers.empty())
        layers.push_back(std::make_unique<TLayer>(texts::kBaseLayerName));
    FitLayersToDrawing(layers);
    TLayersReplaceUndo step;
    TLayer* base = layers.front().get();
    ForEachFigureDeep(
        [&](TFigure& figure) {
            step.Moved.push_back({&figure, figure.GetLayer()});
            figure.SetLayer(base);
        },
        TFigureScope::fsDrawing);
    step.Layers = std::exchange(FLayers, std::move(layers));
    step.ActiveLayer = FActiveLayer;
    if (!IsLayerIndex(FActiveLayer))
        FActiveLayer = 0;
    AddUndoAction(std::move(step));
    StateChanged();
}

void TDrawingDocument::SwapLayers(TLayersReplaceUndo& step)
{
    std::swap(FLayers, step.Layers);
    std::swap(FActiveLayer, step.ActiveLayer);
    if (!IsLayerIndex(FActiveLayer))
        FActiveLayer = 0;
    FitLayersToDrawing(FLayers);
    for (TLayerMove& move : step.Moved) {
        TFigure* figure = move.Figure.Get();
        if (!figure)
            continue;
        TLayer* to = move.Layer.Get();
        move.Layer = figure->GetLayer();
        figure->SetLayer(to ? to : FLayers.front().get());
    }
    StateChanged();
}

void TDrawingDocument::SetLayerZeros(std::int32_t verticalZero, std::int32_t horizontalZero)
{
    for (const auto& layer : FLayers) {
        layer->SetVerticalZero(verticalZero);
        layer->SetHorizontalZero(horizontalZero);
    }
}

} // namespace kredix
