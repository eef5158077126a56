// TLumera: the keys of the surface. The arrows move the selection by 1 mm (10 mm with Ctrl) the
// way they point on the screen, Delete removes it, Ctrl+C, Ctrl+V and Ctrl+X are the clipboard
// commands; the letters C, V and X without Ctrl are taken and do nothing. Any other key is left to
// the window. Each key is one undo step.

#include "editor/lumera/TLumera.h"

#include <QKeyEvent>

namespace kredix {

bool TLumera::IsKeyCommand(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X: return true;
    default: return false;
    }
}

bool TLumera::KeyCommand(QKeyEvent* event)
{
    if (!Document().GetKeyCommands() || !IsKeyCommand(*event))
        return false;
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    const double step = ctrl ? 10.0 : 1.0;
    TUndoCommand command(Document());
    switch (event->key()) {
    case Qt::Key_Left: MoveSelectionByKey(-step, 0); break;
    case Qt::Key_Right: MoveSelectionByKey(step, 0); break;
    case Qt::Key_Up: MoveSelectionByKey(0, step); break;
    case Qt::Key_Down: MoveSelectionByKey(0, -step); break;
    case Qt::Key_Delete: Document().RemoveSelection(); break;
    case Qt::Key_C:
        if (ctrl)
            Document().CopyToClipBoard();
        break;
    case Qt::Key_V:
        if (ctrl)
            Document().PasteFromClipBoard(Document().ActiveLayer());
        break;
    case Qt::Key_X:
        if (ctrl)
            Document().CutToClipBoard();
        break;
    default: break;
    }
    return true;
}

// Distances are millimetres up and right on the screen, turned for the page's origin corner.
// Without a selection nothing moves and the drawing stays unmodified.
void TLumera::MoveSelectionByKey(double dx, double dy)
{
    if (!Document().HasSelection())
        return;
    if (VerticalZero() == TVertZero::vzTop)
        dy = -dy;
    if (HorizontalZero() == THorzZero::vzRight)
        dx = -dx;
    Document().MoveSelection(dx, dy);
    Refresh();
}

} // namespace kredix
