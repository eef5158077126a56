#include "platform/device/TDeviceHpglReader.h"

#include "platform/device/ArcReach.h"
#include "platform/device/HpglNumbers.h"
#include "platform/system/QuotedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

namespace kredix {

namespace {

constexpr double kPlotterUnitsPerInch = 1016;

constexpr char kEscape = '\x1b';
constexpr char kDefaultLabelEnd = '\x03';

// Commands that take no pen beyond the point where it stands (or beyond the tick or character
// cell there): settings, queries, pens, line and fill types, the polygon buffer, windows and
// P1/P2 (which change no plotter-unit coordinate without a scale), paper and plot control.
constexpr std::string_view kStillCommands[] = {
    "AC", "AD", "AF", "AH", "AP", "AS", "BF", "BP", "CA", "CC", "CF", "CM", "CO", "CR", "CS", "CT", "CV", "DC", "DI",
    "DL", "DP", "DR", "DS", "DV", "EC", "EP", "ES", "FI", "FN", "FP", "FR", "FS", "FT", "GC", "GM", "IM", "IP", "IR",
    "IV", "IW", "KY", "LA", "LM", "LO", "LT", "MC", "MG", "MT", "NP", "NR", "OA", "OC", "OD", "OE", "OF", "OG", "OH",
    "OI", "OK", "OL", "OO", "OP", "OS", "OT", "OW", "PC", "PG", "PM", "PP", "PS", "PT", "PW", "QL", "RF", "SA", "SB",
    "SD", "SG", "SI", "SL", "SP", "SR", "SS", "ST", "SV", "TD", "TL", "TR", "UL", "VS", "XT", "YT"};

bool IsStill(std::string_view name)
{
    return std::find(std::begin(kStillCommands), std::end(kStillCommands), name) != std::end(kStillCommands);
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

bool IsNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

// Blanks, line breaks and the other control characters, all but the escape, part parameters and commands.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ' && c != kEscape;
}

} // namespace

TMoveRisks SendRisksOfPlotterUnits(std::string_view hpgl)
{
    return TDeviceHpglReader(hpgl).Read();
}

// text := { blank | ";" | "," | command | escape sequence | stray text }
TMoveRisks TDeviceHpglReader::Read()
{
    while (FPos < FText.size()) {
        const char c = FText[FPos];
        if (IsBlank(c) || c == ';' || c == ',')
            ++FPos;
        else if (c == kEscape)
            ReadEscape();
        else if (IsLetter(c) && FPos + 1 < FText.size() && IsLetter(FText[FPos + 1]))
            ReadCommand();
        else
            ReadStray();
    }
    return FRisks;
}

// command := letter letter parameters; the mnemonic in either case.
void TDeviceHpglReader::ReadCommand()
{
    FCommandStart = FPos;
    FCommandEnded = false;
    FCommandFar = false;
    FCommandUnread = false;
    const std::array<char, 2> name{Upper(FText[FPos]), Upper(FText[FPos + 1])};
    FPos += 2;
    RunCommand(std::string_view(name.data(), name.size()));
}

// One branch per command that moves the pen or changes how the text is read; the rest either
// keeps the pen where it is or is unknown.
void TDeviceHpglReader::RunCommand(std::string_view name)
{
    if (name == "PA" || name == "PR" || name == "IN" || name == "DF")
        FRelative = name == "PR";
    if (name == "IN" || name == "DF")
        FLabelEnd = kDefaultLabelEnd;
    if (name == "PA" || name == "PR" || name == "PU" || name == "PD")
        Moves();
    else if (name == "CI")
        Circle();
    else if (name == "AA" || name == "AR")
        ArcAbout(name == "AR");
    else if (name == "AT" || name == "RT")
        ArcThrough(name == "RT");
    else if (name == "BZ" || name == "BR")
        Beziers(name == "BR");
    else if (name == "EA" || name == "RA" || name == "ER" || name == "RR")
        Rectangle(name == "ER" || name == "RR");
    else if (name == "EW" || name == "WG")
        Wedge();
    else if (name == "SC" || name == "RO" || name == "CP")
        ReadPlacement(name);
    else if (name == "LB" || name == "BL" || name == "WD")
        ReadLabel(name == "LB");
    else if (name == "PE")
        ReadEncoded();
    else if (name == "DT")
        ReadTerminator();
    else if (name == "SM")
        ReadSymbolMode();
    else if (name == "IN" || name == "DF" || IsStill(name))
        SkipParameters();
    else {
        NoteUnread();
        SkipToCommandEnd();
    }
}

// escape sequence := ESC "." letter [parameters] [":"] (device control) | ESC "%" [number] letter
// (a change of language). Any other escape is noted.
void TDeviceHpglReader::ReadEscape()
{
    FCommandStart = FPos;
    FCommandUnread = false;
    ++FPos;
    const char kind = FPos < FText.size() ? FText[FPos] : '\0';
    if (kind != '.' && kind != '%') {
        NoteUnread();
        return;
    }
    ++FPos;
    if (kind == '.' && FPos < FText.size())
        ++FPos;
    while (FPos < FText.size()
           && (IsNumberCharacter(FText[FPos]) || FText[FPos] == ';' || FText[FPos] == '+' || FText[FPos] == '-'
               || FText[FPos] == ','))
        ++FPos;
    if (FPos < FText.size() && (kind == '.' ? FText[FPos] == ':' : IsLetter(FText[FPos])))
        ++FPos;
}

// Text that is no command, up to the next ";", line break, command or escape: one unread note.
void TDeviceHpglReader::ReadStray()
{
    FCommandStart = FPos;
    FCommandUnread = false;
    NoteUnread();
    ++FPos;
    while (FPos < FText.size()) {
        const char c = FText[FPos];
        if (c == ';' || c == '\n' || c == kEscape
            || (IsLetter(c) && FPos + 1 < FText.size() && IsLetter(FText[FPos + 1])))
            return;
        ++FPos;
    }
}

// "LB", "BL" and "WD": text up to the label terminator, or to the end of the text without one.
// A label drawn ("LB") moves the pen by its size, which the check does not know.
void TDeviceHpglReader::ReadLabel(bool drawn)
{
    if (drawn)
        NoteUnread();
    const std::size_t end = FText.find(FLabelEnd, FPos);
    FPos = end == std::string_view::npos ? FText.size() : end + 1;
}

// "PE" encoded pairs ";": the pairs are letters and signs the check does not decode.
void TDeviceHpglReader::ReadEncoded()
{
    NoteUnread();
    const std::size_t end = FText.find(';', FPos);
    FPos = end == std::string_view::npos ? FText.size() : end + 1;
}

// "DT" [character ["," mode]] [";"]: the label terminator; "DT;" puts back the default.
void TDeviceHpglReader::ReadTerminator()
{
    if (FPos >= FText.size())
        return;
    const char terminator = FText[FPos++];
    if (terminator == ';') {
        FLabelEnd = kDefaultLabelEnd;
        return;
    }
    FLabelEnd = terminator;
    SkipParameters();
}

// "SM" [character] [";"]: the character is taken as it is, whatever it is.
void TDeviceHpglReader::ReadSymbolMode()
{
    if (FPos < FText.size() && FText[FPos] != ';')
        ++FPos;
    SkipParameters();
}

// parameter := number | '"' text '"'; parted by blanks and commas, and a sign starts a number.
TDeviceHpglReader::TToken TDeviceHpglReader::NextParameter(double& value)
{
    while (!FCommandEnded && FPos < FText.size() && (IsBlank(FText[FPos]) || FText[FPos] == ','))
        ++FPos;
    if (FCommandEnded || FPos >= FText.size() || IsLetter(FText[FPos]) || FText[FPos] == kEscape) {
        FCommandEnded = true;
        return TToken::tEnd;
    }
    FParameterStart = FPos;
    const char c = FText[FPos];
    if (c == ';') {
        ++FPos;
        FCommandEnded = true;
        return TToken::tEnd;
    }
    if (c == '"') {
        const std::size_t close = FText.find('"', FPos + 1);
        FPos = close == std::string_view::npos ? FText.size() : close + 1;
        return TToken::tString;
    }
    if (!IsNumberCharacter(c) && c != '+' && c != '-') {
        SkipToCommandEnd();
        return TToken::tBad;
    }
    ++FPos;
    while (FPos < FText.size() && IsNumberCharacter(FText[FPos]))
        ++FPos;
    if (ParseHpglNumber(FText.substr(FParameterStart, FPos - FParameterStart), value))
        return TToken::tNumber;
    SkipToCommandEnd();
    return TToken::tBad;
}

bool TDeviceHpglReader::ReadNumbers(double* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (NextParameter(values[i]) != TToken::tNumber) {
            NoteUnread();
            SkipToCommandEnd();
            return false;
        }
    }
    return true;
}

