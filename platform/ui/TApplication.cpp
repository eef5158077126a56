#include "platform/ui/TApplication.h"

#include "platform/ui/TErrorBox.h"

#include <QLibraryInfo>
#include <QWidget>

namespace kredix {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        NoteInputWindow(receiver);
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
