#pragma once
// The state of one HPGL to G-code conversion: current and preview points, depth, preview colour,
// the pending plunge, the G-code writer and the batch buffers. Created by ConvertHpgl for one
// run and used on one thread.

#include "converter/core/HpglConversion.h"
#include "converter/core/TGCodeWriter.h"
#include "platform/device/ArcReach.h"

#include <array>
#include <string_view>
#include <vector>

namespace frezik {

class THpglConverter {
public:
    THpglConverter(const TConversionOptions& options, const TBatchSink& sink, int batchLines);

    TConversionResult Run(std::string_view hpgl, std::stop_token stop);

private:
    struct TPoint3 {
        double X = 0, Y = 0, Z = 0;
    };
    // fConvert, fAnalysePd and fAnalysePu: the three wordings of a faulty "PA", "PD" or "PU" line;
    // fCommand: any other command that cannot be converted, named in the message.
    enum class TFault { fNone, fConvert, fAnalysePd, fAnalysePu, fCommand };

    TFault ConvertCommands(std::string_view line);
    TFault ConvertLine(std::string_view line);
    TFault SelectPen(std::string_view line);
    // One move of a "PA", "PD" or "PU" line to the pair (x, y) in plotter units.
    using TMove = TFault (THpglConverter::*)(double x, double y);
    TFault EachPair(std::string_view line, bool commaFirst, TFault fault, TMove move);
    TFault AbsoluteMove(std::string_view line);
    TFault AbsoluteMoveTo(double x, double y);
    TFault PenDown(std::string_view line);
    TFault PenDownTo(double x, double y);
    TFault PenUp(std::string_view line);
    TFault PenUpTo(double x, double y);
    TFault Arc(std::string_view line);
    void CountSkipped(std::string_view command, std::string_view line);
    // Notes the current line when it takes the tool beyond a machine's reach: when the largest
    // |x| or |y| it reaches is beyond the bound.
    void NoteFarMove(double reachX, double reachY);
    // The same for a straight move from (fromX, fromY) to the current point.
    void NoteStraightMove(double fromX, double fromY);
    void WriteHeader();
    void WriteFooter();
    void Lift(kredix::TColor color);
    void Plunge();
    bool WriteMove(std::string_view word, TFault& fault);
    bool WriteCoordinate(std::string_view word, double value);
    bool WriteArcLine(bool counterClockwise, double endX, double endY, double centreX, double centreY);
    void PreviewArc(double centreX, double centreY, double startX, double startY, double sweepDegrees);

    double ToOutputUnits(double plotterUnits) const;
    void WriteSafeHeight();
    void AddCut(const TPoint3& from, const TPoint3& to, kredix::TColor color);
    void AddRapid(const TPoint3& from, const TPoint3& to, kredix::TColor color);
    void AddSegment(const TPoint3& from, const TPoint3& to, kredix::TColor color, TPreviewLayer layer);
    TPoint3 Current() const { return {FX, FY, FZ}; }
    // Hands the buffered lines and segments to the sink; skipped when empty unless `last`.
    void Flush(int linesRead, bool last);
    QString FaultMessage(TFault fault, int lineNumber, std::string_view line) const;

    const TConversionOptions FOptions;
    const TBatchSink& FSink;
    const int FBatchLines;
    TGCodeWriter FWriter;
    std::vector<TPreviewSegment> FSegments;
    int FSegmentCount = 0;
    int FMoveCount = 0; // every tool move, previewed or not
    int FTotalLines = 0;
    std::string_view FCommand; // the command being converted
    int FLineNumber = 0;       // the 1-based number of its input line
    int FFarLine = 0;          // the last line counted in FFarMoves
    double FUnitsPerInch = 1;  // of the output units
    kredix::TFarMoves FFarMoves;
    std::vector<kredix::TPlanePoint> FPairs; // of the line being converted, kept to spare an allocation a line
    double FX = 0, FY = 0, FZ = 0;           // current point, output units
    TPoint3 FPreview;                        // where the next preview line starts
    double FDepth = 0;
    kredix::TColor FColor = 0;
    // Armed from the start: the tool is up until the first pen-down move plunges.
    bool FPenLifted = true;
    std::array<int, 32> FSkipped{}; // per entry of the skipped-command tables, drawing ones first
    std::vector<int> FSkippedOrder; // table entries in the order first met
};

} // namespace frezik
