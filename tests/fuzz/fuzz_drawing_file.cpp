// links: kredix_document
// seeds: drawing
// The drawing file reader. Any bytes are read into a fresh document with every message answered
// OK; the document keeps a base layer and a valid active layer, and what was read saves and reads
// back whole. The same bytes read into a drawing of its own layer and figure (as a macro loads a
// file) either change nothing or come in as one step whose undo gives that drawing back.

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

    TDrawingDocument merged;
    merged.SetSaveWithPreview(false);
    merged.SetActiveLayer(merged.NewLayer(QStringLiteral("Moja")));
    merged.Vertex(1, {1, 1}, false);
    QByteArray before;
    merged.SaveToStream(before);
    const int steps = merged.UndoList().Count();
    const bool read = merged.MergeStream(InputBytes(data, size), TDrawingDocument::TLoadMode::lmImport);
    QByteArray after;
    merged.SaveToStream(after);
    Require(read || after == before, "a file that does not read whole changes nothing");
    if (read) {
        Require(merged.UndoList().Count() == steps + 1, "the load is one step after the ones before");
        merged.Undo();
        after.clear();
        merged.SaveToStream(after);
        Require(after == before, "undoing the load gives the drawing back");
    }
    return 0;
}
