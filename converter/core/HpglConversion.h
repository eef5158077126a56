#pragma once
// HPGL to G-code conversion as one pure function: HPGL text (a command per line, or several on a
// line parted by ";" as loading splits them) and the option values in; G-code text and preview
// segments out through a batch callback, and a result with the counts or the first faulty line.
// It touches no window and no viewer, so it can run on a worker thread; a stop token, checked
// before each input line, ends it early.

#include "converter/core/TConversionOptions.h"
#include "platform/canvas/TColor.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

namespace frezik {

// Viewer layers of the preview: cutting moves (pen-down moves, plunges, arcs) and rapid moves
// (pen-up moves, "SP0", return to origin). The rapid layer is the one the window shows or hides.
enum class TPreviewLayer : int { plCut = 1, plRapid = 2 };

// Preview colour of the final moves ("SP0" and the return to origin), shown in the window's pen legend.
inline constexpr kredix::TColor kFinalMoveColor = kredix::RGB(254, 116, 40);

// One 3-D line of the tool-path preview, in output units (millimetres, or inches when the
// millimetre option is off), for the viewer's AddLine3D on `Layer` in `Color`.
struct TPreviewSegment {
    double X1 = 0, Y1 = 0, Z1 = 0;
    double X2 = 0, Y2 = 0, Z2 = 0;
    kredix::TColor Color = 0;
    TPreviewLayer Layer = TPreviewLayer::plCut;

    friend bool operator==(const TPreviewSegment&, const TPreviewSegment&) = default;
};

// What one call of the batch callback receives. The views are valid only during the call.
struct TConversionBatch {
    std::string_view GCode;                    // whole G-code lines, UTF-8, each ended by '\n'
    std::span<const TPreviewSegment> Segments; // preview segments in drawing order
    int LinesRead = 0;                         // input lines consumed so far
    int TotalLines = 0;                        // input lines of the whole text
};

using TBatchSink = std::function<void(const TConversionBatch&)>;

enum class TConversionStatus { csFinished, csStopped, csFailed };

// A drawing command that the conversion read but does not turn into G-code, and how often it came.
struct TSkippedCommand {
    QString Name;
    int Count = 0;

    friend bool operator==(const TSkippedCommand&, const TSkippedCommand&) = default;
};

// A command that takes the tool farther from the origin than any machine reaches (kFarMoveLimitMm
// along X or Y, after the scale): a move to or from such a point, or an arc whose far side or
// centre lies there. The first such input line and how many lines do so.
inline constexpr double kFarMoveLimitMm = 10000;

struct TFarMoves {
    int Count = 0;     // input lines with such a move
    int FirstLine = 0; // 1-based number of the first, 0 when none
    QString FirstText; // its command as a message quotes it (kredix::QuotedText)

    static constexpr int kFarLineShown = 80;
};

struct TConversionResult {
    TConversionStatus Status = TConversionStatus::csFinished;
    int GCodeLines = 0; // lines of the finished G-code; 0 when stopped or failed
    int Segments = 0;   // preview segments delivered through the batches
    int Moves = 0;      // tool moves made, previewed or not: cuts, plunges, arcs, rapid moves along X or Y (not lifts)
    int FailedLine = 0; // 1-based number of the faulty input line when failed, else 0
    QString Message;    // when failed: the whole message-box text, ending "Koniec konwersji."
    std::vector<TSkippedCommand> Skipped; // drawing commands left out, in the order first met
    // Commands that would change the drawing's scale, placement or rotation ("SC", "IP", "RO"...)
    // and that the conversion does not apply, in the order first met: the sizes may be wrong.
    std::vector<TSkippedCommand> SkippedPlacement;
    TFarMoves FarMoves; // moves beyond the reach of a machine
};

// Input lines between two batches, unless a caller asks for another number.
inline constexpr int kBatchLines = 8192;

// Converts `hpgl`, UTF-8 text whose lines are separated by '\n' (a '\r' before it is dropped),
// with `options`.
// Batches arrive in order on the calling thread, at most every `batchLines` input lines and once
// more at the end; every batch holds at least one line or segment, except that the last one may
// be empty to report the final progress. A stopped or failed run still delivers the preview
// segments made before the stop or the faulty line (the viewer keeps them), but its G-code is
// incomplete: the caller discards the text received, which is usable only when csFinished.
TConversionResult ConvertHpgl(std::string_view hpgl, const TConversionOptions& options, std::stop_token stop,
                              const TBatchSink& sink, int batchLines = kBatchLines);
// The same for text in memory.
TConversionResult ConvertHpgl(QStringView hpgl, const TConversionOptions& options, std::stop_token stop,
                              const TBatchSink& sink, int batchLines = kBatchLines);

} // namespace frezik
