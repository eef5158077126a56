// TDrawingDocument: drawing the figure list, the handles and the guides onto whatever the engine
// is bound to, and collecting the selection after a repaint.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TDrawingView.h"
#include "model/figures/TFigureGrp.h"

#include <QScopeGuard>

#include <unordered_map>

namespace kredix {

namespace {

// How a figure is drawn by its layer's state: a figure without a layer or on a visible layer
// normally, on a grayed one in gray; on a hidden one not at all, except a group, which decides
// for each member by the member's layer.
enum class TDrawMode : std::uint8_t { Normal, Grayed, Skip };

TDrawMode DrawModeOf(const TFigure& figure)
{
    const TLayer* layer = figure.GetLayer();
    if (!layer || layer->GetState() == TLayerState::lsVisible)
        return TDrawMode::Normal;
    if (layer->IsGrayed())
        return TDrawMode::Grayed;
    return dynamic_cast<const TFigureGrp*>(&figure) ? TDrawMode::Normal : TDrawMode::Skip;
}

void DrawByLayer(TFigure& figure, TLMDrawEngine& engine)
{
    const TDrawMode mode = DrawModeOf(figure);
    if (mode != TDrawMode::Skip)
        figure.Draw(engine, mode == TDrawMode::Grayed);
}

// One bit per counted class a figure class is (itself or by an ancestor).
using TCountMask = std::uint16_t;

TCountMask CountMaskOf(const TFigureClass& figureClass)
{
    static const QString counted[] = {
        QStringLiteral("TBMPObject"), QStringLiteral("TLine"),      QStringLiteral("TPolyline"),
        QStringLiteral("TArc"),       QStringLiteral("TCircle"),    QStringLiteral("TEllipse"),
        QStringLiteral("TVertex"),    QStringLiteral("TFigureGrp"), QStringLiteral("TRectangle"),
        QStringLiteral("TDimLine"),
    };
    TCountMask mask = 0;
    for (std::size_t i = 0; i < std::size(counted); ++i)
        if (figureClass.InheritsFrom(counted[i]))
            mask |= TCountMask(1u << i);
    return mask;
}

void Count(TCountMask mask, TSelectionCounts& counts)
{
    int* const tallies[] = {&counts.Pictures,   &counts.Lines,    &counts.Polylines, &counts.Arcs,
                            &counts.Circles,    &counts.Ellipses, &counts.Vertices,  &counts.Groups,
                            &counts.Rectangles, &counts.DimLines};
    for (std::size_t i = 0; i < std::size(tallies); ++i)
        if (mask & (1u << i))
            ++*tallies[i];
}

} // namespace

bool TDrawingDocument::OnHiddenLayer(const TFigure& figure)
{
    const TLayer* layer = figure.GetLayer();
    return layer && layer->IsHidden();
}

void TDrawingDocument::DrawFigures()
{
    for (const TFigurePtr& figure : FFigures)
        DrawByLayer(*figure, FEngine);
}

void TDrawingDocument::DrawSelectedFigures()
{
    for (const TFigurePtr& figure : FFigures)
        if (figure->GetSelected())
            DrawByLayer(*figure, FEngine);
}

void TDrawingDocument::DrawByLayerRule(TFigure& figure)
{
    DrawByLayer(figure, FEngine);
}

void TDrawingDocument::DrawSelectionPoints()
{
    for (const TFigurePtr& figure : FFigures)
        if (figure->GetSelected() && !OnHiddenLayer(*figure))
            figure->DrawHandles(FEngine, figure->GetLayer() && figure->GetLayer()->IsGrayed());
}

void TDrawingDocument::DrawFigureGuides()
{
    for (const TFigurePtr& figure : FFigures)
        if (!OnHiddenLayer(*figure))
            figure->DrawGuides(FEngine);
}

void TDrawingDocument::RefreshSelection()
{
    CollectSelection();
    PushSelectionState();
}

void TDrawingDocument::CollectSelection()
{
    FSelectionStale = false;
    FSelection.clear();
    Reselect();
    DrawSelectionPoints();
    CollectSelectedFigures(&FSelection);
}

void TDrawingDocument::CollectSelectedFigures(std::vector<TFigurePtr>* list) const
{
    if (!list)
        return;
    FCounts = {};
    std::unordered_map<const TFigureClass*, TCountMask> masks;
    for (const TFigurePtr& figure : FFigures) {
        if (!figure->GetSelected())
            continue;
        list->push_back(figure);
        const TFigureClass& figureClass = figure->GetClass();
        auto [mask, added] = masks.try_emplace(&figureClass, 0);
        if (added)
            mask->second = CountMaskOf(figureClass);
        Count(mask->second, FCounts);
    }
}

// The handles are built anew; the first-selected mark, which Deselect clears, is kept.
void TDrawingDocument::Reselect()
{
    for (const TFigurePtr& figure : FFigures) {
        if (!figure->GetSelected())
            continue;
        const std::uint8_t first = figure->GetFirstSelected();
        figure->Deselect();
        figure->Select();
        figure->SetFirstSelected(first);
    }
}

const std::vector<TFigurePtr>& TDrawingDocument::Selection() const
{
    if (FSelectionStale) {
        FSelectionStale = false;
        FSelection.clear();
        CollectSelectedFigures(&FSelection);
    }
    return FSelection;
}

const TSelectionCounts& TDrawingDocument::SelectionCounts() const
{
    Selection();
    return FCounts;
}

void TDrawingDocument::Refresh()
{
    if (FRefreshHolds > 0) {
        FRefreshWanted = true;
        FSelectionStale = true;
        return;
    }
    if (FView) {
        FView->Refresh();
        return;
    }
    RefreshSelection();
    NotifySelectionChange();
}

void TDrawingDocument::RefreshSurface()
{
    if (FRefreshHolds > 0) {
        FRefreshWanted = true;
        FSelectionStale = true;
    } else if (FView)
        FView->RefreshSurface();
    else
        RefreshSelection();
}

void TDrawingDocument::StateChanged()
{
    if (FRefreshHolds > 0)
        FRefreshWanted = true;
    else if (FView)
        FView->StateChanged();
}

void TDrawingDocument::RefreshNow()
{
    if (FRefreshHolds == 0 || FRefreshHolds > FMacroRunHolds) {
        Refresh();
        return;
    }
    const bool stateWanted = std::exchange(FRefreshWanted, false);
    const int holds = std::exchange(FRefreshHolds, 0);
    const auto restore = qScopeGuard([this, holds] { FRefreshHolds = holds; });
    Refresh();
    if (stateWanted)
        StateChanged();
}

void TDrawingDocument::HoldRefresh(bool macroRun)
{
    ++FRefreshHolds;
    if (macroRun)
        ++FMacroRunHolds;
}

void TDrawingDocument::ReleaseRefresh(bool macroRun)
{
    if (FRefreshHolds == 0)
        return;
    if (macroRun && FMacroRunHolds > 0)
        --FMacroRunHolds;
    if (--FRefreshHolds > 0 || !std::exchange(FRefreshWanted, false))
        return;
    Refresh();
    StateChanged();
}

// While the repaints are held (a script run) the window hears of the selection once, from the
// repaint that ends the hold: a loop of selection steps would otherwise have it read the whole
// selection anew at every step.
void TDrawingDocument::NotifySelectionChange()
{
    if (FRefreshHolds > 0) {
        FRefreshWanted = true;
        FSelectionStale = true;
        return;
    }
    if (OnSelectionChange)
        OnSelectionChange();
}

void TDrawingDocument::FreeRegions()
{
    ForEachFigureDeep([](TFigure& figure) { figure.FreeRegion(); });
}

} // namespace kredix
