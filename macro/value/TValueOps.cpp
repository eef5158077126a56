#include "macro/value/TValueOps.h"

#include "macro/value/EValueError.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TRounding.h"

#include <QDate>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kredix::ValueOps {

namespace {

// A number taken from a value: an integer while it came from one, else a double.
struct TNumber {
    bool IsInteger = true;
    std::int64_t Int = 0;
    double Real = 0;

    double AsDouble() const { return IsInteger ? double(Int) : Real; }
};

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void Fail(EValueError::TReason reason)
{
    throw EValueError(reason);
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

bool ParseInteger(std::string_view text, std::int64_t& result)
{
    int base = 10;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (ec != std::errc() || end != text.data() + text.size() || magnitude > std::uint64_t(kIntMax) + 1)
        return false;
    const std::int64_t value = negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
    if (value > kIntMax)
        return false;
    result = value;
    return true;
}

bool ParseReal(std::string_view text, double& result)
{
    std::string normal(text);
    const char separator = char(DecimalSeparator().toLatin1());
    for (char& c : normal)
        if (c == separator)
            c = '.';
        else if (c == '.')
            return false;
    const char* begin = normal.data();
    if (!normal.empty() && normal.front() == '+')
        ++begin;
    const auto [end, ec] = std::from_chars(begin, normal.data() + normal.size(), result);
    return ec == std::errc() && end == normal.data() + normal.size() && std::isfinite(result);
}

TNumber TextToNumber(std::string_view text)
{
    text = TrimBlanks(text);
    TNumber n;
    if (ParseInteger(text, n.Int))
        return n;
    n.IsInteger = false;
    if (ParseReal(text, n.Real))
        return n;
    Fail(EValueError::InvalidConversion);
}

// The number a value stands for in arithmetic; Null and non-numbers are errors here.
TNumber ToNumber(const TValue& v)
{
    TNumber n;
    switch (v.Kind()) {
    case TValueKind::vkEmpty: return n;
    case TValueKind::vkInteger: n.Int = v.IntValue(); return n;
    case TValueKind::vkBoolean: n.Int = v.BoolValue() ? -1 : 0; return n;
    case TValueKind::vkDouble:
    case TValueKind::vkDate:
        n.IsInteger = false;
        n.Real = v.DoubleValue();
        return n;
    case TValueKind::vkText: return TextToNumber(v.TextView());
    case TValueKind::vkNull: Fail(EValueError::InvalidConversion);
    case TValueKind::vkObject:
    case TValueKind::vkArray: break;
    }
    Fail(EValueError::InvalidOperation);
}

TValue FromInt64(std::int64_t value)
{
    if (value >= kIntMin && value <= kIntMax)
        return TValue::Integer(std::int32_t(value));
    return TValue::Double(double(value));
}

// A double as a 32-bit integer, rounded with halves to the even neighbour; out of range is an
// error rather than a clamp, as an integer operation on it would give a wrong result.
std::int32_t DoubleToInt(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(kIntMin) && rounded <= double(kIntMax)))
        Fail(EValueError::InvalidConversion);
    return std::int32_t(rounded);
}

std::int32_t NumberToInt(const TNumber& n)
{
    if (!n.IsInteger)
        return DoubleToInt(n.Real);
    if (n.Int < kIntMin || n.Int > kIntMax)
        Fail(EValueError::InvalidConversion);
    return std::int32_t(n.Int);
}

bool IsNull(const TValue& v)
{
    return v.Kind() == TValueKind::vkNull;
}
bool IsTextLike(const TValue& v)
{
    return v.Kind() == TValueKind::vkText || v.Kind() == TValueKind::vkEmpty;
}

template <class IntOp, class RealOp>
void Arithmetic(TValue& left, const TValue& right, IntOp intOp, RealOp realOp)
{
    if (IsNull(left) || IsNull(right)) {
        left = TValue::Null();
        return;
    }
    const TNumber a = ToNumber(left);
    const TNumber b = ToNumber(right);
    if (a.IsInteger && b.IsInteger)
        left = FromInt64(intOp(a.Int, b.Int));
    else
        left = TValue::Double(realOp(a.AsDouble(), b.AsDouble()));
}

template <class Op>
void IntegerOperation(TValue& left, const TValue& right, Op op)
{
    if (IsNull(left) || IsNull(right)) {
        left = TValue::Null();
        return;
    }
    const std::int32_t a = NumberToInt(ToNumber(left));
    const std::int32_t b = NumberToInt(ToNumber(right));
    left = op(a, b);
}

