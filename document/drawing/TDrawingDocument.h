#pragma once
// TDrawingDocument: a drawing without a window. It holds the layers, the figures in drawing
// order, the selection, the edit handles, the undo list, the line patterns, the default styles
// of new figures, one draw engine and the script component, and it is the host (TFigureHost)
// that its figures call back. The drawing component TLMDrawing shows one on the screen and
// delegates to it; files, undo and macro runs work on a document alone.
//
// Ownership
// - Layers are owned by the layer list (index 0 is the base layer, which cannot be deleted).
//   Figures name their layer through a checked link. Removing layers (delete, merge, replace)
//   first re-points every figure that used them, group members included, to the base layer.
// - Figures are shared (std::shared_ptr) by the figure list, groups, undo steps, clip owners and
//   whoever else keeps one; see TFigure.h. The selection list shares the figures it names.
// - Edit handles are owned by the handle list; figures name them through checked links.
// - The engine's resting binding is no canvas and the view's converters (millimetres when there
//   is no view), so hit tests work between paints. Every drawing site binds a canvas of its own
//   for the length of its pass (TEngineBinding), so the engine never keeps a freed canvas.
//
// Selection state lives in three places kept together: each figure's selected flag (the
// truth), HasSelection (set when a figure is selected, cleared when DeSelectAll leaves none) and
// the selection list with its class counts (a snapshot in drawing order, rebuilt by
// RefreshSelection after every repaint).
//
// Undo: every changing operation that records undo records one step, and a user command opened
// with BeginCommand/EndCommand (TUndoCommand) records one step however many it performs.
// Operations that change the figure list or renumber the layers without recording undo (Clear,
// deleting and merging layers, replacing the layer list) empty the undo list, because the
// positions and layer indexes its steps hold would no longer describe the drawing.
//
// Window thread only.

#include "document/drawing/TDrawingTypes.h"
#include "document/drawing/TUndoStack.h"
#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigure.h"
#include "model/figures/TFigureDefaults.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/patterns/TPatternList.h"

#include <QStringList>

#include <memory>
#include <unordered_map>
#include <vector>

namespace kredix {

class TDrawingView;
class TFigureGrp;
class TScriptComponent;

class TDrawingDocument : public TFigureHost {
public:
    // Pixels within which FindModPoint finds a handle.
    static constexpr double kHandleTolerancePx = 3.0;

    TDrawingDocument();
    TDrawingDocument(const TDrawingDocument&) = delete;
    TDrawingDocument& operator=(const TDrawingDocument&) = delete;
    ~TDrawingDocument() override;

    // --- View and engine -------------------------------------------------------------------------
    // The window showing the document (not owned), or nullptr.
    void SetView(TDrawingView* view) { FView = view; }
    TDrawingView* View() const { return FView; }
    // The converters of the view's mapping, used by the engine between passes.
    void SetViewConverters(TDrawConverters converters);
    const TDrawConverters& ViewConverters() const { return FViewConverters; }
    // Points the engine at a canvas (not owned) with its converters; flag and bitmap serve the
    // printing of pictures. Every caller rebinds with RestEngine when its pass ends.
    void BindDrawEngine(TCanvas* canvas, bool printing, QImage* printBitmap, TDrawConverters converters);
    // The resting binding: no canvas, the view's converters.
    void RestEngine();
    TLMDrawEngine& DrawEngine() { return FEngine; }
    // The page when there is no view. Sizes are kept as the drawing box keeps them (a size that is
    // not finite or not above 0 leaves the old one; others are clamped), a corner other than 0
    // counts as 1.
    void SetPageFrame(const TPageFrame& frame);
    TPageFrame GetPageFrame() const;

    // --- Lists -----------------------------------------------------------------------------------
    const std::vector<TFigurePtr>& Figures() const { return FFigures; }
    const std::vector<std::unique_ptr<TLayer>>& Layers() const { return FLayers; }
    // The selection list (drawing order) as RefreshSelection last collected it.
    const std::vector<TFigurePtr>& Selection() const { return FSelection; }
    const TSelectionCounts& SelectionCounts() const { return FCounts; }
    bool HasSelection() const { return FHasSelection; }
    // The edit handles in the order they were made.
    std::vector<const TModPoint*> ModPoints() const;
    // Appends the figure on top of the drawing (no undo, no repaint), as the editor does with each
    // figure it creates before it records the insert.
    void AddFigure(TFigurePtr figure);
    // The position of the figure in the figure list, or -1.
    int IndexOfFigure(const TFigure* figure) const;

