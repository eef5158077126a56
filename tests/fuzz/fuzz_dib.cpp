// Device-independent bitmaps as metafiles hold them: packed, and as a header with its bits apart
// (the first two bytes give where the input splits). Any bytes decode to an image no larger than
// the decoder's limit, or to none.
// links: kredix_platform
// seeds: dib

#include "platform/canvas/DibImage.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace kredix;
using namespace kredix::fuzz;

namespace {

void RequireWithinLimit(const QImage& image)
{
    Require(image.isNull() || qint64(image.width()) * image.height() <= kMaxDibPixels,
            "no bitmap decodes larger than the limit");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input = InputBytes(data, size);
    RequireWithinLimit(PackedDibToImage(input));
    TInputOptions options(input);
    const qsizetype infoSize = options.Word();
    const QByteArrayView rest = options.Rest();
    const qsizetype split = std::min(infoSize, rest.size());
    RequireWithinLimit(DibToImage(rest.first(split), rest.sliced(split)));
    return 0;
}