template <class BoolOp, class IntOp>
void Logical(TValue& left, const TValue& right, BoolOp boolOp, IntOp intOp)
{
    if (left.Kind() == TValueKind::vkBoolean && right.Kind() == TValueKind::vkBoolean) {
        left = TValue::Boolean(boolOp(left.BoolValue(), right.BoolValue()));
        return;
    }
    IntegerOperation(left, right, [&](std::int32_t a, std::int32_t b) { return TValue::Integer(intOp(a, b)); });
}

// -1, 0 or 1 for two values that can be ordered; false when one is Null.
bool Order(const TValue& left, const TValue& right, int& result)
{
    if (IsNull(left) || IsNull(right))
        return false;
    if (IsTextLike(left) && IsTextLike(right)
        && (left.Kind() == TValueKind::vkText || right.Kind() == TValueKind::vkText)) {
        const int c = left.TextView().compare(right.TextView());
        result = c < 0 ? -1 : (c > 0 ? 1 : 0);
        return true;
    }
    const TNumber a = ToNumber(left);
    const TNumber b = ToNumber(right);
    if (a.IsInteger && b.IsInteger)
        result = a.Int < b.Int ? -1 : (a.Int > b.Int ? 1 : 0);
    else {
        const double x = a.AsDouble();
        const double y = b.AsDouble();
        result = x < y ? -1 : (x > y ? 1 : 0);
    }
    return true;
}

bool IsDate(const TValue& v)
{
    return v.Kind() == TValueKind::vkDate;
}

// Makes a number result a date (Null and errors stay as they are).
void AsDate(TValue& value)
{
    if (value.Kind() == TValueKind::vkInteger || value.Kind() == TValueKind::vkDouble)
        value = TValue::Date(ToNumber(value).AsDouble());
}

// The first and the last day the date text writes: 0001-01-01 and 9999-12-31.
constexpr double kFirstDay = -693593.0;
constexpr double kDayAfterLast = 2958466.0;
constexpr double kMillisecondsPerDay = 86400000.0;

// "yyyy-mm-dd", and " hh:mm:ss" when the day has a time; a day outside the calendar as its number.
std::string DateText(double days)
{
    if (!std::isfinite(days) || days < kFirstDay || days >= kDayAfterLast)
        return FormatGeneral(days, char(DecimalSeparator().toLatin1()));
    const double whole = std::trunc(days);
    const int ms = std::min(RoundHalfEven(std::fabs(days - whole) * kMillisecondsPerDay), int(kMillisecondsPerDay) - 1);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    char text[32];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    const int seconds = ms / 1000;
    if (ms != 0)
        n += std::snprintf(text + n, sizeof text - std::size_t(n), " %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                           seconds % 60);
    return std::string(text, std::size_t(n));
}

} // namespace

void Add(TValue& left, const TValue& right)
{
    if (IsTextLike(left) && IsTextLike(right)
        && (left.Kind() == TValueKind::vkText || right.Kind() == TValueKind::vkText)) {
        left.AppendText(right.TextView());
        return;
    }
    const bool date = IsDate(left) || IsDate(right);
    Arithmetic(
        left, right, [](std::int64_t a, std::int64_t b) { return a + b; }, [](double a, double b) { return a + b; });
    if (date)
        AsDate(left);
}

void Sub(TValue& left, const TValue& right)
{
    const bool date = IsDate(left) && !IsDate(right);
    Arithmetic(
        left, right, [](std::int64_t a, std::int64_t b) { return a - b; }, [](double a, double b) { return a - b; });
    if (date)
        AsDate(left);
}

void Mul(TValue& left, const TValue& right)
{
    Arithmetic(
        left, right, [](std::int64_t a, std::int64_t b) { return a * b; }, [](double a, double b) { return a * b; });
}

void IntDiv(TValue& left, const TValue& right)
{
    IntegerOperation(left, right, [](std::int32_t a, std::int32_t b) {
        if (b == 0)
            Fail(EValueError::DivisionByZero);
        return FromInt64(std::int64_t(a) / b);
    });
}

void Mod(TValue& left, const TValue& right)
{
    IntegerOperation(left, right, [](std::int32_t a, std::int32_t b) {
        if (b == 0)
            Fail(EValueError::DivisionByZero);
        return TValue::Integer(std::int32_t(std::int64_t(a) % b));
    });
}

void RealDiv(TValue& left, const TValue& right)
{
    if (IsNull(left) || IsNull(right)) {
        left = TValue::Null();
        return;
    }
    const double a = ToNumber(left).AsDouble();
    const double b = ToNumber(right).AsDouble();
    if (b == 0)
        Fail(EValueError::DivisionByZero);
    left = TValue::Double(a / b);
}

void Shl(TValue& left, const TValue& right)
{
    IntegerOperation(left, right, [](std::int32_t a, std::int32_t b) {
        return TValue::Integer(std::int32_t(std::uint32_t(a) << (std::uint32_t(b) & 31u)));
    });
}

