#include "tests/e2e/driver/DriverSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>

namespace kredix::e2e {

namespace {

struct TAnswer {
    QString What;
    std::function<void(QWidget*)> Act;
};

// How often the watch looks for a modal dialog, and how long one may wait with no answer.
constexpr int kWatchMilliseconds = 40;
constexpr qint64 kUnexpectedDialogMilliseconds = 3000;

QFile* gLog = nullptr;
std::deque<TAnswer> gAnswers;
// The dialog last answered, while it still shows: it gets no second answer.
QPointer<QWidget> gAnswered;
// The dialog showing with no answer waiting, and since when.
QPointer<QWidget> gUnexpected;
QElapsedTimer gUnexpectedSince;

QString OneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

void CloseUnexpected(QWidget* dialog)
{
    Fail(QStringLiteral("dialog with no answer: ") + DialogTexts(dialog).join(QStringLiteral(" | ")));
    if (auto* box = qobject_cast<QDialog*>(dialog))
        box->reject();
    else
        dialog->close();
}

void WatchDialogs()
{
    if (gAnswered && !gAnswered->isVisible())
        gAnswered = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == gAnswered)
        return;
    if (gAnswers.empty()) {
        if (gUnexpected != modal) {
            gUnexpected = modal;
            gUnexpectedSince.start();
        } else if (gUnexpectedSince.elapsed() > kUnexpectedDialogMilliseconds) {
            gUnexpected = nullptr;
            CloseUnexpected(modal);
        }
        return;
    }
    TAnswer answer = std::move(gAnswers.front());
    gAnswers.pop_front();
    gAnswered = modal;
    Log(QStringLiteral("dialog %1: %2").arg(answer.What, DialogTexts(modal).join(QStringLiteral(" | "))));
    // The answer runs from the event loop, not from the watch, so that a dialog it opens in turn
    // is watched too.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, [target, act = std::move(answer.Act)] {
        if (target)
            act(target);
    });
}

// The texts of the menu that opens within half a second of open(), which is then closed, or
// "none". The look is bound to a local context object, so on a slow machine it can never run
// after this function has returned.
QString OpenedMenuTexts(const std::function<void()>& open)
{
    QString texts = QStringLiteral("none");
    bool looked = false;
    QObject context;
    QTimer::singleShot(500, &context, [&texts, &looked] {
        looked = true;
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << QStringLiteral("[%1]").arg(action->text());
        }
        texts = items.join(QStringLiteral(" | "));
        menu->close();
    });
    open();
    QTest::qWaitFor([&looked] { return looked; }, 10000);
    return texts;
}

} // namespace

void OpenLog(const QString& path)
{
    gLog = new QFile(path);
    if (!gLog->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        delete gLog;
        gLog = nullptr;
    }
}

void Log(const QString& line)
{
    if (!gLog)
        return;
    gLog->write(OneLine(line).toUtf8() + '\n');
    gLog->flush();
}

void Fail(const QString& what)
{
    Log(QStringLiteral("FAIL ") + what);
}

bool Check(bool condition, const QString& what)
{
    Log((condition ? QStringLiteral("ok ") : QStringLiteral("FAIL ")) + what);
    return condition;
}

bool WaitFor(const std::function<bool()>& condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

QWidget* FindWidget(QWidget* root, const QString& className, const QString& name)
{
    if (!root)
        return nullptr;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* widget : all) {
        if (QString::fromLatin1(widget->metaObject()->className()).endsWith(className)
            && (name.isEmpty() || widget->objectName() == name))
            return widget;
    }
    return nullptr;
}

QAbstractButton* FindButton(QWidget* root, const QString& text)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

QStringList DialogTexts(QWidget* dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty())
            texts << QStringLiteral("[%1]").arg(button->text());
    }
    return texts;
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseMove(widget, at);
    QTest::mousePress(widget, button, modifiers, at);
    QTest::mouseRelease(widget, button, modifiers, at);
}

void ClickButton(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

void TypeInto(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Qt Test maps only ASCII characters to keys; a letter such as "Ą" comes as the text of a key
    // the keyboard has no code for, as an input method delivers it.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ExpectDialog(const QString& what, std::function<void(QWidget* dialog)> act)
{
    gAnswers.push_back({what, std::move(act)});
}

bool DialogsAnswered()
{
    return gAnswers.empty();
}

bool WaitForDialogs(const QString& step, int ms)
{
    const bool answered = WaitFor([] { return gAnswers.empty() && !QApplication::activeModalWidget(); }, ms);
    if (!answered) {
        QStringList waiting;
        for (const TAnswer& answer : gAnswers)
            waiting << answer.What;
        Fail(step + QStringLiteral(": dialogs still expected: ") + waiting.join(QStringLiteral(", ")));
        if (QWidget* popup = QApplication::activePopupWidget())
            Log(QStringLiteral("info open popup: ") + QString::fromLatin1(popup->metaObject()->className()));
        if (QWidget* modal = QApplication::activeModalWidget())
            Log(QStringLiteral("info open dialog: ") + DialogTexts(modal).join(QStringLiteral(" | ")));
        gAnswers.clear();
    }
    return answered;
}

std::function<void(QWidget*)> AnswerFile(const QString& path, const QString& filter)
{
    return [path, filter](QWidget* dialog) {
        if (!filter.isEmpty()) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            const int index = types ? types->findText(filter, Qt::MatchStartsWith) : -1;
            if (index < 0) {
                Fail(QStringLiteral("no file type ") + filter);
            } else {
                // Chosen from the list as the keyboard does it: the list opened, then the entry.
                types->setFocus();
                while (types->currentIndex() < index)
                    QTest::keyClick(types, Qt::Key_Down);
                while (types->currentIndex() > index)
                    QTest::keyClick(types, Qt::Key_Up);
            }
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            Fail(QStringLiteral("file dialog without a name field"));
            static_cast<QDialog*>(dialog)->reject();
            return;
        }
        TypeInto(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

std::function<void(QWidget*)> AnswerButton(const QString& caption)
{
    return [caption](QWidget* dialog) {
        QAbstractButton* button = FindButton(dialog, caption);
        if (!button) {
            Fail(QStringLiteral("no button ") + caption + QStringLiteral(" in ") + DialogTexts(dialog).join(u'|'));
            if (auto* box = qobject_cast<QDialog*>(dialog))
                box->reject();
            return;
        }
        ClickButton(button);
    };
}

void StartDialogWatch()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, &WatchDialogs);
    timer->start(kWatchMilliseconds);
}

void LogContextMenu(QWidget* widget, const QString& name)
{
    const QPoint centre = widget->rect().center();
    Log(QStringLiteral("menu %1 by the mouse: ").arg(name)
        + OpenedMenuTexts([&] { Click(widget, centre, Qt::RightButton); }));
    Log(QStringLiteral("menu %1 by the menu key: ").arg(name) + OpenedMenuTexts([&] {
            QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre));
            QApplication::sendEvent(widget, &key);
        }));
}

} // namespace kredix::e2e
