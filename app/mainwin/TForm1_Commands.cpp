// The main window's menus and toolbars, built from the command table, and the handlers the
// table binds.

#include "app/export/ExportTexts.h"
#include "app/export/TDrawingExportDocument.h"
#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"
#include "app/mainwin/TForm1.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TPromptService.h"
#include "platform/ui/TErrorBox.h"

#include "model/figures/TFigureGrp.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace kdraw {

using enum kredix::TDrawCommand;

using kredix::Prompts;
using kredix::TModalResult;
using kredix::TMsgDlgType;

void TForm1::BuildMenus()
{
    for (const char* name : MainMenuTable())
        MenuAt(QString::fromUtf8(name));
    MenuAt(QStringLiteral("ZoomPopup"));
}

namespace {

// Where the last caption of a menu path starts: after its last "/" that no backslash escapes, 0
// when the path is one caption.
qsizetype LastCaptionStart(const QString& path)
{
    for (qsizetype at = path.size() - 1; at >= 0; --at) {
        if (path[at] == QLatin1Char('/') && (at == 0 || path[at - 1] != QLatin1Char('\\')))
            return at + 1;
    }
    return 0;
}

// A caption of a menu path, each escaped slash "\/" shown as "/".
QString MenuCaption(QStringView escaped)
{
    return escaped.toString().replace(QLatin1String("\\/"), QLatin1String("/"));
}

} // namespace

// The menu of a path ("Zmiany/Przesuń obiekt"), made with its parents on first use. A caption
// holding "/" writes it "\/". "ZoomPopup" is the zoom button's own menu, in no menu bar.
QMenu* TForm1::MenuAt(const QString& path)
{
    if (QMenu* menu = FMenus.value(path))
        return menu;
    const qsizetype start = LastCaptionStart(path);
    const QString caption = MenuCaption(QStringView(path).mid(start));
    QMenu* menu = nullptr;
    if (path == QLatin1String("ZoomPopup"))
        menu = new QMenu(this);
    else if (start == 0)
        menu = menuBar()->addMenu(caption);
    else
        menu = MenuAt(path.left(start - 1))->addMenu(caption);
    menu->setObjectName(path);
    FMenus.insert(path, menu);
    return menu;
}

void TForm1::BuildToolbars()
{
    for (const TToolbarEntry& entry : ToolbarTable()) {
        auto* bar = new QToolBar(QString::fromUtf8(entry.Caption), this);
        bar->setObjectName(QString::fromUtf8(entry.Name));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        addToolBar(entry.Area, bar);
        if (entry.Floating)
            bar->setAllowedAreas(Qt::TopToolBarArea);
        FToolbars.insert(bar->objectName(), bar);
    }
}

// The top toolbars go into as many rows as the width needs, so that each shows all its buttons
// instead of hiding them behind its overflow arrow.
void TForm1::WrapTopToolbars(int width)
{
    int used = 0;
    for (const TToolbarEntry& entry : ToolbarTable()) {
        QToolBar* bar = Toolbar(QString::fromUtf8(entry.Name));
        if (toolBarArea(bar) != Qt::TopToolBarArea)
            continue;
        const int barWidth = bar->sizeHint().width();
        if (used > 0 && used + barWidth > width) {
            insertToolBarBreak(bar);
            used = 0;
        }
        used += barWidth;
    }
}