// The parameters of a command that moves nothing, read so that a quoted string or a stray
// letter in them is not taken for a command; a number that cannot be read is noted.
void TDeviceHpglReader::SkipParameters()
{
    double value = 0;
    for (;;) {
        const TToken token = NextParameter(value);
        if (token == TToken::tEnd)
            return;
        if (token == TToken::tBad) {
            NoteUnread();
            return;
        }
    }
}

// To just after the command's ";", or to the next command, escape or line break.
void TDeviceHpglReader::SkipToCommandEnd()
{
    while (!FCommandEnded && FPos < FText.size()) {
        const char c = FText[FPos];
        if (IsLetter(c) || c == kEscape || c == '\n')
            break;
        ++FPos;
        if (c == ';')
            break;
    }
    FCommandEnded = true;
}

// "PA", "PR", "PU", "PD" [x "," y {"," x "," y}]: each pair a straight move, absolute or
// relative. A lone last number is noted, as the device may take it either way.
void TDeviceHpglReader::Moves()
{
    for (;;) {
        double x = 0, y = 0;
        const TToken first = NextParameter(x);
        if (first == TToken::tEnd)
            return;
        const std::size_t pairStart = FParameterStart;
        if (first != TToken::tNumber || NextParameter(y) != TToken::tNumber) {
            NoteUnread();
            SkipToCommandEnd();
            return;
        }
        const TPlanePoint from{FX, FY};
        FX = FRelative ? FX + x : x;
        FY = FRelative ? FY + y : y;
        NoteStraightMove(from.X, from.Y, pairStart);
    }
}

