#include "macro/forms/TRunStopWindow.h"

#include "macro/forms/FormTexts.h"
#include "platform/ui/TApplication.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace kredix::forms {

namespace {

// How long each poll lets window events run while the window is up.
constexpr int kEventsMilliseconds = 5;
// The gap between a prompt and the stop window beside it, in pixels.
constexpr int kGap = 12;

// Beside a prompt, the keys the stop window gets (a window manager may give a new window the focus)
// go on to the prompt, Escape apart: Enter answers the prompt as the user meant.
class TKeysToPrompt final : public QObject {
public:
    TKeysToPrompt(QWidget& prompt, QObject* parent) : QObject(parent), FPrompt(&prompt) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !FPrompt || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return false;
        QWidget* target = FPrompt->focusWidget() ? FPrompt->focusWidget() : FPrompt.data();
        QCoreApplication::sendEvent(target, event);
        return true;
    }

private:
    QPointer<QWidget> FPrompt;
};

// A dialog whose rejection (its button, Escape, closing it) asks for the stop and leaves it up: it
// goes when the run has ended.
class TStopDialog final : public QDialog {
public:
    TStopDialog(QWidget* parent, std::function<void()> stop) : QDialog(parent, Qt::Dialog), FStop(std::move(stop)) {}

    void reject() override { FStop(); }

private:
    std::function<void()> FStop;
};

} // namespace

TRunStopWindow& TRunStopWindow::Instance()
{
    static TRunStopWindow window;
    return window;
}

void TRunStopWindow::RunsBegan()
{
    FStarter = TApplication::AskingWindow();
    if (!FPromptCheck) {
        FPromptCheck = new QTimer(QCoreApplication::instance());
        FPromptCheck->setInterval(kPromptCheckMilliseconds);
        QObject::connect(FPromptCheck, &QTimer::timeout, [this] { CheckPrompt(); });
    }
    FPromptCheck->start();
}

void TRunStopWindow::Poll(const QString& run)
{
    QWidget* owner = ForeignModal();
    if (owner == nullptr && FStarter && FStarter->isVisible())
        owner = FStarter;
    ShowOn(owner, run, false);
    QCoreApplication::processEvents(QEventLoop::AllEvents, kEventsMilliseconds);
}

void TRunStopWindow::RunsWait()
{
    const bool wasActive = FWindow && QApplication::activeWindow() == FWindow.data();
    if (FWindow) {
        FWindow->hide();
        FWindow->deleteLater();
        FWindow = nullptr;
    }
    FOverPrompt = false;
    if (wasActive)
        if (QWidget* prompt = ForeignModal())
            prompt->activateWindow();
    // A run stopped while the runs under it waited (a modal form's event): the prompt they wait in
    // closes, so that they come back from it and stop too.
    if (TRunWatch::StopRequested())
        QTimer::singleShot(0, [this] {
            if (TRunWatch::StopRequested())
                ClosePrompt(ForeignModal());
        });
}

void TRunStopWindow::RunsEnded()
{
    if (FPromptCheck)
        FPromptCheck->stop();
    const bool wasActive = FWindow && QApplication::activeWindow() == FWindow.data();
    // Not from within the window's own events: the runs have unwound out of every poll.
    delete FWindow.data();
    FOverPrompt = false;
    GiveBackFocus(wasActive);
}

// The run waits in a prompt of its own in a loop of questions: the window stands beside it. A run
// that waits for one answer, or asks a few different questions, is left to them.
void TRunStopWindow::CheckPrompt()
{
    QWidget* prompt = ForeignModal();
    if (prompt == nullptr || !TRunWatch::AsksAgain() || TRunWatch::StopRequested())
        return;
    ShowOn(prompt, TRunWatch::InnermostRun(), true);
}

// The modal window that is up, when it is not this window.
QWidget* TRunStopWindow::ForeignModal() const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == FWindow.data() ? nullptr : modal;
}

