// The plotter and DXF translations into macro text. The first byte picks the translation and its
// options; the rest is the file. Any file translates or ends with the import's fault; a text that
// comes back holds only the statements the generators write, each number made of digits, one
// point and a sign, so nothing of the file reaches a macro.
// links: kredix_app
// seeds: import hpgl dxf

#include "app/import/DxfToMacro.h"
#include "app/import/EImportError.h"
#include "app/import/PltToMacro.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string>
#include <string_view>

using namespace kredix::fuzz;

namespace {

bool IsNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ',';
}

bool IsGeneratedLine(std::string_view line)
{
    static constexpr std::string_view kPlain[] = {"begin", "refresh;", "end.", "polyline;", "polygon;", "deselectall;"};
    for (std::string_view plain : kPlain)
        if (line == plain)
            return true;
    if (line.starts_with("setpencolor("))
        return line.ends_with(");") && line.size() <= 24;
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos || !line.ends_with(");"))
        return false;
    const std::string_view name = line.substr(0, open);
    if (name != "setpointarray" && name != "line" && name != "arc" && name != "circle")
        return false;
    for (char c : line.substr(open + 1, line.size() - open - 3))
        if (!IsNumberCharacter(c))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TInputOptions input(InputBytes(data, size));
    const std::uint8_t choice = input.Byte();
    const std::string_view file(input.Rest().data(), std::size_t(input.Rest().size()));
    std::string text;
    try {
        if (choice & 1) {
            kdraw::DxfHeaderMetric(file);
            text = kdraw::DxfToMacro(file, {(choice & 2) != 0, 1 + (choice >> 2) * 8});
        } else {
            text = kdraw::PltToMacro(file, 10 + choice * 40);
        }
    } catch (const kdraw::EImportError&) {
        return 0;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        Require(end != std::string::npos, "every line of the text ends with CR LF");
        Require(IsGeneratedLine(std::string_view(text).substr(start, end - start)),
                "the text holds only generated statements");
        start = end + 2;
    }
    return 0;
}
