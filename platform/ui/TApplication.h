#pragma once
// The application object of both programs. Every event delivery runs guarded: an exception
// thrown by an event handler or by a slot called from it is shown in the error box and the
// event loop goes on, as it must never see an exception.
//
// It also notes the window the user last pressed a mouse button or a key in: the window that
// asks a question the dialogs then stand on (AskingWindow). A modal window that shows while a
// window of the program stays on top (a floating tool window) stays on top too, so that the window
// the user must answer is never covered by one of the program's own. While Alt is held over a
// message box, the box holds the keyboard (TAltKeyGrab), so Alt with a button's letter answers it.

#include "platform/ui/TAltKeyGrab.h"

#include <QApplication>
#include <QPointer>
#include <QTranslator>

namespace kredix {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows Qt's own dialog texts (file, print and input dialogs) in Polish, as the programs'
    // own texts are. Does nothing where the translation files are not installed.
    void LoadPolishTranslations();

    // The shown window the user last pressed a mouse button or a key in (menus and other pop-ups
    // apart); when that one has gone (a message box answered with a key), the window it stood on;
    // else the active window, else nullptr. A dialog parented to it stays above the window that
    // asked, a tool window too, and the window manager passes it the focus: the boxes a macro shows
    // one after the other all stand on the window the macro was started from.
    static QWidget* AskingWindow();

    // Whether a shown window of the program other than apart stays on top of the others.
    static bool ToolWindowStaysOnTop(const QWidget* apart = nullptr);
    // Gives the window the stay-on-top hint when another shown window of the program has it, so
    // that none of the program's windows covers it; before it shows, or while it begins to show.
    static void StandAboveToolWindows(QWidget& window);

private:
    void NoteInputWindow(QObject* receiver);
    static void KeepModalAboveToolWindows(QWidget& widget);
    static QWidget* StandingWindow(QWidget* window);

    QTranslator FTranslator;
    TAltKeyGrab FAltKeyGrab;
    QPointer<QWidget> FInputWindow;
    QPointer<QWidget> FInputOwner; // the window FInputWindow stood on
};

} // namespace kredix
