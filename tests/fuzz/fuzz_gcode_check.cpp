// Frezik's check before a G-code save, on any text the G-code pane may hold: it reads to the end,
// counts each risk once per line with the first named by a line of the text and a text short
// enough to show, and reads the same text the same way every time.
// links: kredix_converter_core
// seeds: gcode

#include "converter/core/TGCodeReader.h"
#include "platform/system/QuotedText.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <string_view>

using namespace frezik;
using namespace kredix::fuzz;

namespace {

void RequireNamed(int count, int firstLine, const QString& firstText, int lines)
{
    Require(count >= 0 && count <= lines, "each line is counted at most once");
    Require((count > 0) == (firstLine > 0), "the first of what is counted is named");
    Require(firstLine <= lines, "the first line is a line of the text");
    Require(firstText.size() <= kredix::kQuotedTextLength + 1, "the text shown is cut");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view gcode(reinterpret_cast<const char*>(data), size);
    const int lines = int(std::count(gcode.begin(), gcode.end(), '\n')) + 1;
    const kredix::TMoveRisks risks = MoveRisksOfGCode(gcode);
    RequireNamed(risks.FarMoves.Count, risks.FarMoves.FirstLine, risks.FarMoves.FirstText, lines);
    RequireNamed(risks.UnreadCount, risks.FirstUnreadLine, risks.FirstUnreadText, lines);
    Require(risks.FarMoves.Count + risks.UnreadCount <= lines, "a line is far or unread, never both");
    const kredix::TMoveRisks again = MoveRisksOfGCode(gcode);
    Require(again.FarMoves.Count == risks.FarMoves.Count && again.FarMoves.FirstText == risks.FarMoves.FirstText
                && again.UnreadCount == risks.UnreadCount && again.FirstUnreadText == risks.FirstUnreadText,
            "the same text reads the same");
    return 0;
}
