// The user's two runs of kdraw. Points on the drawing are pixels of the drawing surface; the outer
// test reads the results from the files, so no step needs to know the millimetres behind them.

#include "tests/e2e/driver/DriverScripts.h"
#include "tests/e2e/driver/DriverSupport.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace kredix::e2e {

namespace {

QMainWindow* gWindow = nullptr;

QMainWindow* WaitForMainWindow(const QString& name)
{
    QMainWindow* found = nullptr;
    WaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == name && widget->isVisible())
                    found = qobject_cast<QMainWindow*>(widget);
            }
            return found != nullptr;
        },
        30000);
    return found;
}

// The window at a size where the drawing surface has room, active so that its shortcuts work.
bool PrepareWindow(QMainWindow* window)
{
    window->showNormal();
    window->resize(1400, 1000);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Shortcuts reach the active window only: after a dialog closes the window system gives the
// activation back, which the user waits for.
void EnsureActive()
{
    if (QApplication::activeWindow() == gWindow)
        return;
    Log(QStringLiteral("info active window: ")
        + (QApplication::activeWindow() ? QString::fromLatin1(QApplication::activeWindow()->metaObject()->className())
                                        : QStringLiteral("none")));
    gWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(gWindow))
        Fail(QStringLiteral("window not active again"));
}

void Shortcut(const char* keys)
{
    EnsureActive();
    QTest::keySequence(gWindow, QKeySequence(QString::fromLatin1(keys)));
}

// A toolbar button as the user clicks it; a button on a hidden toolbar is reached through its
// menu item's shortcut or, with none, its menu item.
void Press(const QString& button, const QString& action)
{
    auto* tool = qobject_cast<QToolButton*>(FindWidget(gWindow, QStringLiteral("QToolButton"), button));
    EnsureActive();
    if (tool && tool->isVisible()) {
        ClickButton(tool);
        return;
    }
    QAction* item = gWindow->findChild<QAction*>(action);
    if (!item) {
        Fail(QStringLiteral("no button or item ") + button);
        return;
    }
    if (!item->shortcut().isEmpty()) {
        Log(QStringLiteral("info %1 by its keys %2").arg(action, item->shortcut().toString()));
        QTest::keySequence(gWindow, item->shortcut());
        return;
    }
    Log(QStringLiteral("info %1 chosen from its menu item").arg(action));
    item->trigger();
}

// The item of a menu of the menu bar, opened and clicked with the mouse.
bool ClickMenuItem(const QString& menuTitle, const QString& itemText)
{
    QMenu* top = nullptr;
    for (QAction* action : gWindow->menuBar()->actions()) {
        if (action->menu() && action->text().remove(QLatin1Char('&')) == menuTitle)
            top = action->menu();
    }
    if (!top)
        return false;
    const QRect title = gWindow->menuBar()->actionGeometry(top->menuAction());
    QTest::mouseClick(gWindow->menuBar(), Qt::LeftButton, Qt::NoModifier, title.center());
    if (!WaitFor([top] { return top->isVisible(); }, 5000))
        return false;
    QMenu* menu = top;
    for (const QString& part : itemText.split(QLatin1Char('/'))) {
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().remove(QLatin1Char('&')) == part)
                item = action;
        }
        if (!item)
            return false;
        const QPoint at = menu->actionGeometry(item).center();
        QTest::mouseMove(menu, at);
        if (item->menu()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
            QMenu* sub = item->menu();
            if (!WaitFor([sub] { return sub->isVisible(); }, 5000))
                return false;
            menu = sub;
        } else {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
        }
    }
    return true;
}

// The button of a toolbar item named name, clicked; false when there is none to click.
bool ClickToolbarItem(const QString& name)
{
    for (QToolBar* bar : gWindow->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->objectName() != name)
                continue;
            QWidget* button = bar->widgetForAction(action);
            if (!button || !button->isVisible())
                return false;
            ClickButton(button);
            return true;
        }
    }
    return false;
}

QWidget* Surface()
{
    return FindWidget(gWindow, QStringLiteral("TPaintBoxExt"));
}

