#include "app/window/TEditorWindow.h"

#include "app/window/EditorWindowTexts.h"
#include "editor/dialogs/TBlockForm.h"
#include "editor/dialogs/TLMBlockDlg.h"
#include "editor/lumera/TLumera.h"
#include "editor/lumera/TLumeraCommands.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenuBar>

namespace kdraw {

using namespace kredix;

TEditorWindow::TEditorWindow(QWidget* parent) : QMainWindow(parent), FLumera(new TLumera(this))
{
    FLumera->setObjectName(QStringLiteral("Lumera1"));
    setCentralWidget(FLumera);
    FLumera->SetBlockDirectory(QCoreApplication::applicationDirPath() + QLatin1Char('/') + texts::kBlocksFolder
                               + QLatin1Char('/'));
    FLumera->OnFileNameChange = [this](QObject*) { ShowTitle(); };
    BuildFileAndEditMenus();
    BuildToolMenu();
    BuildChangeMenus();
    AcceptBlockDrops();
    ShowTitle();
    FLumera->setFocus();
}

QAction* TEditorWindow::AddCommand(QMenu* menu, const QString& caption, int code, const QKeySequence& keys)
{
    QAction* action = menu->addAction(caption);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, code] { FLumera->DoCommand(code); });
    return action;
}

QAction* TEditorWindow::Command(const QString& caption) const
{
    for (QAction* action : menuBar()->findChildren<QAction*>())
        if (action->text() == caption)
            return action;
    return nullptr;
}

