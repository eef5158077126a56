#include "app/mainwin/TForm1.h"

#include "app/import/TDXFform.h"
#include "app/import/TProgressForm.h"
#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"
#include "app/mainwin/TaboutForm.h"
#include "app/text/TForm2.h"
#include "app/text/TForm3.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TPromptService.h"
#include "platform/ui/TErrorBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace kdraw {

using enum kredix::TDrawCommand;

using kredix::TLumera;

TForm1::TForm1(TForm1Options options)
    : FOptions(std::move(options))
    , FSettings(FOptions.ProgramFolder)
    , FExportCommands(FExportSettings, FSettings.ProgramFolder())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::kApplicationTitle);
    ShowModal = [](QDialog& dialog) { dialog.exec(); };
    FLumera = FOptions.MakeCanvas ? FOptions.MakeCanvas(this) : new TLumera(this);
    FLumera->setObjectName(QStringLiteral("Lumera1"));
    setCentralWidget(FLumera);
    SetDesignValues();
    FProgressForm = new TProgressForm(this);
    FDxfForm = new TDXFform(this);
    FForm2 = new TForm2(this);
    FForm3 = new TForm3(this);
    FAutoSave = new TAutoSave(FSettings.ProgramFile(texts::kAutoSaveFile), this);
    FAutoSave->SetSource({[this] { return !FLumera->Document().Figures().empty(); },
                          [this] {
                              QByteArray bytes;
                              FLumera->Document().SaveToStream(bytes);
                              return bytes;
                          }});
    connect(FAutoSave, &TAutoSave::Finished, this, &TForm1::AutoSaveFinished);
    BuildMenus();
    BuildToolbars();
    BuildActions();
    BuildTransformBar();
    BuildTextToolbar();
    BuildLineStyleBoxes();
    BuildPalette();
    BuildPenSwatches();
    BuildMacroPane();
    BuildCommandLine();
    WrapTopToolbars(screen()->availableGeometry().width());
    BindCanvasEvents();
    WatchFocus();
    connect(qApp, &QCoreApplication::aboutToQuit, FAutoSave, &TAutoSave::WaitForAutoSave);
    FormCreate();
}

// The window goes when the program ends through a close or Zakończ (never when it is killed or
// crashes): a backup being written finishes before the drawing goes, and the run ends cleanly.
TForm1::~TForm1()
{
    FAutoSave->EndRun();
}

// A backup that could not be written is noted in the status line, without a box: the old backup
// is whole, and the next tick tries again.
void TForm1::AutoSaveFinished(bool written)
{
    if (!written)
        PrintMessage(texts::kAutoSaveFailed.arg(FAutoSave->FileName()));
}

void TForm1::SetDesignValues()
{
    using namespace kredix;
    TDrawingDocument& drawing = FLumera->Document();
    FLumera->SetPageLayout(TPageLayout::plA4);
    FLumera->SetPageOrient(TPageOrient::poLandscape);
    FLumera->SetScale(50);
    FLumera->SetRulerVisible(true);
    FLumera->SetPanelVisible(true);
    FLumera->SetRulerSystem(TRulerSystem::rsMetric);
    FLumera->SetVerticalZero(TVertZero::vzBottom);
    FLumera->SetHorizontalZero(THorzZero::vzLeft);
    FLumera->SetGuidesVisible(true);
    FLumera->SetGrids(false);
    FLumera->SetGridStep(5);
    FLumera->SetGridColor(clSilver);
    FLumera->SetGuideColor(clGreen);
    FLumera->SetBackGround(clWhite);
    FLumera->SetPageColor(clWhite);
    FLumera->SetGuideTrace(TGuideTraces::gtNone);
    FLumera->SetSnapToGrids(false);
    FLumera->SetSnapToGuides(false);
    FLumera->SetSnapToNearPoint(false);
    FLumera->SetScrollBars(true);
    drawing.SetDefaultPenColor(clBlack);
    drawing.SetDefaultBrushColor(0x1FFFFFFF);
    drawing.SetDefaultPenWidth(1);
    drawing.SetDefaultPenStyle(TPenStyle::psSolid);
    drawing.SetDefaultBrushStyle(TBrushStyle::bsClear);
    drawing.SetDefaultRowStyle(TRowStyle::rsNone);
    drawing.SetDefaultTextHeight(10);
    drawing.SetDefaultPLineClosed(false);
    drawing.SetDefaultArcStyle(TArcKind::akArc);
    drawing.SetMapScale(100);
    drawing.SetAutoSelect(true);
    drawing.SetKeyCommands(true);
    drawing.SetRecordUndo(true);
    drawing.SetUndoCount(99);
    drawing.SetSaveWithPreview(true);
    drawing.Font().Name = QStringLiteral("Courier");
    drawing.SetModified(false);
}

void TForm1::FormCreate()
{
    FSettings.MakeWorkingFolders();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FActivateDone)
        QTimer::singleShot(0, this, [this] { kredix::GuardedCall([this] { FormActivate(); }); });
}

void TForm1::FormActivate()
{
    if (FActivateDone)
        return;
    ApplyFolders(FSettings.ReadFolderList());
    ApplyPageSize(FSettings.ReadPageSize());
    FLumera->SetRepaintEnabled(true);
    FLumera->setFocus();
    FLumera->SetScale(FLumera->Scale() - 5);
    FLumera->Document().SetDefaultBrushColor(0x1FFFFFFF);
    FLumera->SetModified(false);
    FActivateDone = true;
    FitPage();
    BuildPluginMenu();
    SubscribeTextToolbar();
    ListRecentFiles();
    FLumera->SetVerticalZero(kredix::TVertZero::vzBottom);
    FLumera->Refresh();
    FTitlePrefix = texts::kApplicationTitle + texts::kTitleSuffix;
    setWindowTitle(FTitlePrefix);
    OpenCommandLineDrawing();
    OfferLeftBackup();
}

