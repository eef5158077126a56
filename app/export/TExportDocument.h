#pragma once
// TExportDocument: what the exports and the plotter command need of the drawing, so that they
// run on the document, or in tests on a small fake, without a window. The main window gives an
// adapter over its drawing (TDrawingExportDocument).

#include "model/figures/TFigure.h"

#include <vector>

namespace kdraw {

class TExportDocument {
public:
    virtual ~TExportDocument() = default;

    // The figures in drawing order, bottom first; valid until the document changes.
    virtual std::vector<const kredix::TFigure*> Figures() const = 0;
    virtual bool HasSelection() const = 0;
    // Selects every figure that is not on a hidden layer.
    virtual void SelectAll() = 0;
    virtual void DeSelectAll() = 0;
    // Dissolves every group on a visible layer one level (select all, ungroup the selection,
    // deselect all), as one undo step.
    virtual void UngroupAll() = 0;
    // Gives every selected figure a style value (kind 0 pen colour, 3 pen style, ...).
    virtual void ModifySelection(int kind, int value) = 0;
};

// What a command reads of the drawing besides its figures.
struct TExportValues {
    QString FileName;    // the drawing's file, empty when it has none
    bool Inches = false; // the ruler system is the inch one
};

} // namespace kdraw
