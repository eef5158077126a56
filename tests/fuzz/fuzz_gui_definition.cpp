// links: kredix_editor
// seeds: gui
// The GUI definition file's reader. Any bytes either stop with the reader's error or give a
// definition that saves; what it saves loads again and saves to the same bytes.

#include "editor/gui/EGuiDefinitionError.h"
#include "editor/gui/TGuiDefinitionReader.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace kredix;
using namespace kredix::fuzz;

namespace {

// Saves a definition that was read: everything read is within what the file can hold.
QByteArray SaveRead(const TGuiDefinition& definition)
{
    try {
        return WriteGuiDefinition(definition);
    } catch (const EGuiDefinitionError&) {
        Require(false, "a definition that was read saves");
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TGuiDefinition definition;
    try {
        definition = ReadGuiDefinition(InputBytes(data, size));
    } catch (const EGuiDefinitionError&) {
        return 0;
    }
    const QByteArray saved = SaveRead(definition);
    TGuiDefinition again;
    try {
        again = ReadGuiDefinition(saved);
    } catch (const EGuiDefinitionError&) {
        Require(false, "what was saved loads");
    }
    Require(SaveRead(again) == saved, "save, load and save give the same bytes");
    return 0;
}
