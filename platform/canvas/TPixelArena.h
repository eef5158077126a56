#pragma once
// Pixel storage for many small images made together, such as the glyphs of one file: their
// pixels are carved out of shared blocks instead of taking an allocation each, which costs more
// than decoding a small image. A block is freed when the last image whose pixels lie in it goes
// (copies of an image share its pixels, as images do); the arena itself may go first. An image
// too large for a quarter of a block gets storage of its own. The images are ordinary QImages:
// writing to one changes no other.

#include <QImage>

#include <cstddef>

namespace kredix {

class TPixelArena {
public:
    TPixelArena() = default;
    TPixelArena(const TPixelArena&) = delete;
    TPixelArena& operator=(const TPixelArena&) = delete;
    ~TPixelArena();

    // A new 32-bit RGB image (QImage::Format_RGB32) whose pixels are not yet set; null when a
    // side is not positive or there is no memory for it.
    QImage NewRgb32Image(int width, int height);

private:
    struct TBlock;

    static void Release(void* block);

    TBlock* FBlock = nullptr; // where the next images go; the arena holds one use of it
};

} // namespace kredix
