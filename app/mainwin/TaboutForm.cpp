#include "app/mainwin/TaboutForm.h"

#include "app/mainwin/MainWindowTexts.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace kdraw {

void TClickImage::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (OnClick)
        OnClick();
}

TaboutForm::TaboutForm(QWidget* owner)
    : QDialog(owner), FImage(new TClickImage(this)), FLabel1(new QLabel(FImage)), FLabel2(new QLabel(FImage))
{
    setWindowTitle(texts::kAboutCaption);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    FImage->setGeometry(0, 0, kWidth, kHeight);
    FImage->setPixmap(Picture());
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    FLabel1->setFont(font);
    FLabel1->setText(QStringLiteral("Kredix 2.8 wersja CNC\nWszelkie prawa zastrzeżone."));
    FLabel1->move(30, 120);
    FLabel2->setText(QStringLiteral("Edytor rysunków dla ploterów i frezarek CNC\nz konwerterem Frezik."));
    FLabel2->move(30, 160);
    for (QLabel* label : {FLabel1, FLabel2}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(QStringLiteral("color: white;"));
        label->adjustSize();
    }
}

QPixmap TaboutForm::Picture()
{
    QPixmap picture(kWidth, kHeight);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, QColor(0x10, 0x30, 0x60));
    gradient.setColorAt(1, QColor(0x20, 0x80, 0xA0));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 2));
    for (int x = 0; x < kWidth; x += 24)
        painter.drawLine(x, kHeight - 60, x + 60, kHeight);
    QFont title(QStringLiteral("Verdana"), 40, QFont::Bold);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(30, 30, kWidth - 60, 70), Qt::AlignLeft | Qt::AlignVCenter, texts::kApplicationTitle);
    return picture;
}

TLoadDialog::TLoadDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(texts::kLoadDialogCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(229, 40);
    auto* label = new QLabel(texts::kLoadDialogText, this);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    label->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignCenter);
}

} // namespace kdraw
