#pragma once
// A drawing for the export commands: figures made with TFigures, some of them on a hidden layer;
// dissolving groups takes the group figures out of the list; style changes are recorded.

#include "tests/app/export/ExportTestSupport.h"

#include "app/export/TExportDocument.h"
#include "model/figures/TLayer.h"

#include <set>
#include <utility>

namespace kdraw::test {

class TFakeExportDocument : public TExportDocument {
public:
    TFakeExportDocument() { HiddenLayer.SetState(kredix::TLayerState::lsHidden); }

    kredix::TLayer HiddenLayer; // made before the figures that may stand on it, freed after them
    TFigures Make;
    std::set<const TFigure*> Removed;
    int Ungroupings = 0;
    std::vector<std::pair<int, int>> Modifications;

    std::vector<const TFigure*> Figures() const override
    {
        std::vector<const TFigure*> figures;
        for (const TFigure* f : Make.List())
            if (!Removed.count(f))
                figures.push_back(f);
        return figures;
    }
    bool HasSelection() const override
    {
        for (const TFigure* f : Figures())
            if (f->GetSelected())
                return true;
        return false;
    }
    void SelectAll() override
    {
        for (const TFigure* f : Figures())
            if (!IsHidden(f))
                const_cast<TFigure*>(f)->Select();
    }
    void DeSelectAll() override
    {
        for (const TFigure* f : Figures())
            const_cast<TFigure*>(f)->Deselect();
    }
    void UngroupAll() override
    {
        ++Ungroupings;
        for (const TFigure* f : Figures())
            if (f->ClassName() == QStringLiteral("TFigureGrp") && !IsHidden(f))
                Removed.insert(f);
        DeSelectAll();
    }
    void ModifySelection(int kind, int value) override { Modifications.emplace_back(kind, value); }

    // Every figure made so far, unselected.
    void NothingSelected() { DeSelectAll(); }
    // Puts the figure on a hidden layer, where selecting everything does not reach it.
    void Hide(const TFigure& figure) { const_cast<TFigure&>(figure).SetLayer(&HiddenLayer); }
    static bool IsHidden(const TFigure* figure) { return figure->GetLayer() && figure->GetLayer()->IsHidden(); }
};

} // namespace kdraw::test
