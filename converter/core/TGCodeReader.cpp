#include "converter/core/TGCodeReader.h"

#include "converter/core/HpglSyntax.h"
#include "platform/device/ArcReach.h"
#include "platform/device/HpglNumbers.h"
#include "platform/system/QuotedText.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace frezik {

namespace {

using kredix::ArcReach;
using kredix::FartherReach;
using kredix::IsFarMove;
using kredix::kFullTurn;
using kredix::kMillimetresPerInch;
using kredix::ParseHpglNumber;
using kredix::TPlanePoint;

// Longest number text of a word; longer ones are not read. The conversion writes at most 18
// digits, a sign and a decimal mark.
constexpr std::size_t kLongestNumber = 64;
constexpr std::string_view kAxisLetters = "XYZIJ";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    return pos;
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The end of a word's number from `pos`: a sign, then digits and decimal marks.
std::size_t NumberEnd(std::string_view line, std::size_t pos)
{
    if (pos < line.size() && (line[pos] == '+' || line[pos] == '-'))
        ++pos;
    while (pos < line.size() && (IsDigit(line[pos]) || line[pos] == '.' || line[pos] == ','))
        ++pos;
    return pos;
}

// A number with a point or a comma as its decimal mark, as the conversion writes it under either
// setting of the decimal point.
bool ParseWordNumber(std::string_view text, double& value)
{
    if (text.size() > kLongestNumber)
        return false;
    std::array<char, kLongestNumber> copy{};
    std::transform(text.begin(), text.end(), copy.begin(), [](char c) { return c == ',' ? '.' : c; });
    return ParseHpglNumber(std::string_view(copy.data(), text.size()), value);
}

bool IsWholeNumber(double value)
{
    return value >= 0 && value == std::floor(value);
}

// G codes that take the tool nowhere along X or Y: dwell, the XY plane, cutter and tool length
// compensation off or length on (Z only), the work offsets (the program's zero stays its zero),
// path modes, canned cycles off and feed per minute. Codes with a decimal part are not among them.
constexpr std::array<int, 15> kStillGCodes{4, 17, 40, 43, 49, 54, 55, 56, 57, 58, 59, 61, 64, 80, 94};
constexpr double kLargestGCode = 99;

bool IsStillGCode(int code)
{
    return std::find(kStillGCodes.begin(), kStillGCodes.end(), code) != kStillGCodes.end();
}

// Sets a mode a line names once, or twice the same; false when the line names both of its values.
bool SetMode(std::optional<bool>& mode, bool value)
{
    if (mode && *mode != value)
        return false;
    mode = value;
    return true;
}

bool IsArc(int motion)
{
    return motion == 2 || motion == 3;
}

// A reach in millimetres beyond the one far-move rule.
bool IsFar(double reach)
{
    return IsFarMove(reach, kMillimetresPerInch);
}

// Degrees from the start to the end about the centre, turning counter-clockwise (positive) or
// clockwise (negative); an end on the start's ray makes a full turn.
double ArcSweep(TPlanePoint centre, TPlanePoint start, TPlanePoint end, bool counterClockwise)
{
    const double startDegrees = std::atan2(start.Y - centre.Y, start.X - centre.X) * 180 / std::numbers::pi;
    const double endDegrees = std::atan2(end.Y - centre.Y, end.X - centre.X) * 180 / std::numbers::pi;
    const double turn = counterClockwise ? endDegrees - startDegrees : startDegrees - endDegrees;
    double sweep = std::fmod(turn + 2 * kFullTurn, kFullTurn);
    if (sweep <= 0)
        sweep = kFullTurn;
    return counterClockwise ? sweep : -sweep;
}

} // namespace

kredix::TMoveRisks MoveRisksOfGCode(std::string_view gcode)
{
    return TGCodeReader(gcode).Read();
}