void TForm1::ApplyFolders(const TFolderList& folders)
{
    FLumera->SetBlockDirectory(folders.BlockFolder);
    FLumera->SetPluginDirectory(folders.PluginFolder);
    FLumera->SetMacroDirectory(folders.MacroFolder);
    FLumera->Document().SetDefaultPictureFolder(folders.PictureFolder);
}

void TForm1::ApplyPageSize(const TPageSize& page)
{
    HideRulersAbove(page.Width, page.Height);
    FLumera->SetWorkWidth(page.Width);
    FLumera->SetWorkHeight(page.Height);
}

void TForm1::HideRulersAbove(double width, double height)
{
    if (width <= TKdrawSettings::kRulerLimit && height <= TKdrawSettings::kRulerLimit)
        return;
    FLumera->SetRulerVisible(false);
    QAction* rulers = Action(QStringLiteral("ToolbarButton9720"));
    rulers->setChecked(false);
    rulers->setEnabled(false);
}

// The drawing named on the command line; the title and the recent list stay as they are and the
// view stored in the drawing applies. A file that cannot be read whole leaves the drawing empty
// and unnamed (the reader said why).
void TForm1::OpenCommandLineDrawing()
{
    const std::optional<QString> path = TKdrawSettings::CommandLineDrawing(FOptions.Arguments);
    if (!path)
        return;
    const kredix::TDrawingOpened opened = FLumera->ReplaceWithDrawingFile(*path);
    if (opened == kredix::TDrawingOpened::doWhole) {
        FLumera->SetFileName(*path);
        setWindowTitle(FTitlePrefix);
    } else if (opened == kredix::TDrawingOpened::doReadablePart) {
        UpdateTitle();
    }
}

// The backup of a run that broke off, offered before anything is written over it. Taken, it comes
// in untitled and changed, so only a save under a name the user gives writes it; declined, or
// unreadable, it is set aside under a dated name. One that cannot be set aside stops this run's
// autosave, which the user is told in a box.
void TForm1::OfferLeftBackup()
{
    using kredix::Prompts;
    const std::optional<QDateTime> written = FAutoSave->LeftBackup();
    if (!written)
        return;
    const QString question = texts::kLeftBackupQuestion.arg(written->toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    if (Prompts().MessageDlg(question, kredix::TMsgDlgType::mtConfirmation, kredix::mbYesNo)
            == kredix::TModalResult::mrYes
        && OpenLeftBackup()) {
        FAutoSave->ReleaseLeftBackup();
        return;
    }
    const QString aside = FAutoSave->SetLeftBackupAside();
    if (aside.isEmpty()) {
        const QString kept = texts::kLeftBackupKept.arg(FAutoSave->FileName());
        PrintMessage(kept);
        Prompts().MessageDlg(kept, kredix::TMsgDlgType::mtWarning, kredix::mbOKOnly);
        return;
    }
    PrintMessage(texts::kLeftBackupSetAside.arg(aside));
}

bool TForm1::OpenLeftBackup()
{
    if (FLumera->ReplaceWithDrawingFile(FAutoSave->FileName()) == kredix::TDrawingOpened::doNothing)
        return false;
    FLumera->SetFileName(QString());
    FLumera->SetModified(true);
    UpdateTitle();
    return true;
}

bool TForm1::FormClose()
{
    if (!FFlows.CanClose())
        return false;
    FAutoSave->WaitForAutoSave();
    return true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool close = true;
    kredix::GuardedCall([&] { close = FormClose(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

void TForm1::SavePageSize()
{
    FSettings.SavePageSize(FLumera->WorkWidth(), FLumera->WorkHeight());
}

void TForm1::AddRecentFile(const QString& path)
{
    FSettings.AddRecentFile(path);
}

void TForm1::UpdateTitle()
{
    const QString mark = FLumera->Modified() ? texts::kModifiedMark : QString();
    setWindowTitle(FTitlePrefix + QStringLiteral("  ") + mark + FLumera->FileName());
}

void TForm1::PrintMessage(const QString& text)
{
    FInfo = text;
    FLumera->PrintMessage(text);
}

QString TForm1::PrintJobTitle() const
{
    return FLumera->CommandParameters().File;
}

void TForm1::ShowScale()
{
    PrintMessage(texts::kScaleInfo.arg(FLumera->Scale()));
}

// --- The drawing as the file commands see it -------------------------------------------------------

bool TForm1::Modified() const
{
    return FLumera->Modified();
}

QString TForm1::FileName() const
{
    return FLumera->FileName();
}

void TForm1::SetFileName(const QString& fileName)
{
    FLumera->SetFileName(fileName);
}

bool TForm1::SaveToFile(const QString& fileName)
{
    return FLumera->Document().SaveToFile(fileName);
}

kredix::TDrawingOpened TForm1::ReplaceWithFile(const QString& fileName)
{
    return FLumera->ReplaceWithDrawingFile(fileName);
}

bool TForm1::NewDrawing()
{
    FLumera->DoCommand(dcNew);
    return !FLumera->Modified() && FLumera->Document().Figures().empty();
}

bool TForm1::SaveDrawing()
{
    return FLumera->SaveDrawing();
}

void TForm1::ClearUndo()
{
    FLumera->Document().ClearUndo();
}

void TForm1::HideLayerDialog()
{
    FLumera->SetLayerDialogVisible(false);
}

void TForm1::FitPage()
{
    FLumera->DoCommand(dcFitToWindow);
}

} // namespace kdraw