void TForm1::BuildActions()
{
    for (const TCommandBinding& row : CommandTable()) {
        QAction* action = MakeAction(row);
        if (row.Menu)
            MenuAt(QString::fromUtf8(row.Menu))->addAction(action);
        if (row.Toolbar) {
            QToolBar* bar = Toolbar(QString::fromUtf8(row.Toolbar));
            bar->addAction(action);
            bar->widgetForAction(action)->setObjectName(QString::fromUtf8(row.Button));
        }
    }
    FExitAction = Action(QStringLiteral("Zakocz1"));
    // "Pomoc": a separator parts the help pages from the maker's page and the about box.
    Menu(QStringLiteral("Pomoc"))->insertSeparator(Action(QStringLiteral("StronadomowaOrvelSFT1")));
    Action(QStringLiteral("ToolbarButton973"))->setChecked(true);
    Action(QStringLiteral("ToolbarButton9720"))->setChecked(true);
    Action(QStringLiteral("ToolbarButton9726"))->setChecked(true);
    Action(QStringLiteral("Autozapis1"))->setChecked(true);
    if (auto* zoom = qobject_cast<QToolButton*>(
            Toolbar(QStringLiteral("Toolbar974"))->widgetForAction(Action(QStringLiteral("Rczne1"))))) {
        zoom->setMenu(Menu(QStringLiteral("ZoomPopup")));
        zoom->setPopupMode(QToolButton::MenuButtonPopup);
    }
    SetTransformButtonsEnabled(false);
}