void DrawTwoClicks(QWidget* surface, QPoint a, QPoint b)
{
    Click(surface, a);
    Click(surface, b);
}

// The colour a palette swatch shows, as "#rrggbb" in the log.
void LogSwatch(const QString& name)
{
    QWidget* swatch = FindWidget(gWindow, QStringLiteral("TColorSwatch"), name);
    if (!swatch) {
        Fail(QStringLiteral("no swatch ") + name);
        return;
    }
    const QImage picture = swatch->grab().toImage();
    const QColor color = picture.pixelColor(picture.rect().center());
    Log(QStringLiteral("colour %1 %2").arg(name, color.name()));
}

void ClickSwatch(const QString& name, Qt::MouseButton button)
{
    QWidget* swatch = FindWidget(gWindow, QStringLiteral("TColorSwatch"), name);
    if (swatch)
        Click(swatch, swatch->rect().center(), button);
}

std::function<void(QWidget*)> AnswerNamed(const QString& objectName)
{
    return [objectName](QWidget* dialog) {
        if (QWidget* button = dialog->findChild<QWidget*>(objectName))
            ClickButton(button);
        else
            Fail(QStringLiteral("no ") + objectName);
    };
}

std::function<void(QWidget*)> AnswerReturn()
{
    return [](QWidget* dialog) {
        QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(focus, Qt::Key_Return);
    };
}

// The TrueType text dialog: its font, 20 mm, the text typed, Return.
std::function<void(QWidget*)> AnswerTrueType(const QString& text)
{
    return [text](QWidget* dialog) {
        auto* font = FindWidget(dialog, QStringLiteral("QFontComboBox"), QStringLiteral("FontComboBox1"));
        auto* size = FindWidget(dialog, QStringLiteral("QDoubleSpinBox"), QStringLiteral("Size"));
        auto* letters = FindWidget(dialog, QStringLiteral("QLineEdit"), QStringLiteral("litera"));
        if (!font || !size || !letters) {
            Fail(QStringLiteral("TrueType dialog without its fields"));
            return;
        }
        TypeInto(size, QStringLiteral("20"));
        TypeInto(letters, text);
        QTest::keyClick(letters, Qt::Key_Return);
    };
}

// The first activation's work is done once the title shows the program's version.
bool Activated()
{
    return gWindow->windowTitle().contains(QStringLiteral("wersja"));
}

void Quit(const QString& answer, const QString& step)
{
    ExpectDialog(QStringLiteral("save question"), AnswerButton(answer));
    // The window ends the program when it closes; the script returns to the event loop, which
    // then ends.
    QTimer::singleShot(0, [] { Shortcut("Ctrl+K"); });
    WaitForDialogs(step);
}

} // namespace

