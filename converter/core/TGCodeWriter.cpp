#include "converter/core/TGCodeWriter.h"

#include "platform/system/FixedNotation.h"
#include "platform/system/TRounding.h"

#include <QString>
#include <algorithm>
#include <charconv>

namespace frezik {

namespace {

constexpr int kLargestPrecision = 18;

std::string SeparatorText(const TConversionOptions& options)
{
    const QChar system = options.SystemDecimalSeparator;
    if (options.DecimalPoint && system == QLatin1Char(','))
        return ".";
    return QString(system).toStdString();
}

// The rounded value within [smallest, TConversionOptions::kLargestLineNumber]; NaN is the smallest.
int LineNumberWithin(double value, int smallest)
{
    return std::clamp(kredix::RoundHalfEven(value), smallest, TConversionOptions::kLargestLineNumber);
}

} // namespace

TGCodeWriter::TGCodeWriter(const TConversionOptions& options)
    : FSeparator(SeparatorText(options))
    , FCounter(LineNumberWithin(options.FirstLineNumber, 0))
    , FStep(LineNumberWithin(options.LineNumberStep, TConversionOptions::kSmallestLineNumberStep))
    , FLineNumbers(options.LineNumbers)
{}

void TGCodeWriter::BeginLine()
{
    if (!FLineNumbers)
        return;
    FText.push_back('N');
    if (FCounter < 10)
        FText.append("000");
    else if (FCounter < 100)
        FText.append("00");
    else if (FCounter < 1000)
        FText.push_back('0');
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, FCounter);
    FText.append(digits, end);
    FText.push_back(' ');
}

bool TGCodeWriter::Number(double value, int decimals, int precision)
{
    return kredix::AppendFixed(FText, value, decimals, precision, FSeparator)
           || kredix::AppendFixed(FText, value, decimals, kLargestPrecision - decimals, FSeparator);
}

void TGCodeWriter::EndLine()
{
    FText.push_back('\n');
    ++FLineCount;
    Advance();
}

void TGCodeWriter::SkipLine()
{
    Advance();
}

void TGCodeWriter::Line(std::string_view text)
{
    BeginLine();
    Word(text);
    EndLine();
}

void TGCodeWriter::Advance()
{
    FCounter = (FCounter + FStep) % 10000;
}

} // namespace frezik
