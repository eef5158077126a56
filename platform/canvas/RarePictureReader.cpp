#include "platform/canvas/RarePictureReader.h"

#include <QFile>
#include <QFileInfo>

#include <Magick++.h>

#include <array>
#include <string>

namespace kredix {

namespace {

struct TRareFormat {
    const char* Suffix;
    const char* Coder;
};

constexpr std::array<TRareFormat, 11> kRareFormats = {{
    {"pcx", "PCX"},
    {"pcc", "PCX"},
    {"pcd", "PCD"},
    {"psd", "PSD"},
    {"pdd", "PSD"},
    {"sgi", "SGI"},
    {"bw", "SGI"},
    {"rgb", "SGI"},
    {"rgba", "SGI"},
    {"cut", "CUT"},
    {"rla", "RLA"},
}};

// Bounds of one decoded picture: a side of 16384 pixels and 64 million pixels in all, decoded in
// memory only.
constexpr MagickCore::MagickSizeType kMaxSide = 16384;
constexpr MagickCore::MagickSizeType kMaxPixels = 64ull * 1024 * 1024;

const char* CoderOf(const QString& suffix)
{
    for (const TRareFormat& format : kRareFormats)
        if (suffix.compare(QLatin1String(format.Suffix), Qt::CaseInsensitive) == 0)
            return format.Coder;
    return nullptr;
}

void StartMagickOnce()
{
    static const bool started = [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::width(kMaxSide);
        Magick::ResourceLimits::height(kMaxSide);
        Magick::ResourceLimits::area(kMaxPixels);
        Magick::ResourceLimits::memory(kMaxPixels * 8);
        Magick::ResourceLimits::map(kMaxPixels * 8);
        Magick::ResourceLimits::disk(0);
        return true;
    }();
    (void)started;
}

} // namespace

bool IsRarePictureFormat(const QString& suffix)
{
    return CoderOf(suffix) != nullptr;
}

QImage ReadRarePicture(const QString& fileName, QString& error)
{
    const char* coder = CoderOf(QFileInfo(fileName).suffix());
    if (coder == nullptr) {
        error = QStringLiteral("unknown picture format");
        return {};
    }
    StartMagickOnce();
    try {
        Magick::Image image;
        image.quiet(true);
        image.read(std::string(coder) + ':' + QFile::encodeName(fileName).toStdString());
        const std::size_t width = image.columns();
        const std::size_t height = image.rows();
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
            error = QStringLiteral("picture of no size");
            return {};
        }
        QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
        if (picture.isNull()) {
            error = QStringLiteral("picture too large");
            return {};
        }
        // BGRA bytes are what a 32-bit QImage holds on a little-endian machine, one row after
        // another without padding.
        image.write(0, 0, width, height, "BGRA", Magick::CharPixel, picture.bits());
        return picture;
    } catch (const Magick::Exception& failure) {
        error = QString::fromLocal8Bit(failure.what());
        return {};
    }
}

} // namespace kredix
