// The rarer raster formats read through ImageMagick: every input is read as each of them in turn
// (the coder follows the file's extension). Any bytes give a picture within the reader's bounds
// or an error, never a crash or a runaway allocation.
// links: kredix_platform
// seeds: pictures

#include "platform/canvas/RarePictureReader.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kredix;
using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QByteArrayView input = InputBytes(data, size);
    for (const char* suffix : {"pcx", "sgi", "psd", "pcd", "cut", "rla"}) {
        const QString path = folder.filePath(QStringLiteral("obraz.") + QLatin1String(suffix));
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly) && file.write(input.data(), input.size()) == input.size(),
                "the input is written");
        file.close();
        QString error;
        const QImage picture = ReadRarePicture(path, error);
        Require(picture.isNull() != error.isEmpty(), "a picture or a reason, not both");
        Require(picture.isNull() || (picture.width() <= 16384 && picture.height() <= 16384),
                "no picture beyond the side bound");
    }
    return 0;
}
