#include "converter/core/THpglConverter.h"

#include "converter/core/ConverterTexts.h"
#include "converter/core/HpglSyntax.h"
#include "converter/core/PltFileText.h"
#include "platform/device/ArcReach.h"
#include "platform/device/HpglNumbers.h"
#include "platform/system/QuotedText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace frezik {

namespace {

using kredix::ArcReach;
using kredix::kFullTurn;
using kredix::kMillimetresPerInch;
using kredix::ParseHpglInteger;
using kredix::ParseHpglNumber;
using kredix::RGB;
using kredix::TColor;
using kredix::TPlanePoint;
using kredix::TurnedAbout;

constexpr double kPlotterUnitsPerInch = 1016;
constexpr int kXyDecimals = 3;
constexpr int kXyPrecision = 10;
constexpr int kDepthPrecision = 5;
constexpr int kMillimetreDepthDecimals = 2;
// Inch depths are a few thousandths: two decimals would round pen 1 to zero and merge pens.
constexpr int kInchDepthDecimals = 3;
constexpr int kSafeHeightDecimals = 2;
constexpr int kSafeHeightPrecision = 4;

// Bounds of the option controls; values outside are brought inside so every number has a
// fixed form.
constexpr double kMinScale = 1, kMaxScale = 1000;
constexpr double kMinSafeHeight = 0.1, kMaxSafeHeight = 100;
constexpr double kMaxDepth = 100000;

constexpr TColor kPen1Color = RGB(0, 255, 0);
constexpr TColor kLiftColor = RGB(255, 255, 255);
constexpr TColor kArcColor = RGB(255, 35, 18);

// Arcs shorter or smaller than the output resolution are not arcs a controller can take: an end
// point equal to the start would read as a full circle.
constexpr double kArcMinimum = 0.001;
constexpr double kArcPreviewStepDegrees = 10;

constexpr std::size_t kMaxBatchSegments = 65536;

// Commands that draw but that the conversion does not turn into G-code. They are counted and
// named in the result rather than dropped without a word.
constexpr std::array<std::string_view, 18> kSkippedDrawing{"AR", "AT", "BR", "BZ", "CI", "CP", "EA", "EP", "ER",
                                                           "EW", "FP", "LB", "PE", "RA", "RR", "RT", "UC", "WG"};
// Commands that would scale, place, rotate or clip the drawing on a plotter: scaling points and
// user units, the input window, the plot size and rotation. The conversion takes coordinates as
// plotter units as they stand, so a file that uses them comes out at another size or place.
constexpr std::array<std::string_view, 6> kSkippedPlacement{"IP", "IR", "IW", "PS", "RO", "SC"};
constexpr std::size_t kSkippedEntries = kSkippedDrawing.size() + kSkippedPlacement.size();

// The entry of a skipped command in the two tables taken as one, drawing commands first; -1 for none.
int SkippedEntry(std::string_view command)
{
    const auto drawing = std::find(kSkippedDrawing.begin(), kSkippedDrawing.end(), command);
    if (drawing != kSkippedDrawing.end())
        return static_cast<int>(drawing - kSkippedDrawing.begin());
    const auto placement = std::find(kSkippedPlacement.begin(), kSkippedPlacement.end(), command);
    if (placement != kSkippedPlacement.end())
        return static_cast<int>(kSkippedDrawing.size() + (placement - kSkippedPlacement.begin()));
    return -1;
}

// A placement command that changes nothing: without parameters it sets its default, which is how
// the conversion takes the coordinates anyway, and "RO0" turns by nothing.
bool ChangesNothing(std::string_view command, std::string_view line)
{
    const std::size_t semicolon = line.find(';');
    const std::string_view parameters =
        TrimBlanks(line.substr(2, semicolon == std::string_view::npos ? semicolon : semicolon - 2));
    double angle = 0;
    return parameters.empty() || (command == "RO" && ParseHpglNumber(parameters, angle) && angle == 0);
}

std::string_view SkippedName(int entry)
{
    const auto index = static_cast<std::size_t>(entry);
    return index < kSkippedDrawing.size() ? kSkippedDrawing[index] : kSkippedPlacement[index - kSkippedDrawing.size()];
}

double Bounded(double value, double low, double high)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

TConversionOptions BoundedOptions(TConversionOptions options)
{
    options.Scale = Bounded(options.Scale, kMinScale, kMaxScale);
    options.SafeHeight = Bounded(options.SafeHeight, kMinSafeHeight, kMaxSafeHeight);
    for (double& depth : options.PenDepth)
        depth = std::isfinite(depth) ? std::clamp(depth, -kMaxDepth, kMaxDepth) : 0.0;
    return options;
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

// The line's first two characters in capitals, the command they name.
std::string_view CommandName(std::string_view line, std::array<char, 2>& buffer)
{
    buffer = {Upper(line[0]), Upper(line[1])};
    return {buffer.data(), buffer.size()};
}

} // namespace

THpglConverter::THpglConverter(const TConversionOptions& options, const TBatchSink& sink, int batchLines)
    : FOptions(BoundedOptions(options))
    , FSink(sink)
    , FBatchLines(std::max(1, batchLines))
    , FWriter(FOptions)
    , FUnitsPerInch(FOptions.Millimetres ? kMillimetresPerInch : 1)
{
    static_assert(kSkippedEntries <= std::tuple_size_v<decltype(FSkipped)>);
}

TConversionResult THpglConverter::Run(std::string_view hpgl, std::stop_token stop)
{
    FTotalLines = static_cast<int>(std::min<std::ptrdiff_t>(std::count(hpgl.begin(), hpgl.end(), '\n') + 1, INT_MAX));
    WriteHeader();
    TConversionResult result;
    int index = 0;
    std::size_t position = 0;
    for (;;) {
        if (stop.stop_requested()) {
            result.Status = TConversionStatus::csStopped;
            break;
        }
        const std::size_t end = hpgl.find('\n', position);
        std::string_view line = hpgl.substr(position, end == std::string_view::npos ? end : end - position);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        FLineNumber = index + 1;
        const TFault fault = ConvertCommands(line);
        if (fault != TFault::fNone) {
            result.Status = TConversionStatus::csFailed;
            result.FailedLine = index + 1;
            result.Message = FaultMessage(fault, index + 1, line);
            break;
        }
        ++index;
        if (end == std::string_view::npos)
            break;
        position = end + 1;
        if (index % FBatchLines == 0 || FSegments.size() >= kMaxBatchSegments)
            Flush(index, false);
    }
    if (result.Status == TConversionStatus::csFinished) {
        WriteFooter();
        result.GCodeLines = FWriter.LineCount();
    } else {
        FWriter.ClearText();
    }
    Flush(index, true);
    result.Segments = FSegmentCount;
    result.Moves = FMoveCount;
    for (const int entry : FSkippedOrder) {
        const TSkippedCommand skipped{QString::fromLatin1(SkippedName(entry)), FSkipped[entry]};
        (std::size_t(entry) < kSkippedDrawing.size() ? result.Skipped : result.SkippedPlacement).push_back(skipped);
    }
    result.FarMoves = FFarMoves;
    return result;
}

// A line typed or pasted into the pane may hold several commands: they are taken one by one, as
// loading a file splits them, so the same text gives the same program on either path. A line of
// one command is read as it stands.
THpglConverter::TFault THpglConverter::ConvertCommands(std::string_view line)
{
    std::string_view rest = line;
    FCommand = TakePltCommand(rest);
    if (TrimBlanks(rest).empty()) {
        FCommand = line;
        return ConvertLine(line);
    }
    TFault fault = ConvertLine(FCommand);
    while (fault == TFault::fNone && !rest.empty()) {
        FCommand = TakePltCommand(rest);
        fault = ConvertLine(FCommand);
    }
    return fault;
}

// Relative plotting ("PR") would make every later coordinate wrong, so it ends the run like an
// unreadable line.
THpglConverter::TFault THpglConverter::ConvertLine(std::string_view line)
{
    if (line.size() < 2)
        return TFault::fNone;
    std::array<char, 2> buffer{};
    const std::string_view command = CommandName(line, buffer);
    if (command == "AA")
        return Arc(line);
    if (command == "SP")
        return SelectPen(line);
    if (command == "PA")
        return AbsoluteMove(line);
    if (command == "PD")
        return PenDown(line);
    if (command == "PU")
        return PenUp(line);
    if (command == "PR")
        return TFault::fCommand;
    CountSkipped(command, line);
    return TFault::fNone;
}

void THpglConverter::CountSkipped(std::string_view command, std::string_view line)
{
    const int entry = SkippedEntry(command);
    if (entry < 0 || (std::size_t(entry) >= kSkippedDrawing.size() && ChangesNothing(command, line)))
        return;
    if (FSkipped[std::size_t(entry)]++ == 0)
        FSkippedOrder.push_back(entry);
}

// Counted once per line; the first such command is kept to name it.
void THpglConverter::NoteFarMove(double reachX, double reachY)
{
    if ((!kredix::IsFarMove(reachX, FUnitsPerInch) && !kredix::IsFarMove(reachY, FUnitsPerInch))
        || FFarLine == FLineNumber)
        return;
    FFarLine = FLineNumber;
    FFarMoves.Note(FLineNumber, [&] { return kredix::QuotedUtf8(FCommand); });
}

// A straight line lies within the bound when both its ends do: a move back from a far point is far too.
void THpglConverter::NoteStraightMove(double fromX, double fromY)
{
    NoteFarMove(std::max(std::fabs(fromX), std::fabs(FX)), std::max(std::fabs(fromY), std::fabs(FY)));
}

// "SP" [n] [";"]: n is the trimmed text up to the first ";". Pen 0 lifts to the safe height.
THpglConverter::TFault THpglConverter::SelectPen(std::string_view line)
{
    const std::size_t semicolon = line.find(';');
    const std::string_view text = line.substr(2, semicolon == std::string_view::npos ? semicolon : semicolon - 2);
    // A bare "SP;" puts the pen away, as pen 0 does.
    const std::string_view number = TrimBlanks(text);
    int pen = 0;
    if (!number.empty() && !ParseHpglInteger(number, pen))
        return TFault::fCommand;
    if (pen >= 1 && pen <= TConversionOptions::kPenCount) {
        FDepth = FOptions.PenDepth[pen - 1];
        FColor = pen == 1 ? kPen1Color : FOptions.PenColor[pen - 2];
        return TFault::fNone;
    }
    if (pen != 0)
        return TFault::fNone;
    FDepth = FOptions.SafeHeight;
    FColor = kFinalMoveColor;
    FZ = FOptions.SafeHeight;
    if (FOptions.ZMoves) {
        WriteSafeHeight();
        AddRapid(FPreview, Current(), FColor);
        AddRapid(FPreview, {FPreview.X, FPreview.Y, FZ}, FColor);
        FPreview.Z = FZ;
    }
    FPenLifted = true;
    return TFault::fNone;
}

// The pairs of a "PA", "PD" or "PU" line, each made one move by `move` in order, as the same
// pairs each in a command of its own would be: one pair read as ReadCoordinatePair reads it
// (`commaFirst` choosing its separator), or a list of several. `fault` when they cannot be read.
THpglConverter::TFault THpglConverter::EachPair(std::string_view line, bool commaFirst, TFault fault, TMove move)
{
    const TCoordinateList list = ReadCoordinateList(line, FPairs);
    if (list == TCoordinateList::clFaulty)
        return fault;
    if (list == TCoordinateList::clOnePair) {
        TPlanePoint point;
        if (!ReadCoordinatePair(line, commaFirst, point.X, point.Y))
            return fault;
        FPairs.push_back(point);
    }
    for (const TPlanePoint& point : FPairs)
        if (const TFault moved = (this->*move)(point.X, point.Y); moved != TFault::fNone)
            return moved;
    return TFault::fNone;
}

// "PA" x ("," | " ") y [("," | " ") x ("," | " ") y ...] ";": cutting moves that keep Z.
THpglConverter::TFault THpglConverter::AbsoluteMove(std::string_view line)
{
    return EachPair(line, true, TFault::fConvert, &THpglConverter::AbsoluteMoveTo);
}

THpglConverter::TFault THpglConverter::AbsoluteMoveTo(double x, double y)
{
    const TPlanePoint from{FX, FY};
    FX = ToOutputUnits(x);
    FY = ToOutputUnits(y);
    NoteStraightMove(from.X, from.Y);
    TFault fault = TFault::fConvert;
    if (!WriteMove("G01 ", fault))
        return fault;
    AddCut(FPreview, Current(), FColor);
    FPreview = Current();
    return TFault::fNone;
}

// "PD;" plunges in place; "PD" x (" " | ",") y [...] ";" plunges first when a lift is pending.
THpglConverter::TFault THpglConverter::PenDown(std::string_view line)
{
    if (line.size() >= 3 && line[2] == ';') {
        FZ = FDepth;
        Plunge();
        return TFault::fNone;
    }
    return EachPair(line, false, TFault::fAnalysePd, &THpglConverter::PenDownTo);
}

THpglConverter::TFault THpglConverter::PenDownTo(double x, double y)
{
    if (FPenLifted) {
        FZ = FDepth;
        Plunge();
        FPenLifted = false;
    }
    const TPlanePoint from{FX, FY};
    FX = ToOutputUnits(x);
    FY = ToOutputUnits(y);
    NoteStraightMove(from.X, from.Y);
    TFault fault = TFault::fAnalysePd;
    if (!WriteMove("G01 ", fault))
        return fault;
    AddCut(FPreview, Current(), FColor);
    FPreview = Current();
    return TFault::fNone;
}

// "PU;" lifts in place; "PU" x (" " | ",") y [...] ";" lifts and moves rapidly. Both arm the
// plunge of the next pen-down move.
THpglConverter::TFault THpglConverter::PenUp(std::string_view line)
{
    if (line.size() >= 3 && line[2] == ';') {
        FZ = FOptions.SafeHeight;
        Lift(kLiftColor);
        FPreview.Z = FZ;
        FPenLifted = true;
        return TFault::fNone;
    }
    return EachPair(line, false, TFault::fAnalysePu, &THpglConverter::PenUpTo);
}

THpglConverter::TFault THpglConverter::PenUpTo(double x, double y)
{
    const TPlanePoint from{FX, FY};
    FX = ToOutputUnits(x);
    FY = ToOutputUnits(y);
    NoteStraightMove(from.X, from.Y);
    FZ = FOptions.SafeHeight;
    if (FOptions.ZMoves)
        Lift(kLiftColor);
    else
        FWriter.SkipLine();
    AddRapid(FPreview, Current(), kLiftColor);
    FPreview = Current();
    TFault fault = TFault::fAnalysePu;
    if (!WriteMove("G00 ", fault))
        return fault;
    FPenLifted = true;
    return TFault::fNone;
}

// "AA" cx "," cy "," sweep ";": an arc about the centre from the current point, counter-clockwise
// for a positive sweep in degrees. Written as G03 (counter-clockwise) or G02 with the end point
// and the centre as I/J offsets from the start; a sweep of a full turn or more cuts one full
// circle and then the rest.
THpglConverter::TFault THpglConverter::Arc(std::string_view line)
{
    double centreX = 0, centreY = 0, sweep = 0;
    if (!ReadArc(line, centreX, centreY, sweep) || !std::isfinite(sweep))
        return TFault::fCommand;
    centreX = ToOutputUnits(centreX);
    centreY = ToOutputUnits(centreY);
    const double dx = FX - centreX;
    const double dy = FY - centreY;
    if (sweep == 0 || std::hypot(dx, dy) < kArcMinimum)
        return TFault::fNone;
    const TPlanePoint reach = ArcReach(centreX, centreY, FX, FY, sweep);
    NoteFarMove(std::max(reach.X, std::fabs(centreX)), std::max(reach.Y, std::fabs(centreY)));
    const bool counterClockwise = sweep > 0;
    const double startX = FX;
    const double startY = FY;
    const bool fullTurn = std::fabs(sweep) >= kFullTurn;
    const double rest = std::fmod(sweep, kFullTurn);
    if (fullTurn && !WriteArcLine(counterClockwise, FX, FY, centreX, centreY))
        return TFault::fCommand;
    if (rest != 0) {
        const TPlanePoint end = TurnedAbout(centreX, centreY, dx, dy, rest * std::numbers::pi / 180);
        TFault fault = TFault::fCommand;
        if (std::hypot(end.X - FX, end.Y - FY) < kArcMinimum) {
            FX = end.X;
            FY = end.Y;
            if (!WriteMove("G01 ", fault))
                return fault;
        } else if (!WriteArcLine(counterClockwise, end.X, end.Y, centreX, centreY)) {
            return fault;
        }
    }
    const double drawn = (fullTurn ? kFullTurn : 0) + std::fabs(rest);
    PreviewArc(centreX, centreY, startX, startY, counterClockwise ? drawn : -drawn);
    return TFault::fNone;
}

void THpglConverter::WriteHeader()
{
    FWriter.Line("G90");
    FWriter.Line(FOptions.Millimetres ? "G21" : "G20");
}

// Return to the origin lifts first when the tool may still be in the work.
void THpglConverter::WriteFooter()
{
    if (FOptions.ReturnToOrigin) {
        FColor = kFinalMoveColor;
        if (FOptions.ZMoves && FZ != FOptions.SafeHeight) {
            FZ = FOptions.SafeHeight;
            Lift(FColor);
            FPreview.Z = FZ;
        }
        FWriter.Line("G00 X0 Y0");
        FX = 0;
        FY = 0;
        AddRapid(FPreview, Current(), FColor);
        FPreview = Current();
    }
    FWriter.Line("M30");
}

// The safe-height line of a lift (Z moves on), with its vertical preview line. The caller
// advances the counter itself when Z moves are off.
void THpglConverter::Lift(TColor color)
{
    if (!FOptions.ZMoves)
        return;
    WriteSafeHeight();
    AddRapid(FPreview, {FPreview.X, FPreview.Y, FOptions.SafeHeight}, color);
    FPreview.Z = FOptions.SafeHeight;
}

// The depth line of a plunge to the current Z; the counter advances even when Z moves are off.
void THpglConverter::Plunge()
{
    if (!FOptions.ZMoves) {
        FWriter.SkipLine();
        return;
    }
    FWriter.BeginLine();
    FWriter.Word("G01 Z");
    FWriter.Number(FZ, FOptions.Millimetres ? kMillimetreDepthDecimals : kInchDepthDecimals, kDepthPrecision);
    FWriter.EndLine();
    AddCut(FPreview, {FPreview.X, FPreview.Y, FZ}, FColor);
    FPreview = Current();
}

void THpglConverter::WriteSafeHeight()
{
    FWriter.BeginLine();
    FWriter.Word("G00 Z");
    FWriter.Number(FOptions.SafeHeight, kSafeHeightDecimals, kSafeHeightPrecision);
    FWriter.EndLine();
}

// word "X" x " Y" y for the current point; `fault` is left as the caller set it on failure.
bool THpglConverter::WriteMove(std::string_view word, TFault& fault)
{
    FWriter.BeginLine();
    FWriter.Word(word);
    if (!WriteCoordinate("X", FX) || !WriteCoordinate(" Y", FY))
        return false;
    FWriter.EndLine();
    fault = TFault::fNone;
    return true;
}

bool THpglConverter::WriteCoordinate(std::string_view word, double value)
{
    FWriter.Word(word);
    return FWriter.Number(value, kXyDecimals, kXyPrecision);
}

bool THpglConverter::WriteArcLine(bool counterClockwise, double endX, double endY, double centreX, double centreY)
{
    const double offsetI = centreX - FX;
    const double offsetJ = centreY - FY;
    FX = endX;
    FY = endY;
    FWriter.BeginLine();
    FWriter.Word(counterClockwise ? "G03" : "G02");
    const bool written = WriteCoordinate(" X", FX) && WriteCoordinate(" Y", FY) && WriteCoordinate(" I", offsetI)
                         && WriteCoordinate(" J", offsetJ);
    if (written)
        FWriter.EndLine();
    return written;
}

// Chords of at most kArcPreviewStepDegrees along the arc just written from the start point,
// at the current Z; the first chord leaves from the preview point, the last ends exactly at the
// current point.
void THpglConverter::PreviewArc(double centreX, double centreY, double startX, double startY, double sweepDegrees)
{
    if (!FOptions.Preview)
        return;
    const double dx = startX - centreX;
    const double dy = startY - centreY;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / kArcPreviewStepDegrees)));
    for (int i = 1; i < pieces; ++i) {
        const double angle = sweepDegrees * i / pieces * std::numbers::pi / 180;
        const TPlanePoint turned = TurnedAbout(centreX, centreY, dx, dy, angle);
        const TPoint3 next{turned.X, turned.Y, FZ};
        AddCut(FPreview, next, kArcColor);
        FPreview = next;
    }
    AddCut(FPreview, Current(), kArcColor);
    FPreview = Current();
}

