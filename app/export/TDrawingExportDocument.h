#pragma once
// TDrawingExportDocument: the drawing document as the export commands see it (TExportDocument).
// The main window makes one over its drawing for each command; it keeps a reference to the
// document, which must outlive it.

#include "app/export/TExportDocument.h"

namespace kredix {
class TDrawingDocument;
}

namespace kdraw {

class TDrawingExportDocument : public TExportDocument {
public:
    explicit TDrawingExportDocument(kredix::TDrawingDocument& document) : FDocument(document) {}

    std::vector<const kredix::TFigure*> Figures() const override;
    bool HasSelection() const override;
    void SelectAll() override;
    void DeSelectAll() override;
    void UngroupAll() override;
    void ModifySelection(int kind, int value) override;

private:
    kredix::TDrawingDocument& FDocument;
};

} // namespace kdraw