void RunKdrawFirst(const TDriverPaths& paths)
{
    gWindow = WaitForMainWindow(QStringLiteral("Form1"));
    if (!gWindow || !Check(PrepareWindow(gWindow), QStringLiteral("window active")))
        return Fail(QStringLiteral("no main window"));
    const bool started = WaitFor(&Activated, 30000);
    Check(started, QStringLiteral("window started: ") + gWindow->windowTitle());
    QWidget* surface = Surface();
    if (!surface)
        return Fail(QStringLiteral("no drawing surface"));
    Log(QStringLiteral("info surface %1 x %2").arg(surface->width()).arg(surface->height()));
    for (const char* swatch : {"Shape2", "Shape5", "Shape8"})
        LogSwatch(QString::fromLatin1(swatch));

    // A line; then, with nothing selected (a drawn figure stays selected), the pen and brush
    // colours of two swatches for the circle and the two rectangles drawn next.
    Press(QStringLiteral("LineButton"), QStringLiteral("Linia1"));
    DrawTwoClicks(surface, {100, 100}, {250, 120});
    Press(QStringLiteral("Select"), QStringLiteral("Selektor1"));
    Click(surface, {600, 450});
    ClickSwatch(QStringLiteral("Shape5"), Qt::RightButton);
    ClickSwatch(QStringLiteral("Shape8"), Qt::LeftButton);
    Press(QStringLiteral("OvalButton"), QStringLiteral("Okrg1"));
    DrawTwoClicks(surface, {150, 300}, {200, 300});
    Press(QStringLiteral("RectangleButton"), QStringLiteral("Prostokt1"));
    DrawTwoClicks(surface, {300, 200}, {400, 300});
    DrawTwoClicks(surface, {350, 250}, {450, 350});
    Log(QStringLiteral("ok drew"));

    // The line selected, then given the pen colour of a third swatch.
    Press(QStringLiteral("Select"), QStringLiteral("Selektor1"));
    Click(surface, {175, 110});
    ClickSwatch(QStringLiteral("Shape2"), Qt::RightButton);
    Log(QStringLiteral("ok coloured"));

    // The two rectangles selected and united.
    Click(surface, {300, 250});
    Click(surface, {450, 300}, Qt::LeftButton, Qt::ShiftModifier);
    Press(QStringLiteral("UnionButton"), QStringLiteral("UnionButton"));
    WaitForDialogs(QStringLiteral("union"), 10000);
    Log(QStringLiteral("ok united"));
    Click(surface, {600, 450});

    // Text as TrueType outlines.
    ExpectDialog(QStringLiteral("TrueType text"), AnswerTrueType(QStringLiteral("Ąg")));
    Press(QStringLiteral("TTFButton"), QStringLiteral("LiterzfontuTTF1"));
    WaitForDialogs(QStringLiteral("TrueType text"));
    Log(QStringLiteral("ok wrote text"));

    // A DXF file, then a plotter file at another transform point.
    ExpectDialog(QStringLiteral("import file"), AnswerFile(paths.Output + QStringLiteral("/import.dxf")));
    ExpectDialog(QStringLiteral("DXF options"), AnswerNamed(QStringLiteral("Button1")));
    Press(QStringLiteral("ImportButton"), QStringLiteral("Import1"));
    WaitForDialogs(QStringLiteral("DXF import"));
    if (QWidget* x = FindWidget(gWindow, QStringLiteral("QDoubleSpinBox"), QStringLiteral("RxSpinEdit4"))) {
        TypeInto(x, QStringLiteral("150"));
        QTest::keyClick(x, Qt::Key_Tab);
    }
    ExpectDialog(QStringLiteral("import file"), AnswerFile(paths.Output + QStringLiteral("/import.plt")));
    ExpectDialog(QStringLiteral("plotter units"), AnswerReturn());
    Press(QStringLiteral("ImportButton"), QStringLiteral("Import1"));
    WaitForDialogs(QStringLiteral("HPGL import"));
    Log(QStringLiteral("ok imported"));

    Quit(QStringLiteral("Tak"), QStringLiteral("quit saving"));
    Log(QStringLiteral("done"));
}

