// Where the keys go. The shortcuts of the menus reach the window only while one of the program's
// windows is active and the focused control does not take the key itself (a number box takes
// Ctrl+Z and Ctrl+K). So a box on a bar hands the focus back to the drawing once its value is
// confirmed, so does a command button of a bar (it takes no focus, and the box that had it would
// keep the keys), and a dialog that closes gives it back too: without a window manager no window is
// active after a dialog, and nothing would take the keys at all.

#include "app/mainwin/TForm1.h"
#include "editor/lumera/TLumera.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

namespace kdraw {

void TForm1::WatchFocus()
{
    qApp->installEventFilter(this);
    for (QToolBar* bar : std::as_const(FToolbars)) {
        for (QAbstractSpinBox* box : bar->findChildren<QAbstractSpinBox*>())
            connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] {
                // Leaving the box by the mouse or Tab already put the focus where the user wanted it.
                if (box->hasFocus())
                    FocusDrawing();
            });
        for (QComboBox* box : bar->findChildren<QComboBox*>())
            connect(box, &QComboBox::activated, this, &TForm1::FocusDrawing);
        connect(bar, &QToolBar::actionTriggered, this, &TForm1::FocusDrawingAfterBarCommand);
    }
}

// Only the keys a box of a bar holds come back: those typed into the command line stay there.
void TForm1::FocusDrawingAfterBarCommand()
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == FEdit971 || !IsOnABar(focused))
        return;
    FocusDrawing();
}

// In the command line the keys of "Cofnij" and "Przywróć" (Ctrl+Z, Ctrl+R) take the drawing's
// steps back and forth, as anywhere else in the window, where the line would take Ctrl+Z for its
// own text. The line claims the key before the window's shortcut sees it, so the shortcut cannot
// run the command a second time; the key press then runs it.
bool TForm1::TakeDrawingStepKey(QObject* watched, QEvent* event)
{
    if (watched != FEdit971 || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return false;
    const QKeySequence pressed(static_cast<const QKeyEvent*>(event)->keyCombination());
    for (const QString& name : {QStringLiteral("Cofnij1"), QStringLiteral("Przywr1")}) {
        QAction* command = Action(name);
        if (!command || command->shortcut() != pressed)
            continue;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            command->trigger();
        return true;
    }
    return false;
}

bool TForm1::IsOnABar(const QWidget* widget) const
{
    for (const QToolBar* bar : FToolbars)
        if (bar->isAncestorOf(widget))
            return true;
    return false;
}

void TForm1::FocusDrawing()
{
    FLumera->setFocus(Qt::OtherFocusReason);
}

// A dialog of the program is going (a modal one, or one that shows progress): once no other modal one is left, and
// unless another window took over meanwhile, the window that asked for it becomes active again; when that is this
// window, the drawing gets the keys (those typed into the command line stay there).
bool TForm1::IsClosingDialog(QObject* watched, const QEvent* event) const
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    return widget->isWindow() && (widget->isModal() || widget->windowType() == Qt::Dialog) && widget != this;
}

void TForm1::FocusAfterDialog(QWidget* owner)
{
    if (!isVisible() || QApplication::activeModalWidget())
        return;
    QWidget* active = QApplication::activeWindow();
    if (active && active != this && active != owner)
        return;
    if (owner && owner != this && owner->isVisible()) {
        owner->activateWindow();
        return;
    }
    activateWindow();
    if (focusWidget() != FEdit971)
        FocusDrawing();
}

} // namespace kdraw
