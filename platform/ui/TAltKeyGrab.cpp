#include "platform/ui/TAltKeyGrab.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>

namespace kredix {

namespace {

QMessageBox* BoxOf(QObject* receiver)
{
    if (!receiver->isWidgetType())
        return nullptr;
    return qobject_cast<QMessageBox*>(static_cast<QWidget*>(receiver)->window());
}

bool IsAltKey(const QEvent& event, QEvent::Type type)
{
    return event.type() == type && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Alt;
}

} // namespace

void TAltKeyGrab::Notice(QObject* receiver, const QEvent& event)
{
    if (IsAltKey(event, QEvent::KeyPress)) {
        if (QMessageBox* box = BoxOf(receiver); box && box->isVisible() && box != FBox)
            Hold(*box);
    } else if (IsAltKey(event, QEvent::KeyRelease)) {
        Release();
    } else if (FBox && receiver == FBox.data()
               && (event.type() == QEvent::Hide || event.type() == QEvent::WindowDeactivate)) {
        Release();
    }
}

// Only under an X server does a window manager take keys before the windows, and only there can a
// window hold the keyboard; elsewhere nothing is asked of the platform.
void TAltKeyGrab::Hold(QWidget& box)
{
    Release();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QWindow* window = box.windowHandle();
    if (window && window->setKeyboardGrabEnabled(true))
        FBox = &box;
}

void TAltKeyGrab::Release()
{
    if (!FBox)
        return;
    if (QWindow* window = FBox->windowHandle())
        window->setKeyboardGrabEnabled(false);
    FBox = nullptr;
}

} // namespace kredix
