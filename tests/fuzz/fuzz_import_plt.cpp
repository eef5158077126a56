// kdraw's plotter-file import: the kind of drawing the file holds, as the import tells it for a
// file its name does not, then the file translated into macro text, at one of the plotter
// resolutions the input's length picks (the default, the least and the greatest accepted). Any
// file translates or ends with the import's fault; a text that comes back holds only the
// statements the generators write.
// links: kredix_app
// seeds: import hpgl export

#include "app/import/EImportError.h"
#include "app/import/ImportKind.h"
#include "app/import/PltToMacro.h"
#include "tests/fuzz/FuzzImportText.h"

using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr int kUnits[] = {kdraw::kDefaultPlotterUnits, kdraw::kMinPlotterUnits, kdraw::kMaxPlotterUnits};
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    kdraw::ImportKindOfText(file);
    try {
        RequireGeneratedText(kdraw::PltToMacro(file, kUnits[size % 3]));
    } catch (const kdraw::EImportError&) {
    }
    return 0;
}