    // --- Painting (onto whatever the engine is bound to) -------------------------------------------
    void DrawFigures();
    void DrawSelectedFigures();
    void DrawSelectionPoints();
    void DrawFigureGuides();
    // CollectSelection, then PushSelectionState.
    void RefreshSelection();
    // Rebuilds the handles of the selected figures, draws them and collects the selection list.
    void CollectSelection();
    // Pushes the selection's common styles into the view's state broadcasters. Their subscribers
    // may change the drawing, so a view calls this once its painting pass has ended.
    void PushSelectionState();
    // Appends the selected figures in drawing order to list and recounts them by class.
    void CollectSelectedFigures(std::vector<TFigurePtr>* list);
    // Deselects and selects again every selected figure, rebuilding its handles.
    void Reselect();
    // The repaints the operations end with (through the view; without one, the selection list is
    // collected at once), and the notifications.
    void Refresh();
    void RefreshSurface();
    void StateChanged();
    void NotifySelectionChange();
    // Frees the cached hit regions of every figure, group members included (the view moved).
    void FreeRegions();

    // --- Selection ---------------------------------------------------------------------------------
    TFigure* CheckByPoint(int layerFilter, double x, double y) const;
    bool SelectByPoint(int layerFilter, bool toggle, double x, double y);
    bool SelectWithInArea(int layerFilter, const TDoubleRect& rect, bool keep);
    void SelectFigure(TFigure& figure);
    void SelectAll(int layerFilter);
    void DeSelectAll(int layerFilter);
    void InvertSelection();

    // --- Edit handles (TFigureHost) ------------------------------------------------------------------
    TModPoint* AddModPoint(TFigure& figure, THandleKind kind, THandleShape shape, TColor color, double size, double x,
                           double y, int pointIndex) override;
    void RemoveModPoint(TModPoint* handle) override;
    // The first handle within kHandleTolerancePx pixels of the point, or nullptr.
    TModPoint* FindModPoint(double x, double y) const;

    // --- Layers --------------------------------------------------------------------------------------
    int NewLayer(const QString& name);
    int GetLayerNbr(const QString& name) const;
    bool DeleteLayerWithNbr(int index);
    bool DeleteLayer(const QString& name);
    void DeleteAllUserLayers();
    void ShowLayer(int index);
    void ShowAllLayers();
    void HideLayer(int index);
    void HideAllLayers();
    void GrayLayer(int index);
    void ExGrayLayer(int index);
    void ExHideLayer(int index);
    void MergeAllLayers();
    void MergeVisibleLayers();
    // Deletes the figures of one layer, or of every layer for 0; empties the undo list.
    void Clear(int layerFilter);
    TLayerInfo GetLayerInfo(int index) const;
    int ActiveLayer() const { return FActiveLayer; }
    void SetActiveLayer(int index);
    // Replaces the whole layer list (a drawing file's layers); an empty list gets a base layer.
    // Figures whose layer goes away are moved to the new base layer; the undo list is emptied.
    void ReplaceLayers(std::vector<std::unique_ptr<TLayer>> layers);
    // Copies the page's origin corner into every layer.
    void SetLayerZeros(std::int32_t verticalZero, std::int32_t horizontalZero);

    // --- Undo ------------------------------------------------------------------------------------------
    void RecordInsertUndo(const TFigurePtr& figure);
    void RecordInsertUndo(const std::vector<TFigurePtr>& figures);
    // A modify step with a snapshot of the figure, or of every selected figure for nullptr.
    void RecordModifyUndo(const TFigurePtr& figure);
    void AddFigureSnapshot(TModifyUndo& step, const TFigurePtr& figure) const;
    void AddUndoAction(TUndoAction action);
    void Undo();
    void Redo();
    void ClearUndo();
    const TUndoStack& UndoList() const { return FUndo; }
    void BeginCommand() { FUndo.BeginCommand(); }
    void EndCommand() { FUndo.EndCommand(FUndoCount); }

    // --- Editing --------------------------------------------------------------------------------------
    void RemoveSelection();
    void ModifySelection(int kind, int value);
    void OrderSelection(int mode);
    // The new group's handle, or 0 when nothing is selected.
    THandle GroupSelection();
    void UnGroupSelection();
    // The selected polylines are closed or opened, the selected arcs take the style, each as one
    // modify step; with none of the class selected the default for new figures changes instead.
    void CloseSelectedPolylines() { SetSelectedPolylinesClosed(true); }
    void OpenSelectedPolylines() { SetSelectedPolylinesClosed(false); }
    void ArrangeArcStyleOfSelection(TArcKind style);