// "CI" radius ["," chord]: a circle about the pen, which goes out to it and comes back.
void TDeviceHpglReader::Circle()
{
    std::array<double, 1> radius{};
    const std::size_t from = FPos;
    if (!ReadNumbers(radius.data(), 1))
        return;
    NoteReach(std::fabs(FX) + std::fabs(radius[0]), std::fabs(FY) + std::fabs(radius[0]), from);
    SkipParameters();
}

// "AA" cx "," cy "," sweep ["," chord], "AR" with the centre relative to the pen: the pen turns
// about the centre by the sweep in degrees, counter-clockwise when positive.
void TDeviceHpglReader::ArcAbout(bool relative)
{
    std::array<double, 3> arc{};
    const std::size_t from = FPos;
    if (!ReadNumbers(arc.data(), int(arc.size())))
        return;
    const double centreX = relative ? FX + arc[0] : arc[0];
    const double centreY = relative ? FY + arc[1] : arc[1];
    const TPlanePoint reach = ArcReach(centreX, centreY, FX, FY, arc[2]);
    NoteReach(reach.X, reach.Y, from);
    const TPlanePoint end = TurnedAbout(centreX, centreY, FX - centreX, FY - centreY, arc[2] * std::numbers::pi / 180);
    FX = end.X;
    FY = end.Y;
    SkipParameters();
}

