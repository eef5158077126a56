#pragma once
// TLMDrawing: the third level of the canvas chain, the drawing component that the editor builds
// on. It owns one TDrawingDocument (the layers, figures, selection, undo list and the rest; see
// TDrawingDocument.h) and shows it in the drawing box; callers reach the document's operations
// through Document().
// It is the document's view: it paints the page, the figures, the selection's handles and the
// figures' guides, keeps the drawing box's SavedSurface (page, grid, guides and figures without
// marks) so that a selection change repaints with one image copy, binds the document's engine to
// its surface for each pass and installs its own coordinate converters as the engine's resting
// ones. It registers the document's state broadcasters with the panel.
//
// The modified flag of the panel is the document's flag.
//
// Ownership: the document is owned here and dies with the component; the widgets are Qt
// children. Window thread only.

#include "document/TLMDrawBox.h"
#include "document/drawing/TDrawCommands.h"
#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TDrawingView.h"

#include <memory>

namespace kredix {

class TLMDrawing : public TLMDrawBox, public TDrawingView {
    Q_OBJECT
public:
    explicit TLMDrawing(QWidget* parent = nullptr);
    ~TLMDrawing() override;

    TDrawingDocument& Document() { return *FDocument; }
    const TDrawingDocument& Document() const { return *FDocument; }

    // --- Painting ----------------------------------------------------------------------------------
    // The full repaint: page, grid and guides, the figures, the saved surface, then the
    // selection's handles and the figures' guides; then OnSurfacePaint.
    void PaintSurface() override;
    // Draws the figures onto SurfaceBitmap (no marks, not shown).
    void Draw();
    void Redraw() { PaintSurface(); }
    // Repaints when repainting is enabled, then OnSelectionChange and an empty status message.
    void Refresh() override;
    virtual void RefreshSurface() override;
    void StateChanged() override;
    TEventEngine* FindStateEngine(int id) const override { return FindEventEngine(id); }
    TPageFrame GetPageFrame() const override;
    TPageSettings GetPageSettings() const override;
    void SetPageField(TPageField field, double value) override;
    void AddGuide(const TGuideLine& guide) override;
    void ClearGuides() override;
    bool RulersInInches() const override { return RulerSystem() == TRulerSystem::rsWhitworth; }
    bool RepaintEnabled() const override { return TLMDrawBox::RepaintEnabled(); }
    void SetRepaintEnabled(bool value) override { TLMDrawBox::SetRepaintEnabled(value); }

    // --- Extension points of the editor ---------------------------------------------------------------
    virtual void PrintMessage(const QString&) {}
    virtual void DoCommand(TDrawCommand) {}
    virtual void BlockDirectoryChanged() {}
    virtual void MacroDirectoryChanged() {}
    virtual void PluginDirectoryChanged() {}
    void SetBlockDirectory(const QString& path);
    void SetMacroDirectory(const QString& path);
    void SetPluginDirectory(const QString& path);
    void ShowPropertyWindow() {}

    // --- Overrides of the drawing box --------------------------------------------------------------
    void ZeroChanged() override;
    void ViewChanged() override;
    // The drawing box's tool, then broadcaster 128 with the tool kind and name.
    void SetTool(TToolKind kind, const QString& name) override;
    bool Modified() const override;
    void SetModified(bool value) override;
    // Snapping to figure points: the document's.
    bool FindNearPoint(double& x, double& y) override { return FDocument->FindNearPoint(x, y); }

    // The figures, a shortcut the tests use widely; new code calls Document().
    const std::vector<TFigurePtr>& Figures() const { return FDocument->Figures(); }

    // --- Printing (TLMDrawing_Print.cpp) ----------------------------------------------------------------
    // On the program's printer (DrawingPrinter).
    void PrintDrawing(const QString& title);
    void PrintByTiling(const QString& title, double tileWidth, double tileHeight);
    // Shows the print preview of this drawing modally.
    void PrintPreview();

    // --- Imports (see document/import) ---------------------------------------------------------------
    void ImportDXF(const QString& fileName, bool separateLayers, bool importPoints);
    std::int32_t ImportWMF(int layerIndex, const QString& fileName);

    TDrawingEvent OnSurfacePaint;

private:
    void RegisterStateEngines();
    // Handles and guides over the saved surface, then shown.
    void DrawMarks();

    std::unique_ptr<TDrawingDocument> FDocument;
};

} // namespace kredix
