#pragma once
// Answers the real prompts of a run the way a user would, with the Qt prompt service installed: a
// timer looks for the modal prompt that is up and, once it has stood for a moment as it does before
// a user's answer (or as long as the test says), closes it with its first button (OK), an input box with OK. Once the
// stop window stands beside a prompt, it presses "Przerwij" there instead. It keeps how many prompts it answered and
// the text of the last message box. A run whose stop window never comes beside a prompt is stopped by the answerer
// itself after a while, so that the test ends (and fails) instead of answering for ever.

#include "macro/forms/TRunStopWindow.h"
#include "macro/machine/TRunWatch.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kredix::test {

class TPromptAnswerer {
public:
    // answerAfter: how long each prompt stands before the answer.
    explicit TPromptAnswerer(int answerAfter = kUserAnswer) : FAnswerAfter(answerAfter)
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
        if (!StoodLongEnough(*prompt))
            return;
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

    // Whether the prompt has been up as long as a user takes at least: longer than the stop
    // window's look for a prompt, which an answer at once could always beat on a busy machine.
    bool StoodLongEnough(QWidget& prompt)
    {
        if (FPrompt != &prompt) {
            FPrompt = &prompt;
            FPromptUp.start();
        }
        return FPromptUp.hasExpired(FAnswerAfter);
    }

    static constexpr int kGiveUp = 10000;
    static constexpr int kUserAnswer = 2 * forms::TRunStopWindow::kPromptCheckMilliseconds;

    int FAnswerAfter;
    QTimer FTimer;
    QElapsedTimer FWaiting;
    QPointer<QWidget> FPrompt;
    QElapsedTimer FPromptUp;
    int FAnswered = 0;
    int FStopPresses = 0;
    bool FModeless = false;
    QString FLastMessage;
};

} // namespace kredix::test
