#include "platform/device/TCutterTextReader.h"

#include "platform/device/HpglNumbers.h"
#include "platform/system/QuotedText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kredix {

namespace {

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool StartsNumber(char c)
{
    return IsDigit(c) || c == '+' || c == '-' || c == '.';
}

} // namespace

TMoveRisks SendRisksOfCutterText(std::string_view text, double xStepsPerInch, double yStepsPerInch)
{
    return TCutterTextReader(text, xStepsPerInch, yStepsPerInch).Read();
}

// text := { blank | instruction | pairs | stray text }
TMoveRisks TCutterTextReader::Read()
{
    while (FPos < FText.size()) {
        const char c = FText[FPos];
        if (IsBlank(c)) {
            FLine += c == '\n' ? 1 : 0;
            ++FPos;
        } else if (StartsNumber(c)) {
            ReadPairs();
        } else {
            ReadInstruction();
        }
    }
    return FRisks;
}

// instruction := ";:" | "@" | "H" | "A" | "L" digits | "EC" ("N" | digits) | "V" digits | "U" | "D"
void TCutterTextReader::ReadInstruction()
{
    const char c = FText[FPos];
    const char next = FPos + 1 < FText.size() ? FText[FPos + 1] : '\0';
    if (c == 'U' || c == 'D') {
        FPen = c;
        FInstructionFar = false;
        ++FPos;
        return;
    }
    FPen = '\0';
    if (c == ';' && next == ':') {
        FPos += 2;
    } else if (c == '@' || c == 'A') {
        ++FPos;
    } else if (c == 'H') {
        FInstructionFar = false;
        ++FPos;
        MoveTo(0, 0, FPos - 1);
    } else if (c == 'L' || c == 'V') {
        ++FPos;
        SkipDigits();
    } else if (c == 'E' && next == 'C') {
        FPos += 2;
        if (FPos < FText.size() && FText[FPos] == 'N')
            ++FPos;
        else
            SkipDigits();
    } else {
        ReadStray();
    }
}

void TCutterTextReader::SkipDigits()
{
    while (FPos < FText.size() && IsDigit(FText[FPos]))
        ++FPos;
}

// pairs := number "," number { "," number "," number }, each pair a move of the last "U" or "D".
void TCutterTextReader::ReadPairs()
{
    if (FPen == '\0') {
        ReadStray();
        return;
    }
    for (;;) {
        const std::size_t pairStart = FPos;
        double x = 0, y = 0;
        const bool xRead = ReadNumber(x) && FPos < FText.size() && FText[FPos] == ',';
        if (xRead)
            ++FPos;
        if (!xRead || !ReadNumber(y)) {
            FPos = pairStart;
            ReadStray();
            return;
        }
        MoveTo(x, y, pairStart);
        if (FPos + 1 >= FText.size() || FText[FPos] != ',' || !StartsNumber(FText[FPos + 1]))
            return;
        ++FPos;
    }
}

bool TCutterTextReader::ReadNumber(double& value)
{
    const std::size_t start = FPos;
    if (FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-'))
        ++FPos;
    while (FPos < FText.size() && (IsDigit(FText[FPos]) || FText[FPos] == '.'))
        ++FPos;
    return ParseHpglNumber(FText.substr(start, FPos - start), value);
}

// Text the device would not take as an instruction or a move, up to the next blank: one unread
// note; no pairs follow it.
void TCutterTextReader::ReadStray()
{
    FPen = '\0';
    NoteUnread(FPos);
    FPos = RunEnd(FPos);
}

std::size_t TCutterTextReader::RunEnd(std::size_t from) const
{
    const auto blank = std::find_if(FText.begin() + std::ptrdiff_t(from), FText.end(), IsBlank);
    return std::size_t(blank - FText.begin());
}

// A straight line lies within the bound when both its ends do: a move back from a far point is
// far too. Counted once per "U" or "D"; the first is named by its letter and the pair ("H" by itself).
void TCutterTextReader::MoveTo(double x, double y, std::size_t pairStart)
{
    const bool far = IsFarMove(FartherReach(FX, x), FXStepsPerInch) || IsFarMove(FartherReach(FY, y), FYStepsPerInch);
    FX = x;
    FY = y;
    if (!far || FInstructionFar)
        return;
    FInstructionFar = true;
    FRisks.FarMoves.Note(FLine, [&] {
        const std::string_view pair = FText.substr(pairStart, FPos - pairStart);
        return FPen == '\0' ? QuotedUtf8(pair) : QuotedUtf8(std::string(1, FPen) + std::string(pair));
    });
}

void TCutterTextReader::NoteUnread(std::size_t from)
{
    FRisks.NoteUnread(FLine, [&] { return QuotedUtf8(FText.substr(from, RunEnd(from) - from)); });
}

} // namespace kredix
