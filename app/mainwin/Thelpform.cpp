#include "app/mainwin/Thelpform.h"

#include "app/mainwin/MainWindowTexts.h"

#include <QEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kdraw {

namespace {

constexpr int kButtonWidth = 129;
constexpr int kButtonHeight = 25;
constexpr int kPanelHeight = 33;
constexpr int kForwardOffset = 133;
constexpr int kBackOffset = 264;

QPushButton* HistoryButton(QWidget* panel, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, panel);
    button->setToolTip(hint);
    button->setFont(QFont(QStringLiteral("Verdana")));
    button->setGeometry(0, (kPanelHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
    return button;
}

} // namespace

Thelpform::Thelpform(QWidget* owner) : QDialog(owner), FPanel1(new QWidget(this)), FViewer(new QTextBrowser(this))
{
    setWindowTitle(texts::kHelpCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FViewer->setFrameShape(QFrame::NoFrame);
    FViewer->setOpenLinks(true);
    FViewer->setOpenExternalLinks(false);
    FViewer->document()->setDefaultFont(QFont(QStringLiteral("Verdana")));
    FPanel1->setFixedHeight(kPanelHeight);
    FBack = HistoryButton(FPanel1, texts::kHelpBack, texts::kHelpBackHint);
    FForward = HistoryButton(FPanel1, texts::kHelpForward, texts::kHelpForwardHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FViewer, 1);
    layout->addWidget(FPanel1);
    FPanel1->installEventFilter(this);
    connect(FBack, &QPushButton::clicked, this, &Thelpform::Button2Click);
    connect(FForward, &QPushButton::clicked, this, &Thelpform::Button3Click);
    setWindowState(Qt::WindowMaximized);
}

void Thelpform::FormActivate()
{
    FViewer->setSource(QUrl::fromLocalFile(FPagePath));
}

void Thelpform::Button2Click()
{
    FViewer->backward();
}

void Thelpform::Button3Click()
{
    FViewer->forward();
}

void Thelpform::Panel1Resize()
{
    FForward->move(FPanel1->width() - kForwardOffset, FForward->y());
    FBack->move(FPanel1->width() - kBackOffset, FBack->y());
}

void Thelpform::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QDialog::changeEvent(event);
}

bool Thelpform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FPanel1 && event->type() == QEvent::Resize)
        Panel1Resize();
    return QDialog::eventFilter(watched, event);
}

} // namespace kdraw
