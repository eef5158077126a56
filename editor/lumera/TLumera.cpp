// TLumera: construction, status panels, properties, the GUI hooks and the platform actions.

#include "editor/lumera/TLumera.h"

#include "document/dialogs/TLMOpenDialog.h"
#include "editor/lumera/TLumeraGui.h"
#include "editor/lumera/TLumeraTexts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace kredix {

namespace {

constexpr int kPositionPanelWidth = 60;
constexpr int kLengthPanelWidth = 80;
constexpr int kStatusFontSize = 8;

} // namespace

TLumera::TLumera(QWidget* parent)
    : TLMDrawing(parent)
    , FOpenDrawingDialog(new TLMOpenDialog(this))
    , FDrawingSaveDialog(new TLMSaveDialog(this))
    , FPopupMenu(new QMenu(this))
{
    setFocusPolicy(Qt::StrongFocus);
    BuildStatusPanels();
    // The save question of New, Open and Exit shows the save dialog as it was last left; before
    // any Save it starts where Save would, in the drawings folder.
    PrepareSaveDialog();
}

// The ghost goes before the document it draws through.
TLumera::~TLumera()
{
    FGhost.Reset();
}

void TLumera::BuildStatusPanels()
{
    FStatusBox = new QWidget(StatusPanel());
    auto* frame = new QHBoxLayout(StatusPanel());
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(FStatusBox);
    auto* row = new QHBoxLayout(FStatusBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    FXPosPanel = AddStatusPanel(texts::kXPosHint, kPositionPanelWidth);
    FYPosPanel = AddStatusPanel(texts::kYPosHint, kPositionPanelWidth);
    FLengthPanel = AddStatusPanel(texts::kLengthHint, kLengthPanelWidth);
    FInfoPanel = AddStatusPanel(texts::kInfoHint, 0);
}

// A lowered panel with left-justified text; width 0 fills what the others leave.
QLabel* TLumera::AddStatusPanel(const QString& hint, int width)
{
    auto* panel = new QLabel(FStatusBox);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFont(QFont(texts::kStatusFont, kStatusFontSize));
    panel->setToolTip(hint);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (width > 0)
        panel->setFixedWidth(width);
    static_cast<QHBoxLayout*>(FStatusBox->layout())->addWidget(panel, width > 0 ? 0 : 1);
    return panel;
}

void TLumera::PrintMessage(const QString& text)
{
    FInfoPanel->setText(QStringLiteral(" ") + text);
    FLengthPanel->clear();
}

void TLumera::StateChanged()
{
    TLMDrawing::StateChanged();
    RefreshLayerDialog();
}

void TLumera::Refresh()
{
    TLMDrawing::Refresh();
    RefreshLayerDialog();
}

// --- Repaints keep a shown ghost on the screen image ----------------------------------------------

void TLumera::PaintSurface()
{
    TLMDrawing::PaintSurface();
    FGhost.Repainted();
}

void TLumera::RefreshSurface()
{
    TLMDrawing::RefreshSurface();
    FGhost.Repainted();
}

// --- GUI hooks -----------------------------------------------------------------------------------

void TLumera::SetGUIFile(const QString& fileName)
{
    FGUIFile = fileName;
    if (FGUI)
        FGUI->SetContentFileName(fileName);
}

void TLumera::BlockDirectoryChanged()
{
    if (FGUI)
        FGUI->RebuildBlockCommands();
}

void TLumera::MacroDirectoryChanged()
{
    if (FGUI)
        FGUI->RebuildMacroCommands();
}

void TLumera::PluginDirectoryChanged()
{
    if (FGUI)
        FGUI->RebuildPluginCommands();
}

void TLumera::CustomCommand(const QString& name)
{
    if (OnCustomCommand)
        OnCustomCommand(this, name);
}

// --- Keys reach the component before any shortcut ---------------------------------------------------

// A key the component acts on is taken before the window's shortcuts see it, so the main window
// and the component never both act on one key.
bool TLumera::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && Document().GetKeyCommands()
        && IsKeyCommand(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return TLMDrawing::event(event);
}

// --- Platform actions ----------------------------------------------------------------------------------

void TLumera::MovePointer(QPoint globalPos)
{
    QCursor::setPos(globalPos);
}

void TLumera::ShowPopupMenu(QPoint globalPos)
{
    FPopupMenu->popup(globalPos);
}

void TLumera::TerminateApplication()
{
    QCoreApplication::exit(0);
}

} // namespace kredix
