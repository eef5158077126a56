#pragma once
// TForm1: the drawing editor's main window. Its client area is the drawing component Lumera1;
// around it are the main menu, the eighteen toolbars, the colour palette, the transform bar, the
// macro pane and the command line. Menus, toolbar buttons and shortcuts come from the one
// command table (TCommandTable.h); the window's handlers stay thin over the drawing's
// operations and the document-level commands of this folder (settings, file flows, autosave,
// palette and transform commands, macro text, hover descriptions).
//
// Its implementation is split by concern: TForm1.cpp (construction, start-up, closing),
// TForm1_Commands.cpp (menus, toolbars and their handlers), TForm1_Page.cpp (page menu, palette,
// transform bar), TForm1_Macro.cpp (macro pane and command line), TForm1_Canvas.cpp (canvas
// events), TForm1_Help.cpp (help, about box), TForm1_Focus.cpp (where the keys go).
//
// Ownership: every widget is a Qt child; the drawing component is owned through its parent.
// The autosave is waited for before the drawing goes away, however the program ends.
// Window thread only.

#include "app/export/TExportCommands.h"
#include "app/export/TExportSettings.h"
#include "app/mainwin/TCommandTable.h"
#include "app/mainwin/TFileFlows.h"
#include "app/mainwin/TKdrawSettings.h"

#include <QHash>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QsciScintilla;

namespace kredix {
class TFigure;
class TLumera;
class TStyleCombo;
} // namespace kredix

namespace kdraw {

class TAutoSave;
class TDXFform;
class TForm2;
class TForm3;
class TProgressForm;
class TaboutForm;

struct TForm1Options {
    // The folder of the executable: settings, working folders, help pages, backups.
    QString ProgramFolder;
    // The command-line arguments after the program name.
    QStringList Arguments;
    // Makes the editor component; a plain one when empty.
    std::function<kredix::TLumera*(QWidget* parent)> MakeCanvas;
};

class TForm1 : public QMainWindow, private TFileFlowHost {
    Q_OBJECT
public:
    explicit TForm1(TForm1Options options);
    ~TForm1() override;

    // --- Parts of the window -------------------------------------------------------------------
    kredix::TLumera* Lumera1() const { return FLumera; }
    const TKdrawSettings& Settings() const { return FSettings; }
    TAutoSave& AutoSave() const { return *FAutoSave; }
    QAction* Action(const QString& name) const { return FActions.value(name); }
    QToolBar* Toolbar(const QString& name) const { return FToolbars.value(name); }
    QMenu* Menu(const QString& path) const { return FMenus.value(path); }
    QWidget* MacroWindow() const { return FMacroWindow; }
    QsciScintilla* RAHLEditor1() const { return FEditor; }
    QLineEdit* Edit971() const { return FEdit971; }
    QFontComboBox* FontComboBox1() const { return FFontBox; }
    QComboBox* ColorComboBox1() const { return FColorBox; }
    QDoubleSpinBox* TextSizeCombo() const { return FTextSize; }
    QDoubleSpinBox* RxSpinEdit(int index) const { return FSpin[index - 1]; }
    const QString& TitlePrefix() const { return FTitlePrefix; }
    bool FormActivateDone() const { return FActivateDone; }
    // The recent-file items of "Pliki", in order.
    QList<QAction*> RecentItems() const { return FRecentItems; }

    // Shows a dialog modally; tests replace it.
    std::function<void(QDialog& dialog)> ShowModal;

    // --- Life cycle -------------------------------------------------------------------------------
    // Makes the working folders (on creation).
    void FormCreate();
    // The first activation's work: folders, page, canvas state, plug-ins, recent files, title,
    // the drawing named on the command line. Later activations do nothing.
    void FormActivate();
    // The close box: false when the window must stay open (the save the user asked for failed).
    bool FormClose();
    void SavePageSize();
    void AddRecentFile(const QString& path);
    void UpdateTitle() override;
    // Shows the text in the editor's info panel.
    void PrintMessage(const QString& text);
    // The last text the window showed there.
    const QString& InfoText() const { return FInfo; }

