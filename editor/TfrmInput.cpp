#include "editor/TfrmInput.h"

#include "editor/TEditorTexts.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TypedNumber.h"
#include "platform/ui/TNumberBox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace kredix {

namespace {
constexpr int kClientWidth = 304;
constexpr int kClientHeight = 90;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}
} // namespace

TfrmInput::TfrmInput(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , FPrompt(new QLabel(this))
    , FEdit(new QLineEdit(this))
    , FOk(new QPushButton(texts::kOkButton, this))
    , FCancel(new QPushButton(texts::kCancelButton, this))
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(kClientWidth, kClientHeight);

    FPrompt->move(8, 10);
    FEdit->setGeometry(7, 29, 290, FEdit->sizeHint().height());
    FOk->setGeometry(222, 59, kButtonWidth, kButtonHeight);
    FCancel->setGeometry(143, 59, kButtonWidth, kButtonHeight);
    FOk->setAutoDefault(false);
    FCancel->setAutoDefault(false);

    FEdit->installEventFilter(this);
    connect(FOk, &QPushButton::clicked, this, &TfrmInput::BitBtn1Click);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmInput::InputFloat(const QString& caption, const QString& prompt, double& value)
{
    if (!Run(TInputMode::imFloat, caption, prompt, FormatFloat(value)))
        return false;
    const std::optional<double> entered = ParseFloat(FEdit->text());
    if (!entered) {
        ReportError(texts::kNotAFloat.arg(QuotedText(FEdit->text())));
        return false;
    }
    value = *entered;
    return true;
}

bool TfrmInput::InputInteger(const QString& caption, const QString& prompt, int& value)
{
    if (!Run(TInputMode::imInteger, caption, prompt, QString::number(value)))
        return false;
    const std::optional<int> entered = ParseInteger(FEdit->text());
    if (!entered) {
        ReportError(texts::kNotAnInteger.arg(QuotedText(FEdit->text())));
        return false;
    }
    value = *entered;
    return true;
}

void TfrmInput::SetErrorHandler(TErrorHandler handler)
{
    FErrorHandler = std::move(handler);
}

std::optional<double> TfrmInput::ParseFloat(const QString& text)
{
    return ReadTypedNumber(text);
}

std::optional<int> TfrmInput::ParseInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString TfrmInput::FormatFloat(double value)
{
    QString text = QString::number(value, 'f', 3);
    text.replace(QLatin1Char('.'), DecimalSeparator());
    return text;
}

bool TfrmInput::Run(TInputMode mode, const QString& caption, const QString& prompt, const QString& text)
{
    FMode = mode;
    setWindowTitle(caption);
    FPrompt->setText(prompt);
    FPrompt->adjustSize();
    FEdit->setText(text);
    FRefusing = false;
    FEdit->selectAll();
    FEdit->setFocus();
    CenterOnScreen();
    return exec() == QDialog::Accepted;
}

// OK confirms only a non-empty entry; an empty one closes the dialog as cancelled.
void TfrmInput::BitBtn1Click()
{
    if (FEdit->text().trimmed().isEmpty())
        reject();
    else
        accept();
}

// Decimal mode: digits and one separator ("," or "."); integer mode: digits only.
bool TfrmInput::AcceptsCharacter(QChar c) const
{
    if (IsDigit(c))
        return true;
    if (FMode == TInputMode::imFloat && IsSeparator(c))
        return !FEdit->text().contains(QLatin1Char(',')) && !FEdit->text().contains(QLatin1Char('.'));
    return false;
}

// Only printable characters are judged. A refused one does not enter, nor do the keys typed
// after it, Enter included, until the user corrects the text (Backspace, Delete, the cursor keys);
// a note under the field says what it takes, so "1,000.5" never becomes 1.0005 unnoticed. Keys
// whose text is a control character (Tab, Escape, the editing shortcuts) go on to the field and
// the dialog as usual.
bool TfrmInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FEdit || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (CorrectsNumberText(key))
        FRefusing = false;
    if (FRefusing && (enter || TypesNumberText(key)))
        return RefuseKey();
    if (enter) {
        BitBtn1Click();
        return true;
    }
    for (const QChar c : key->text()) {
        if (c.isPrint() && !AcceptsCharacter(c))
            return RefuseKey();
    }
    return false;
}

bool TfrmInput::RefuseKey()
{
    FRefusing = true;
    ShowNumberNote(FEdit, FMode == TInputMode::imFloat ? texts::kInputFloatKeys : texts::kInputIntegerKeys);
    return true;
}

void TfrmInput::ReportError(const QString& message) const
{
    if (FErrorHandler)
        FErrorHandler(message);
    else
        QMessageBox::critical(window(), texts::kErrorCaption, message);
}

void TfrmInput::CenterOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace kredix
