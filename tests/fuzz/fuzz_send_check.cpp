// Frezik's check before a send, on any text in the HPGL pane: it reads to the end, counts each
// risk once per command with the first named by a line of the text and a text short enough to
// show, and reads the same text the same way every time.
// links: kredix_converter_core
// seeds: hpgl import export

#include "converter/core/TDeviceHpglReader.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <string_view>

using namespace frezik;
using namespace kredix::fuzz;

namespace {

void RequireNamed(int count, int firstLine, const QString& firstText, int lines)
{
    Require(count >= 0, "counts are not negative");
    Require((count > 0) == (firstLine > 0), "the first of what is counted is named");
    Require(firstLine <= lines, "the first line is a line of the text");
    Require(firstText.size() <= TFarMoves::kFarLineShown, "the text shown is cut");
    Require(count == 0 || !firstText.isEmpty(), "a named command has a text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view hpgl(reinterpret_cast<const char*>(data), size);
    const int lines = int(std::count(hpgl.begin(), hpgl.end(), '\n')) + 1;
    const TMoveRisks risks = SendRisksOfPlotterUnits(hpgl);
    RequireNamed(risks.FarMoves.Count, risks.FarMoves.FirstLine, risks.FarMoves.FirstText, lines);
    RequireNamed(risks.UnreadCount, risks.FirstUnreadLine, risks.FirstUnreadText, lines);
    const TMoveRisks again = SendRisksOfPlotterUnits(hpgl);
    Require(again.FarMoves.Count == risks.FarMoves.Count && again.FarMoves.FirstText == risks.FarMoves.FirstText
                && again.UnreadCount == risks.UnreadCount && again.FirstUnreadText == risks.FirstUnreadText,
            "the same text reads the same");
    return 0;
}