// "AT" x1 "," y1 "," x2 "," y2 ["," chord], "RT" relative to the pen: an arc from the pen through
// the first point to the second; a straight line when the three points lie on one.
void TDeviceHpglReader::ArcThrough(bool relative)
{
    std::array<double, 4> points{};
    const std::size_t from = FPos;
    if (!ReadNumbers(points.data(), int(points.size())))
        return;
    const TPlanePoint start{FX, FY};
    const TPlanePoint through{relative ? FX + points[0] : points[0], relative ? FY + points[1] : points[1]};
    const TPlanePoint end{relative ? FX + points[2] : points[2], relative ? FY + points[3] : points[3]};
    const double d =
        2 * (start.X * (through.Y - end.Y) + through.X * (end.Y - start.Y) + end.X * (start.Y - through.Y));
    TPlanePoint reach{std::max(FartherReach(start.X, through.X), std::fabs(end.X)),
                      std::max(FartherReach(start.Y, through.Y), std::fabs(end.Y))};
    if (d != 0 && std::isfinite(d)) {
        const auto squared = [](const TPlanePoint& p) { return p.X * p.X + p.Y * p.Y; };
        const double centreX = (squared(start) * (through.Y - end.Y) + squared(through) * (end.Y - start.Y)
                                + squared(end) * (start.Y - through.Y))
                               / d;
        const double centreY = (squared(start) * (end.X - through.X) + squared(through) * (start.X - end.X)
                                + squared(end) * (through.X - start.X))
                               / d;
        const auto degrees = [&](const TPlanePoint& p) {
            return std::atan2(p.Y - centreY, p.X - centreX) * 180 / std::numbers::pi;
        };
        const double toEnd = std::fmod(degrees(end) - degrees(start) + 2 * kFullTurn, kFullTurn);
        const double toThrough = std::fmod(degrees(through) - degrees(start) + 2 * kFullTurn, kFullTurn);
        const double sweep = toThrough < toEnd ? toEnd : toEnd - kFullTurn;
        const TPlanePoint arc = ArcReach(centreX, centreY, start.X, start.Y, sweep);
        reach = {std::max(reach.X, arc.X), std::max(reach.Y, arc.Y)};
    }
    NoteReach(reach.X, reach.Y, from);
    FX = end.X;
    FY = end.Y;
    SkipParameters();
}

// "BZ" {x1 "," y1 "," x2 "," y2 "," x3 "," y3}, "BR" relative to each curve's start: a curve
// stays within its control points.
void TDeviceHpglReader::Beziers(bool relative)
{
    for (;;) {
        double x = 0;
        const TToken first = NextParameter(x);
        if (first == TToken::tEnd)
            return;
        const std::size_t curveStart = FParameterStart;
        std::array<double, 6> curve{x};
        if (first != TToken::tNumber || !ReadNumbers(curve.data() + 1, int(curve.size()) - 1)) {
            NoteUnread();
            SkipToCommandEnd();
            return;
        }
        TPlanePoint reach{std::fabs(FX), std::fabs(FY)};
        for (std::size_t i = 0; i < curve.size(); i += 2) {
            reach.X = std::max(reach.X, std::fabs(relative ? FX + curve[i] : curve[i]));
            reach.Y = std::max(reach.Y, std::fabs(relative ? FY + curve[i + 1] : curve[i + 1]));
        }
        NoteReach(reach.X, reach.Y, curveStart);
        FX = relative ? FX + curve[4] : curve[4];
        FY = relative ? FY + curve[5] : curve[5];
    }
}

// "EA", "RA" x "," y: a rectangle from the pen to the corner; "ER", "RR" dx "," dy relative to
// the pen. The pen stays where it is.
void TDeviceHpglReader::Rectangle(bool relative)
{
    std::array<double, 2> corner{};
    const std::size_t from = FPos;
    if (!ReadNumbers(corner.data(), int(corner.size())))
        return;
    NoteReach(FartherReach(FX, relative ? FX + corner[0] : corner[0]),
              FartherReach(FY, relative ? FY + corner[1] : corner[1]), from);
    SkipParameters();
}

