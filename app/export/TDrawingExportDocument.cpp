#include "app/export/TDrawingExportDocument.h"

#include "document/drawing/TDrawingDocument.h"

namespace kdraw {

using namespace kredix;

std::vector<const TFigure*> TDrawingExportDocument::Figures() const
{
    std::vector<const TFigure*> figures;
    figures.reserve(FDocument.Figures().size());
    for (const TFigurePtr& figure : FDocument.Figures())
        figures.push_back(figure.get());
    return figures;
}

bool TDrawingExportDocument::HasSelection() const
{
    return FDocument.HasSelection();
}

void TDrawingExportDocument::SelectAll()
{
    FDocument.SelectAll(0);
}

void TDrawingExportDocument::DeSelectAll()
{
    FDocument.DeSelectAll(0);
}

void TDrawingExportDocument::UngroupAll()
{
    const TUndoCommand command(FDocument);
    FDocument.SelectAll(0);
    FDocument.UnGroupSelection();
    FDocument.DeSelectAll(0);
}

void TDrawingExportDocument::ModifySelection(int kind, int value)
{
    FDocument.ModifySelection(kind, value);
}

} // namespace kdraw
