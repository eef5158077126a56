#pragma once
// TLumera: the editor component, the last level of the canvas chain (TLMPanel, TLMDrawBox,
// TLMDrawing, TLumera). It adds what a user does on the drawing's surface: the tools (select,
// zoom to an area, insert a block, draw a figure class, run a tool figure), selection by click
// and rubber band, moving the selection and dragging edit handles through the drag controller,
// double-click editing, four status panels, the context menu, the key commands, the numbered
// commands (DoCommand), the file commands and access to the shared layer and block dialogs.
//
// Its implementation is split by concern: TLumera.cpp (construction, panels, properties),
// TLumera_Tools.cpp (mouse editing), TLumera_Menu.cpp (context menu), TLumera_Keys.cpp (keys),
// TLumera_Commands.cpp (DoCommand), TLumera_File.cpp (file commands), TLumera_Dialogs.cpp.
//
// Mouse editing runs in the surface's own event handlers; a drag of the selection or of a handle
// goes through the process-wide drag controller, so no nested event loop ever runs. The editor's
// one temporary figure is a TEditorGhost drawn in XOR onto the surface's screen image.
//
// Every user action that changes the drawing (a command, a key, a menu item, a finished mouse
// action) runs inside one TUndoCommand, so it is one undo step.
//
// Ownership: the status panels and the context menu are Qt children; the ghost is owned here.
// Links to edit handles are checked links. Window thread only.

#include "document/drawing/TLMDrawing.h"
#include "editor/lumera/TDrawingOpened.h"
#include "editor/lumera/TEditorGhost.h"
#include "model/figures/TMenuItem.h"

#include <QCursor>
#include <QPointer>

#include <cstdint>
#include <functional>

class QLabel;
class QMenu;

namespace kredix {

class TFigureClass;
class TLMOpenDialog;
class TLMSaveDialog;
class TLumeraGui;

// Whether the built-in context menu is built.
enum class TPopStyle : std::uint8_t { psStandart = 0, psNone = 1 };

// What a surface drag moves.
enum class TDragMode : std::uint8_t { dmNone = 0, dmMove = 1, dmHandle = 2 };

// The state of the mouse editing between events.
struct TMouseState {
    TDragMode DragMode = TDragMode::dmNone;
    // The handle found under the last mouse-down of the select tool.
    TModPointRef DragHandle;
    // Where the drag was armed and where the previous drag-over step was (millimetres).
    TDoublePoint DragStart;
    TDoublePoint DragLast;
    // A mouse-down chose something to drag; the first movement starts the drag.
    bool DragArmed = false;
    // Where the pointer stood when the drag was armed (the surface pixel it was put on, in
    // millimetres): a move that reports this point is no movement of the user's.
    TDoublePoint ArmedPointer;
    // Set by a double click: the mouse-down that follows it is ignored.
    bool SkipNextPush = false;
    // Position of the last mouse-down.
    TDoublePoint PushPoint;
    // Class of the current figure tool.
    const TFigureClass* CreateClass = nullptr;
};

// The values a caller puts into the component before DoCommand.
struct TCommandParameters {
    TColor Color = 0;
    std::uint8_t Index = 0;
    QString Text;
    bool Toggle = false;
    QString File;
    double Number = 0.0;
};

class TLumera : public TLMDrawing {
    Q_OBJECT
    Q_PROPERTY(bool MouseCommands READ MouseCommands WRITE SetMouseCommands)
    Q_PROPERTY(QString GUIFile READ GUIFile WRITE SetGUIFile)
public:
    using TCustomCommandEvent = std::function<void(QObject* sender, const QString& comName)>;
    // The host appends its items to the menu, numbering their tags from mnIndex upward.
    using TPopMenuEvent = std::function<void(QObject* sender, TMenuItem& popMenu, int& mnIndex)>;
    using TPopClickEvent = std::function<void(QObject* sender, int menuIndex)>;

    // The first tag of a selected figure's own context-menu items.
    static constexpr int kFirstFigureTag = 12;

    explicit TLumera(QWidget* parent = nullptr);
    ~TLumera() override;

    // --- Published properties ------------------------------------------------------------------
    bool MouseCommands() const { return FMouseCommands; }
    void SetMouseCommands(bool value) { FMouseCommands = value; }
    TLumeraGui* GetGUI() const { return FGUI; }
    void SetGUI(TLumeraGui* gui) { FGUI = gui; }
    const QString& GUIFile() const { return FGUIFile; }
    void SetGUIFile(const QString& fileName);
    TPopStyle PopStyle() const { return FPopStyle; }
    void SetPopStyle(TPopStyle style) { FPopStyle = style; }
    TCustomCommandEvent OnCustomCommand;
    TPopMenuEvent OnUpdatePopUp;
    TPopClickEvent OnPopMenuClick;
    TNotifyEvent OnFileNameChange;