QAction* TForm1::MakeAction(const TCommandBinding& row)
{
    auto* action = new QAction(QString::fromUtf8(row.Caption), this);
    action->setObjectName(QString::fromUtf8(row.Name));
    if (row.Hint)
        action->setToolTip(QString::fromUtf8(row.Hint));
    if (row.Keys) {
        action->setShortcut(QKeySequence(QString::fromUtf8(row.Keys), QKeySequence::PortableText));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (row.Group != TBindGroup::bgNone) {
        action->setCheckable(true);
        if (row.Group != TBindGroup::bgToggle) {
            QActionGroup*& group = FGroups[int(row.Group)];
            if (!group) {
                group = new QActionGroup(this);
                group->setExclusionPolicy(row.Group == TBindGroup::bgTraces
                                              ? QActionGroup::ExclusionPolicy::Exclusive
                                              : QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            group->addAction(action);
        }
    }
    // The tools of "Transformacje" wait for a selection.
    action->setEnabled(row.Group != TBindGroup::bgTransforms);
    connect(action, &QAction::triggered, this, [this, &row] { kredix::GuardedCall([&] { RunBinding(row); }); });
    FActions.insert(action->objectName(), action);
    return action;
}

void TForm1::RunBinding(const TCommandBinding& row)
{
    switch (row.Kind) {
    case TBindKind::bkCode: FLumera->DoCommand(row.Code); break;
    case TBindKind::bkCodeWithSelection:
        if (FLumera->Document().HasSelection())
            FLumera->DoCommand(row.Code);
        break;
    case TBindKind::bkTool: SetTool(QString::fromUtf8(row.ToolClass)); break;
    case TBindKind::bkCall: (this->*row.Call)(row.Arg); break;
    }
}

void TForm1::SetTool(const QString& className)
{
    FLumera->SetTool(kredix::TToolKind::tkFigure, className);
    Odkliknij();
}

void TForm1::Odkliknij()
{
    if (QActionGroup* group = FGroups.value(int(TBindGroup::bgTransforms))) {
        for (QAction* action : group->actions())
            action->setChecked(false);
    }
}

void TForm1::SetTransformButtonsEnabled(bool enabled)
{
    for (const char* name :
         {"RotateButton", "PolyArrayButton", "DuplicateButton", "MirrorButton", "RectangularArrayButton", "MoveButton"})
        Action(QLatin1String(name))->setEnabled(enabled);
}

// --- Pliki ---------------------------------------------------------------------------------------

void TForm1::NewClick(int)
{
    FFlows.New();
}

void TForm1::OpenClick(int)
{
    FFlows.Open();
}

void TForm1::SaveClick(int)
{
    FFlows.Save();
}

void TForm1::SaveAsClick(int)
{
    FLumera->DoCommand(dcSaveAs);
    UpdateTitle();
}

// A template is a block file of "szablony": its figures join the drawing, centred on the page.
void TForm1::TemplateClick(int)
{
    kredix::TFileDialogRequest request;
    request.Filter = texts::kTemplateFilter;
    request.InitialDir = FSettings.ProgramFile(QStringLiteral("szablony/"));
    request.DefaultExt = QStringLiteral("sza");
    const QString path = Prompts().OpenFile(request);
    if (!path.isEmpty())
        FLumera->Document().InsertBlockwithFileName(FLumera->Document().ActiveLayer(), path, FLumera->WorkWidth() / 2,
                                                    FLumera->WorkHeight() / 2);
}

void TForm1::MakeBlockClick(int)
{
    const auto& selection = FLumera->Document().Selection();
    if (!FLumera->Document().HasSelection() || selection.empty()) {
        Prompts().ShowMessage(texts::kSelectGroup);
        return;
    }
    if (selection.size() > 1) {
        Prompts().ShowMessage(texts::kSelectOneGroup);
        return;
    }
    if (!dynamic_cast<const kredix::TFigureGrp*>(selection.front().get())) {
        Prompts().ShowMessage(texts::kNotAGroup);
        return;
    }
    kredix::TFileDialogRequest request;
    request.Caption = texts::kMakeBlockTitle;
    request.Filter = texts::kBlockFilter;
    request.InitialDir = FLumera->Document().BlockDirectory();
    const QString name = Prompts().SaveFile(request);
    if (!name.isEmpty())
        FLumera->Document().MakeSelectionBlock(name);
}

void TForm1::BlockPaletteClick(int)
{
    FLumera->SetBlockDialogPos(300, 300);
    FLumera->ShowBlockDialog();
}

void TForm1::LayerPaletteClick(int)
{
    FLumera->SetLayerDialogPos(200, 200);
    FLumera->ShowLayerDialog();
}

void TForm1::PrintPreviewClick(int)
{
    FLumera->PrintPreview();
}

// Tiles of the typed size; sizes both of 100 mm or less print on A4 sheets instead.
void TForm1::TiledPrintClick(int)
{
    const auto width = Prompts().QueryFloat(texts::kTiledCaption, texts::kTileWidthPrompt, 210);
    if (!width.Accepted)
        return;
    const auto height = Prompts().QueryFloat(texts::kTiledCaption, texts::kTileHeightPrompt, 297);
    if (!height.Accepted)
        return;
    double tileWidth = width.Value;
    double tileHeight = height.Value;
    if (tileWidth <= 100 && tileHeight <= 100) {
        Prompts().ShowMessage(texts::kTooSmallTiles);
        tileWidth = 210;
        tileHeight = 297;
    }
    FLumera->PrintByTiling(PrintJobTitle(), tileWidth, tileHeight);
}

void TForm1::TransparentClick(int transparent)
{
    FLumera->Document().SetTransparentOfSelection(transparent != 0);
}

void TForm1::ClipBitmapClick(int)
{
    FLumera->Document().ClipSelBitmapToSelFigure();
}

void TForm1::SavePltClick(int)
{
    TDrawingExportDocument document(FLumera->Document());
    FExportCommands.SavePlt(document);
}

void TForm1::SaveEssiClick(int)
{
    TDrawingExportDocument document(FLumera->Document());
    FExportCommands.SaveEssi(document,
                             {FLumera->FileName(), FLumera->RulerSystem() == kredix::TRulerSystem::rsWhitworth});
}

void TForm1::SaveDxfClick(int)
{
    TDrawingExportDocument document(FLumera->Document());
    FExportCommands.SaveDxf(document,
                            {FLumera->FileName(), FLumera->RulerSystem() == kredix::TRulerSystem::rsWhitworth});
}

void TForm1::HandOffClick(int)
{
    TDrawingExportDocument document(FLumera->Document());
    FExportCommands.HandOff(document);
}

void TForm1::PlotClick(int)
{
    TDrawingExportDocument document(FLumera->Document());
    FExportCommands.Plot(document);
}

void TForm1::ConversionOptionClick(int option)
{
    if (option == 0)
        FExportCommands.AskSegmentCount();
    else if (option == 1)
        FExportCommands.AskArcStep();
    else
        FExportCommands.AskDrillPen();
}

void TForm1::PenSwatchClick(int tag)
{
    TDrawingExportDocument document(FLumera->Document());
    FExportCommands.ApplyPenSwatch(document, tag);
}

// --- Edycja ----------------------------------------------------------------------------------------

void TForm1::DeleteAllClick(int)
{
    if (Prompts().ConfirmDefaultNo(texts::kDeleteEverything))
        FLumera->DoCommand(dcClear);
}

void TForm1::Autozapis1Click(int)
{
    QAction* item = Action(QStringLiteral("Autozapis1"));
    const auto answer =
        Prompts().QueryInteger(texts::kAutoSaveCaption, texts::kAutoSavePrompt, FAutoSave->PeriodMinutes());
    if (!answer.Accepted) {
        item->setChecked(FAutoSave->IsOn());
        return;
    }
    if (!FAutoSave->SetPeriodMinutes(answer.Value))
        Prompts().ShowError(texts::kValueOutOfRange.arg(answer.Value));
    else
        item->setText(FAutoSave->Caption());
    item->setChecked(FAutoSave->IsOn());
}

// --- Narzędzia and Ekran -------------------------------------------------------------------------------

void TForm1::SelectClick(int)
{
    FLumera->SetTool(kredix::TToolKind::tkSelect, QString());
    Odkliknij();
}

void TForm1::EllipseClick(int)
{
    FLumera->DoCommand(dcEllipseTool);
    Odkliknij();
}

void TForm1::ZoomAreaClick(int)
{
    ReleaseTools();
    Odkliknij();
    FLumera->DoCommand(dcZoomAreaTool);
}

void TForm1::ZoomCodeClick(int code)
{
    FLumera->DoCommand(static_cast<kredix::TDrawCommand>(code));
    ShowScale();
}

// A picture or metafile from a file, at the page centre, selected. The dialog shows the filter
// of the last confirmed choice.
void TForm1::InsertPictureClick(int)
{
    Odkliknij();
    kredix::TFileDialogRequest request;
    request.Filter = texts::kPictureFilter;
    request.FilterIndex = FPictureFilter;
    int chosenFilter = 0;
    request.ChosenFilter = &chosenFilter;
    const QString path = Prompts().OpenFile(request);
    if (path.isEmpty())
        return;
    if (chosenFilter > 0)
        FPictureFilter = chosenFilter;
    kredix::TDrawingDocument& drawing = FLumera->Document();
    const kredix::TDoublePoint centre{FLumera->WorkWidth() / 2, FLumera->WorkHeight() / 2};
    const QString suffix = QFileInfo(path).suffix().toUpper();
    if (suffix == QLatin1String("WMF") || suffix == QLatin1String("EMF"))
        drawing.InsertWMF(FLumera->Document().ActiveLayer(), centre, path, true);
    else
        drawing.InsertBitmap(FLumera->Document().ActiveLayer(), centre, path, false, true);
}

void TForm1::InsertBlockClick(int)
{
    Odkliknij();
    FLumera->DoCommand(dcInsertBlockTool);
}

void TForm1::TopMostClick(int)
{
    if (!FLumera->Document().HasSelection())
        return;
    FLumera->DoCommand(dcCut);
    FLumera->DoCommand(dcPaste);
}

void TForm1::RotateClick(int)
{
    FLumera->SetTool(kredix::TToolKind::tkSelect, QString());
    if (const kredix::TFigure* last = LastSelected()) {
        const_cast<kredix::TFigure*>(last)->SelectForRotation();
        FLumera->Refresh();
    }
}

void TForm1::TransformToolClick(int code)
{
    ReleaseTools();
    FLumera->DoCommand(static_cast<kredix::TDrawCommand>(code));
}

void TForm1::GuideTraceClick(int trace)
{
    FLumera->SetGuideTrace(kredix::TGuideTraces(trace));
}

// Each screen option flips one property of the drawing and shows its new value on its button.
void TForm1::ScreenOptionClick(int option)
{
    bool value = false;
    switch (option) {
    case 0: FLumera->SetRulerVisible(value = !FLumera->RulerVisible()); break;
    case 1: FLumera->SetGuidesVisible(value = !FLumera->GuidesVisible()); break;
    case 2: FLumera->SetGrids(value = !FLumera->Grids()); break;
    case 3: FLumera->SetSnapToGrids(value = !FLumera->SnapToGrids()); break;
    case 4: FLumera->SetSnapToGuides(value = !FLumera->SnapToGuides()); break;
    default: FLumera->SetSnapToNearPoint(value = !FLumera->SnapToNearPoint()); break;
    }
    for (const TCommandBinding& row : CommandTable()) {
        if (row.Call == &TForm1::ScreenOptionClick && row.Arg == option)
            Action(QString::fromUtf8(row.Name))->setChecked(value);
    }
}

void TForm1::ShowAllToolbarsClick(int)
{
    for (QToolBar* bar : std::as_const(FToolbars)) {
        if (bar->isHidden())
            bar->show();
    }
}

const kredix::TFigure* TForm1::LastSelected() const
{
    const auto& selection = FLumera->Document().Selection();
    return FLumera->Document().HasSelection() && !selection.empty() ? selection.back().get() : nullptr;
}

// --- Recent files --------------------------------------------------------------------------------------

// The recent drawings go before "Zakończ", followed by a separator (also when there are none).
// Each item loads the path it shows.
void TForm1::ListRecentFiles()
{
    QMenu* files = Menu(QStringLiteral("Pliki"));
    const auto paths = FSettings.ReadRecentFiles();
    for (int k = 1; k <= TKdrawSettings::kRecentCount; ++k) {
        const QString path = paths[k - 1];
        if (path.isEmpty())
            continue;
        auto* item = new QAction(path, this);
        item->setObjectName(QStringLiteral("Plik%1").arg(k));
        item->setData(40 + k);
        connect(item, &QAction::triggered, this, [this, path] { kredix::GuardedCall([&] { RecentFileClick(path); }); });
        files->insertAction(FExitAction, item);
        FRecentItems.append(item);
    }
    files->insertSeparator(FExitAction);
}

void TForm1::RecentFileClick(const QString& path)
{
    FFlows.LoadRecent(path);
}

// --- Dodatki -------------------------------------------------------------------------------------------

// One item per loaded plug-in library (Tag = its index), one sub-item per line of its verb text
// (Tag = the verb's number).
void TForm1::BuildPluginMenu()
{
    QMenu* plugins = Menu(QStringLiteral("Dodatki"));
    QStringList names;
    FLumera->Document().GetPluginNames(&names);
    for (int library = 0; library < names.size(); ++library) {
        QString text;
        FLumera->Document().GetPluginVerbs(library, text);
        QStringList verbs = text.split(QLatin1Char('\n'));
        for (QString& verb : verbs) {
            if (verb.endsWith(QLatin1Char('\r')))
                verb.chop(1);
        }
        if (!verbs.isEmpty() && verbs.back().isEmpty())
            verbs.removeLast();
        if (verbs.isEmpty()) {
            plugins->addAction(names[library])->setData(library);
            continue;
        }
        QMenu* item = plugins->addMenu(names[library]);
        item->menuAction()->setData(library);
        for (int verb = 0; verb < verbs.size(); ++verb) {
            QAction* action = item->addAction(verbs[verb]);
            action->setData(verb);
            connect(action, &QAction::triggered, this,
                    [this, library, verb] { kredix::GuardedCall([&] { PluginClick(library, verb); }); });
        }
    }
}

void TForm1::PluginClick(int library, int verb)
{
    FLumera->Document().ExecutePluginVerb(library, verb);
}

} // namespace kdraw