    // --- Properties ------------------------------------------------------------------------------------
    const TFigureDefaults& GetDefaults() const override { return FDefaults; }
    void SetDefaultPenColor(TColor color);
    void SetDefaultBrushColor(TColor color);
    void SetDefaultPenWidth(int width);
    void SetDefaultPenStyle(TPenStyle style);
    void SetDefaultBrushStyle(TBrushStyle style);
    void SetDefaultRowStyle(TRowStyle style);
    void SetDefaultTextHeight(double height);
    void SetDefaultTextRatio(double ratio);
    void SetDefaultPLineClosed(bool closed);
    void SetDefaultArcStyle(TArcKind style);
    TFont& Font() { return FDefaults.Font; }
    void SetDefaultPictureFolder(const QString& folder) { FDefaults.PictureFolder = folder; }
    void SetMapScale(int value);
    bool GetAutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    bool GetKeyCommands() const { return FKeyCommands; }
    void SetKeyCommands(bool value) { FKeyCommands = value; }
    bool GetRecordUndo() const { return FRecordUndo; }
    void SetRecordUndo(bool value) { FRecordUndo = value; }
    int GetUndoCount() const { return FUndoCount; }
    void SetUndoCount(int value) { FUndoCount = value; }
    bool GetSaveWithPreview() const { return FSaveWithPreview; }
    void SetSaveWithPreview(bool value) { FSaveWithPreview = value; }
    const QString& MacroDirectory() const { return FMacroDirectory; }
    void SetMacroDirectory(const QString& path) { FMacroDirectory = path; }
    const QString& BlockDirectory() const { return FBlockDirectory; }
    void SetBlockDirectory(const QString& path) { FBlockDirectory = path; }
    const QString& PluginDirectory() const { return FPluginDirectory; }
    void SetPluginDirectory(const QString& path) { FPluginDirectory = path; }
    void ListBlockFiles(QStringList* list) const;
    void ListMacroFiles(QStringList* list) const;
    void SetLastShift(Qt::KeyboardModifiers shift) { FLastShift = shift; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    // --- Selection queries -------------------------------------------------------------------------------
    TPenStyle GetSelectionPenStyle() const;
    int GetSelectionPenWidth() const;
    TColor GetSelectionPenColor() const;
    TRowStyle GetSelectionRowStyle() const;
    TBrushStyle GetSelectionBrushStyle() const;
    TColor GetSelectionBrushColor() const;
    double GetSelectionTextHeight() const;
    bool GetSelectionPLineClosed() const;
    TArcKind GetSelectionArcStyle() const;
    // True when every selected line and polyline has a bound end (false when none is selected).
    bool GetSelectionLinesBound() const;
    const TFont& GetSelectionFont() const;
    // The handles of the selection list's figures, in its order.
    std::vector<THandle> GetSelectionHandles() const;

    // --- Macros -----------------------------------------------------------------------------------------
    // The component the drawing runs macro text with, made on first use.
    TScriptComponent& ScriptComponent();

    // --- Events -----------------------------------------------------------------------------------------
    TDrawingEvent OnSelectionChange;
    TDrawingEvent OnObjectInserted;
    TFigureEvent OnBeforeDelete; // the figure about to leave the drawing
    TDrawingEvent OnAfterDelete;
    TDrawingEvent OnBeforeUndo;
    TDrawingEvent OnAfterUndo;
    TMoveEvent OnFigureMoved;
    TFigureEvent OnFigureModify;
    TFigureEvent OnFigureSelect;

    // --- TFigureHost ---------------------------------------------------------------------------------------
    void FigureSelected(TFigure& figure) override;
    TLMDrawEngine* GetEngine() const override { return &FEngine; }
    std::int32_t GetVerticalZero() const override { return GetPageFrame().VerticalZero; }
    std::int32_t GetHorizontalZero() const override { return GetPageFrame().HorizontalZero; }
    double GetWorkWidth() const override { return GetPageFrame().WorkWidth; }
    double GetWorkHeight() const override { return GetPageFrame().WorkHeight; }
    int GetMapScale() const override { return FMapScale; }
    bool RulersInInches() const override;
    int GetLayerCount() const override { return static_cast<int>(FLayers.size()); }
    TLayer* GetLayer(int index) const override;
    int IndexOfLayer(const TLayer* layer) const override;
    Qt::KeyboardModifiers GetLastShift() const override { return FLastShift; }
    int GetPatternCount() const override { return FPatterns.GetCount(); }
    const TPattern* GetPattern(int index) const override { return FPatterns.GetPattern(index); }
    // Line binding and the selection geometry that the tool figures start come with the editing
    // operations that build them; until then they leave the drawing as it is.
    void BoundLinePoint(TFigure& line, int pointIndex, TDoublePoint point) override;
    void MoveSelection(double dx, double dy) override;
    void DuplicateSelection(double dx, double dy) override;
    void RotateSelection(TDoublePoint centre, double degrees) override;
    void MirrorSelection(TDoublePoint a, TDoublePoint b, bool copy) override;
    void ArrayRectSelection(int columns, int rows, double dx, double dy) override;
    void ArrayPolarSelection(TDoublePoint centre, double radians) override;

private:
    bool IsLayerIndex(int index) const { return index >= 0 && index < GetLayerCount(); }
    // True when the figure passes a layer filter (0 every layer, else that layer).
    bool MatchesFilter(const TFigure& figure, int layerFilter) const;
    static bool OnHiddenLayer(const TFigure& figure);
    void ForEachFigureDeep(const std::function<void(TFigure&)>& action) const;
    void RepointFigures(const std::vector<const TLayer*>& gone);
    void KeepActiveLayer(const TLayer* active);
    void LayerStatesChanged();
    void SetLayerState(int index, TLayerState state);

    // Figure list changes that undo replay and editing share.
    void RemoveFigures(const std::vector<TFigurePtr>& figures);
    void InsertPlaced(const TPlacedFigures& placed, bool select);
    void AppendFigures(const std::vector<TFigurePtr>& figures);
    void MoveFigure(const TFigure& figure, int position);
    void ExplodeGroup(TFigureGrp& group);

    void CloseUpModPoints();

    void ReplayUndo(TUndoAction& action);
    void ReplayRedo(TUndoAction& action);
    void ReloadSnapshots(const std::vector<TFigurePtr>& figures, const std::vector<QByteArray>& records);
    void UndoModify(TModifyUndo& step);

    void SetSelectedPolylinesClosed(bool closed);
    // The common shape of the per-class operations: change applies to every figure of class T in
    // the selection list, recorded as one modify step; false when there was none.
    template <class T, class Change>
    bool ModifySelectedOf(Change change);

    // With a selection the selected figures take the value (SetStyleValue kind and stored value)
    // and the default stays; without one the default takes it and its broadcaster tells the
    // toolbars.
    template <class T>
    void SetDefaultStyle(T TFigureDefaults::*field, T value, int kind, int stored, int engineId, int broadcast);

    std::vector<std::unique_ptr<TLayer>> FLayers;
    std::vector<TFigurePtr> FFigures; // drawing order: index 0 is drawn first
    std::vector<TFigurePtr> FSelection;
    std::vector<std::unique_ptr<TModPoint>> FModPoints; // in creation order; empty where a handle went
    std::unordered_map<const TModPoint*, std::size_t> FModPointSlots;
    std::size_t FModPointHoles = 0;
    TSelectionCounts FCounts;
    bool FHasSelection = false;
    int FActiveLayer = 0;
    TUndoStack FUndo;
    TPatternList FPatterns;
    mutable TLMDrawEngine FEngine;
    TDrawConverters FViewConverters;
    TDrawingView* FView = nullptr;
    TPageFrame FPage;
    std::unique_ptr<TScriptComponent> FScript;
    TFigureDefaults FDefaults;
    int FMapScale = 50;
    bool FAutoSelect = false;
    bool FKeyCommands = true;
    bool FRecordUndo = true;
    int FUndoCount = 4;
    bool FSaveWithPreview = true;
    QString FMacroDirectory;
    QString FBlockDirectory;
    QString FPluginDirectory;
    Qt::KeyboardModifiers FLastShift;
    bool FModified = false;
};

// Opens a user command on the document for the length of a scope: everything it records is one
// undo step.
class TUndoCommand {
public:
    explicit TUndoCommand(TDrawingDocument& document) : FDocument(document) { FDocument.BeginCommand(); }
    ~TUndoCommand() { FDocument.EndCommand(); }
    TUndoCommand(const TUndoCommand&) = delete;
    TUndoCommand& operator=(const TUndoCommand&) = delete;

private:
    TDrawingDocument& FDocument;
};

} // namespace kredix
