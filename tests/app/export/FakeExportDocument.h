#pragma once
// A drawing for the export commands: figures made with TFigures, some of them on a hidden layer;
// dissolving groups takes the group figures out of the list; style changes are recorded.

#include "tests/app/export/ExportTestSupport.h"

#include "app/export/TExportDocument.h"

#include <set>
#include <utility>

namespace kdraw::test {

class TFakeExportDocument : public TExportDocument {
public:
    TFigures Make;
    std::set<const TFigure*> Hidden; // figures on a hidden layer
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
            if (!Hidden.count(f))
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
            if (f->ClassName() == QStringLiteral("TFigureGrp") && !Hidden.count(f))
                Removed.insert(f);
        DeSelectAll();
    }
    void ModifySelection(int kind, int value) override { Modifications.emplace_back(kind, value); }

    // Every figure made so far, unselected.
    void NothingSelected() { DeSelectAll(); }
};

} // namespace kdraw::test
