#include "app/import/TMacroStatementWriter.h"

#include "platform/system/FixedNotation.h"

#include <charconv>
#include <stdexcept>

namespace kdraw {

namespace {

constexpr int kDecimals = 3;
constexpr int kSignificantDigits = 8;
// Digits enough for every number below kMaxMacroNumber with its three decimals.
constexpr int kWidestPrecision = 15;

constexpr std::string_view kColourNames[] = {
    "clBlack", "clBlue", "clRed",     "clGreen", "$0000ffff", "clMaroon",  "clGray",
    "clNavy",  "clred",  "$000080f4", "clgreen", "clblue",    "$00710D34", "$00722FEE",
};

constexpr std::string_view kLineEnd = "\r\n";

} // namespace

std::string_view MacroColourName(TMacroColour colour)
{
    return kColourNames[static_cast<std::size_t>(colour)];
}

TMacroStatementWriter::TMacroStatementWriter(std::size_t reserveBytes)
{
    FText.reserve(reserveBytes);
    FText.append("begin").append(kLineEnd);
}

bool TMacroStatementWriter::Writable(double value)
{
    return kredix::InImportRange(value);
}

void TMacroStatementWriter::SetPointArray(std::int64_t index, kredix::TDoublePoint point)
{
    FText.append("setpointarray(");
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, index);
    FText.append(digits, end);
    FText.push_back(',');
    Number(point.X);
    FText.push_back(',');
    Number(point.Y);
    Close();
}

void TMacroStatementWriter::PolyLine()
{
    FText.append("polyline;").append(kLineEnd);
}

void TMacroStatementWriter::Polygon()
{
    FText.append("polygon;").append(kLineEnd);
}

void TMacroStatementWriter::SetPenColor(TMacroColour colour)
{
    FText.append("setpencolor(");
    FText.append(MacroColourName(colour));
    Close();
}

void TMacroStatementWriter::Line(kredix::TDoublePoint from, kredix::TDoublePoint to)
{
    FText.append("line(");
    Number(from.X);
    FText.push_back(',');
    Number(from.Y);
    FText.push_back(',');
    Number(to.X);
    FText.push_back(',');
    Number(to.Y);
    Close();
}

void TMacroStatementWriter::Arc(kredix::TDoublePoint centre, double radius, double startDegrees, double endDegrees)
{
    FText.append("arc(");
    Number(centre.X);
    FText.push_back(',');
    Number(centre.Y);
    FText.push_back(',');
    Number(radius);
    FText.push_back(',');
    Number(startDegrees);
    FText.push_back(',');
    Number(endDegrees);
    Close();
}

void TMacroStatementWriter::Circle(kredix::TDoublePoint centre, double radius)
{
    FText.append("circle(");
    Number(centre.X);
    FText.push_back(',');
    Number(centre.Y);
    FText.push_back(',');
    Number(radius);
    Close();
}

void TMacroStatementWriter::DeSelectAll()
{
    FText.append("deselectall;").append(kLineEnd);
}

std::string TMacroStatementWriter::Finish()
{
    FText.append("refresh;").append(kLineEnd).append("end.").append(kLineEnd);
    return std::move(FText);
}

// Eight significant digits as a rule; a number with more digits before the point keeps them all,
// so the text never needs an exponent, which the macro language does not read.
void TMacroStatementWriter::Number(double value)
{
    if (!Writable(value))
        throw std::logic_error("a number outside the macro text's range reached the writer");
    if (!kredix::AppendFixed(FText, value, kDecimals, kSignificantDigits, "."))
        kredix::AppendFixed(FText, value, kDecimals, kWidestPrecision, ".");
}

void TMacroStatementWriter::Close()
{
    FText.append(");").append(kLineEnd);
}

} // namespace kdraw