void RunKdrawSecond(const TDriverPaths& paths)
{
    gWindow = WaitForMainWindow(QStringLiteral("Form1"));
    if (!gWindow || !Check(PrepareWindow(gWindow), QStringLiteral("window active")))
        return Fail(QStringLiteral("no main window"));
    const bool started = WaitFor(&Activated, 30000);
    Check(started, QStringLiteral("window started: ") + gWindow->windowTitle());
    const QString out = paths.Output + QLatin1Char('/');

    // The reopened drawing saved under another name, for the record-by-record comparison.
    ExpectDialog(QStringLiteral("save as"), AnswerFile(out + QStringLiteral("kopia.lmd")));
    Shortcut("Ctrl+J");
    WaitForDialogs(QStringLiteral("save as"));

    // The exports, each through its file dialog and its message.
    ExpectDialog(QStringLiteral("HPGL file"), AnswerFile(out + QStringLiteral("eksport.plt")));
    ExpectDialog(QStringLiteral("HPGL saved"), AnswerButton(QStringLiteral("OK")));
    Shortcut("Ctrl+Alt+T");
    WaitForDialogs(QStringLiteral("HPGL export"));
    ExpectDialog(QStringLiteral("ESSI file"), AnswerFile(out + QStringLiteral("eksport.esi")));
    ExpectDialog(QStringLiteral("ESSI saved"), AnswerButton(QStringLiteral("OK")));
    Shortcut("Ctrl+Alt+E");
    WaitForDialogs(QStringLiteral("ESSI export"));
    ExpectDialog(QStringLiteral("DXF file"), AnswerFile(out + QStringLiteral("eksport.dxf")));
    ExpectDialog(QStringLiteral("DXF saved"), AnswerButton(QStringLiteral("OK")));
    Shortcut("Ctrl+Alt+D");
    WaitForDialogs(QStringLiteral("DXF export"));
    ExpectDialog(QStringLiteral("picture file"),
                 AnswerFile(out + QStringLiteral("eksport.png"), QStringLiteral("Pliki PNG")));
    ExpectDialog(QStringLiteral("picture saved"), AnswerButton(QStringLiteral("OK")));
    Shortcut("Ctrl+E");
    WaitForDialogs(QStringLiteral("PNG export"));
    Log(QStringLiteral("ok exported"));

    // The hand-off: the converter starts from the program folder and writes the G-code.
    Press(QStringLiteral("CNCButton"), QStringLiteral("KonwertujPLTCNC1"));
    WaitForDialogs(QStringLiteral("hand-off"), 10000);
    Check(WaitFor([&] { return QFileInfo::exists(out + QStringLiteral("frezik.done")); }, 120000),
          QStringLiteral("converter wrote its G-code"));
    gWindow->activateWindow();
    Check(QTest::qWaitForWindowActive(gWindow), QStringLiteral("window active again"));

    // A macro file of "makra" loaded into the macro pane and run; it draws and writes an EMF.
    Press(QStringLiteral("MakroDialogButton"), QStringLiteral("MakroDialogButton"));
    ExpectDialog(QStringLiteral("macro file"), AnswerFile(paths.Program + QStringLiteral("/makra/e2e.cmf")));
    Check(ClickToolbarItem(QStringLiteral("LoadMacro")), QStringLiteral("macro pane's load button"));
    WaitForDialogs(QStringLiteral("macro load"));
    ExpectDialog(QStringLiteral("EMF saved"), AnswerButton(QStringLiteral("OK")));
    Check(ClickToolbarItem(QStringLiteral("RunMacro")), QStringLiteral("macro pane's run button"));
    WaitForDialogs(QStringLiteral("macro run"));
    Log(QStringLiteral("ok macro"));
    if (QWidget* pane = FindWidget(gWindow, QStringLiteral("QsciScintilla"), QStringLiteral("RAHLEditor1")))
        LogContextMenu(static_cast<QAbstractScrollArea*>(pane)->viewport(), QStringLiteral("macro pane"));
    if (QWidget* line = FindWidget(gWindow, QStringLiteral("QLineEdit"), QStringLiteral("Edit971")))
        LogContextMenu(line, QStringLiteral("command line"));
    LogContextMenu(Surface(), QStringLiteral("drawing"));

    // The plug-in of "addons": its first verb from the menu.
    Check(ClickMenuItem(QStringLiteral("Dodatki"), QStringLiteral("export_plugin/Figury")),
          QStringLiteral("plug-in verb chosen"));
    WaitForDialogs(QStringLiteral("plug-in"), 10000);

    // The autosave's timer fired now rather than in ten minutes.
    QObject* autoSave = nullptr;
    for (QObject* child : gWindow->findChildren<QObject*>()) {
        if (QString::fromLatin1(child->metaObject()->className()).endsWith(QStringLiteral("TAutoSave")))
            autoSave = child;
    }
    QTimer* timer = autoSave ? autoSave->findChild<QTimer*>() : nullptr;
    if (Check(timer != nullptr, QStringLiteral("autosave timer found")))
        QMetaObject::invokeMethod(timer, "timeout");
    Check(WaitFor([&] { return QFileInfo::exists(paths.Program + QStringLiteral("/autosave.tmp")); }, 30000),
          QStringLiteral("autosave wrote its backup"));

    Quit(QStringLiteral("Nie"), QStringLiteral("quit without saving"));
    Log(QStringLiteral("done"));
}

} // namespace kredix::e2e
