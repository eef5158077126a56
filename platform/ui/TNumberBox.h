#pragma once
// The number box of both programs: a spin box that reads a comma and a point both as the decimal
// mark, whatever the locale, and never reads any character as a thousands separator ("-1,5" and
// "-1.5" are -1.5 under every locale). It shows its numbers with the locale's decimal mark (a point
// where that is neither a comma nor a point) and never with a thousands separator.
//
// What the box cannot take is refused where the user sees it, never changed silently: a key that
// makes the text no number the box can take (a letter, a second mark, too many decimals, a number
// past a bound that more digits only take further away) does not enter, and a note at the box says
// why; the keys typed after it, Enter included, are refused too until the user corrects the text
// (so "1,5" in a box of whole numbers stays "1", never 15); Enter on an unfinished text (no digits, a number below the
// bottom that more digits may still raise) keeps the text and the note says what is wrong; leaving the box with such a
// text puts back the box's last value and the note says so.
//
// TNumberBox holds decimal numbers, TWholeNumberBox whole ones. Owned by its Qt parent.

#include "platform/system/TypedNumber.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QSpinBox>

#include <type_traits>

namespace kredix {

template <class TSpinBase>
class TNumberBoxOf : public TSpinBase {
public:
    using TValue = std::conditional_t<std::is_same_v<TSpinBase, QDoubleSpinBox>, double, int>;

    explicit TNumberBoxOf(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    TValue valueFromText(const QString& text) const override;
    QString textFromValue(TValue value) const override;
    // Leaves the text as typed: a text the box cannot take is refused, never mended into another number.
    void fixup(QString& text) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNumberLimits Limits() const;
    QChar Mark() const;
    TTypedNumber Judge(const QString& text) const;
    QString NoteOn(const TTypedNumber& verdict) const;

    // Why validate last refused a text; shown when the line edit reports the refused key.
    mutable QString FRefusal;
    // A key was refused and the user has not corrected the text since.
    bool FRefusing = false;
};

// Shows a note under a box that refused what was typed (the number prompts use it too).
void ShowNumberNote(QWidget* box, const QString& note);
// A key that types a character into a box.
bool TypesNumberText(const QKeyEvent* event);
// A key with which the user corrects a box's text: one that deletes, moves the cursor, selects,
// steps or pastes. A modifier on its own, Tab, Enter and Escape correct nothing.
bool CorrectsNumberText(const QKeyEvent* event);

extern template class TNumberBoxOf<QDoubleSpinBox>;
extern template class TNumberBoxOf<QSpinBox>;

using TNumberBox = TNumberBoxOf<QDoubleSpinBox>;
using TWholeNumberBox = TNumberBoxOf<QSpinBox>;

} // namespace kredix
