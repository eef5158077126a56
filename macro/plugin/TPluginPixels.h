#pragma once
// Pixel buffers that cross the plug-in boundary (LmPixels): checking a caller's buffer, wrapping it
// as an image, lending a picture's pixels and copying a caller's.

#include "macro/plugin/kredix_plugin.h"

#include <QImage>

namespace kredix {

namespace plugin {

// The largest width or height a pixel buffer may have.
constexpr int kMaxPixelSide = 16384;

// The caller's buffer as an image that paints into it, or a null image when the buffer is NULL,
// empty, larger than kMaxPixelSide on a side or has a stride shorter than a row.
QImage WrapPixels(const LmPixels* pixels);
// A buffer describing image's pixels (lent: valid while the image's data lives unchanged); all zero
// for a null image.
LmPixels LendPixels(const QImage& image);
// A copy of the caller's pixels; a null image for a buffer WrapPixels refuses.
QImage CopyPixels(const LmPixels* pixels);

} // namespace plugin
} // namespace kredix