// "EW", "WG" radius "," start angle "," sweep ["," chord]: a wedge about the pen, its arc from
// the start angle; a negative radius starts on the opposite side. The pen stays where it is.
void TDeviceHpglReader::Wedge()
{
    std::array<double, 3> wedge{};
    const std::size_t from = FPos;
    if (!ReadNumbers(wedge.data(), int(wedge.size())))
        return;
    const TPlanePoint start = TurnedAbout(FX, FY, wedge[0], 0, wedge[1] * std::numbers::pi / 180);
    const TPlanePoint arc = ArcReach(FX, FY, start.X, start.Y, wedge[2]);
    NoteReach(std::max(arc.X, std::fabs(FX)), std::max(arc.Y, std::fabs(FY)), from);
    SkipParameters();
}

// "SC;", "RO;", "RO0" and "CP;" change nothing a move reaches; with parameters a scale turns the
// numbers into user units, a rotation turns the plot and "CP" moves by character cells.
void TDeviceHpglReader::ReadPlacement(std::string_view name)
{
    double value = 0;
    const TToken first = NextParameter(value);
    if (first == TToken::tEnd)
        return;
    if (name != "RO" || first != TToken::tNumber || value != 0)
        NoteUnread();
    SkipParameters();
}

// Counted once per command; the first is named.
void TDeviceHpglReader::NoteReach(double reachX, double reachY, std::size_t from)
{
    if (FCommandFar || (!IsFarMove(reachX, kPlotterUnitsPerInch) && !IsFarMove(reachY, kPlotterUnitsPerInch)))
        return;
    FCommandFar = true;
    FRisks.FarMoves.Note(LineAt(FCommandStart), [&] { return CommandText(from); });
}

// A straight line lies within the bound when both its ends do: a move back from a far point is far too.
void TDeviceHpglReader::NoteStraightMove(double fromX, double fromY, std::size_t from)
{
    NoteReach(FartherReach(fromX, FX), FartherReach(fromY, FY), from);
}

void TDeviceHpglReader::NoteUnread()
{
    if (FCommandUnread)
        return;
    FCommandUnread = true;
    FRisks.NoteUnread(LineAt(FCommandStart), [&] { return CommandText(FCommandStart); });
}

// Line numbers are asked for in the order of the text, so the line breaks are counted once.
int TDeviceHpglReader::LineAt(std::size_t position)
{
    position = std::min(position, FText.size());
    if (position > FCountedTo) {
        FCountedLine +=
            int(std::count(FText.begin() + std::ptrdiff_t(FCountedTo), FText.begin() + std::ptrdiff_t(position), '\n'));
        FCountedTo = position;
    }
    return FCountedLine;
}

// The command being read, up to its ";" or its line's end, as a message quotes it. One too long to
// quote whole is quoted from `from` (the parameters that reach far) after its name and "…".
QString TDeviceHpglReader::CommandText(std::size_t from) const
{
    const auto untilEnd = [&](std::size_t start) {
        const std::size_t end = FText.find_first_of(";\n", start);
        std::string_view text = FText.substr(start, end == std::string_view::npos ? end : end - start + 1);
        if (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        return text;
    };
    const std::string_view whole = untilEnd(FCommandStart);
    if (whole.size() <= std::size_t(kQuotedTextLength) || from <= FCommandStart + 2
        || from >= FCommandStart + whole.size())
        return QuotedUtf8(whole);
    const std::string_view name = FText.substr(FCommandStart, 2);
    const std::string_view rest = untilEnd(from).substr(0, std::size_t(kQuotedTextLength));
    return QuotedText(QString::fromLatin1(name.data(), 2) + kQuotedTextCut
                      + QString::fromUtf8(rest.data(), qsizetype(rest.size())));
}

} // namespace kredix
