#pragma once
// The application object of both programs. Every event delivery runs guarded: an exception
// thrown by an event handler or by a slot called from it is shown in the error box and the
// event loop goes on, as it must never see an exception.
//
// It also notes the window the user last pressed a mouse button or a key in: the window that
// asks a question the dialogs then stand on (AskingWindow).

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

private:
    void NoteInputWindow(QObject* receiver);
    static QWidget* StandingWindow(QWidget* window);

    QTranslator FTranslator;
    QPointer<QWidget> FInputWindow;
    QPointer<QWidget> FInputOwner; // the window FInputWindow stood on
};

} // namespace kredix