    // The path of the current drawing file; empty for an unnamed drawing. The host may set it.
    const QString& FileName() const { return FFileName; }
    QString DrawingFileName() const override { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    // The parameters the commands read; they keep their last values.
    TCommandParameters& CommandParameters() { return FCommand; }

    // --- Status panels -------------------------------------------------------------------------
    QLabel* XPosPanel() const { return FXPosPanel; }
    QLabel* YPosPanel() const { return FYPosPanel; }
    QLabel* LengthPanel() const { return FLengthPanel; }
    QLabel* InfoPanel() const { return FInfoPanel; }

    // --- Mouse editing state -------------------------------------------------------------------
    const TEditorGhost& TempFigure() const { return FGhost; }
    // Mouse-ups received by the current rubber band or creation; 0 when idle.
    int ClickCount() const { return FClickCount; }
    const TMouseState& MouseState() const { return FMouse; }
    TDoublePoint RubberStart() const { return FRubberStart; }

    // --- Context menu ----------------------------------------------------------------------------
    QMenu* PopupMenu() const { return FPopupMenu; }
    int FirstHostTag() const { return FFirstHostTag; }
    // The click of the context-menu item with this tag.
    void PopupMenuClick(int tag);

    // --- Overrides -------------------------------------------------------------------------------
    // The drawing's repaints and state changes refresh the shared layer dialog too.
    void StateChanged() override;
    void Refresh() override;
    bool KeyCommand(QKeyEvent* event) override;
    void SurfacePush(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) override;
    void SurfaceTrace(QObject* sender, Qt::KeyboardModifiers shift, double x, double y) override;
    void SurfacePull(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) override;
    void SurfaceDragDrop(QObject* sender, QObject* source, double x, double y) override;
    void SurfaceDragOver(QObject* sender, QObject* source, double x, double y, TDragState state, bool& accept) override;
    void SurfaceDragEnd(QObject* sender, QObject* target, double x, double y) override;
    void SurfaceDragStart(QObject* sender, TDragObject*& dragObject) override;
    void SurfaceDblClick(QObject* sender) override;
    void ResetMouseState() override;
    void BlockDirectoryChanged() override;
    void MacroDirectoryChanged() override;
    void PluginDirectoryChanged() override;
    void DoCommand(TDrawCommand code) override;
    void PrintMessage(const QString& text) override;
    // Choosing a tool ends a creation or rubber band left unfinished.
    void SetTool(TToolKind kind, const QString& name) override;
    void PaintSurface() override;
    void RefreshSurface() override;

    // Fires OnCustomCommand.
    virtual void CustomCommand(const QString& name);

    // --- File commands ---------------------------------------------------------------------------
    void NewDrawing();
    void OpenDrawing();
    // Puts the drawing file in place of the drawing when it reads whole: the figures, guides and
    // undo steps go, the file's come, the base layer is active and Modified is cleared; FileName is
    // left to the caller (doWhole). A file that cannot be read whole is reported; when the user
    // takes up the offer of its readable part, that part comes in the same way, FileName emptied
    // and Modified set, so that only a save under a name the user gives writes it
    // (doReadablePart); otherwise nothing changes (doNothing).
    TDrawingOpened ReplaceWithDrawingFile(const QString& fileName);
    // True when the drawing was written; false when the name was cancelled or the write failed
    // (the user was told, the old file kept).
    bool SaveDrawing();
    void SaveDrawingAs();
    void ExitProgram();
    // Prints the page on the program's printer after the print dialog, then says so.
    void PrintDrawing();
    using TLMDrawing::PrintDrawing;
    // Writes the page, or the selection's area, as a picture in the format the dialog's filter
    // entry chose.
    void ExportPicture();
    // Adds the figures of a DXF file, a metafile or a drawing file to the drawing.
    void ImportVector();
    // The folder new drawings are saved in and opened from: "rysunki" beside the program.
    static QString DrawingsFolder();

    // Inserts the block file with its centre at the point on the active layer, as one undo step.
    void InsertBlock(const QString& fileName, double x, double y);

    // --- Dialogs --------------------------------------------------------------------------------
    void ShowLayerDialog();
    bool SetLayerDialogVisible(bool visible);
    void SetLayerDialogPos(int left, int top);
    // The shared layer dialog, when shown for this editor, lists the layers again. Every repaint
    // and state change of the drawing passes here, so whatever replaced or changed its layers
    // (New, Open, a macro, a plug-in, undo and redo) shows in the dialog at once.
    void RefreshLayerDialog();
    void ShowBlockDialog();
    void SetBlockDialogPos(int left, int top);
    void ShowMacroDialog();

protected:
    bool event(QEvent* event) override;

    // Platform actions, replaceable where they cannot run (tests):
    // puts the mouse pointer on the screen point,
    virtual void MovePointer(QPoint globalPos);
    // shows the context menu at the screen point,
    virtual void ShowPopupMenu(QPoint globalPos);
    // ends the application's message loop without closing its windows.
    virtual void TerminateApplication();

private:
    // Shift or Ctrl held: a click adds to the selection instead of replacing it.
    static bool AddsToSelection(Qt::KeyboardModifiers shift)
    {
        return (shift & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    }

    void BuildStatusPanels();
    QLabel* AddStatusPanel(const QString& hint, int width);

    // Mouse editing (TLumera_Tools.cpp).
    bool PushWithSelectTool(Qt::MouseButton button, Qt::KeyboardModifiers shift, double& x, double& y);
    bool PushOnHandle(TModPoint& handle, Qt::MouseButton button);
    bool PushOnSelection(Qt::MouseButton button, double& x, double& y);
    TDoublePoint PutPointerOn(QPoint surfacePixel);
    void ArmDrag(TDragMode mode, TDoublePoint start, TDoublePoint pointer);
    void StartRubberBand(double x, double y);
    bool IsFirstMovement(double x, double y) const;
    void ConstrainToAxis(Qt::KeyboardModifiers shift, double& x, double& y) const;
    void ShowPosition(double x, double y);
    void ShowSegment(TDoublePoint from, double x, double y);
    void PullWithSelectTool(Qt::KeyboardModifiers shift, double x, double y);
    void PullWithZoomTool(double x, double y);
    TDoubleRect RubberRect() const;
    void PullWithFigureTool(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void FinishCreation(Qt::KeyboardModifiers shift);
    void EndCreation();
    void MakeSelectionGhost();
    void MakeHandleGhost();
    bool IsCentreMarkDrag() const;
    void ShowSegmentInfo(double x, double y);
    void ShowHandleSegment(const TFigure& ghost, int index, double x, double y);
    void ApplyHandleDrag(double x, double y);
    void CancelMouseAction();
    TFigurePtr FigureOf(const TFigure* figure) const;
    void MoveSelectionBy(double dx, double dy);

    // Block tools and block drops (TLumera_Blocks.cpp).
    void PullWithBlockTool(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    static bool IsBlockBox(const QObject* source);
    void DropBlockBox(const QWidget& box, double x, double y);

    // Context menu (TLumera_Menu.cpp).
    void ShowContextMenu(double x, double y);
    TMenuItem BuildContextMenu();
    void FillQMenu(const TMenuItem& root);
    void RunStandardMenuItem(int tag);
    void LockSelection(bool locked);

    // Numbered commands (TLumera_Commands.cpp).
    void RunCommand(int code);
    void AskGridStep();
    void AskMapScale();
    void AskBlockName();
    void SetFontCharset(int index);

    // Keys (TLumera_Keys.cpp).
    static bool IsKeyCommand(const QKeyEvent& event);
    void MoveSelectionByKey(double dx, double dy);

    // File commands (TLumera_File.cpp).
    bool AskToSave(const QString& question);
    bool SaveBeforeDiscarding();
    QString AskDrawingName();
    bool WriteUnderAskedName();
    void PrepareSaveDialog();
    void ImportDrawingFile(const QString& fileName);
    void SetFileNameAndNotify(const QString& fileName);
    bool WriteDrawingFile(const QString& fileName);

    bool FMouseCommands = true;
    TLumeraGui* FGUI = nullptr;
    QString FGUIFile = QStringLiteral("GUI.Dat");
    TPopStyle FPopStyle = TPopStyle::psStandart;
    QString FFileName;
    TCommandParameters FCommand;
    // The drawing dialogs keep the folder and the name they were last left with.
    TLMOpenDialog* FOpenDrawingDialog;
    TLMSaveDialog* FDrawingSaveDialog;

    QWidget* FStatusBox = nullptr;
    QLabel* FXPosPanel = nullptr;
    QLabel* FYPosPanel = nullptr;
    QLabel* FLengthPanel = nullptr;
    QLabel* FInfoPanel = nullptr;

    QMenu* FPopupMenu = nullptr;
    int FFirstHostTag = 0;

    TEditorGhost FGhost{*this};
    int FClickCount = 0;
    TDoublePoint FRubberStart;
    TMouseState FMouse;
    QCursor FCursorBeforeDrag;
};

} // namespace kredix
