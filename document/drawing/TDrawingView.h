#pragma once
// TDrawingView: what the drawing document asks of the window that shows it. The drawing
// component (TLMDrawing) implements it for the document it owns; a document without a view
// (files, undo and macro runs in tests, batch work) keeps its selection list current itself and
// paints nothing.

#include "document/drawing/TDrawingTypes.h"
#include "document/drawing/TPageSettings.h"

#include <QString>

namespace kredix {

class TEventEngine;

class TDrawingView {
public:
    virtual ~TDrawingView() = default;

    // After figures changed: the full repaint (when repainting is enabled), then the document's
    // OnSelectionChange and an empty status message.
    virtual void Refresh() = 0;
    // After the selection changed: the page picture without marks, then the selection's handles
    // and the figures' guides drawn again.
    virtual void RefreshSurface() = 0;
    // After a property of the view or the document changed.
    virtual void StateChanged() = 0;
    // The state broadcaster of the command id, or nullptr.
    virtual TEventEngine* FindStateEngine(int id) const = 0;
    virtual TPageFrame GetPageFrame() const = 0;
    // The page values a drawing file keeps, and setting one through the view's own published
    // setter, with its side effects (relayout, broadcasts, repaint).
    virtual TPageSettings GetPageSettings() const = 0;
    virtual void SetPageField(TPageField field, double value) = 0;
    // Appends a guide to the view's guides; empties them.
    virtual void AddGuide(const TGuideLine& guide) = 0;
    virtual void ClearGuides() = 0;
    // True when the rulers are in inches (the circle dimension labels its value in feet then).
    virtual bool RulersInInches() const { return false; }
    // The file the window holds the drawing under; empty when it has none.
    virtual QString DrawingFileName() const { return {}; }
    // Whether Refresh repaints. Batch changes (imports) turn it off for their length and give it
    // back its value after.
    virtual bool RepaintEnabled() const { return true; }
    virtual void SetRepaintEnabled(bool) {}
};

} // namespace kredix
