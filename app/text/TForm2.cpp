#include "app/text/TForm2.h"

#include "app/import/ImportTexts.h"
#include "app/text/TextTexts.h"
#include "platform/ui/TNumberBox.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kdraw {

namespace {

QDoubleSpinBox* NumberBox(const char* name, double value)
{
    auto* box = new kredix::TNumberBox;
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setRange(-TForm2::kMaxMillimetres, TForm2::kMaxMillimetres);
    box->setValue(value);
    return box;
}

QLineEdit* TextBox(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
    , FXPosition(NumberBox("XPosition", TLetterBlockText{}.X))
    , FYPosition(NumberBox("YPosition", TLetterBlockText{}.Y))
    , FPrefixEdit(TextBox("PrefixEdit"))
    , FDeltaEdit(NumberBox("DeltaEdit", TLetterBlockText{}.Gap))
    , FSpacja(NumberBox("Spacja", TLetterBlockText{}.Blank))
    , FTextEdit(TextBox("TextEdit"))
    , FButton1(Button("Button1", texts::kExecute))
    , FButton2(Button("Button2", texts::kCancel))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(texts::kBlockCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* position = new QGroupBox(texts::kBlockPosition);
    auto* form = new QFormLayout(position);
    form->addRow(texts::kBlockX, FXPosition);
    form->addRow(texts::kBlockY, FYPosition);
    form->addRow(texts::kBlockPrefix, FPrefixEdit);
    form->addRow(texts::kBlockGap, FDeltaEdit);
    form->addRow(texts::kBlockBlank, FSpacja);
    auto* text = new QGroupBox(texts::kBlockText);
    auto* textLayout = new QVBoxLayout(text);
    textLayout->addWidget(FTextEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FButton1);
    buttons->addWidget(FButton2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(position);
    layout->addWidget(text);
    layout->addLayout(buttons);

    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(FTextEdit, &QLineEdit::returnPressed, this, &QDialog::accept);
}

bool TForm2::Execute()
{
    return exec() == QDialog::Accepted;
}

TLetterBlockText TForm2::Request() const
{
    TLetterBlockText request;
    request.X = FXPosition->value();
    request.Y = FYPosition->value();
    request.Gap = FDeltaEdit->value();
    request.Blank = FSpacja->value();
    request.Prefix = FPrefixEdit->text();
    request.Text = FTextEdit->text();
    return request;
}

} // namespace kdraw
