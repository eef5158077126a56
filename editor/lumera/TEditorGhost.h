#pragma once
// TEditorGhost: the editor's one temporary figure (the rubber band, the figure being created or
// the drag ghost) and whether it is shown. A ghost is not real, so it draws with an XOR pen onto
// the surface's screen image: drawing it twice at one place removes it. The ghost remembers
// whether the image holds it and how it was drawn (plain, or with the rotation-centre mark), so
// Hide removes exactly what Show drew and never draws a ghost back that is already gone.
//
// A repaint of the surface rebuilds the screen image without the ghost; Repainted draws a shown
// ghost again so that the image and the flag agree.
//
// Ownership: the ghost owns its figure; the drawing outlives it. Window thread only.

#include "model/figures/TFigure.h"

#include <memory>

namespace kredix {

class TLMDrawing;

class TEditorGhost {
public:
    explicit TEditorGhost(TLMDrawing& drawing) : FDrawing(drawing) {}
    TEditorGhost(const TEditorGhost&) = delete;
    TEditorGhost& operator=(const TEditorGhost&) = delete;

    // Removes the shown ghost and takes figure (possibly nullptr) as the new, hidden ghost.
    void Replace(std::unique_ptr<TFigure> figure);
    // Removes the shown ghost and frees it.
    void Reset() { Replace(nullptr); }

    // Draws the ghost when it is hidden; with centreMark the rotation-centre mark comes too.
    void Show(bool centreMark = false);
    // Removes the ghost from the image when it is shown.
    void Hide();
    // The screen image was rebuilt: a shown ghost is drawn onto it again.
    void Repainted();

    TFigure* Figure() const { return FFigure.get(); }
    explicit operator bool() const { return FFigure != nullptr; }
    TFigure* operator->() const { return FFigure.get(); }
    bool Shown() const { return FShown; }
    // The figure itself, for the operations that replace a ghost; only while hidden.
    std::unique_ptr<TFigure>& Slot() { return FFigure; }

private:
    void Paint();

    TLMDrawing& FDrawing;
    std::unique_ptr<TFigure> FFigure;
    bool FShown = false;
    bool FCentreMark = false;
};

} // namespace kredix
