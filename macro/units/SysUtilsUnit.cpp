// The host unit "SysUtils": conversions, formatting and dates.

#include "macro/registry/ScriptHelpers.h"
#include "macro/units/HostUnitSupport.h"
#include "macro/units/HostUnits.h"
#include "macro/units/ScriptDates.h"
#include "macro/units/ScriptFormat.h"
#include "macro/value/EValueError.h"
#include "macro/value/TValueOps.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TNumberFormat.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <limits>

namespace kredix {

namespace {

constexpr std::int32_t kMaxFormatArguments = 51;

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

void IntToHex(const TCommandCall& call, TValue& result)
{
    const std::int32_t value = call.Int(0), digits = call.Int(1);
    if (digits > kMaxFormatWidth)
        call.FailRange();
    result = TextValue(IntToHexText(value, digits));
}

void IntToStr(const TCommandCall& call, TValue& result)
{
    result = TextValue(QString::number(call.Int(0)));
}

void Format(const TCommandCall& call, TValue& result)
{
    std::array<TValue, kMaxFormatArguments> args;
    std::int32_t count = 0;
    if (call.Arg(1).Kind() == TValueKind::vkArray)
        count = ScriptArrayToConstArray(call.Arg(1), args);
    result = TextValue(FormatValues(call.Text(0), std::span<const TValue>(args.data(), std::size_t(count))));
}

void AnsiUpperCase(const TCommandCall& call, TValue& result)
{
    result = TextValue(call.Text(0).toUpper());
}

void AnsiLowerCase(const TCommandCall& call, TValue& result)
{
    result = TextValue(call.Text(0).toLower());
}

void FloatToStr(const TCommandCall& call, TValue& result)
{
    result = TextValue(FormatGeneral(call.Number(0)));
}

std::int32_t Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

void AnsiCompareStr(const TCommandCall& call, TValue& result)
{
    result = TValue::Integer(Sign(QString::localeAwareCompare(call.Text(0), call.Text(1))));
}

void AnsiCompareText(const TCommandCall& call, TValue& result)
{
    result = TValue::Integer(Sign(QString::localeAwareCompare(call.Text(0).toLower(), call.Text(1).toLower())));
}

void Trimmed(const TCommandCall& call, TValue& result, bool left, bool right)
{
    const std::string text = TextArg(call, 0);
    std::size_t begin = 0, end = text.size();
    while (left && begin < end && IsBlank(text[begin]))
        ++begin;
    while (right && end > begin && IsBlank(text[end - 1]))
        --end;
    result = TextValue(std::string_view(text).substr(begin, end - begin));
}

void Trim(const TCommandCall& call, TValue& result)
{
    Trimmed(call, result, true, true);
}

void TrimLeft(const TCommandCall& call, TValue& result)
{
    Trimmed(call, result, true, false);
}

void TrimRight(const TCommandCall& call, TValue& result)
{
    Trimmed(call, result, false, true);
}

// The integer reader: leading blanks, a sign, decimal digits or "$" and hexadecimal digits.
// Code is 0 when the whole text was read, else the position (from 1) of the first character
// that is not part of the integer; V is then 0.
std::int32_t ReadInteger(const std::string& text, std::int32_t& code)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const bool hex = i < text.size() && text[i] == '$';
    if (hex)
        ++i;
    const int base = hex ? 16 : 10;
    std::int64_t value = 0;
    const std::size_t first = i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (digit < 0 || value * base + digit > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
            break;
        value = value * base + digit;
    }
    if (i == first || i < text.size()) {
        code = std::int32_t(i + 1);
        return 0;
    }
    code = 0;
    const std::int64_t signedValue = negative ? -value : value;
    return std::int32_t(std::uint32_t(signedValue));
}

void Val(const TCommandCall& call, TValue&)
{
    std::int32_t code = 0;
    const std::int32_t value = ReadInteger(TextArg(call, 0), code);
    call.SetVar(1, TValue::Integer(value));
    call.SetVar(2, TValue::Integer(code));
}

void Date(const TCommandCall&, TValue& result)
{
    result = TValue::Date(std::floor(DateTimeToDays(QDateTime::currentDateTime())));
}

void Time(const TCommandCall&, TValue& result)
{
    const double now = DateTimeToDays(QDateTime::currentDateTime());
    result = TValue::Date(now - std::floor(now));
}

void Now(const TCommandCall&, TValue& result)
{
    result = TValue::Date(DateTimeToDays(QDateTime::currentDateTime()));
}

void StrToDate(const TCommandCall& call, TValue& result)
{
    double days = 0;
    if (!TextToDate(call.Text(0), days))
        throw EValueError(EValueError::InvalidConversion);
    result = TValue::Date(days);
}

void DateToStr(const TCommandCall& call, TValue& result)
{
    result = TextValue(DateToText(DateArgument(call, 0)));
}

void DecodeDate(const TCommandCall& call, TValue&)
{
    QDateTime moment;
    if (!DaysToDateTime(DateArgument(call, 0), moment))
        throw EValueError(EValueError::InvalidConversion);
    call.SetVar(1, TValue::Integer(moment.date().year()));
    call.SetVar(2, TValue::Integer(moment.date().month()));
    call.SetVar(3, TValue::Integer(moment.date().day()));
}

void EncodeDate(const TCommandCall& call, TValue& result)
{
    const QDate date(call.Int(0), call.Int(1), call.Int(2));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        throw EValueError(EValueError::InvalidConversion);
    result = TValue::Date(DateTimeToDays(QDateTime(date, QTime(0, 0))));
}

void FormatDateTime(const TCommandCall& call, TValue& result)
{
    result = TextValue(FormatDays(call.Text(0), DateArgument(call, 1)));
}

void StrToInt(const TCommandCall& call, TValue& result)
{
    std::int32_t code = 0;
    const std::int32_t value = ReadInteger(TextArg(call, 0), code);
    if (code != 0)
        throw EValueError(EValueError::InvalidConversion);
    result = TValue::Integer(value);
}

void StrToFloat(const TCommandCall& call, TValue& result)
{
    QString text = call.Text(0).trimmed();
    if (text.contains(QLatin1Char('.')) && DecimalSeparator() != QLatin1Char('.'))
        throw EValueError(EValueError::InvalidConversion);
    text.replace(DecimalSeparator(), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw EValueError(EValueError::InvalidConversion);
    result = TValue::Double(value);
}

void FormatFloat(const TCommandCall& call, TValue& result)
{
    result = TextValue(FormatFloatPattern(call.Text(0), call.Number(1)));
}

constexpr THostRoutine kRoutines[] = {
    {"IntToHex", true, "vv", IntToHex},
    {"IntToStr", true, "v", IntToStr},
    {"Format", true, "va", Format},
    {"AnsiUpperCase", true, "v", AnsiUpperCase},
    {"AnsiLowerCase", true, "v", AnsiLowerCase},
    {"FloatToStr", true, "v", FloatToStr},
    {"AnsiCompareStr", true, "vv", AnsiCompareStr},
    {"AnsiCompareText", true, "vv", AnsiCompareText},
    {"Trim", true, "v", Trim},
    {"TrimLeft", true, "v", TrimLeft},
    {"TrimRight", true, "v", TrimRight},
    {"Val", false, "vrr", Val},
    {"Date", true, "", Date},
    {"Time", true, "", Time},
    {"Now", true, "", Now},
    {"StrToDate", true, "v", StrToDate},
    {"DateToStr", true, "v", DateToStr},
    {"DecodeDate", false, "vrrr", DecodeDate},
    {"EncodeDate", true, "vvv", EncodeDate},
    {"FormatDateTime", true, "vv", FormatDateTime},
    {"StrToInt", true, "v", StrToInt},
    {"StrToFloat", true, "v", StrToFloat},
    {"FormatFloat", true, "vv", FormatFloat},
};

} // namespace

void RegisterSysUtilsUnit()
{
    RegisterHostRoutines(kRoutines);
}

} // namespace kredix
