// What the main window does on the drawing's events: the scale after every zoom, the
// description of the figure under the mouse, the note when a drag begins and the buttons that
// need a selection.

#include "app/mainwin/HoverText.h"
#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TForm1.h"
#include "editor/lumera/TLumera.h"
#include "platform/ui/TErrorBox.h"

#include <QAction>
#include <QListWidget>

namespace kdraw {

void TForm1::BindCanvasEvents()
{
    FLumera->OnScale = [this](QObject*) { Lumera1Scale(); };
    FLumera->OnZoomArea = [this](QObject*) { Lumera1Scale(); };
    FLumera->OnSurfaceTrace = [this](QObject*, Qt::KeyboardModifiers, double x, double y) {
        Lumera1SurfaceTrace(x, y);
    };
    FLumera->OnSurfaceDragStart = [this](QObject*, kredix::TDragObject*&) { PrintMessage(texts::kDragStarted); };
    FLumera->Document().OnSelectionChange = [this] { Lumera1SelectionChange(); };
    FLumera->OnFileNameChange = [this](QObject*) { UpdateTitle(); };
    FLumera->Document().OnModifiedChange = [this] {
        if (FActivateDone)
            UpdateTitle();
    };
    // The block palette's list is accepted here; what the drawing box accepts itself (a guide
    // dragged from a ruler, figures being moved) stays accepted.
    FLumera->OnSurfaceDragOver = [](QObject*, QObject* source, double, double, kredix::TDragState, bool& accept) {
        if (qobject_cast<QListWidget*>(source))
            accept = true;
    };
    FLumera->OnSurfaceDragDrop = [this](QObject*, QObject* source, double x, double y) {
        kredix::GuardedCall([&] { Lumera1SurfaceDragDrop(source, x, y); });
    };
}

void TForm1::Lumera1Scale()
{
    ShowScale();
}

void TForm1::Lumera1SurfaceTrace(double x, double y)
{
    const kredix::TFigure* figure = FLumera->Document().CheckByPoint(FLumera->Document().ActiveLayer(), x, y);
    if (!figure) {
        PrintMessage(QString());
        return;
    }
    if (const std::optional<QString> text = HoverDescription(*figure))
        PrintMessage(*text);
}

void TForm1::Lumera1SelectionChange()
{
    const bool selected = !FLumera->Document().Selection().empty();
    SetTransformButtonsEnabled(selected);
    for (QAction* button : std::as_const(FTransformBarButtons))
        button->setEnabled(selected);
}

void TForm1::Lumera1SurfaceDragDrop(QObject* source, double x, double y)
{
    const auto* list = qobject_cast<QListWidget*>(source);
    if (!list || !list->currentItem())
        return;
    FLumera->Document().DeSelectAll(FLumera->Document().ActiveLayer());
    FLumera->InsertBlock(FLumera->Document().BlockDirectory() + list->currentItem()->text() + QStringLiteral(".lmb"), x,
                         y);
}

} // namespace kdraw