kredix::TMoveRisks TGCodeReader::Read()
{
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = FText.find('\n', pos);
        std::string_view line = FText.substr(pos, end == std::string_view::npos ? end : end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        FLineNumber = FLineNumber < INT_MAX ? FLineNumber + 1 : INT_MAX;
        ReadLine(line);
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
    return FRisks;
}

void TGCodeReader::ReadLine(std::string_view line)
{
    FLine = line;
    FLineFar = false;
    TBlock block;
    if (!Parse(line, block) || !CanRun(block)) {
        NoteUnread();
        return;
    }
    Run(block);
}

// line := blanks ["/"] { word | comment | blanks } [";" comment to the end], or "%" alone;
// word := letter blanks number.
bool TGCodeReader::Parse(std::string_view line, TBlock& block)
{
    std::size_t pos = SkipBlanks(line, 0);
    if (pos < line.size() && line[pos] == '/')
        ++pos;
    if (TrimBlanks(line.substr(pos)) == "%")
        return true;
    for (;;) {
        pos = SkipBlanks(line, pos);
        if (pos >= line.size() || line[pos] == ';')
            return true;
        if (line[pos] == '(') {
            const std::size_t close = line.find(')', pos);
            if (close == std::string_view::npos)
                return false;
            pos = close + 1;
            continue;
        }
        const char letter = Upper(line[pos]);
        if (letter < 'A' || letter > 'Z')
            return false;
        const std::size_t start = SkipBlanks(line, pos + 1);
        pos = NumberEnd(line, start);
        const std::string_view number = line.substr(start, pos - start);
        double value = 0;
        if (!ParseWordNumber(number, value) || !TakeWord(letter, value, number, block))
            return false;
    }
}

bool TGCodeReader::TakeWord(char letter, double value, std::string_view number, TBlock& block)
{
    TMove& move = block.Moves[std::size_t(block.MoveCount - 1)];
    if (const std::size_t axis = kAxisLetters.find(letter); axis != std::string_view::npos) {
        if (move.Words[axis]) // the same axis twice in one move
            return false;
        move.Words[axis] = value;
        return true;
    }
    switch (letter) {
    case 'N': return std::all_of(number.begin(), number.end(), IsDigit);
    case 'M': return IsWholeNumber(value) && value != 98 && value != 99; // no subprogram calls or jumps
    case 'F':
    case 'S':
    case 'T':
    case 'H':
    case 'D': return true;
    case 'P': move.Turns = true; return true;
    case 'G': break;
    default: return false;
    }
    if (!IsWholeNumber(value) || value > kLargestGCode)
        return false;
    const int code = int(value);
    if (code == 20 || code == 21)
        return SetMode(block.Inches, code == 20);
    if (code == 90 || code == 91)
        return SetMode(block.Relative, code == 91);
    if (code > 3)
        return IsStillGCode(code);
    if (move.Motion == kNoMotion) {
        move.Motion = code;
        return true;
    }
    if (block.MoveCount == kMostMoves)
        return false;
    block.Moves[std::size_t(block.MoveCount++)].Motion = code;
    return true;
}

bool TGCodeReader::CanRun(const TBlock& block) const
{
    int motion = FMotion;
    for (int i = 0; i < block.MoveCount; ++i) {
        const TMove& move = block.Moves[std::size_t(i)];
        if (move.Motion != kNoMotion)
            motion = move.Motion;
        const bool centre = move.Words[aI] || move.Words[aJ];
        const bool axes = move.Words[aX] || move.Words[aY] || move.Words[aZ];
        if (IsArc(motion) ? axes && !centre : centre)
            return false;
    }
    return true;
}

void TGCodeReader::Run(const TBlock& block)
{
    FInches = block.Inches.value_or(FInches);
    FRelative = block.Relative.value_or(FRelative);
    const double unit = FInches ? kMillimetresPerInch : 1;
    for (int i = 0; i < block.MoveCount; ++i) {
        const TMove& move = block.Moves[std::size_t(i)];
        if (move.Motion != kNoMotion)
            FMotion = move.Motion;
        if (std::none_of(move.Words.begin(), move.Words.end(), [](const auto& word) { return word.has_value(); }))
            continue;
        if (IsArc(FMotion))
            Arc(move, unit, FMotion == 3);
        else
            Straight(move, unit);
    }
}

// A straight line lies within the bound when both its ends do: a move back from a far point is far too.
void TGCodeReader::Straight(const TMove& move, double unit)
{
    const double toX = Target(move, aX, FX, unit);
    const double toY = Target(move, aY, FY, unit);
    NoteReach(FartherReach(FX, toX), FartherReach(FY, toY));
    FX = toX;
    FY = toY;
}

// An arc reaches its ends, its centre and, between them, the far side of its circle.
void TGCodeReader::Arc(const TMove& move, double unit, bool counterClockwise)
{
    const TPlanePoint start{FX, FY};
    const TPlanePoint end{Target(move, aX, FX, unit), Target(move, aY, FY, unit)};
    const TPlanePoint centre{FX + move.Words[aI].value_or(0) * unit, FY + move.Words[aJ].value_or(0) * unit};
    double sweep = ArcSweep(centre, start, end, counterClockwise);
    if (move.Turns)
        sweep = counterClockwise ? kFullTurn : -kFullTurn;
    const TPlanePoint reach = ArcReach(centre.X, centre.Y, start.X, start.Y, sweep);
    NoteReach(FartherReach(FartherReach(reach.X, centre.X), end.X),
              FartherReach(FartherReach(reach.Y, centre.Y), end.Y));
    FX = end.X;
    FY = end.Y;
}

double TGCodeReader::Target(const TMove& move, TAxis axis, double from, double unit) const
{
    const std::optional<double>& word = move.Words[axis];
    if (!word)
        return from;
    return FRelative ? from + *word * unit : *word * unit;
}

// Counted once per line; the first is named.
void TGCodeReader::NoteReach(double reachX, double reachY)
{
    if (FLineFar || (!IsFar(reachX) && !IsFar(reachY)))
        return;
    FLineFar = true;
    FRisks.FarMoves.Note(FLineNumber, [&] { return LineText(); });
}

void TGCodeReader::NoteUnread()
{
    FRisks.NoteUnread(FLineNumber, [&] { return LineText(); });
}

QString TGCodeReader::LineText() const
{
    return kredix::QuotedCp1250(QByteArrayView(FLine.data(), qsizetype(FLine.size())));
}

} // namespace frezik
