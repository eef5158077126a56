#pragma once
// Answers the real prompts of a run the way a user would, with the Qt prompt service installed: a
// timer looks for the modal prompt that is up and closes it with its first button (OK), an input
// box with OK. Once the stop window stands beside a prompt, it presses "Przerwij" there instead.
// It keeps how many prompts it answered and the text of the last message box. A run whose stop
// window never comes beside a prompt is stopped by the answerer itself after a while, so that the
// test ends (and fails) instead of answering for ever.

#include "macro/machine/TRunWatch.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kredix::test {

class TPromptAnswerer {
public:
    TPromptAnswerer()
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Answer(); });
        FTimer.start();
        FWaiting.start();
    }

    int Answered() const { return FAnswered; }
    int StopPresses() const { return FStopPresses; }
    bool StopWindowWasModeless() const { return FModeless; }
    const QString& LastMessage() const { return FLastMessage; }

private:
    void Answer()
    {
        QWidget* prompt = QApplication::activeModalWidget();
        if (prompt == nullptr || !prompt->isVisible() || prompt->objectName() == QLatin1String("RunStopWindow"))
            return;
        if (auto* stop = prompt->findChild<QDialog*>(QStringLiteral("RunStopWindow"));
            stop != nullptr && stop->isVisible()) {
            ++FStopPresses;
            FModeless = stop->windowModality() == Qt::NonModal;
            QTest::mouseClick(stop->findChild<QPushButton*>(QStringLiteral("StopButton")), Qt::LeftButton);
            return;
        }
        if (FWaiting.hasExpired(kGiveUp))
            TRunWatch::RequestStop();
        ++FAnswered;
        if (auto* box = qobject_cast<QMessageBox*>(prompt)) {
            FLastMessage = box->text();
            box->buttons().front()->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(prompt)) {
            input->accept();
        }
    }

    static constexpr int kGiveUp = 10000;

    QTimer FTimer;
    QElapsedTimer FWaiting;
    int FAnswered = 0;
    int FStopPresses = 0;
    bool FModeless = false;
    QString FLastMessage;
};

} // namespace kredix::test
