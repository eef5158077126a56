#pragma once
// Presses the stop window of long runs once it shows, the way a user would: its "Przerwij" button,
// Escape, or closing the window. A timer looks for the window while the run lets window events
// through it, and keeps what the window said before and right after the press.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kredix::test {

enum class TStopPress { Button, Escape, Close };

// Whether a stop window is shown, over whatever window.
inline bool RunStopWindowShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("RunStopWindow") && window->isVisible())
            return true;
    return false;
}

class TStopWindowPresser {
public:
    explicit TStopWindowPresser(TStopPress press) : FPress(press)
    {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { PressWhenShown(); });
        FTimer.start();
    }

    int Presses() const { return FPresses; }
    const QString& Message() const { return FMessage; }
    bool WasApplicationModal() const { return FApplicationModal; }
    // What the window said right after the press, and whether it was still up.
    const QString& MessageAfter() const { return FMessageAfter; }
    // Whether the window was tall enough for the whole of that text.
    bool WholeAfter() const { return FWholeAfter; }
    bool UpAfterPress() const { return FUpAfterPress; }

private:
    void PressWhenShown()
    {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || window->objectName() != QLatin1String("RunStopWindow") || !window->isVisible())
            return;
        ++FPresses;
        FApplicationModal = window->windowModality() == Qt::ApplicationModal;
        if (const auto* label = window->findChild<QLabel*>())
            FMessage = label->text();
        auto* button = window->findChild<QPushButton*>(QStringLiteral("StopButton"));
        switch (FPress) {
        case TStopPress::Button: QTest::mouseClick(button, Qt::LeftButton); break;
        case TStopPress::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
        case TStopPress::Close: window->close(); break;
        }
        if (const auto* label = window->findChild<QLabel*>()) {
            FMessageAfter = label->text();
            FWholeAfter = label->height() >= label->heightForWidth(label->width());
        }
        FUpAfterPress = window->isVisible();
    }

    TStopPress FPress;
    QTimer FTimer;
    int FPresses = 0;
    QString FMessage;
    bool FApplicationModal = false;
    QString FMessageAfter;
    bool FWholeAfter = false;
    bool FUpAfterPress = false;
};

} // namespace kredix::test