    // --- Handlers bound by the command table (the argument is the row's Arg) ------------------------
    void NewClick(int);
    void OpenClick(int);
    void SaveClick(int);
    void SaveAsClick(int);
    void TemplateClick(int);
    void MakeBlockClick(int);
    void SavePltClick(int);
    void SaveEssiClick(int);
    void SaveDxfClick(int);
    void HandOffClick(int);
    void PlotClick(int);
    void ConversionOptionClick(int option);
    void PenSwatchClick(int tag);
    void DeleteAllClick(int);
    void Autozapis1Click(int);
    void SelectClick(int);
    void EllipseClick(int);
    void ZoomAreaClick(int);
    void ZoomCodeClick(int code);
    void InsertBlockClick(int);
    void TopMostClick(int);
    void RotateClick(int);
    void TransformToolClick(int code);
    void GuideTraceClick(int trace);
    void ScreenOptionClick(int option);
    void MakroDialogButtonClick(int);
    void ShowAllToolbarsClick(int);
    void PageLayoutClick(int layout);
    void CustomPageClick(int);
    void PageOrientClick(int orient);
    void RulerSystemClick(int system);
    void MapScale100Click(int);
    void MapScaleOtherClick(int);
    void HorizontalZeroClick(int zero);
    void VerticalZeroClick(int zero);
    void GridStepClick(int);
    void PageColorClick(int);
    void GridColorClick(int);
    void HelpPageClick(int page);
    void WebPageClick(int);
    void Oprogramie1Click(int);
    void RecentFileClick(const QString& path);
    // A verb item of "Dodatki": the verb of the plug-in library.
    void PluginClick(int library, int verb);
    void InsertPictureClick(int);
    void BlockPaletteClick(int);
    // "Importuj rysunek": a plotter or DXF file drawn at the transform bar's point.
    void ImportClick(int);
    void TrueTypeTextClick(int);
    void LetterBlockTextClick(int);
    // The union (0), intersection (1), difference (2) or exclusive or (3) of the selection.
    void PolygonOperationClick(int operation);
    void LayerPaletteClick(int);
    // A line-style box changed: the default (or the selection's) style it shows.
    void StyleComboChange(kredix::TStyleCombo* box);
    void PrintPreviewClick(int);
    void TiledPrintClick(int);
    void TransparentClick(int transparent);
    void ClipBitmapClick(int);
    // Bold (12), italic (13) or underline (14) of the selected texts, as the button now shows.
    void TextStyleClick(int kind);
    void FontComboBox1Change();
    void ColorComboBox1Change();
    void TextSizeComboChange();
    // The canvas's state of a text attribute shown on the text toolbar.
    void CanvasPropertyChanged(int id, int state, const QString& text, double value, std::uint8_t flag);

    // --- Palette and transform bar -----------------------------------------------------------------
    void Shape1MouseDown(Qt::MouseButton button, kredix::TColor color);
    void Shape47MouseDown(Qt::MouseButton button);
    void ChangeButtonClick2();
    void ChangeButtonClick();
    void MoveToButtonClick();
    void MoveOButtonClick();
    // Releases every button of "Transformacje".
    void Odkliknij();
    // Releases every button of "Narzędzia".
    void ReleaseTools();

    // --- Macro pane and command line ------------------------------------------------------------------
    void RunMacroClick();
    void LoadMacroClick();
    void SaveMacroClick();
    void NewMacroClick();
    void Edit971Enter();
    // Runs Makrolin lines on the drawing as its macro, as one undo step: the drawing becomes the
    // target. Errors are shown in the error box.
    void RunMacroLines(const QStringList& lines);

    // --- Canvas events ---------------------------------------------------------------------------------
    void Lumera1Scale();
    void Lumera1SurfaceTrace(double x, double y);
    void Lumera1SelectionChange();
    // A block name dragged from a list box (the block library's list) onto the page: that block
    // file of the block folder is inserted centred on the point, selected, as one undo step.
    void Lumera1SurfaceDragDrop(QObject* source, double x, double y);

