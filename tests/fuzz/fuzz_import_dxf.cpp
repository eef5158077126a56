// kdraw's DXF import: the header's units read, then the file translated into macro text, in
// millimetres or inches at a scale of 1, 100 or 1000 percent as the input's length picks. Any
// file translates or ends with the import's fault; a text that comes back holds only the
// statements the generators write, and the message naming what was passed over can be made.
// links: kredix_app
// seeds: import dxf export

#include "app/import/DxfToMacro.h"
#include "app/import/EImportError.h"
#include "tests/fuzz/FuzzImportText.h"

using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr int kScales[] = {100, 1, 1000};
    static constexpr kredix::TDxfUnit kUnits[] = {kredix::TDxfUnit::duMillimetre, kredix::TDxfUnit::duInch,
                                                  kredix::TDxfUnit::duFoot};
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    try {
        kdraw::DxfHeaderUnits(file);
        const kdraw::TDxfTranslation translation = kdraw::DxfToMacro(file, {kUnits[size % 3], kScales[size / 3 % 3]});
        RequireGeneratedText(translation.Text);
        translation.Skipped.Notice(translation.Text.size() % 2 == 0);
    } catch (const kdraw::EImportError&) {
    }
    return 0;
}
