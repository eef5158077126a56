// The drawing file's preview picture, as the open dialog reads it. Any bytes give an image within
// the preview's limits or none.
// links: kredix_model
// seeds: preview

#include "model/records/ReadDrawingPreview.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QBuffer>

using namespace kredix;
using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(InputBytes(data, size).toByteArray());
    buffer.open(QIODevice::ReadOnly);
    const QImage image = ReadDrawingPreview(buffer);
    Require(image.isNull() || qint64(image.width()) * image.height() <= 32LL * 1024 * 1024,
            "no preview decodes larger than its limit");
    return 0;
}
