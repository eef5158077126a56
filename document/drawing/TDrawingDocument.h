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
// Deleting a layer is a step too: it keeps the layer and its figures; so is clearing, which keeps
// the figures. Operations that change the figure list or renumber the layers without recording
// undo (merging layers, replacing the layer list, deleting a layer or clearing while undo is not
// recorded) empty the undo list, because the positions and layer indexes its steps hold would no
// longer describe the drawing.
//
// Modified: the drawing differs from what was last saved or opened. A change recorded in the
// undo list counts through the list's clean state (undoing back to the saved drawing makes it
// unmodified again); a change that undo does not take back (layer states, the page, line joins)
// counts until the next save or open.
//
// Window thread only.

#include "document/drawing/TDrawingTypes.h"
#include "document/drawing/TPageSettings.h"
#include "document/drawing/TUndoStack.h"
#include "document/export/TExportMapping.h"
#include "document/export/TPictureWriter.h"
#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigure.h"
#include "model/figures/TFigureDefaults.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/patterns/TPatternList.h"
#include "platform/canvas/TArcKind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#include <functional>

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace kredix {

class TDrawingView;
class TRecordReader;
class TFigureGrp;
class TMetafile;
class TPrintTarget;
class TPluginHost;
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
    // not finite or not above 0 leaves the old one; others are clamped; a size that changes makes
    // the page a custom one turned as its sides lie), a corner other than 0 counts as 1.
    void SetPageFrame(const TPageFrame& frame);
    TPageFrame GetPageFrame() const;
    // The page values of the drawing file, the view's when there is one, else the document's own.
    TPageSettings GetPageSettings() const;
    // Sets one value as the view's setter does (TPageSettings.h for the bounds without a view).
    void SetPageField(TPageField field, double value);
    void AddGuide(const TGuideLine& guide);
    void ClearGuides();

    // --- Lists -----------------------------------------------------------------------------------
    const std::vector<TFigurePtr>& Figures() const { return FFigures; }
    const std::vector<std::unique_ptr<TLayer>>& Layers() const { return FLayers; }
    // The selection list (drawing order) as RefreshSelection last collected it; while repaints
    // are held, collected afresh when asked for after a change.
    const std::vector<TFigurePtr>& Selection() const;
    const TSelectionCounts& SelectionCounts() const;
    bool HasSelection() const { return FHasSelection; }
    // The edit handles in the order they were made.
    std::vector<const TModPoint*> ModPoints() const;
    // The one way new figures come into the drawing: they go on top in their order (null entries
    // skipped), each selected when asked, one insert step and one OnObjectInserted as asked, and
    // Modified is set; an empty list does nothing. Nothing is repainted: the caller refreshes once
    // it is done. Inside a user command the insert steps of successive calls make one step, so an
    // import of any number of figures is one step.
    void InsertFigures(std::span<const TFigurePtr> figures, TInsertOptions options = {});
    void InsertFigure(const TFigurePtr& figure, TInsertOptions options = {}) { InsertFigures({&figure, 1}, options); }
    // Appends the figure on top of the drawing with nothing else (no undo, no notice, no repaint):
    // for building a drawing that is not being edited, such as a benchmark's.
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
    void CollectSelectedFigures(std::vector<TFigurePtr>* list) const;
    // Deselects and selects again every selected figure, rebuilding its handles.
    void Reselect();
    // The repaints the operations end with (through the view; without one, the selection list is
    // collected at once), and the notifications. While a TRefreshHold lives they only note that
    // they were asked for (the selection list is then collected when next read); the end of the
    // outermost hold then refreshes once.
    void Refresh();
    void RefreshSurface();
    void StateChanged();
    void NotifySelectionChange();
    // Refresh through the holds when they are all macro runs' holds: a macro's own "refresh".
    void RefreshNow();
    // macroRun: the hold of a macro run, which RefreshNow passes through.
    void HoldRefresh(bool macroRun = false);
    void ReleaseRefresh(bool macroRun = false);
    // Frees the cached hit regions of every figure, group members included (the view moved).
    void FreeRegions();

    // --- Selection ---------------------------------------------------------------------------------
    TFigure* CheckByPoint(int layerFilter, double x, double y) const;
    bool SelectByPoint(int layerFilter, bool toggle, double x, double y);
    bool SelectWithInArea(int layerFilter, const TDoubleRect& rect, bool keep);
    void SelectFigure(TFigure& figure);
    // Selects those of the figures that are in the drawing, with one repaint (none without any).
    void SelectFigures(std::span<const TFigurePtr> figures);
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
    // Deletes the figures of one layer, or of every layer for 0, as one delete step.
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
    // A modify step with a snapshot of the figure, or of every selected figure for nullptr.
    void RecordModifyUndo(const TFigurePtr& figure);
    void AddFigureSnapshot(TModifyUndo& step, const TFigurePtr& figure) const;
    void AddUndoAction(TUndoAction action);
    void Undo();
    void Redo();
    void ClearUndo();
    const TUndoStack& UndoList() const { return FUndo; }
    void BeginCommand() { FUndo.BeginCommand(); }
    void EndCommand();

    // --- Editing --------------------------------------------------------------------------------------
    void RemoveSelection();
    void ModifySelection(int kind, int value);
    void OrderSelection(int mode);
    // The new group's handle, or 0 when nothing is selected.
    THandle GroupSelection();
    // The same for the figures for which isMember is true, selected or not.
    THandle GroupFigures(const std::function<bool(const TFigure&)>& isMember);
    void UnGroupSelection();
    // The selected polylines are closed or opened, the selected arcs take the style, each as one
    // modify step; with none of the class selected the default for new figures changes instead.
    void CloseSelectedPolylines() { SetSelectedPolylinesClosed(true); }
    void OpenSelectedPolylines() { SetSelectedPolylinesClosed(false); }
    void ArrangeArcStyleOfSelection(TArcKind style);
    // Need a selection; with no figure of the class selected they change nothing.
    void InvertArcsOfSelection();
    void FlipImagesOfSelection(int mode); // 1 mirrors left to right, others flip upside down
    void SetTransparentOfSelection(bool transparent);
    void ConvertToBezier();
    void ConvertToPolyline();
    // Kinds 6 text, 7 font name, 8 text height, 9 charset, 10 colour, 11 font style set, 12 to 15
    // bold, italic, underline, strike-out by flag. The selected figures that take the change make
    // one modify step; when none takes it the component's font does (kinds 6 and 8 change nothing).
    void ModifyTextAndFont(std::uint8_t kind, const QString& text, double number, std::uint8_t style,
                           std::uint8_t flag);
    bool SelectionHasText() const;
    // Binds both ends of every selected line and polyline to the figures under them.
    void BoundSelectedLines();
    // Binds the start and end of a line or polyline; nullptr releases that end.
    void BoundLineToFigures(TFigure& line, TFigure* startFigure, TFigure* endFigure);
    // Releases both ends of every selected line and polyline.
    void UnBoundLine();
    // Locks of the selected figures; no undo, no repaint, not stored in files.
    void SetSelectionMoveLock(bool locked);
    void SetSelectionEditLock(bool locked);
    // With exactly a picture and a closed figure selected, the figure clips the picture (one clip
    // step); otherwise "Wybierz bitmapę i zamkniętą figurę!" and false.
    bool ClipSelBitmapToSelFigure();
    void UnClipSelBitmaps();
    // The handle of the new polyline, or 0 when no line is selected.
    THandle MakeSelectedLinesPolyline();

    // --- Picture export (TDrawingDocument_Export.cpp) -----------------------------------------------------
    // Whole-page pictures are 4 pixels per millimetre; selection pictures put the selection's
    // corner nearest the view's top-left at pixel (0, 0). File exports tell the user where the file
    // went; a picture too large to allocate, or a file that cannot be written, throws Exception.
    // The engine returns to its resting binding and the figures keep their screen hit regions.
    const TExportState& ExportState() const { return FExport; }
    void SavePicture(const QString& fileName, TPictureFormat format);
    void SaveSelectionPicture(const QString& fileName, TPictureFormat format);
    void SaveAsBitmap(const QString& fileName) { SavePicture(fileName, TPictureFormat::pfBitmap); }
    void SaveAsJpeg(const QString& fileName) { SavePicture(fileName, TPictureFormat::pfJpeg); }
    void SaveAsPng(const QString& fileName) { SavePicture(fileName, TPictureFormat::pfPng); }
    void SaveAsGif(const QString& fileName) { SavePicture(fileName, TPictureFormat::pfGif); }
    void SaveSelectionAsBitmap(const QString& fileName) { SaveSelectionPicture(fileName, TPictureFormat::pfBitmap); }
    void SaveSelectionAsJpeg(const QString& fileName) { SaveSelectionPicture(fileName, TPictureFormat::pfJpeg); }
    void SaveSelectionAsPng(const QString& fileName) { SaveSelectionPicture(fileName, TPictureFormat::pfPng); }
    void SaveSelectionAsGif(const QString& fileName) { SaveSelectionPicture(fileName, TPictureFormat::pfGif); }
    // A placeable Windows metafile for a name ending in ".wmf", an enhanced metafile otherwise.
    void ExportAsWmf(const QString& fileName);
    void ExportSelectionAsWmf(const QString& fileName);
    // The selection as an enhanced metafile, and as a placeable Windows metafile.
    TMetafile SelectionToMetafile();
    TMetafile SelectionToPlaceableMetafile();
    // Adds the selection as an enhanced and a placeable Windows metafile to clipboard data.
    void AddSelectionPictures(QMimeData& data);
    // The whole page at 4 pixels per millimetre on white, and the selection's picture.
    QImage PageImage();
    QImage SelectionImage();
    // The thumbnail that fits into 85 x 100 pixels; null for a page of no size.
    QImage MakePreviewBitmap();
    // Draws the page onto the canvas with its top-left corner at (x, y), 4 x scale pixels per
    // millimetre; DrawToDC the same onto a paint device.
    void DrawPreview(TCanvas& canvas, int x, int y, double scale);
    void DrawToDC(QPaintDevice* device, int x, int y, double scale);
    // The whole-page picture stretched into the rectangle of the device.
    void StretchToDC(QPaintDevice* device, int left, int top, int right, int bottom);

    // --- Printing (TDrawingDocument_Print.cpp) ---------------------------------------------------------
    // The page at true size on one sheet, its top-left corner at the printable area's; transparent
    // pictures are printed over a backdrop of the figures beneath them. Throws Exception when the
    // job cannot start.
    void PrintDrawing(TPrintTarget& target, const QString& title);
    // The page on overlapping sheets of the tile size (millimetres), rows from the top, columns
    // from the left. Refuses tiles of 2 mm or less and plans of too many sheets (Exception).
    void PrintByTiling(TPrintTarget& target, const QString& title, double tileWidth, double tileHeight);
    // The default of a style for new figures (SetStyleValue kinds 0 to 5, values within their
    // styles), told to its broadcaster, whatever is selected.
    void StoreDefaultStyle(int kind, int value);

    // --- Selection geometry (the selected figures as a whole) ------------------------------------------
    // Align: First 1 top, 2 bottom, 3 vertical centres, 4 spread evenly in X; Second 1 left,
    // 2 right, 3 horizontal centres, 4 spread evenly in Y; 0 leaves that side alone.
    void AlignSelection(int first, int second);
    // Scales the figures of the selection list that are still selected; records no undo step.
    void ScaleSelection(TDoublePoint centre, double sx, double sy);
    // From the selection list: (MinX, MaxY, MaxX, MinY) as (Left, Top, Right, Bottom); zeros when
    // it is empty.
    TDoubleRect GetSelectionRect() const;
    // From the selected figures collected afresh; all zero when none is selected.
    void GetSelectionBounds(double& maxX, double& maxY, double& minX, double& minY);

    // --- Drawing file (TDrawingDocument_File.cpp) ----------------------------------------------------
    // The layout: magic, word version, byte section count, then sections, each a dword payload
    // length, a zero-terminated name and the payload: "Preview" (a BMP file, only with
    // SaveWithPreview), "Document" (tagged page values), "Layers", "Figures", "Joins".
    //
    // Reading trusts nothing: every count, length and size is checked against what remains. A
    // fault in the section table ends the reading, one inside a section ends that section (a file
    // cut short inside a section keeps the whole records before the cut); either
    // way "Niewłaściwy format danych!" is shown once, what was read stays and the drawing keeps a
    // base layer (a file without a "Layers" section gets a new "Warstwa bazowa" and counts as not
    // read whole). Opening empties the guides before reading; importing
    // does not apply the file's Document section. Reading replaces the layers (figures already in
    // the drawing move to the new base layer when theirs went) and keeps the figures, appending
    // the ones read behind them; the file's joins bind only the figures it brought.
    enum class TLoadMode : std::uint8_t { lmOpen, lmImport };
    static int GetFileVersion();
    // Appends the drawing file to stream. Changes no state of the drawing.
    void SaveToStream(QByteArray& stream);
    // Writes the file safely (never half-written) and clears Modified once it is on disk; a
    // failure says so and leaves the old file.
    bool SaveToFile(const QString& fileName);
    // Writes the file as SaveToFile does, as a macro or a plug-in asks: a copy, which leaves
    // Modified as it was, unless the file is the one the window holds the drawing under
    // (TDrawingView::DrawingFileName), which is then saved.
    bool SaveCopyToFile(const QString& fileName);
    // Reads bytes into a drawing as opening it does: false after a fault (the message was shown).
    // Clears Modified when the whole file was read.
    bool LoadFromStream(QByteArrayView stream, TLoadMode mode = TLoadMode::lmOpen);
    // Reads a drawing file into this drawing, as a macro, a plug-in or the editor's import does. A
    // missing file reads nothing and is no fault. A file is read only when it reads whole: one
    // that cannot be read, is no drawing file or is damaged is reported (ReadWholeDrawingFile) and
    // changes nothing (false). The file's layers replace the drawing's and its figures come on
    // top of the drawing's own, as one undo step (a part of the step of the macro run or plug-in
    // verb that is open) that keeps the steps before it. The drawing then holds what is in no
    // file: it is modified (through the undo list; a file's page values, which undo does not take
    // back, keep it modified until it is saved). Then Refresh.
    bool LoadFromFile(const QString& fileName, TLoadMode mode = TLoadMode::lmOpen);
    // The same for bytes of a drawing file (a plug-in's stream).
    bool MergeStream(QByteArrayView stream, TLoadMode mode = TLoadMode::lmOpen);
    // A drawing file that read whole, held by a document of its own until a drawing takes it; or,
    // Whole false, the readable part of a damaged one that the user chose to open.
    struct TWholeDrawingFile {
        QByteArray Bytes;
        TLoadMode Mode = TLoadMode::lmOpen;
        std::unique_ptr<TDrawingDocument> Read;
        bool Whole = true;
    };
    // Reads a drawing file whole in the mode, for this drawing to take. A file that cannot be read
    // (a pipe, a folder, no permission: the reason is shown), is no drawing file or is damaged
    // ("Nie można odczytać pliku <name>: niewłaściwy format danych.") gives nothing. Bytes behind
    // the last section are left out, and the user is told so. No drawing changes.
    static std::optional<TWholeDrawingFile> ReadWholeDrawingFile(const QString& fileName,
                                                                 TLoadMode mode = TLoadMode::lmOpen);
    // As ReadWholeDrawingFile for an open; a damaged file whose readable part holds figures is
    // then offered (a Yes/No question after the message) for opening as that part, Whole false.
    static std::optional<TWholeDrawingFile> ReadDrawingFileToOpen(const QString& fileName);
    void TakeWholeDrawing(TWholeDrawingFile&& file);
    void WriteDocumentSection(QByteArray& payload) const;
    void WriteLayersSection(QByteArray& payload) const;
    void WriteFiguresSection(QByteArray& payload) const;
    void WriteJoinsSection(QByteArray& payload) const;
    // Each reads exactly one section's payload; false on a fault. The joins bind only figures of
    // the figure list from position firstFigure on: those that the same file brought.
    bool ReadDocumentSection(QByteArrayView payload);
    bool ReadLayersSection(QByteArrayView payload);
    bool ReadFiguresSection(QByteArrayView payload);
    bool ReadJoinsSection(QByteArrayView payload, std::size_t firstFigure);
    // One tag of the Document section: 20 to 89 an integer, 220 to 239 a double, 150 and 151
    // guides (false when the guide data does not hold whole entries).
    void ApplyDocumentValue(std::uint8_t tag, std::int32_t value);
    void ApplyDocumentDouble(std::uint8_t tag, double value);
    bool ApplyDocumentBlob(std::uint8_t tag, QByteArrayView data);
    // Binds end 1 (start) or 2 (end) of the line or polyline named before the comma to the figure
    // named after it; anything else is skipped.
    void RestoreLineJoin(const QString& text, int end);
    void RestorePolylineJoin(const QString& text, int end);
    // The first figure of the figure list with exactly this name (group members not searched).
    TFigure* FindFigureByName(const QString& name) const;

    // --- Blocks (TDrawingDocument_Blocks.cpp) -------------------------------------------------------
    // Writes the one selected figure (a group gives its members) as a block named after the file.
    void MakeSelectionBlock(const QString& fileName);
    // Inserts the block file's block centred at (x, y), selected, as one insert step; nullptr, the
    // drawing unchanged, when the file holds no sound block or cannot be read (the reason is shown).
    TFigurePtr InsertBlockwithFileName(int layerIndex, const QString& fileName, double x, double y);
    TFigurePtr InsertBlockFromStream(int layerIndex, QByteArrayView record, double x, double y);

    // --- Clipboard (TDrawingDocument_Clipboard.cpp) ---------------------------------------------------
    // The MIME type of the drawing's own figure data: dword count, then per figure a dword record
    // length and the record.
    static const QString& ClipboardFormat();
    // The selected figures in that layout; empty when none is selected.
    QByteArray SelectionClipboardData();
    void CopyToClipBoard();
    void CutToClipBoard();
    // The own figure data, else a metafile picture (EMF, else WMF) converted into figures on layer 0.
    void PasteFromClipBoard(int layerIndex);
    void PasteMetafilePicture(const QMimeData& data);
    // Pastes figure data as the clipboard holds it, as one undo step: the figures land where they
    // were, selected, on the layer at layerIndex when valid, else each on its own. Reads only
    // the counted records; a fault shows the message and keeps the figures read before it.
    void PasteFigureData(QByteArrayView data, int layerIndex);

    // --- Properties ------------------------------------------------------------------------------------
    const TFigureDefaults& GetDefaults() const override { return FDefaults; }
    void SetDefaultPenColor(TColor color);
    void SetDefaultBrushColor(TColor color);
    void SetDefaultPenWidth(int width);
    void SetDefaultPenStyle(TPenStyle style);
    void SetDefaultBrushStyle(TBrushStyle style);
    void SetDefaultRowStyle(TRowStyle style);
    // The height of new texts; with a selection the selected texts take it too (ModifyTextAndFont
    // kind 8, one modify step).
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
    // True when the drawing differs from what was last saved or opened.
    bool Modified() const { return FChangedOutsideUndo || !FUndo.IsClean(); }
    // True: a change that undo does not take back was made. False: the drawing is now what its
    // file holds (saved or opened).
    void SetModified(bool value);
    // After a change that the operation recorded as an undo step: the undo list tells whether the
    // drawing differs from the saved one. Without undo recording the change counts as one that
    // undo does not take back.
    void MarkChangedWithUndo();
    // Lets a holder of the drawing find out later whether it still lives.
    std::weak_ptr<const void> LifeToken() const { return FLife; }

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

    // --- Macros (TDrawingDocument_Macros.cpp) -------------------------------------------------------------
    // The component the drawing runs macro text with, made on first use.
    TScriptComponent& ScriptComponent();
    // Each makes this drawing the target of the macro commands, gives the lines to the script
    // component, compiles and runs them as one undo step; nothing is repainted (the macro asks for
    // it). Compile and run errors are thrown to the caller; what the run did before stays, as one
    // step, and counts as a change like any other. A macro file that
    // does not exist is skipped, one that cannot be read says why; its text is Windows-1250.
    void RunMacroFile(const QString& fileName);
    void RunMacro(const QStringList& lines);
    void RunMacroText(const QString& text);

    // --- Plug-ins (TDrawingDocument_Plugins.cpp) -------------------------------------------------------------
    // Loads the plug-ins of PluginDirectory (see TPluginHost); nothing when it is empty.
    void LoadPlugins();
    void GetPluginNames(QStringList* list) const;
    void GetPluginVerbs(int index, QString& verbs) const;
    // For a plug-in of the list: makes this drawing the target of the exported functions, runs the
    // verb, refreshes and sets Modified; an index outside the list does nothing. When one of the
    // verb's calls failed (TPluginVerbState.h) its error is shown instead, without the repaint and
    // the modified mark. A plug-in without "DoVerb" only becomes the target. A verb run while
    // kMaxNestedPluginVerbs verbs run already raises "nested too deeply".
    void ExecutePluginVerb(int index, int verb);

    // --- Figure factories (TDrawingDocument_Factories.cpp) -------------------------------------------------
    // Each makes one real figure with the given values on layer layerIndex (layer 0 for an index
    // outside the list), inserts it (InsertFigure: on top, selected when select is set, one insert
    // step, OnObjectInserted, Modified) and returns the figure's handle. Only InsertBitmap and
    // InsertWMF refresh, the others leave the repaint to the caller.
    // Coordinates and sizes are millimetres, angles radians. A value that is not a finite number
    // makes no figure and gives kNoFigure.
    static constexpr std::int32_t kNoFigure = -1;
    std::int32_t Line(int layerIndex, TDoublePoint p1, TDoublePoint p2, const TFigurePen& pen,
                      std::optional<TRowStyle> rowStyle, bool select);
    std::int32_t Vertex(int layerIndex, TDoublePoint p, bool select);
    // kNoFigure, making nothing, for fewer than two points.
    std::int32_t PolyLine(int layerIndex, const TDoublePointArr& points, const TFigurePen& pen,
                          std::optional<TRowStyle> rowStyle, const TFigureBrush& brush, bool closed, bool select);
    // PolyLine closed, without line ends.
    std::int32_t Polygon(int layerIndex, const TDoublePointArr& points, const TFigurePen& pen,
                         const TFigureBrush& brush, bool select);
    std::int32_t Ellipse3P(int layerIndex, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, const TFigurePen& pen,
                           const TFigureBrush& brush, bool select);
    std::int32_t Ellipse(int layerIndex, TDoublePoint centre, double rx, double ry, double angle, const TFigurePen& pen,
                         const TFigureBrush& brush, bool select);
    std::int32_t Circle(int layerIndex, TDoublePoint centre, double radius, const TFigurePen& pen,
                        const TFigureBrush& brush, bool select);
    std::int32_t Arc(int layerIndex, TDoublePoint centre, double radius, double startAngle, double endAngle,
                     const TFigurePen& pen, const TFigureBrush& brush, TArcKind arcKind, bool select);
    // The box with the corners (p1.X, p1.Y), (p2.X, p1.Y), (p2.X, p2.Y), (p1.X, p2.Y).
    std::int32_t Rectangle(int layerIndex, TDoublePoint p1, TDoublePoint p2, const TFigurePen& pen,
                           const TFigureBrush& brush, bool select);
    // A picture loaded from the file (EPictureLoad when it cannot be read), placed at p.
    std::int32_t InsertBitmap(int layerIndex, TDoublePoint p, const QString& fileName, bool transparent, bool select);
    // A text whose text angle is angle.
    std::int32_t TextOut(int layerIndex, TDoublePoint p, double angle, double height, double ratio, const QString& text,
                         const QString& fontName, int charset, TColor color, bool select);
    // A metafile box loaded from the file (EPictureLoad when it cannot be read), placed at p.
    std::int32_t InsertWMF(int layerIndex, TDoublePoint p, const QString& fileName, bool select);

    // The blocks of that name: TBlock figures of the list, and those inside other groups (a block
    // inside a block is not counted).
    int CountBlock(const QString& name) const;

    // --- Snapping to figure points (TDrawingDocument_Factories.cpp) -----------------------------------------
    // Walks the figures bottom first, hidden layers included; a figure whose bounds grown by
    // kSnapDistance hold the point snaps it to its first point within kSnapDistance on both axes,
    // else asks OnSnapToFigure. The first figure that snaps wins; true then, with x and y moved.
    static constexpr double kSnapDistance = 3.0;
    bool FindNearPoint(double& x, double& y);
    bool SnapToFigurePoints(const TFigure& figure, double& x, double& y) const;
    TSnapEvent OnSnapToFigure;

    // --- Events -----------------------------------------------------------------------------------------
    TDrawingEvent OnSelectionChange;
    TDrawingEvent OnObjectInserted;
    TFigureEvent OnBeforeDelete; // the figure about to leave the drawing
    TDrawingEvent OnAfterDelete;
    TDrawingEvent OnBeforeUndo;
    TDrawingEvent OnAfterUndo;
    // Modified turned true or false.
    TDrawingEvent OnModifiedChange;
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
    // Binds the end of a line or polyline to every figure hit at point, from the top down, so the
    // lowest figure hit stays bound.
    void BoundLinePoint(TFigure& line, int pointIndex, TDoublePoint point) override;
    void MoveSelection(double dx, double dy) override;
    void DuplicateSelection(double dx, double dy) override;
    void RotateSelection(TDoublePoint centre, double degrees) override;
    void MirrorSelection(TDoublePoint a, TDoublePoint b, bool copy) override;
    // Arrays make at most kMaxArrayCopies copies and kMaxArrayCount positions a side (TFigureHost.h);
    // a larger request is cut down and the user told so.
    void ArrayRectSelection(int columns, int rows, double dx, double dy) override;
    void ArrayPolarSelection(TDoublePoint centre, double radians) override;
    void UnGroupFigure(TFigure& group) override;

private:
    struct TScratch {};
    // A document that only tries a file: it does not become the macros' drawing.
    explicit TDrawingDocument(TScratch);

    bool IsLayerIndex(int index) const { return index >= 0 && index < GetLayerCount(); }
    // DeSelectAll without the notice, for a command that sends its own once it is done; false
    // when there was nothing to do.
    bool DropSelection(int layerFilter);
    // True when the figure passes a layer filter (0 every layer, else that layer).
    bool MatchesFilter(const TFigure& figure, int layerFilter) const;
    static bool OnHiddenLayer(const TFigure& figure);
    // Every figure the document holds, group members and clip figures included: those of the
    // drawing and, unless the scope says otherwise, those of the undo steps.
    enum class TFigureScope : std::uint8_t { fsDrawing, fsDrawingAndUndo };
    void ForEachFigureDeep(const std::function<void(TFigure&)>& action) const;
    void ForEachFigureDeep(const std::function<void(TFigure&)>& action, TFigureScope scope) const;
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
    void UnGroupAt(const std::vector<int>& positions);

    void CloseUpModPoints();
    // DeSelectAll over every figure of the list, and over the recently selected ones only.
    void DeselectListed(int layerFilter);
    void DeselectRecent();

    // Drawing file reading.
    enum class TStreamRead : std::uint8_t { srNoDrawing, srDamaged, srWhole };
    // LoadFromStream without its message; unread gets the bytes behind the last section.
    TStreamRead ReadStream(QByteArrayView stream, TLoadMode mode, qsizetype& unread);
    static std::optional<TWholeDrawingFile> ReadDrawingFile(const QString& fileName, TLoadMode mode,
                                                            bool offerReadablePart);
    static bool OfferReadablePart(const TWholeDrawingFile& file);
    static bool ReadFileHeader(TRecordReader& reader, std::uint8_t& count);
    // The sections from position at (just after the header) for count sections; end gets where
    // they end. True when they were read whole.
    bool ReadSections(QByteArrayView stream, qsizetype at, int count, TLoadMode mode, qsizetype& end);
    // Whether bytes read whole as the payload of a drawing section of the name (the joins with no
    // figures to bind); changes nothing.
    static bool ReadsWholeAsSection(const QByteArray& name, QByteArrayView payload);
    // Applies the page settings and guides of every "Document" section of a file's bytes.
    void ApplyDocumentSections(QByteArrayView stream);
    bool ReadSection(const QByteArray& name, QByteArrayView payload, TLoadMode mode);
    bool ReadDocumentField(TRecordReader& reader);
    bool ReadGuides(QByteArrayView data, bool tenths);
    // Reads count length-prefixed records from reader (bytes after them are no part of them);
    // false on a fault or when take refused a record (returned false).
    static bool ReadCountedRecords(TRecordReader& reader, const std::function<bool(QByteArrayView)>& take);
    // One figure record of the figures section (cut: the file ended inside it); true when it
    // read whole.
    bool TakeFigureRecord(QByteArrayView record, bool cut, TLayer* base);
    static bool TakeGuarded(const std::function<bool()>& take);
    static void ReportBadData();
    void RestoreJoin(bool polyline, const QString& text, int end);
    // Binds end 1 or 2 of the line (or polyline) owner to bound; a pair of other classes is skipped.
    static void BindJoin(bool polyline, TFigure* owner, TFigure* bound, int end);

    // Fires OnModifiedChange when Modified is no longer what it last told.
    void TellModifiedChange();
    // Takes the figures of the layer (every figure for nullptr) out into the step, with the delete
    // notices and their joins: clearing and deleting a layer.
    void TakeOutFiguresOf(const TLayer* layer, TDeleteUndo& step);
    // Deleting a layer and its undo: the deletion takes the layer's figures out, then the layer
    // (TakeOutLayer); redo takes the figures out again without notices, then the layer;
    // PutBackLayer is the undo.
    void TakeOutLayer(TLayerDeleteUndo& step);
    void PutBackLayer(TLayerDeleteUndo& step);
    void FitLayersToDrawing(const std::vector<std::unique_ptr<TLayer>>& layers);
    // ReplaceLayers as an undo step (TLayersReplaceUndo) that keeps the steps before it; without
    // undo recording, ReplaceLayers itself.
    void ReplaceLayersWithUndo(std::vector<std::unique_ptr<TLayer>> layers);
    // Undo and redo of a layer list replacement.
    void SwapLayers(TLayersReplaceUndo& step);
    // Writes the drawing file safely; false, after telling the user, when it could not.
    bool WriteDrawingFile(const QString& fileName);
    // The file read into this drawing (LoadFromFile, MergeStream); see LoadFromFile.
    void MergeWholeDrawing(TWholeDrawingFile&& file);

    void ReplayUndo(TUndoAction& action);
    void ReplayRedo(TUndoAction& action);
    void ReloadSnapshots(const std::vector<TFigurePtr>& figures, const std::vector<QByteArray>& records);
    void UndoModify(TModifyUndo& step);

    void SetSelectedPolylinesClosed(bool closed);

    // Export and printing helpers.
    TExportMapping ExportMapping() const { return TExportMapping(GetPageFrame(), FExport); }
    // The page at zoom pixels per millimetre on white; throws when it is too large.
    QImage RenderPage(double zoom);
    // The selection's picture with the export state set for it; throws when it is too large.
    QImage RenderSelection();
    QByteArray SelectionMetafileBytes(bool placeable);
    QByteArray PageMetafileBytes(bool placeable);
    // Draws the figures (or only the selected ones) through a metafile back-end of the size.
    QByteArray RecordMetafile(QSize size, bool placeable, bool selectedOnly);
    static void ReportSaved(const QString& fileName);
    // Draws one figure by the screen's visibility rule onto whatever the engine is bound to.
    void DrawByLayerRule(TFigure& figure);
    void PrintFigure(TPrintTarget& target, std::size_t index);
    void PrintOverBackdrop(TPrintTarget& target, std::size_t index);
    void PrintTile(TPrintTarget& target);
    // The layer a factory puts its figure on, and the common end of every factory.
    TLayer* FactoryLayer(int layerIndex) const;
    std::int32_t PlaceMadeFigure(const TFigurePtr& figure, bool select);
    void RunScript(const QStringList& lines, const QString& runName);
    // The selected figures in drawing order (without touching the selection list).
    std::vector<TFigurePtr> SelectedFigures() const;
    void SpreadVertically(const std::vector<TFigurePtr>& figures);
    void SpreadHorizontally(const std::vector<TFigurePtr>& figures);
    void AlignToReference(const std::vector<TFigurePtr>& figures, const TFigure& reference, int first, int second);
    // Appends the copies on top with one insert step (pushed even when empty) and one
    // OnObjectInserted.
    void InsertArrayCopies(std::vector<TFigurePtr> copies);
    // Tells the user that an array was cut down to copies copies.
    static void ReportArrayCut(long long copies);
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
    mutable std::vector<TFigurePtr> FSelection;
    mutable bool FSelectionStale = false;               // a held refresh left FSelection to be collected
    std::vector<std::unique_ptr<TModPoint>> FModPoints; // in creation order; empty where a handle went
    std::size_t FModPointHoles = 0;                     // empty places in FModPoints
    mutable TSelectionCounts FCounts;
    bool FHasSelection = false;
    // The handles of the figures selected since DeSelectAll last left nothing selected, so that it
    // visits only those. Past kMaxRecentSelections or the figure count the list is given up
    // (FRecentOverflow) and the next DeSelectAll walks the whole figure list once.
    static constexpr std::size_t kMaxRecentSelections = 4096;
    std::vector<THandle> FRecentSelections;
    bool FRecentOverflow = false;
    int FRefreshHolds = 0;
    int FMacroRunHolds = 0; // of FRefreshHolds, those of macro runs
    bool FRefreshWanted = false;
    int FActiveLayer = 0;
    TUndoStack FUndo;
    TPatternList FPatterns;
    mutable TLMDrawEngine FEngine;
    TDrawConverters FViewConverters;
    TDrawingView* FView = nullptr;
    TPageSettings FPage; // without a view
    std::unique_ptr<TScriptComponent> FScript;
    std::unique_ptr<TPluginHost> FPlugins;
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
    bool FChangedOutsideUndo = false;
    bool FToldModified = false; // Modified as OnModifiedChange last told it
    std::shared_ptr<const void> FLife = std::make_shared<char>();
    TExportState FExport;
};

// Holds the document's repaints for the length of a scope (see Refresh), so that a long run of
// operations that each repaint, such as a generated macro text or a macro's loop, repaints once at
// its end. A macro run's hold gives way to the macro's own "refresh" (RefreshNow).
class TRefreshHold {
public:
    explicit TRefreshHold(TDrawingDocument& document, bool macroRun = false) : FDocument(document), FMacroRun(macroRun)
    {
        FDocument.HoldRefresh(FMacroRun);
    }
    ~TRefreshHold() { FDocument.ReleaseRefresh(FMacroRun); }
    TRefreshHold(const TRefreshHold&) = delete;
    TRefreshHold& operator=(const TRefreshHold&) = delete;

private:
    TDrawingDocument& FDocument;
    bool FMacroRun;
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
