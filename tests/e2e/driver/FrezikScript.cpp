// The converter as the hand-off leaves it: it has read "toopen.txt" and converts the handed-off
// file on its own; the user waits for the G-code, saves it and quits. A marker file then tells the
// editor's script that the converter is done.

#include "tests/e2e/driver/DriverScripts.h"
#include "tests/e2e/driver/DriverSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

namespace kredix::e2e {

namespace {

QMainWindow* VisibleMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

QAction* ActionWithKeys(QWidget* window, const char* keys)
{
    const QKeySequence sequence(QString::fromLatin1(keys));
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->shortcut() == sequence)
            return action;
    }
    return nullptr;
}

// The G-code pane: the second of the two text panes.
QsciScintilla* GcodePane(QWidget* window)
{
    const QList<QsciScintilla*> panes = window->findChildren<QsciScintilla*>();
    return panes.size() >= 2 ? panes[1] : nullptr;
}

// Idle with G-code lines that stay as they are for a moment: the conversion and the pane's
// filling are over.
bool WaitForGcode(QWidget* window, QAction* save)
{
    QsciScintilla* pane = GcodePane(window);
    if (!pane)
        return false;
    int lines = -1;
    QElapsedTimer steady;
    return WaitFor(
        [&] {
            const int now = pane->lines();
            if (now != lines || !save->isEnabled() || pane->text().trimmed().isEmpty()) {
                lines = now;
                steady.start();
                return false;
            }
            return steady.elapsed() > 1000;
        },
        100000);
}

} // namespace

void RunFrezik(const TDriverPaths& paths)
{
    QMainWindow* window = nullptr;
    WaitFor([&] { return (window = VisibleMainWindow()) != nullptr; }, 30000);
    if (!window)
        return Fail(QStringLiteral("no converter window"));
    window->activateWindow();
    Check(QTest::qWaitForWindowActive(window), QStringLiteral("converter window active"));
    QAction* save = ActionWithKeys(window, "Ctrl+Alt+S");
    if (!save)
        return Fail(QStringLiteral("no G-code save item"));
    if (!Check(WaitForGcode(window, save), QStringLiteral("converted the handed-off file")))
        return;
    Log(QStringLiteral("info G-code lines %1").arg(GcodePane(window)->lines()));
    LogContextMenu(GcodePane(window)->viewport(), QStringLiteral("G-code pane"));

    ExpectDialog(QStringLiteral("G-code file"), AnswerFile(paths.Output + QStringLiteral("/frezik.nc")));
    ExpectDialog(QStringLiteral("G-code saved"), AnswerButton(QStringLiteral("OK")));
    QTest::keySequence(window, save->shortcut());
    WaitForDialogs(QStringLiteral("G-code save"));

    // "Koniec" by its keys, once the window has the activation back from the message box.
    window->activateWindow();
    Check(QTest::qWaitForWindowActive(window), QStringLiteral("converter window active again"));
    QTimer::singleShot(0, [window] { QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+K"))); });
    QFile done(paths.Output + QStringLiteral("/frezik.done"));
    Check(done.open(QIODevice::WriteOnly), QStringLiteral("marker written"));
    Log(QStringLiteral("done"));
}

} // namespace kredix::e2e
