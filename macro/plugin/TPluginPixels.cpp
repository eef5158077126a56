#include "macro/plugin/TPluginPixels.h"

namespace kredix::plugin {

namespace {

bool SaneBuffer(const LmPixels* pixels)
{
    return pixels != nullptr && pixels->Bits != nullptr && pixels->Width > 0 && pixels->Height > 0
           && pixels->Width <= kMaxPixelSide && pixels->Height <= kMaxPixelSide && pixels->Stride >= pixels->Width * 4;
}

} // namespace

QImage WrapPixels(const LmPixels* pixels)
{
    if (!SaneBuffer(pixels))
        return QImage();
    return QImage(pixels->Bits, pixels->Width, pixels->Height, pixels->Stride, QImage::Format_ARGB32);
}

LmPixels LendPixels(const QImage& image)
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32)
        return LmPixels{nullptr, 0, 0, 0};
    // The picture's own data: constBits does not copy it.
    return LmPixels{const_cast<uint8_t*>(image.constBits()), image.width(), image.height(),
                    int32_t(image.bytesPerLine())};
}

QImage CopyPixels(const LmPixels* pixels)
{
    return WrapPixels(pixels).copy();
}

} // namespace kredix::plugin
