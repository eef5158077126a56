// The checks before a send, on any text: Frezik's reading of the HPGL pane, and Kdraw's reading of
// its cutter text with steps per inch taken from the input's first bytes. Each reads to the end,
// counts each risk once per command with the first named by a line of the text and a text short
// enough to show, and reads the same text the same way every time.
// links: kredix_platform
// seeds: hpgl import export

#include "platform/device/TCutterTextReader.h"
#include "platform/device/TDeviceHpglReader.h"
#include "platform/system/QuotedText.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <string_view>

using namespace kredix;
using namespace kredix::fuzz;

namespace {

void RequireNamed(int count, int firstLine, const QString& firstText, int lines)
{
    Require(count >= 0, "counts are not negative");
    Require((count > 0) == (firstLine > 0), "the first of what is counted is named");
    Require(firstLine <= lines, "the first line is a line of the text");
    Require(firstText.size() <= kredix::kQuotedTextLength + 1, "the text shown is cut");
    Require(count == 0 || !firstText.isEmpty(), "a named command has a text");
}

template <class Check>
void RequireSound(std::string_view text, Check check)
{
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    const TMoveRisks risks = check(text);
    RequireNamed(risks.FarMoves.Count, risks.FarMoves.FirstLine, risks.FarMoves.FirstText, lines);
    RequireNamed(risks.UnreadCount, risks.FirstUnreadLine, risks.FirstUnreadText, lines);
    const TMoveRisks again = check(text);
    Require(again.FarMoves.Count == risks.FarMoves.Count && again.FarMoves.FirstText == risks.FarMoves.FirstText
                && again.UnreadCount == risks.UnreadCount && again.FirstUnreadText == risks.FirstUnreadText,
            "the same text reads the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    RequireSound(input, [](std::string_view hpgl) { return SendRisksOfPlotterUnits(hpgl); });
    // Steps per inch from 0 (which leaves no room beyond the origin) to 2550, around the dialog's 100 to 2540.
    const int xDpi = size > 0 ? data[0] * 10 : 1000;
    const int yDpi = size > 1 ? data[1] * 10 : 1000;
    RequireSound(input, [&](std::string_view text) { return SendRisksOfCutterText(text, xDpi, yDpi); });
    return 0;
}
