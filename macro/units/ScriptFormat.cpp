#include "macro/units/ScriptFormat.h"

#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/value/TValueOps.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TNumberFormat.h"
#include "platform/system/TTextCodec.h"

#include <QStringList>

#include <cmath>

namespace kredix {

namespace {

[[noreturn]] void BadFormat(const QString& format)
{
    const QByteArray text = ToCp1250(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
    throw ECompilerError(std::string_view(text.constData(), std::size_t(text.size())));
}

[[noreturn]] void WidthTooLarge()
{
    throw ECompilerError(FormatMessage(MacroText::ArgumentOutOfRange, "Format"));
}

QString TextOf(const TValue& value)
{
    const std::string text = ValueOps::ToText(value);
    return FromCp1250(QByteArrayView(text.data(), qsizetype(text.size())));
}

bool IsNumber(const TValue& value)
{
    return value.Kind() == TValueKind::vkInteger || value.Kind() == TValueKind::vkDouble
           || value.Kind() == TValueKind::vkDate;
}

// Digits with thousands groups (the group separator is the other of "." and ",").
QString Grouped(const QString& digits)
{
    const QChar group = DecimalSeparator() == QLatin1Char(',') ? QLatin1Char(' ') : QLatin1Char(',');
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return out;
}

QString FixedWithGroups(double value, int decimals)
{
    const QString fixed = FormatFixed(std::fabs(value), decimals);
    const qsizetype point = fixed.indexOf(DecimalSeparator());
    const QString whole = point < 0 ? fixed : fixed.left(point);
    const QString rest = point < 0 ? QString() : fixed.mid(point);
    return (value < 0 ? QStringLiteral("-") : QString()) + Grouped(whole) + rest;
}

QString Scientific(double value, int precision)
{
    QString text = QString::number(value, 'E', std::max(precision - 1, 0));
    // Three exponent digits, as the class library writes them.
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e >= 0 && text.size() - e - 2 < 3)
        text.insert(e + 2, QString(int(3 - (text.size() - e - 2)), QLatin1Char('0')));
    return text.replace(QLatin1Char('.'), DecimalSeparator());
}

struct TFieldFormat {
    bool Left = false;
    int Width = -1;
    int Precision = -1;
    QChar Type;
};

class TFormatter {
public:
    TFormatter(const QString& format, std::span<const TValue> args) : FFormat(format), FArgs(args) {}

    QString Run()
    {
        QString out;
        for (FAt = 0; FAt < FFormat.size();) {
            const QChar c = FFormat[FAt++];
            if (c != QLatin1Char('%')) {
                out += c;
                continue;
            }
            if (FAt < FFormat.size() && FFormat[FAt] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++FAt;
                continue;
            }
            out += Item();
        }
        return out;
    }

private:
    int Number()
    {
        if (FAt < FFormat.size() && FFormat[FAt] == QLatin1Char('*')) {
            ++FAt;
            const int value = ValueOps::ToInteger(NextArg());
            return Bounded(value);
        }
        int value = 0;
        bool any = false;
        while (FAt < FFormat.size() && FFormat[FAt].isDigit()) {
            value = value * 10 + FFormat[FAt++].digitValue();
            if (value > kMaxFormatWidth)
                WidthTooLarge();
            any = true;
        }
        return any ? value : -1;
    }

    static int Bounded(int value)
    {
        if (value > kMaxFormatWidth)
            WidthTooLarge();
        return value;
    }

    const TValue& NextArg()
    {
        if (FNext < 0 || std::size_t(FNext) >= FArgs.size())
            BadFormat(FFormat);
        return FArgs[std::size_t(FNext++)];
    }

    TFieldFormat ReadFieldFormat()
    {
        TFieldFormat field;
        int number = Number();
        if (FAt < FFormat.size() && FFormat[FAt] == QLatin1Char(':')) {
            ++FAt;
            FNext = number < 0 ? 0 : number;
            number = -1;
        }
        if (number < 0 && FAt < FFormat.size() && FFormat[FAt] == QLatin1Char('-')) {
            field.Left = true;
            ++FAt;
        }
        field.Width = number >= 0 ? number : Number();
        if (FAt < FFormat.size() && FFormat[FAt] == QLatin1Char('.')) {
            ++FAt;
            field.Precision = std::max(Number(), 0);
        }
        if (FAt >= FFormat.size())
            BadFormat(FFormat);
        field.Type = FFormat[FAt++].toLower();
        return field;
    }

    QString Item()
    {
        const TFieldFormat field = ReadFieldFormat();
        QString text = Converted(field, NextArg());
        if (field.Width > text.size())
            text = field.Left ? text.leftJustified(field.Width) : text.rightJustified(field.Width);
        return text;
    }

