#include "platform/ui/TApplication.h"

#include "platform/ui/TErrorBox.h"

#include <algorithm>

#include <QLibraryInfo>
#include <QWidget>
#include <QWindow>

namespace kredix {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        NoteInputWindow(receiver);
    if (event->type() == QEvent::Show && receiver->isWidgetType())
        KeepModalAboveToolWindows(*static_cast<QWidget*>(receiver));
    FAltKeyGrab.Notice(receiver, *event);
    bool handled = false;
    GuardedCall([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::NoteInputWindow(QObject* receiver)
{
    if (!receiver->isWidgetType())
        return;
    QWidget* window = static_cast<QWidget*>(receiver)->window();
    if (window->windowType() == Qt::Popup || window == FInputWindow)
        return;
    FInputWindow = window;
    FInputOwner = StandingWindow(window);
}

// The show event comes before the window is mapped: a hint given now is the one the window
// manager first sees. A dialog of a window that stays on top stands above it as its dialog already,
// and keeps the focus the manager gives it.
void TApplication::KeepModalAboveToolWindows(QWidget& widget)
{
    if (!widget.isWindow() || !widget.isModal())
        return;
    const QWidget* owner = widget.parentWidget() ? widget.parentWidget()->window() : nullptr;
    if (owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    StandAboveToolWindows(widget);
}

bool TApplication::ToolWindowStaysOnTop(const QWidget* apart)
{
    const QWidgetList windows = topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [apart](const QWidget* window) {
        return window != apart && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

void TApplication::StandAboveToolWindows(QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) || !ToolWindowStaysOnTop(&window))
        return;
    if (window.windowHandle() == nullptr) {
        window.setWindowFlag(Qt::WindowStaysOnTopHint);
        return;
    }
    // Made already: setting the flags on the widget would hide it again; the native window takes
    // them as they are.
    window.overrideWindowFlags(flags | Qt::WindowStaysOnTopHint);
    window.windowHandle()->setFlags(window.windowHandle()->flags() | Qt::WindowStaysOnTopHint);
}

// The window a dialog stands on: through dialogs that stand on dialogs, the first window that is
// no dialog, else the last dialog of the chain; nullptr for a window that stands on none.
QWidget* TApplication::StandingWindow(QWidget* window)
{
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    while (owner && owner->windowType() == Qt::Dialog && owner->parentWidget())
        owner = owner->parentWidget()->window();
    return owner;
}

QWidget* TApplication::AskingWindow()
{
    const auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    for (QWidget* window : {app ? app->FInputWindow.data() : nullptr, app ? app->FInputOwner.data() : nullptr})
        if (window && window->isVisible())
            return window;
    return activeWindow();
}

void TApplication::LoadPolishTranslations()
{
    if (FTranslator.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FTranslator);
}

} // namespace kredix