    // --- Help ------------------------------------------------------------------------------------------
    // Shows program folder + "pomoc/" + page in a help window, or "Brak plików pomocy!".
    void ShowHelpPage(const QString& page);
    TaboutForm* AboutForm() const { return FAbout; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TFileFlowHost.
    bool Modified() const override;
    QString FileName() const override;
    void SetFileName(const QString& fileName) override;
    bool SaveToFile(const QString& fileName) override;
    kredix::TDrawingOpened ReplaceWithFile(const QString& fileName) override;
    bool NewDrawing() override;
    bool SaveDrawing() override;
    void ClearUndo() override;
    void HideLayerDialog() override;
    void SetWindowEnabled(bool enabled) override { setEnabled(enabled); }
    void FitPage() override;

    // Construction.
    void SetDesignValues();
    void AutoSaveFinished(bool written);
    void BuildMenus();
    void BuildToolbars();
    void BuildActions();
    QAction* MakeAction(const TCommandBinding& row);
    void RunBinding(const TCommandBinding& row);
    QMenu* MenuAt(const QString& path);
    void BuildTransformBar();
    void BuildTextToolbar();
    void BuildLineStyleBoxes();
    void SubscribeTextToolbar();
    void BuildPalette();
    void BuildPenSwatches();
    void BuildMacroPane();
    void BuildCommandLine();
    void WrapTopToolbars(int width);
    void BindCanvasEvents();
    // Focus: the drawing takes the keys after a bar's box is confirmed, after a bar's command
    // button and after a dialog.
    void WatchFocus();
    void FocusDrawing();
    void FocusDrawingAfterBarCommand();
    bool IsOnABar(const QWidget* widget) const;
    bool IsClosingDialog(QObject* watched, const QEvent* event) const;
    // True when the key of the event is the command line's undo or redo key, which it passes on.
    bool TakeDrawingStepKey(QObject* watched, QEvent* event);
    // The window the closed dialog was asked from (nullptr: none) or this one takes the keys again.
    void FocusAfterDialog(QWidget* owner);
    void ListRecentFiles();
    void BuildPluginMenu();
    void ApplyFolders(const TFolderList& folders);
    void ApplyPageSize(const TPageSize& page);
    void OpenCommandLineDrawing();
    void OfferLeftBackup();
    bool OpenLeftBackup();
    void HideRulersAbove(double width, double height);
    void ShowScale();
    void SetTool(const QString& className);
    void SetTransformButtonsEnabled(bool enabled);
    kredix::TBrushStyle BrushBoxStyle() const;
    kredix::TPenStyle PenBoxStyle() const;
    const kredix::TFigure* LastSelected() const;
    QString MacroFolder() const;
    // The title of a tiled print job: the editor's command file field.
    QString PrintJobTitle() const;

    TForm1Options FOptions;
    TKdrawSettings FSettings;
    TFileFlows FFlows{*this, FSettings};
    TExportSettings FExportSettings;
    TExportCommands FExportCommands;
    kredix::TLumera* FLumera = nullptr;
    TAutoSave* FAutoSave = nullptr;
    QString FTitlePrefix;
    QString FInfo;
    bool FActivateDone = false;
    QHash<QString, QAction*> FActions;
    QHash<QString, QToolBar*> FToolbars;
    QHash<QString, QMenu*> FMenus;
    QHash<int, QActionGroup*> FGroups;
    QList<QAction*> FRecentItems;
    QAction* FExitAction = nullptr;
    QWidget* FMacroWindow = nullptr;
    QsciScintilla* FEditor = nullptr;
    QLineEdit* FEdit971 = nullptr;
    QDoubleSpinBox* FSpin[5] = {};
    QFontComboBox* FFontBox = nullptr;
    QComboBox* FColorBox = nullptr;
    QDoubleSpinBox* FTextSize = nullptr;
    // The four line-style boxes: pen style, pen width, brush style, line ends.
    kredix::TStyleCombo* FStyleBoxes[4] = {};
    // True while the text toolbar shows the canvas's state: its changes then go nowhere.
    bool FShowingCanvasState = false;
    QList<QAction*> FTransformBarButtons;
    TaboutForm* FAbout = nullptr;
    // The dialogs of the import and the text tools, kept with their values for the program's life.
    TProgressForm* FProgressForm = nullptr;
    TDXFform* FDxfForm = nullptr;
    TForm2* FForm2 = nullptr;
    TForm3* FForm3 = nullptr;
    bool FMacroRunning = false;
    // The entry of the picture dialog's filter shown first (counted from 1): JPEG until a file is
    // chosen, then the entry it was chosen under, for the program's life.
    int FPictureFilter = 5;
};

} // namespace kdraw
