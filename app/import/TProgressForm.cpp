#include "app/import/TProgressForm.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kdraw {

TProgressForm::TProgressForm(QWidget* parent) : QDialog(parent), FBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FBar->setObjectName(QStringLiteral("ProgressBar1"));
    FBar->setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBar);
    FTimer.setInterval(kRepaintMs);
    connect(&FTimer, &QTimer::timeout, this, &TProgressForm::ShowPosition);
}

void TProgressForm::Start(const QString& caption, int maximum)
{
    SetCaption(caption);
    FPosition = 0;
    SetMaximum(maximum);
    ShowPosition();
    show();
    FTimer.start();
}

void TProgressForm::SetMaximum(int maximum)
{
    FMaximum = std::max(maximum, 0);
    FBar->setRange(0, FMaximum);
}

void TProgressForm::Finish()
{
    FTimer.stop();
    ShowPosition();
    hide();
}

void TProgressForm::ShowPosition()
{
    FBar->setValue(std::clamp(FPosition, 0, FMaximum));
}

} // namespace kdraw
