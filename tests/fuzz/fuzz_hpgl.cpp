// The HPGL conversion, from the file text as the converter loads it (split into one command per
// line, Windows-1250 made UTF-8) with options taken from the input's first bytes. Any text
// converts or stops at a faulty line it names, quoting it short however long it is; the G-code
// lines counted are the lines delivered, every preview segment has finite ends, and the same text
// converted from memory gives the same.
// links: kredix_converter_core
// seeds: hpgl import export

#include "converter/core/HpglConversion.h"
#include "converter/core/PltFileText.h"
#include "platform/system/TTextCodec.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using namespace frezik;
using namespace kredix::fuzz;

namespace {

// The longest wording of a fault, its line number and its quoted line.
constexpr qsizetype kLongestFault = 160;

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

// What a run delivered through its batches.
struct TDelivered {
    std::string GCode;
    std::vector<TPreviewSegment> Segments;
};

template <class TText>
TConversionResult Convert(TText hpgl, const TConversionOptions& options, TDelivered& delivered)
{
    int linesRead = 0;
    const auto sink = [&](const TConversionBatch& batch) {
        delivered.GCode.append(batch.GCode);
        delivered.Segments.insert(delivered.Segments.end(), batch.Segments.begin(), batch.Segments.end());
        Require(batch.LinesRead >= linesRead && batch.LinesRead <= batch.TotalLines, "progress moves forward");
        linesRead = batch.LinesRead;
    };
    return ConvertHpgl(hpgl, options, std::stop_token(), sink, 64);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TInputOptions input(InputBytes(data, size));
    const TConversionOptions options = OptionsFrom(input);
    const QByteArray commands = SplitPltCommands(std::string_view(input.Rest().data(), input.Rest().size()));
    const QString text = kredix::FromCp1250(commands);
    const QByteArray utf8 = text.toUtf8();
    TDelivered fromBytes, fromText;
    const TConversionResult result =
        Convert(std::string_view(utf8.constData(), std::size_t(utf8.size())), options, fromBytes);
    const TConversionResult again = Convert(QStringView(text), options, fromText);
    Require(result.Status != TConversionStatus::csStopped, "nothing stops an unstoppable run");
    Require(result.Segments == int(fromBytes.Segments.size()), "the segment count is the segments delivered");
    for (const TPreviewSegment& segment : fromBytes.Segments)
        Require(FiniteSegment(segment), "preview segments have finite ends");
    if (result.Status == TConversionStatus::csFailed)
        Require(result.FailedLine >= 1 && !result.Message.isEmpty() && result.Message.size() <= kLongestFault,
                "a failed run names its line and quotes it short");
    else
        Require(result.GCodeLines == std::count(fromBytes.GCode.begin(), fromBytes.GCode.end(), '\n'),
                "the G-code line count is the lines delivered");
    Require(again.Status == result.Status && again.FailedLine == result.FailedLine
                && again.GCodeLines == result.GCodeLines && fromText.GCode == fromBytes.GCode
                && fromText.Segments == fromBytes.Segments,
            "text in memory and UTF-8 bytes convert alike");
    return 0;
}
