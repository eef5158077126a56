#include "macro/units/ScriptDates.h"

#include "macro/registry/TCommandCall.h"
#include "macro/value/EValueError.h"
#include "platform/system/TRounding.h"

#include <cmath>

namespace kredix {

namespace {

const QDate& DayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

constexpr double kMillisecondsPerDay = 86400000.0;
const QString kShortDateFormat = QStringLiteral("yyyy-MM-dd");

const char* const kMonthNames[] = {"styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
                                   "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
const char* const kDayNames[] = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};

int CountRun(const QString& format, int at, QChar c)
{
    int n = 0;
    while (at + n < format.size() && format[at + n].toLower() == c)
        ++n;
    return n;
}

QString Padded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// One run of a token letter: its text and whether it was an hour (so that a following m is a
// minute).
QString Token(QChar letter, int run, const QDateTime& moment, bool afterHour)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    switch (letter.unicode()) {
    case 'y': return run <= 2 ? Padded(date.year() % 100, 2) : Padded(date.year(), 4);
    case 'm':
        if (afterHour && run <= 2)
            return Padded(time.minute(), run);
        if (run >= 3) {
            const QString name = QString::fromUtf8(kMonthNames[date.month() - 1]);
            return run == 3 ? name.left(3) : name;
        }
        return Padded(date.month(), run);
    case 'd':
        if (run >= 3) {
            const QString name = QString::fromUtf8(kDayNames[date.dayOfWeek() % 7]);
            return run == 3 ? name.left(3) : name;
        }
        return Padded(date.day(), run);
    case 'h': return Padded(time.hour(), std::min(run, 2));
    case 'n': return Padded(time.minute(), std::min(run, 2));
    case 's': return Padded(time.second(), std::min(run, 2));
    case 'z': return Padded(time.msec(), run >= 3 ? 3 : 1);
    default: return QString();
    }
}

} // namespace

double DateTimeToDays(const QDateTime& moment)
{
    const double days = double(DayZero().daysTo(moment.date()));
    return days + moment.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
}

bool DaysToDateTime(double days, QDateTime& moment)
{
    if (!std::isfinite(days) || days < -693593.0 || days >= 2958466.0)
        return false;
    const double whole = std::floor(days);
    const int ms = RoundHalfEven((days - whole) * kMillisecondsPerDay);
    moment = QDateTime(DayZero().addDays(qint64(whole)), QTime(0, 0).addMSecs(std::min(ms, 86399999)));
    return true;
}

QString DateToText(double days)
{
    QDateTime moment;
    if (!DaysToDateTime(days, moment))
        throw EValueError(EValueError::InvalidConversion);
    return moment.date().toString(kShortDateFormat);
}

bool TextToDate(const QString& text, double& days)
{
    const QDate date = QDate::fromString(text.trimmed(), kShortDateFormat);
    if (!date.isValid())
        return false;
    days = double(DayZero().daysTo(date));
    return true;
}

QString FormatDays(const QString& format, double days)
{
    QDateTime moment;
    if (!DaysToDateTime(days, moment))
        throw EValueError(EValueError::InvalidConversion);
    QString out;
    bool afterHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? int(format.size()) : end + 1;
            continue;
        }
        const QChar letter = c.toLower();
        if (QStringLiteral("ymdhnsz").contains(letter)) {
            const int run = CountRun(format, i, letter);
            out += Token(letter, run, moment, afterHour);
            afterHour = letter == QLatin1Char('h');
            i += run;
            continue;
        }
        out += c == QLatin1Char('/') ? QLatin1Char('-') : c;
        ++i;
    }
    return out;
}

double DateArgument(const TCommandCall& call, int index)
{
    const TValue& value = call.Arg(index);
    if (value.Kind() != TValueKind::vkText)
        return call.Number(index);
    double days = 0;
    if (!TextToDate(call.Text(index), days))
        throw EValueError(EValueError::InvalidConversion);
    return days;
}

} // namespace kredix
