#include "platform/canvas/TPixelArena.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace kredix {

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kLargestShared = kBlockBytes / 4;
constexpr std::size_t kAlignment = 16;

} // namespace

struct TPixelArena::TBlock {
    std::atomic<int> Users{1}; // the images in it, and the arena while it fills it
    std::size_t Used = 0;
    alignas(kAlignment) unsigned char Pixels[kBlockBytes];
};

TPixelArena::~TPixelArena()
{
    if (FBlock != nullptr)
        Release(FBlock);
}

void TPixelArena::Release(void* block)
{
    auto* b = static_cast<TBlock*>(block);
    if (b->Users.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete b;
}

QImage TPixelArena::NewRgb32Image(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const std::uint64_t bytes = std::uint64_t(width) * std::uint64_t(height) * 4;
    if (bytes > kLargestShared)
        return QImage(width, height, QImage::Format_RGB32);
    const std::size_t taken = (static_cast<std::size_t>(bytes) + kAlignment - 1) / kAlignment * kAlignment;
    if (FBlock == nullptr || FBlock->Used + taken > kBlockBytes) {
        auto* block = new (std::nothrow) TBlock;
        if (block == nullptr)
            return {};
        if (FBlock != nullptr)
            Release(FBlock);
        FBlock = block;
    }
    unsigned char* pixels = FBlock->Pixels + FBlock->Used;
    FBlock->Used += taken;
    FBlock->Users.fetch_add(1, std::memory_order_relaxed);
    QImage image(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32, &TPixelArena::Release, FBlock);
    if (image.isNull())
        Release(FBlock);
    return image;
}

} // namespace kredix
