#include "macro/forms/TRunStopWindow.h"

#include "macro/forms/FormTexts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kredix::forms {

namespace {

// How long each poll lets window events run while the window is up.
constexpr int kEventsMilliseconds = 5;

} // namespace

TRunStopWindow& TRunStopWindow::Instance()
{
    static TRunStopWindow window;
    return window;
}

void TRunStopWindow::Poll(const QString& run)
{
    if (!FWindow)
        Show(run);
    QCoreApplication::processEvents(QEventLoop::AllEvents, kEventsMilliseconds);
}

void TRunStopWindow::RunsEnded()
{
    if (!FWindow)
        return;
    FWindow->hide();
    FWindow->deleteLater();
    FWindow = nullptr;
}

// Escape and closing the window reject it; rejecting stops the run, as the button does.
void TRunStopWindow::Show(const QString& run)
{
    auto* window = new QDialog;
    window->setObjectName(QStringLiteral("RunStopWindow"));
    window->setWindowTitle(texts::kRunStopCaption);
    window->setWindowModality(Qt::ApplicationModal);
    auto* label = new QLabel(texts::kRunStopMessage.arg(run), window);
    label->setWordWrap(true);
    auto* stop = new QPushButton(texts::kRunStopButton, window);
    stop->setObjectName(QStringLiteral("StopButton"));
    stop->setDefault(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(label);
    layout->addWidget(stop, 0, Qt::AlignHCenter);
    QObject::connect(stop, &QPushButton::clicked, window, &QDialog::reject);
    QObject::connect(window, &QDialog::rejected, [] { TRunWatch::RequestStop(); });
    FWindow = window;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace kredix::forms
