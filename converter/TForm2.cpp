#include "converter/TForm2.h"

#include "converter/FrezikTexts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace frezik {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(texts::kAboutCaption);
    auto* layout = new QVBoxLayout(this);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);

    auto* text = new QLabel(
        texts::kAboutLine1 + QLatin1Char('\n') + texts::kAboutLine2 + QLatin1Char('\n') + texts::kAboutLine3, this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);

    // BcWebLabel1: opens the program's web page in the desktop's browser.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(texts::kAboutAddress, texts::kAboutLink), this);
    link->setObjectName(QStringLiteral("BcWebLabel1"));
    link->setAlignment(Qt::AlignCenter);
    link->setOpenExternalLinks(true);
    layout->addWidget(link);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace frezik
