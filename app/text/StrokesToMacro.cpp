#include "app/text/StrokesToMacro.h"

#include "app/import/TMacroStatementWriter.h"

namespace kdraw {

using kredix::TDoublePoint;

namespace {

constexpr double kFontUnitsPerSize = 1000.0;
// Bytes of a "setpointarray" line, a guess to reserve the text.
constexpr std::size_t kLineBytes = 36;

} // namespace

std::string StrokesToMacro(const kredix::glyph::TStrokeCollection& strokes, const TStrokePlacement& placement)
{
    if (strokes.Count() == 0)
        return {};
    const double scale = placement.Size / kFontUnitsPerSize;
    const auto pointOf = [&](std::int32_t x, std::int32_t y) {
        return TDoublePoint{x * scale, placement.ZeroAtTop ? placement.WorkHeight - y * scale : y * scale};
    };
    TMacroStatementWriter writer(std::size_t(strokes.Count()) * kLineBytes);
    std::int64_t index = 0;
    TDoublePoint start;
    for (const kredix::glyph::TStroke& stroke : strokes.Strokes()) {
        const TDoublePoint from = pointOf(stroke.X1, stroke.Y1);
        const TDoublePoint to = pointOf(stroke.X2, stroke.Y2);
        if (index == 0)
            start = from;
        writer.SetPointArray(index++, from);
        if (to == start) {
            writer.Polygon();
            index = 0;
        }
    }
    return writer.Finish();
}

} // namespace kdraw
