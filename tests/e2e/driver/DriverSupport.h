#pragma once
// What the end-to-end driver does inside a running program: it writes a log the outer test
// reads, finds the program's widgets by their object names and classes, sends them real mouse
// and key events with Qt Test, and answers the modal dialogs the program shows, one expected
// answer after another, the way a user clicks and types in them. Window thread only.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QWidget;

namespace kredix::e2e {

// The log: one line per step ("ok ...", "FAIL ...", "dialog ...", "info ..."), flushed at once.
void OpenLog(const QString& path);
void Log(const QString& line);
void Fail(const QString& what);
// Logs "ok what" when condition holds, else "FAIL what"; returns condition.
bool Check(bool condition, const QString& what);

// Runs the event loop until condition holds or ms pass; false on time-out.
bool WaitFor(const std::function<bool()>& condition, int ms);

// The first widget below root (root included) whose class name ends with className and, when
// name is not empty, whose object name is name; nullptr when none is.
QWidget* FindWidget(QWidget* root, const QString& className, const QString& name = {});
// The button below root whose text (without "&") is text.
QAbstractButton* FindButton(QWidget* root, const QString& text);
// Every visible text of a dialog: its title, labels and button captions.
QStringList DialogTexts(QWidget* dialog);

// Mouse and keys, as the window system would deliver them.
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ClickButton(QWidget* button);
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Selects the line edit's text and types text over it.
void TypeInto(QWidget* edit, const QString& text);

// The next modal dialog the program shows gets this answer: what is a name for the log, act
// is run on the dialog once it is showing. Answers are used in order; a dialog that comes with
// no answer waiting is logged as a failure and closed after a few seconds, so nothing hangs.
void ExpectDialog(const QString& what, std::function<void(QWidget* dialog)> act);
// True when every expected dialog has come and been answered.
bool DialogsAnswered();
// Waits until every expected dialog was answered and none shows; false (logged) on time-out.
bool WaitForDialogs(const QString& step, int ms = 20000);

// Ready-made answers.
// A file dialog: the path typed into its name field, then Return; filter, when given, is the
// entry of its type list chosen first.
std::function<void(QWidget*)> AnswerFile(const QString& path, const QString& filter = {});
// A message box or form: the button with this caption.
std::function<void(QWidget*)> AnswerButton(const QString& caption);

// The context menu of a widget as a right click and as the keyboard's menu key open it: a log line
// "menu <name> by ...: [item] | [item]" (or "none") each; the menu is closed again.
void LogContextMenu(QWidget* widget, const QString& name);

// Starts watching for modal dialogs.
void StartDialogWatch();

} // namespace kredix::e2e