double THpglConverter::ToOutputUnits(double plotterUnits) const
{
    const double inches = plotterUnits / kPlotterUnitsPerInch * FOptions.Scale / 100;
    return FOptions.Millimetres ? inches * kMillimetresPerInch : inches;
}

void THpglConverter::AddCut(const TPoint3& from, const TPoint3& to, TColor color)
{
    ++FMoveCount;
    AddSegment(from, to, color, TPreviewLayer::plCut);
}

// A lift alone goes nowhere in the work: it is drawn but not counted as a move.
void THpglConverter::AddRapid(const TPoint3& from, const TPoint3& to, TColor color)
{
    if (from.X != to.X || from.Y != to.Y)
        ++FMoveCount;
    if (FOptions.RapidPreview)
        AddSegment(from, to, color, TPreviewLayer::plRapid);
}

void THpglConverter::AddSegment(const TPoint3& from, const TPoint3& to, TColor color, TPreviewLayer layer)
{
    if (!FOptions.Preview)
        return;
    FSegments.push_back({from.X, from.Y, from.Z, to.X, to.Y, to.Z, color, layer});
    ++FSegmentCount;
}

void THpglConverter::Flush(int linesRead, bool last)
{
    if (!last && FWriter.Text().empty() && FSegments.empty())
        return;
    if (FSink) {
        TConversionBatch batch;
        batch.GCode = FWriter.Text();
        batch.Segments = FSegments;
        batch.LinesRead = linesRead;
        batch.TotalLines = FTotalLines;
        FSink(batch);
    }
    FWriter.ClearText();
    FSegments.clear();
}

QString THpglConverter::FaultMessage(TFault fault, int lineNumber, std::string_view line) const
{
    QString message;
    switch (fault) {
    case TFault::fAnalysePd:
    case TFault::fAnalysePu: message = texts::kLineNotAnalysable.toString(); break;
    case TFault::fCommand: {
        std::array<char, 2> buffer{};
        message = texts::kCommandNotConvertible.toString().arg(QLatin1String(CommandName(FCommand, buffer)));
        break;
    }
    default: message = texts::kLineNotConvertible.toString(); break;
    }
    const QStringView label = fault == TFault::fAnalysePd   ? texts::kLineNumberPd
                              : fault == TFault::fAnalysePu ? texts::kLineNumberPu
                                                            : texts::kLineNumberPa;
    message.append(u'\n').append(label).append(QString::number(lineNumber)).append(u": ");
    message.append(kredix::QuotedUtf8(line));
    message.append(u'\n').append(texts::kConversionEnded);
    return message;
}

} // namespace frezik
