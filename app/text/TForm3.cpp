#include "app/text/TForm3.h"

#include "app/import/ImportTexts.h"
#include "app/text/TextTexts.h"
#include "platform/ui/TNumberBox.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kdraw {

namespace {

constexpr int kMaxTextLength = 60;
constexpr int kMinPrecision = 1;
constexpr int kMaxPrecision = 100;
constexpr int kDefaultPrecision = 5;
constexpr double kDefaultSize = 100.0;
constexpr int kPreviewPixels = 96;

template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
    , FFontComboBox1(Named(new QFontComboBox, "FontComboBox1"))
    , FBold(Named(new QCheckBox(texts::kTtfBold), "Bold"))
    , FItalic(Named(new QCheckBox(texts::kTtfItalic), "Italic"))
    , FSize(Named(new kredix::TNumberBox, "Size"))
    , FPrecyzja(Named(new kredix::TWholeNumberBox, "precyzja"))
    , FLitera(Named(new QLineEdit, "litera"))
    , FLabel1(Named(new QLabel(QStringLiteral("A")), "Label1"))
    , FButton1(Named(new QPushButton(texts::kExecute), "Button1"))
    , FButton2(Named(new QPushButton(texts::kCancel), "Button2"))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(texts::kTtfCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FFontComboBox1->setFontFilters(QFontComboBox::ScalableFonts);
    FFontComboBox1->setCurrentFont(QFont(texts::kTtfDefaultFont));
    FSize->setRange(kMinTextSize, kMaxTextSize);
    FSize->setValue(kDefaultSize);
    FPrecyzja->setRange(kMinPrecision, kMaxPrecision);
    FPrecyzja->setValue(kDefaultPrecision);
    FLitera->setMaxLength(kMaxTextLength);
    QFont preview(QStringLiteral("Arial"));
    preview.setPixelSize(kPreviewPixels);
    FLabel1->setFont(preview);
    FLabel1->setAlignment(Qt::AlignCenter);
    FButton1->setAutoDefault(false);
    FButton2->setAutoDefault(false);

    auto* style = new QGroupBox(texts::kTtfStyle);
    auto* styleLayout = new QHBoxLayout(style);
    styleLayout->addWidget(FBold);
    styleLayout->addWidget(FItalic);
    auto* size = new QHBoxLayout;
    size->addWidget(FSize);
    size->addWidget(new QLabel(texts::kTtfMillimetres));
    auto* options = new QGroupBox(texts::kTtfOptions);
    auto* form = new QFormLayout(options);
    form->addRow(texts::kTtfFont, FFontComboBox1);
    form->addRow(style);
    form->addRow(texts::kTtfSize, size);
    form->addRow(texts::kTtfPrecision, FPrecyzja);
    form->addRow(new QLabel(texts::kTtfText));
    form->addRow(FLitera);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FButton1);
    buttons->addWidget(FButton2);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(options);
    top->addWidget(FLabel1);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(FLitera, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(FLitera, &QLineEdit::textChanged, this, &TForm3::LiteraChange);
    connect(FFontComboBox1, &QFontComboBox::currentFontChanged, this, &TForm3::LiteraChange);
    connect(FBold, &QCheckBox::toggled, this, &TForm3::LiteraChange);
    connect(FItalic, &QCheckBox::toggled, this, &TForm3::LiteraChange);
    LiteraChange();
}

bool TForm3::Execute()
{
    return exec() == QDialog::Accepted;
}

TTrueTypeText TForm3::Request() const
{
    TTrueTypeText request;
    request.FontName = FFontComboBox1->currentFont().family();
    request.Bold = FBold->isChecked();
    request.Italic = FItalic->isChecked();
    request.Size = FSize->value();
    request.Precision = FPrecyzja->value();
    request.Text = FLitera->text();
    return request;
}

// A font is always chosen when the dialog shows; Tahoma when none is.
void TForm3::showEvent(QShowEvent* event)
{
    if (FFontComboBox1->currentText().isEmpty())
        FFontComboBox1->setCurrentFont(QFont(texts::kTtfDefaultFont));
    QDialog::showEvent(event);
}

void TForm3::LiteraChange()
{
    QFont preview = FLabel1->font();
    preview.setFamily(FFontComboBox1->currentFont().family());
    preview.setBold(FBold->isChecked());
    preview.setItalic(FItalic->isChecked());
    FLabel1->setFont(preview);
    const QString text = FLitera->text();
    FLabel1->setText(text.isEmpty() ? QStringLiteral("A") : text.left(1));
}

} // namespace kdraw