void Shr(TValue& left, const TValue& right)
{
    IntegerOperation(left, right, [](std::int32_t a, std::int32_t b) {
        return TValue::Integer(std::int32_t(std::uint32_t(a) >> (std::uint32_t(b) & 31u)));
    });
}

void Or(TValue& left, const TValue& right)
{
    Logical(
        left, right, [](bool a, bool b) { return a || b; }, [](std::int32_t a, std::int32_t b) { return a | b; });
}

void Xor(TValue& left, const TValue& right)
{
    Logical(
        left, right, [](bool a, bool b) { return a != b; }, [](std::int32_t a, std::int32_t b) { return a ^ b; });
}

void And(TValue& left, const TValue& right)
{
    Logical(
        left, right, [](bool a, bool b) { return a && b; }, [](std::int32_t a, std::int32_t b) { return a & b; });
}

void Not(TValue& value)
{
    if (value.Kind() == TValueKind::vkBoolean)
        value = TValue::Boolean(!value.BoolValue());
    else if (!IsNull(value))
        value = TValue::Integer(~NumberToInt(ToNumber(value)));
}

void Neg(TValue& value)
{
    if (IsNull(value))
        return;
    const TNumber n = ToNumber(value);
    value = n.IsInteger ? FromInt64(-n.Int) : TValue::Double(-n.Real);
}

bool Equal(const TValue& left, const TValue& right)
{
    return left.SameAs(right);
}

bool Less(const TValue& left, const TValue& right)
{
    int c = 0;
    return Order(left, right, c) && c < 0;
}

bool LessEqual(const TValue& left, const TValue& right)
{
    int c = 0;
    return Order(left, right, c) && c <= 0;
}

bool Greater(const TValue& left, const TValue& right)
{
    int c = 0;
    return Order(left, right, c) && c > 0;
}

bool GreaterEqual(const TValue& left, const TValue& right)
{
    int c = 0;
    return Order(left, right, c) && c >= 0;
}

bool IsFalse(const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::vkEmpty:
    case TValueKind::vkNull: return true;
    case TValueKind::vkBoolean: return !value.BoolValue();
    case TValueKind::vkInteger: return value.IntValue() == 0;
    case TValueKind::vkDouble:
    case TValueKind::vkDate: return value.DoubleValue() == 0;
    case TValueKind::vkText: return !ToBoolean(value);
    case TValueKind::vkObject:
    case TValueKind::vkArray: break;
    }
    Fail(EValueError::InvalidConversion);
}

std::int32_t ToInteger(const TValue& value)
{
    if (IsNull(value))
        Fail(EValueError::InvalidConversion);
    return NumberToInt(ToNumber(value));
}

double ToDouble(const TValue& value)
{
    if (IsNull(value))
        Fail(EValueError::InvalidConversion);
    return ToNumber(value).AsDouble();
}

bool ToBoolean(const TValue& value)
{
    if (value.Kind() == TValueKind::vkBoolean)
        return value.BoolValue();
    if (value.Kind() == TValueKind::vkText) {
        const std::string_view text = TrimBlanks(value.TextView());
        auto same = [&](std::string_view word) {
            if (text.size() != word.size())
                return false;
            for (std::size_t i = 0; i < word.size(); ++i)
                if ((text[i] & ~0x20) != word[i])
                    return false;
            return true;
        };
        if (same("TRUE"))
            return true;
        if (same("FALSE"))
            return false;
    }
    if (IsNull(value))
        Fail(EValueError::InvalidConversion);
    return ToNumber(value).AsDouble() != 0;
}

std::string ToText(const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::vkEmpty:
    case TValueKind::vkNull: return {};
    case TValueKind::vkInteger: return std::to_string(value.IntValue());
    case TValueKind::vkDouble: return FormatGeneral(value.DoubleValue(), char(DecimalSeparator().toLatin1()));
    case TValueKind::vkDate: return DateText(value.DoubleValue());
    case TValueKind::vkBoolean: return value.BoolValue() ? "True" : "False";
    case TValueKind::vkText: return std::string(value.TextView());
    case TValueKind::vkObject:
    case TValueKind::vkArray: break;
    }
    Fail(EValueError::InvalidConversion);
}

std::string FormatGeneral(double value, char separator)
{
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.14e", value);
    const std::string_view scientific(digits);
    const auto ePos = scientific.find('e');
    const int exponent = std::atoi(digits + ePos + 1);
    std::string text;
    if (exponent >= 15 || std::fabs(value) < 1e-5) {
        std::string mantissa(scientific.substr(0, ePos));
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        text = mantissa + "E" + std::to_string(exponent);
    } else {
        std::snprintf(digits, sizeof digits, "%.*f", std::max(0, 14 - exponent), value);
        text = digits;
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
    }
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

} // namespace kredix::ValueOps
