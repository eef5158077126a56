// links: kredix_document
// seeds: drawing
// The drawing file reader. Any bytes are read into a fresh document with every message answered
// OK; the document keeps a base layer and a valid active layer, and what was read saves and reads
// back whole.

#include "tests/fuzz/FuzzDocument.h"

using namespace kredix;
using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOkPromptService prompts;
    TPromptServiceScope scope(prompts);
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    drawing.LoadFromStream(InputBytes(data, size));
    Require(drawing.GetLayerCount() >= 1, "a base layer remains");
    Require(drawing.ActiveLayer() >= 0 && drawing.ActiveLayer() < drawing.GetLayerCount(), "the active layer exists");
    RequireSavesAndReadsBack(drawing);
    return 0;
}
