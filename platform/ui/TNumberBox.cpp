#include "platform/ui/TNumberBox.h"

#include "platform/system/TPlatformTexts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace kredix {

namespace {

// A note on leaving the box is shown once the focus has moved, since a change of focus hides notes.
void ShowNoteAfterFocusMoves(QWidget* box, const QString& note)
{
    QTimer::singleShot(0, box, [box = QPointer<QWidget>(box), note] {
        if (box && box->isVisible())
            ShowNumberNote(box, note);
    });
}

QValidator::State ValidatorState(TTypedState state)
{
    switch (state) {
    case TTypedState::tsNumber: return QValidator::Acceptable;
    case TTypedState::tsUnfinished: return QValidator::Intermediate;
    case TTypedState::tsRefused: break;
    }
    return QValidator::Invalid;
}

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// The note appears just under the box, where the user is looking.
void ShowNumberNote(QWidget* box, const QString& note)
{
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), note, box);
}

bool TypesNumberText(const QKeyEvent* event)
{
    constexpr Qt::KeyboardModifiers kCommand = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !event->text().isEmpty() && event->text().front().isPrint() && !(event->modifiers() & kCommand);
}

bool CorrectsNumberText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return false;
    default: return !TypesNumberText(event);
    }
}

template <class TSpinBase>
TNumberBoxOf<TSpinBase>::TNumberBoxOf(QWidget* parent) : TSpinBase(parent)
{
    QObject::connect(this->lineEdit(), &QLineEdit::inputRejected, this, [this] {
        if (FRefusal.isEmpty())
            return;
        FRefusing = true;
        ShowNumberNote(this, FRefusal);
    });
    this->lineEdit()->installEventFilter(this);
}

template <class TSpinBase>
QValidator::State TNumberBoxOf<TSpinBase>::validate(QString& text, int&) const
{
    const TTypedNumber verdict = Judge(text);
    if (verdict.State == TTypedState::tsRefused)
        FRefusal = NoteOn(verdict);
    return ValidatorState(verdict.State);
}

template <class TSpinBase>
auto TNumberBoxOf<TSpinBase>::valueFromText(const QString& text) const -> TValue
{
    const TTypedNumber verdict = Judge(text);
    if (verdict.State != TTypedState::tsNumber)
        return this->value();
    return static_cast<TValue>(verdict.Value);
}

template <class TSpinBase>
QString TNumberBoxOf<TSpinBase>::textFromValue(TValue value) const
{
    return ShowTypedNumber(value, Limits().Decimals, Mark());
}

template <class TSpinBase>
void TNumberBoxOf<TSpinBase>::fixup(QString&) const
{}

// After a refused key the keys typed next are refused too, until the user corrects the text, so
// that "1,5" in a box of whole numbers stays "1" and never becomes 15.
template <class TSpinBase>
void TNumberBoxOf<TSpinBase>::keyPressEvent(QKeyEvent* event)
{
    if (FRefusing && (TypesNumberText(event) || IsEnter(event))) {
        ShowNumberNote(this, FRefusal);
        event->accept();
        return;
    }
    if (CorrectsNumberText(event))
        FRefusing = false;
    if (IsEnter(event)) {
        const TTypedNumber verdict = Judge(this->lineEdit()->text());
        if (verdict.State != TTypedState::tsNumber) {
            ShowNumberNote(this, NoteOn(verdict));
            event->accept();
            return;
        }
    }
    TSpinBase::keyPressEvent(event);
}

template <class TSpinBase>
void TNumberBoxOf<TSpinBase>::focusOutEvent(QFocusEvent* event)
{
    const TTypedNumber verdict = Judge(this->lineEdit()->text());
    const QString kept = QLatin1Char(' ') + texts::NumberBoxKept.arg(textFromValue(this->value()));
    if (verdict.State != TTypedState::tsNumber)
        ShowNoteAfterFocusMoves(this, NoteOn(verdict) + kept);
    else if (FRefusing)
        ShowNoteAfterFocusMoves(this, FRefusal + kept);
    FRefusing = false;
    TSpinBase::focusOutEvent(event);
}

// A click into the text is a correction: the keys typed after it are judged afresh.
template <class TSpinBase>
bool TNumberBoxOf<TSpinBase>::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonPress)
        FRefusing = false;
    return TSpinBase::eventFilter(watched, event);
}

template <class TSpinBase>
TNumberLimits TNumberBoxOf<TSpinBase>::Limits() const
{
    if constexpr (std::is_same_v<TSpinBase, QDoubleSpinBox>)
        return {this->minimum(), this->maximum(), this->decimals()};
    else
        return {double(this->minimum()), double(this->maximum()), 0};
}

template <class TSpinBase>
QChar TNumberBoxOf<TSpinBase>::Mark() const
{
    return ShownDecimalMark(this->locale().decimalPoint());
}

// The text without the box's prefix and suffix, judged against the box's limits.
template <class TSpinBase>
TTypedNumber TNumberBoxOf<TSpinBase>::Judge(const QString& text) const
{
    QStringView number(text);
    if (!this->prefix().isEmpty() && number.startsWith(this->prefix()))
        number = number.sliced(this->prefix().size());
    if (!this->suffix().isEmpty() && number.endsWith(this->suffix()))
        number.chop(this->suffix().size());
    return JudgeTypedNumber(number, Limits());
}

template <class TSpinBase>
QString TNumberBoxOf<TSpinBase>::NoteOn(const TTypedNumber& verdict) const
{
    return TypedNumberNote(verdict, Limits(), Mark());
}

template class TNumberBoxOf<QDoubleSpinBox>;
template class TNumberBoxOf<QSpinBox>;

} // namespace kredix