    QString Converted(const TFieldFormat& field, const TValue& arg) const
    {
        switch (field.Type.unicode()) {
        case 'd':
        case 'u': {
            if (arg.Kind() != TValueKind::vkInteger && arg.Kind() != TValueKind::vkBoolean)
                BadFormat(FFormat);
            const qint64 value = ValueOps::ToInteger(arg);
            QString digits = QString::number(value < 0 ? -value : value);
            if (field.Precision > digits.size())
                digits = digits.rightJustified(field.Precision, QLatin1Char('0'));
            return (value < 0 ? QStringLiteral("-") : QString()) + digits;
        }
        case 'x': {
            if (arg.Kind() != TValueKind::vkInteger)
                BadFormat(FFormat);
            return IntToHexText(arg.IntValue(), std::max(field.Precision, 0));
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': return Real(field, arg);
        case 's': {
            const QString text = TextOf(arg);
            return field.Precision >= 0 ? text.left(field.Precision) : text;
        }
        case 'p': return IntToHexText(arg.Kind() == TValueKind::vkObject ? std::int32_t(arg.ObjectHandle()) : 0, 8);
        default: BadFormat(FFormat);
        }
    }

    QString Real(const TFieldFormat& field, const TValue& arg) const
    {
        if (!IsNumber(arg))
            BadFormat(FFormat);
        const double value = ValueOps::ToDouble(arg);
        switch (field.Type.unicode()) {
        case 'e': return Scientific(value, field.Precision < 0 ? 15 : std::max(field.Precision, 1));
        case 'f': return FormatFixed(value, field.Precision < 0 ? 2 : field.Precision);
        case 'n': return FixedWithGroups(value, field.Precision < 0 ? 2 : field.Precision);
        case 'm': return FixedWithGroups(value, field.Precision < 0 ? 2 : field.Precision) + QStringLiteral(" zł");
        default: return FormatGeneral(value);
        }
    }

    const QString& FFormat;
    std::span<const TValue> FArgs;
    qsizetype FAt = 0;
    int FNext = 0;
};

// One section of a FormatFloat pattern, read into its parts.
struct TPattern {
    QString Prefix;
    QString Suffix;
    int IntegerZeros = 0;
    int DecimalZeros = 0;
    int DecimalHashes = 0;
    bool Groups = false;
    bool HasDigits = false;
    QString Exponent; // "E+", "E-", "e+" or "e-"
    int ExponentZeros = 0;
};

TPattern ReadPattern(const QString& section)
{
    TPattern p;
    bool inDecimals = false, seenDigit = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = int(section.indexOf(c, i + 1));
            const QString literal = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
            (seenDigit ? p.Suffix : p.Prefix) += literal;
            i = end < 0 ? int(section.size()) : end;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size()
                   && (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-')) && seenDigit) {
            p.Exponent = section.mid(i, 2);
            i += 2;
            while (i < section.size() && section[i] == QLatin1Char('0')) {
                ++p.ExponentZeros;
                ++i;
            }
            --i;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenDigit = p.HasDigits = true;
            if (inDecimals)
                (c == QLatin1Char('0') ? p.DecimalZeros : p.DecimalHashes) += 1;
            else if (c == QLatin1Char('0'))
                ++p.IntegerZeros;
        } else if (c == QLatin1Char('.')) {
            inDecimals = seenDigit = p.HasDigits = true;
        } else if (c == QLatin1Char(',')) {
            p.Groups = true;
        } else {
            (seenDigit ? p.Suffix : p.Prefix) += c;
        }
    }
    return p;
}

QString ApplyPattern(const TPattern& p, double value)
{
    if (!p.HasDigits)
        return p.Prefix + p.Suffix;
    const int decimals = std::min(p.DecimalZeros + p.DecimalHashes, 18);
    QString exponentText;
    double mantissa = std::fabs(value);
    if (!p.Exponent.isEmpty()) {
        const int intDigits = std::max(p.IntegerZeros, 1);
        int exponent = mantissa == 0 ? 0 : int(std::floor(std::log10(mantissa))) - (intDigits - 1);
        mantissa = mantissa / std::pow(10.0, exponent);
        const QString digits = QString::number(std::abs(exponent)).rightJustified(p.ExponentZeros, QLatin1Char('0'));
        const QString sign = exponent < 0 ? QStringLiteral("-") : (p.Exponent[1] == QLatin1Char('+') ? "+" : "");
        exponentText = p.Exponent.left(1) + sign + digits;
    }
    QString fixed = FormatFixed(mantissa, decimals);
    qsizetype point = fixed.indexOf(DecimalSeparator());
    QString whole = point < 0 ? fixed : fixed.left(point);
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    while (fraction.size() > p.DecimalZeros && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (whole == QLatin1String("0") && p.IntegerZeros == 0)
        whole.clear();
    whole = whole.rightJustified(p.IntegerZeros, QLatin1Char('0'));
    if (p.Groups)
        whole = Grouped(whole);
    QString number = whole;
    if (!fraction.isEmpty())
        number += DecimalSeparator() + fraction;
    return p.Prefix + number + exponentText + p.Suffix;
}

} // namespace

QString FormatValues(const QString& format, std::span<const TValue> args)
{
    return TFormatter(format, args).Run();
}

QString FormatFloatPattern(const QString& pattern, double value)
{
    if (!std::isfinite(value))
        return FormatGeneral(value);
    const QStringList sections = pattern.split(QLatin1Char(';'));
    if (pattern.isEmpty())
        return FormatGeneral(value);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return ApplyPattern(ReadPattern(sections[2]), 0);
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return ApplyPattern(ReadPattern(sections[1]), -value);
    const QString text = ApplyPattern(ReadPattern(sections[0]), value);
    return value < 0 ? QStringLiteral("-") + text : text;
}

QString IntToHexText(std::int32_t value, int digits)
{
    if (digits > kMaxFormatWidth)
        WidthTooLarge();
    return QString::number(std::uint32_t(value), 16).toUpper().rightJustified(std::max(digits, 0), QLatin1Char('0'));
}

} // namespace kredix