void TRunStopWindow::ShowOn(QWidget* owner, const QString& run, bool overPrompt)
{
    if (!FWindow || FWindow->parentWidget() != owner || FOverPrompt != overPrompt)
        Make(owner, overPrompt);
    if (auto* label = FWindow->findChild<QLabel*>())
        label->setText(texts::kRunStopMessage.arg(run));
    if (FWindow->isVisible())
        return;
    if (overPrompt)
        PlaceBeside(*owner);
    FWindow->show();
    FWindow->raise();
    // Beside a prompt the keys stay with the prompt, whatever the window manager does with a new
    // window.
    (overPrompt ? owner : FWindow.data())->activateWindow();
}

// Escape and closing the window reject it; rejecting stops the run, as the button does, and keeps
// the window up to say that the run is finishing. Beside a prompt the window takes no Enter, which
// belongs to the prompt, and opens without the focus.
void TRunStopWindow::Make(QWidget* owner, bool overPrompt)
{
    delete FWindow.data();
    auto* window = new TStopDialog(owner ? owner->window() : nullptr, [this] { StopPressed(); });
    TApplication::StandAboveToolWindows(*window);
    window->setObjectName(QStringLiteral("RunStopWindow"));
    window->setWindowTitle(texts::kRunStopCaption);
    window->setWindowModality(overPrompt ? Qt::NonModal : Qt::ApplicationModal);
    window->setAttribute(Qt::WA_ShowWithoutActivating, overPrompt);
    auto* label = new QLabel(window);
    label->setWordWrap(true);
    auto* stop = new QPushButton(texts::kRunStopButton, window);
    stop->setObjectName(QStringLiteral("StopButton"));
    stop->setDefault(!overPrompt);
    stop->setAutoDefault(!overPrompt);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(label);
    layout->addWidget(stop, 0, Qt::AlignHCenter);
    QObject::connect(stop, &QPushButton::clicked, window, &QDialog::reject);
    if (overPrompt && owner) {
        auto* keys = new TKeysToPrompt(*owner, window);
        window->installEventFilter(keys);
        stop->installEventFilter(keys);
    }
    FWindow = window;
    FOverPrompt = overPrompt;
}

// Below the prompt, or above it where the screen ends, so that its buttons stay in sight.
void TRunStopWindow::PlaceBeside(QWidget& prompt)
{
    FWindow->adjustSize();
    const QRect frame = prompt.frameGeometry();
    const QScreen* screen = prompt.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    QPoint at(frame.left(), frame.bottom() + kGap);
    if (room.isValid() && at.y() + FWindow->frameGeometry().height() > room.bottom())
        at.setY(frame.top() - kGap - FWindow->frameGeometry().height());
    FWindow->move(at);
}

// Beside a prompt, the prompt closes too, so that the run comes back from it and stops.
void TRunStopWindow::StopPressed()
{
    const QString run = TRunWatch::InnermostRun();
    TRunWatch::RequestStop();
    if (FOverPrompt && FWindow)
        ClosePrompt(FWindow->parentWidget());
    else if (FWindow)
        SayFinishing(run);
}

// The run still ends its undo step and shows the drawing, which takes a while after a loop that
// drew much: the window says so at once and stays until the run has ended.
void TRunStopWindow::SayFinishing(const QString& run)
{
    if (auto* label = FWindow->findChild<QLabel*>())
        label->setText(texts::kRunStoppingMessage.arg(run));
    if (auto* stop = FWindow->findChild<QPushButton*>(QStringLiteral("StopButton")))
        stop->setEnabled(false);
    // The longer text takes more lines: the window grows to hold it before it is painted.
    FWindow->layout()->activate();
    FWindow->adjustSize();
    FWindow->repaint();
}

void TRunStopWindow::ClosePrompt(QWidget* prompt)
{
    if (auto* dialog = qobject_cast<QDialog*>(prompt))
        dialog->reject();
    else if (prompt)
        prompt->close();
}

// The window the run was started from is active again when the stop window was, or when no window
// is (a prompt that went with the run), so that what follows the run (the report of a stop, an
// error box) stands on it.
void TRunStopWindow::GiveBackFocus(bool windowWasActive)
{
    if (!FStarter || !FStarter->isVisible())
        return;
    if (!windowWasActive && QApplication::activeWindow() != nullptr)
        return;
    QApplication::setActiveWindow(FStarter);
    FStarter->activateWindow();
}

} // namespace kredix::forms
