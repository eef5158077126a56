// The HPGL conversion, from the file text as the converter loads it (Windows-1250, split into one
// command per line) with options taken from the input's first bytes. Any text converts or stops
// at a faulty line it names; the G-code lines counted are the lines delivered, and every preview
// segment has finite ends.
// links: kredix_converter_core
// seeds: hpgl

#include "converter/core/HpglConversion.h"
#include "converter/core/PltFileText.h"
#include "platform/system/TTextCodec.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>

using namespace frezik;
using namespace kredix::fuzz;

namespace {

TConversionOptions OptionsFrom(TInputOptions& input)
{
    TConversionOptions options;
    const std::uint8_t flags = input.Byte();
    options.Millimetres = flags & 1;
    options.Preview = flags & 2;
    options.RapidPreview = flags & 4;
    options.DecimalPoint = flags & 8;
    options.ReturnToOrigin = flags & 16;
    options.ZMoves = flags & 32;
    options.LineNumbers = flags & 64;
    options.SystemDecimalSeparator = QLatin1Char(flags & 128 ? ',' : '.');
    options.Scale = input.Word() / 16.0;
    options.SafeHeight = input.Byte() / 4.0;
    options.PenDepth[0] = -input.Byte() / 8.0;
    return options;
}

bool FiniteSegment(const TPreviewSegment& s)
{
    for (const double v : {s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TInputOptions input(InputBytes(data, size));
    const TConversionOptions options = OptionsFrom(input);
    const QStringList commands = SplitPltCommands(kredix::FromCp1250(input.Rest()).split(QLatin1Char('\n')));
    const QString hpgl = commands.join(QLatin1Char('\n'));
    qsizetype gcodeLines = 0;
    int segments = 0;
    int linesRead = 0;
    const auto sink = [&](const TConversionBatch& batch) {
        gcodeLines += std::count(batch.GCode.begin(), batch.GCode.end(), '\n');
        segments += static_cast<int>(batch.Segments.size());
        for (const TPreviewSegment& segment : batch.Segments)
            Require(FiniteSegment(segment), "preview segments have finite ends");
        Require(batch.LinesRead >= linesRead && batch.LinesRead <= batch.TotalLines, "progress moves forward");
        linesRead = batch.LinesRead;
    };
    const TConversionResult result = ConvertHpgl(hpgl, options, std::stop_token(), sink, 64);
    Require(result.Status != TConversionStatus::csStopped, "nothing stops an unstoppable run");
    Require(result.Segments == segments, "the segment count is the segments delivered");
    if (result.Status == TConversionStatus::csFailed)
        Require(result.FailedLine >= 1 && !result.Message.isEmpty(), "a failed run names its line");
    else
        Require(result.GCodeLines == gcodeLines, "the G-code line count is the lines delivered");
    return 0;
}
