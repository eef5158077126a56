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

bool TDrawingDocument::DeleteLayerWithNbr(int index)
{
    if (index == 0 || !IsLayerIndex(index))
        return false;
    if (FActiveLayer == index)
        SetActiveLayer(0);
    const TLayer* active = GetLayer(FActiveLayer);
    const TLayer* layer = GetLayer(index);
    ClearUndo();
    for (int i = static_cast<int>(FFigures.size()) - 1; i >= 0; --i) {
        if (FFigures[static_cast<std::size_t>(i)]->GetLayer() != layer)
            continue;
        const TFigurePtr figure = FFigures[static_cast<std::size_t>(i)];
        if (OnBeforeDelete)
            OnBeforeDelete(*figure);
        figure->Deselect();
        ReleaseJoinsOf({figure});
        FFigures.erase(FFigures.begin() + i);
        if (OnAfterDelete)
            OnAfterDelete();
    }
    RepointFigures({layer});
    FLayers.erase(FLayers.begin() + index);
    KeepActiveLayer(active);
    Refresh();
    StateChanged();
    SetModified(true);
    return true;
}

bool TDrawingDocument::DeleteLayer(const QString& name)
{
    const int index = GetLayerNbr(name);
    if (index < 0)
        return false;
    const bool deleted = DeleteLayerWithNbr(index);
    StateChanged();
    SetModified(true);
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

void TDrawingDocument::Clear(int layerFilter)
{
    if (!IsLayerIndex(layerFilter))
        return;
    ClearUndo();
    for (int i = static_cast<int>(FFigures.size()) - 1; i >= 0; --i) {
        if (!MatchesFilter(*FFigures[static_cast<std::size_t>(i)], layerFilter))
            continue;
        const TFigurePtr figure = FFigures[static_cast<std::size_t>(i)];
        if (OnBeforeDelete)
            OnBeforeDelete(*figure);
        figure->Deselect();
        ReleaseJoinsOf({figure});
        FFigures.erase(FFigures.begin() + i);
        if (OnAfterDelete)
            OnAfterDelete();
    }
    Refresh();
    SetModified(true);
}

TLayerInfo TDrawingDocument::GetLayerInfo(int index) const
{
    const TLayer* layer = GetLayer(index);
    if (!layer)
        return {};
    return {layer->GetName(), !layer->IsHidden(), layer->IsGrayed()};
}

void TDrawingDocument::SetActiveLayer(int index)
{
    if (!IsLayerIndex(index)) {
        Prompts().MessageDlg(texts::kInvalidLayerNumber, TMsgDlgType::mtError, mbOKOnly);
        return;
    }
    FActiveLayer = index;
    SetModified(true);
}

void TDrawingDocument::ReplaceLayers(std::vector<std::unique_ptr<TLayer>> layers)
{
    if (layers.empty())
        layers.push_back(std::make_unique<TLayer>(texts::kBaseLayerName));
    const TPageFrame page = GetPageFrame();
    for (const auto& layer : layers) {
        layer->SetEngine(&FEngine);
        layer->SetVerticalZero(page.VerticalZero);
        layer->SetHorizontalZero(page.HorizontalZero);
    }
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

void TDrawingDocument::SetLayerZeros(std::int32_t verticalZero, std::int32_t horizontalZero)
{
    for (const auto& layer : FLayers) {
        layer->SetVerticalZero(verticalZero);
        layer->SetHorizontalZero(horizontalZero);
    }
}

} // namespace kredix