void TEditorWindow::BuildFileAndEditMenus()
{
    QMenu* file = menuBar()->addMenu(texts::kFileMenu);
    AddCommand(file, texts::kNew, dcNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddCommand(file, texts::kOpen, dcOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    AddCommand(file, texts::kSave, dcSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddCommand(file, texts::kSaveAs, dcSaveAs, QKeySequence(Qt::CTRL | Qt::Key_J));
    file->addSeparator();
    AddCommand(file, texts::kPrinterSetup, dcPrinterSetup, {});
    AddCommand(file, texts::kPrintPreview, dcPrintPreview, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    AddCommand(file, texts::kPrint, dcPrint, QKeySequence(Qt::CTRL | Qt::Key_P));
    AddCommand(file, texts::kExportPicture, dcExportPicture, QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    AddCommand(file, texts::kExit, dcExit, QKeySequence(Qt::CTRL | Qt::Key_K));

    QMenu* edit = menuBar()->addMenu(texts::kEditMenu);
    AddCommand(edit, texts::kUndo, dcUndo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    AddCommand(edit, texts::kRedo, dcRedo, QKeySequence(Qt::CTRL | Qt::Key_R));
    AddCommand(edit, texts::kCopy, dcCopy, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddCommand(edit, texts::kCut, dcCut, QKeySequence(Qt::CTRL | Qt::Key_X));
    AddCommand(edit, texts::kPaste, dcPaste, QKeySequence(Qt::CTRL | Qt::Key_V));
    AddCommand(edit, texts::kSelectAll, dcSelectAll, QKeySequence(Qt::CTRL | Qt::Key_A));
    AddCommand(edit, texts::kDeselectAll, dcDeSelectAll, {});
    AddCommand(edit, texts::kInvertSelection, dcInvertSelection, {});
    AddCommand(edit, texts::kDeleteSelected, dcDelete, QKeySequence(Qt::Key_Delete));
}

void TEditorWindow::BuildToolMenu()
{
    QMenu* tools = menuBar()->addMenu(texts::kToolsMenu);
    AddCommand(tools, texts::kSelectTool, dcSelectTool, QKeySequence(Qt::CTRL | Qt::Key_F1));
    AddCommand(tools, texts::kVertexTool, dcVertexTool, QKeySequence(Qt::CTRL | Qt::Key_F2));
    AddCommand(tools, texts::kLineTool, dcLineTool, QKeySequence(Qt::CTRL | Qt::Key_F3));
    AddCommand(tools, texts::kArcTool, dcArcTool, QKeySequence(Qt::CTRL | Qt::Key_F4));
    AddCommand(tools, texts::kCircleTool, dcCircleTool, QKeySequence(Qt::CTRL | Qt::Key_F5));
    AddCommand(tools, texts::kEllipseTool, dcEllipseTool, QKeySequence(Qt::CTRL | Qt::Key_F6));
    AddCommand(tools, texts::kRectangleTool, dcRectangleTool, QKeySequence(Qt::CTRL | Qt::Key_F7));
    AddCommand(tools, texts::kPolylineTool, dcPolylineTool, QKeySequence(Qt::CTRL | Qt::Key_F8));
    AddCommand(tools, texts::kGraphTool, dcMathGraphTool, {});
    QMenu* zoom = tools->addMenu(texts::kZoomMenu);
    AddCommand(zoom, texts::kZoomArea, dcZoomAreaTool, QKeySequence(Qt::Key_F2));
    AddCommand(zoom, texts::kFitToPage, dcFitToWindow, QKeySequence(Qt::Key_F3));
    QMenu* insert = tools->addMenu(texts::kInsertMenu);
    AddCommand(insert, texts::kInsertBlock, dcInsertBlockTool, QKeySequence(Qt::SHIFT | Qt::Key_F3));
}

void TEditorWindow::BuildChangeMenus()
{
    QMenu* changes = menuBar()->addMenu(texts::kChangesMenu);
    AddCommand(changes, texts::kGroup, dcGroup, QKeySequence(Qt::CTRL | Qt::Key_G));
    AddCommand(changes, texts::kUngroup, dcUngroup, QKeySequence(Qt::CTRL | Qt::Key_U));
    QMenu* order = changes->addMenu(texts::kOrderMenu);
    AddCommand(order, texts::kToFront, dcToFront, QKeySequence(Qt::CTRL | Qt::Key_F));
    AddCommand(order, texts::kOneUp, dcOneForward, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    AddCommand(order, texts::kOneDown, dcOneBack, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    AddCommand(order, texts::kToBack, dcToBack, QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu* palettes = menuBar()->addMenu(texts::kPalettesMenu);
    connect(palettes->addAction(texts::kLayerPalette), &QAction::triggered, this, [this] {
        FLumera->SetLayerDialogPos(200, 200);
        FLumera->ShowLayerDialog();
    });
    connect(palettes->addAction(texts::kBlockPalette), &QAction::triggered, this, [this] {
        FLumera->SetBlockDialogPos(300, 300);
        FLumera->ShowBlockDialog();
    });

    QMenu* screen = menuBar()->addMenu(texts::kScreenMenu);
    AddCommand(screen, texts::kToggleRulers, dcToggleRulers, {});
    AddCommand(screen, texts::kToggleGuides, dcToggleGuides, {});
    AddCommand(screen, texts::kToggleGrid, dcToggleGrids, {});
    AddCommand(screen, texts::kSnapToGrid, dcToggleSnapToGrids, {});
    AddCommand(screen, texts::kSnapToGuides, dcToggleSnapToGuides, {});
    AddCommand(screen, texts::kSnapToPoints, dcToggleSnapToNearPoint, {});
}

// A name dragged from the block palette is inserted where it is dropped.
void TEditorWindow::AcceptBlockDrops()
{
    const auto blockList = [] { return TLMBlockDlg::Shared().Form()->BlockLBox(); };
    FLumera->OnSurfaceDragOver = [blockList](QObject*, QObject* source, double, double, TDragState, bool& accept) {
        if (source == blockList())
            accept = true;
    };
    FLumera->OnSurfaceDragDrop = [this, blockList](QObject*, QObject* source, double x, double y) {
        const QListWidget* list = blockList();
        if (source != list || !list->currentItem())
            return;
        FLumera->InsertBlock(
            FLumera->Document().BlockDirectory() + list->currentItem()->text() + QStringLiteral(".lmb"), x, y);
    };
}

void TEditorWindow::ShowTitle()
{
    setWindowTitle(texts::kTitle + QStringLiteral("  ") + FLumera->FileName());
}

void TEditorWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    FLumera->DoCommand(dcExit);
}

} // namespace kdraw
