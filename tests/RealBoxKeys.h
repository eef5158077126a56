#pragma once
// Keys on the real message boxes of the Qt prompt service, for the tests that check what a user's
// Escape and Enter answer. While a TKeyOnBoxes lives, it presses its key on every message box that
// comes up, where the keyboard focus is, as a user does; WhileUp runs first, with the box on the
// screen. A box the key left open is closed after with no button and counted in LeftOpen, and any
// other dialog that comes up (a file dialog after a "Tak") is closed and its title kept, so a
// wrong answer fails the test instead of hanging it.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace kredix::test {

class TKeyOnBoxes {
public:
    explicit TKeyOnBoxes(Qt::Key key) : FKey(key)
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
            ++LeftOpen;
            box->done(0);
            return;
        }
        FLast = box;
        Texts << box->text();
        if (WhileUp)
            WhileUp();
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, FKey);
    }

    Qt::Key FKey;
    QTimer FTimer;
    QPointer<QMessageBox> FLast;
};

} // namespace kredix::test
