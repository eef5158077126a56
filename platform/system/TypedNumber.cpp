#include "platform/system/TypedNumber.h"

#include "platform/system/TPlatformTexts.h"

#include <cmath>
#include <limits>

namespace kredix {

namespace {

bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool IsDecimalMark(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

TTypedNumber Refused(TTypedFault fault, double value = 0)
{
    return {TTypedState::tsRefused, fault, value};
}

// The text in the C form ("-12.5"), with the count of digits before and after the mark; nothing
// when a character is out of place.
struct TTypedDigits {
    QString CForm;
    bool Negative = false;
    bool Mark = false;
    int Whole = 0;
    int Fraction = 0;
};

std::optional<TTypedDigits> ScanTypedDigits(QStringView text)
{
    TTypedDigits digits;
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))) {
        digits.Negative = text[0] == QLatin1Char('-');
        digits.CForm += text[0];
        i = 1;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            ++(digits.Mark ? digits.Fraction : digits.Whole);
            digits.CForm += c;
        } else if (IsDecimalMark(c) && !digits.Mark) {
            digits.Mark = true;
            digits.CForm += QLatin1Char('.');
        } else {
            return std::nullopt;
        }
    }
    return digits;
}

// A number beyond the bounds that more typing only takes further away: a positive one above the
// top, a negative one below the bottom.
TTypedNumber OutOfRange(double value, bool negative, const TNumberLimits& limits)
{
    const bool growsAway = negative ? value < limits.Min : value > limits.Max;
    return {growsAway ? TTypedState::tsRefused : TTypedState::tsUnfinished, TTypedFault::tfOutOfRange, value};
}

} // namespace

TTypedNumber JudgeTypedNumber(QStringView text, const TNumberLimits& limits)
{
    const std::optional<TTypedDigits> digits = ScanTypedDigits(text.trimmed());
    if (!digits)
        return Refused(TTypedFault::tfNotANumber);
    if (digits->Mark && limits.Decimals == 0)
        return Refused(TTypedFault::tfFraction);
    if (digits->Fraction > limits.Decimals)
        return Refused(TTypedFault::tfDecimals);
    if (digits->Negative && limits.Min >= 0)
        return Refused(TTypedFault::tfOutOfRange);
    if (digits->Whole + digits->Fraction == 0)
        return {TTypedState::tsUnfinished, TTypedFault::tfIncomplete, 0};
    bool ok = false;
    const double read = digits->CForm.toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return Refused(TTypedFault::tfOutOfRange);
    const double value = read + 0.0; // "-0" is zero, shown without a sign
    if (value < limits.Min || value > limits.Max)
        return OutOfRange(value, digits->Negative, limits);
    return {TTypedState::tsNumber, TTypedFault::tfNone, value};
}

std::optional<double> ReadTypedNumber(QStringView text)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    const TTypedNumber typed = JudgeTypedNumber(text, {-kLargest, kLargest, std::numeric_limits<int>::max()});
    if (typed.State != TTypedState::tsNumber)
        return std::nullopt;
    return typed.Value;
}

QString ShowTypedNumber(double value, int decimals, QChar mark)
{
    QString text = QString::number(value + 0.0, 'f', decimals);
    text.replace(QLatin1Char('.'), mark);
    return text;
}

QChar ShownDecimalMark(QStringView localeDecimalPoint)
{
    if (localeDecimalPoint.size() == 1 && IsDecimalMark(localeDecimalPoint[0]))
        return localeDecimalPoint[0];
    return QLatin1Char('.');
}

QString TypedNumberNote(const TTypedNumber& verdict, const TNumberLimits& limits, QChar mark)
{
    switch (verdict.Fault) {
    case TTypedFault::tfNone: break;
    case TTypedFault::tfNotANumber: return limits.Decimals == 0 ? texts::NumberBoxWholeNumber : texts::NumberBoxNumber;
    case TTypedFault::tfFraction: return texts::NumberBoxWholeNumber;
    case TTypedFault::tfDecimals: return texts::NumberBoxDecimals.arg(limits.Decimals);
    case TTypedFault::tfOutOfRange:
        return texts::NumberBoxRange.arg(ShowTypedNumber(limits.Min, limits.Decimals, mark),
                                         ShowTypedNumber(limits.Max, limits.Decimals, mark));
    case TTypedFault::tfIncomplete: return texts::NumberBoxIncomplete;
    }
    return {};
}

} // namespace kredix
