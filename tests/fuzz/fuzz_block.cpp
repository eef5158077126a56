// The block file's reader, as inserting a block reads the file's record into a drawing of two
// layers, centred on a point. Any bytes insert a block, or nothing, or raise the figure reader's
// own error (an embedded object whose stored form is none) leaving the drawing as it was; an
// inserted block lies on its layer, and the drawing saves and reads back whole.
// links: kredix_document
// seeds: blocks figures

#include "model/figures/TBlock.h"
#include "platform/system/Exception.h"
#include "tests/fuzz/FuzzDocument.h"

using namespace kredix;
using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOkPromptService prompts;
    TPromptServiceScope scope(prompts);
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    const int layer = drawing.NewLayer(QStringLiteral("Bloki"));
    TFigure* inserted = nullptr;
    try {
        inserted = drawing.InsertBlockFromStream(layer, InputBytes(data, size), 100, 50).get();
    } catch (const Exception&) {
        Require(drawing.Figures().empty(), "a refused block leaves the drawing as it was");
        return 0;
    }
    Require(inserted == nullptr || dynamic_cast<TBlock*>(inserted) != nullptr, "only a block is inserted");
    Require(inserted == nullptr || inserted->GetLayer() == drawing.GetLayer(layer), "the block lies on its layer");
    Require(drawing.Figures().size() == (inserted ? 1u : 0u), "the block is the one figure inserted");
    RequireSavesAndReadsBack(drawing);
    return 0;
}
