#pragma once
// Keys on the real message boxes of the Qt prompt service, for the tests that check what a user's
// Escape, Enter and Alt with a letter answer. While a TKeyOnBoxes lives, it presses its key (with
// its modifiers) on every message box that comes up, where the keyboard focus is, as a user does;
// WhileUp runs first, with the box on the screen. A box the key left open is closed after with no
// button and counted in LeftOpen, and any other dialog that comes up (a file dialog after a "Tak")
// is closed and its title kept, so a wrong answer fails the test instead of hanging it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace kredix::test {

class TKeyOnBoxes {
public:
    explicit TKeyOnBoxes(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        : FKey(key), FModifiers(modifiers)
    {
        FTimer.callOnTimeout([this] { Press(); });
        FTimer.start(10);
    }

    std::function<void()> WhileUp;
    // The texts of the boxes, in the order they came.
    QStringList Texts;
    int LeftOpen = 0;
    QStringList OtherDialogs;

private:
    void Press()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                OtherDialogs << dialog->windowTitle();
                dialog->reject();
            }
            return;
        }
        if (box == FLast) {
            // Alt with a letter presses its button as a click the user sees: the button stays down
            // a moment before the click answers.
            const QList<QAbstractButton*> buttons = box->buttons();
            if (std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); }))
                return;
            ++LeftOpen;
            box->done(0);
            return;
        }
        // Alt with a letter reaches only the active window: it waits for the box to become active,
        // and a box that never does gets it after a few seconds all the same, so the test ends.
        if (FModifiers != Qt::NoModifier && !box->isActiveWindow() && ++FInactiveTicks < kInactiveTicks)
            return;
        FInactiveTicks = 0;
        FLast = box;
        Texts << box->text();
        if (WhileUp)
            WhileUp();
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, FKey, FModifiers);
    }

    static constexpr int kInactiveTicks = 300;

    Qt::Key FKey;
    Qt::KeyboardModifiers FModifiers;
    int FInactiveTicks = 0;
    QTimer FTimer;
    QPointer<QMessageBox> FLast;
};

} // namespace kredix::test
