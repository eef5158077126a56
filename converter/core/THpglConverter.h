#pragma once
// The state of one HPGL to G-code conversion: current and preview points, depth, preview colour,
// the pending plunge, the G-code writer and the batch buffers. Created by ConvertHpgl for one
// run and used on one thread.

#include "converter/core/HpglConversion.h"
#include "converter/core/TGCodeWriter.h"

#include <vector>

namespace frezik {

class THpglConverter {
public:
    THpglConverter(const TConversionOptions& options, const TBatchSink& sink, int batchLines);

    TConversionResult Run(QStringView hpgl, std::stop_token stop);

private:
    struct TPoint3 {
        double X = 0, Y = 0, Z = 0;
    };
    enum class TFault { fNone, fConvert, fAnalysePd, fAnalysePu };

    TFault ConvertLine(QStringView line);
    TFault SelectPen(QStringView line);
    TFault AbsoluteMove(QStringView line);
    TFault PenDown(QStringView line);
    TFault PenUp(QStringView line);
    TFault Arc(QStringView line);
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
    QString FaultMessage(TFault fault, int lineNumber, QStringView line) const;

    const TConversionOptions FOptions;
    const TBatchSink& FSink;
    const int FBatchLines;
    TGCodeWriter FWriter;
    std::vector<TPreviewSegment> FSegments;
    int FSegmentCount = 0;
    int FTotalLines = 0;
    double FX = 0, FY = 0, FZ = 0; // current point, output units
    TPoint3 FPreview;              // where the next preview line starts
    double FDepth = 0;
    kredix::TColor FColor = 0;
    bool FPenLifted = false;
};

} // namespace frezik
