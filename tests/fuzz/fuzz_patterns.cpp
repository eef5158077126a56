// The line-pattern stream reader, both forms (figure motifs read through every class a drawing
// has). Any bytes read without fault, and what was read, written, read again and written
// again gives the same bytes.
// links: kredix_document
// seeds: patterns

#include "model/patterns/TPattern.h"
#include "model/records/TRecordWriter.h"
#include "tests/fuzz/FuzzFigureClasses.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace kredix;
using namespace kredix::fuzz;

namespace {

QByteArray Written(const TPattern& pattern)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    pattern.SaveToStream(writer);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzFigureClasses::Register();
    TPattern pattern;
    pattern.LoadFromStream(InputBytes(data, size));
    pattern.CanBeLaid();
    const QByteArray first = Written(pattern);
    TPattern again;
    again.LoadFromStream(first);
    Require(Written(again) == first, "a pattern written, read and written again gives the same bytes");
    return 0;
}
