// links: kredix_document
// seeds: dxf
// The DXF reader. Any bytes are read to the end with every fault answered OK; the walk over the
// shapes of what was read ends, and the extents are ordered.

#include "document/dxf/DXF_Reader.h"
#include "document/dxf/DxfShapes.h"
#include "tests/fuzz/FuzzDocument.h"

using namespace kredix;
using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOkPromptService prompts;
    TPromptServiceScope scope(prompts);
    DXF_Reader reader(InputBytes(data, size).toByteArray());
    reader.ReadFile();
    TDxfExtents extents;
    for (const auto& layer : reader.Layers())
        layer->AddShapes(extents);
    const Point3D min = reader.GetExtMin();
    const Point3D max = reader.GetExtMax();
    Require(!(min.x > max.x) && !(min.y > max.y), "extents are ordered");
    return 0;
}
