#include "platform/canvas/TPixelArena.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kredix;

// Images from one arena hold pixels of their own: writing one changes no other, copies share
// until written, and the images outlive the arena (the sanitizers see any block freed too early
// or never). A large image and images past a block's end are whole too.
TEST(PixelArena, ImagesAreIndependentAndOutliveTheArena)
{
    std::vector<QImage> images;
    {
        TPixelArena arena;
        for (int i = 0; i < 200; ++i) {
            QImage image = arena.NewRgb32Image(16 + i % 5, 16);
            ASSERT_FALSE(image.isNull());
            ASSERT_EQ(image.format(), QImage::Format_RGB32);
            image.fill(qRgb(i, 255 - i, i / 2));
            images.push_back(image);
        }
        QImage large = arena.NewRgb32Image(300, 200);
        ASSERT_EQ(large.size(), QSize(300, 200));
        large.fill(Qt::red);
        images.push_back(large);
        EXPECT_TRUE(arena.NewRgb32Image(0, 5).isNull());
        EXPECT_TRUE(arena.NewRgb32Image(5, -1).isNull());
    }
    QImage copy = images[7];
    copy.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(images[7].pixel(0, 0), qRgb(7, 248, 3));
    images.erase(images.begin(), images.begin() + 100);
    for (int i = 100; i < 200; ++i) {
        const QImage& image = images[std::size_t(i - 100)];
        EXPECT_EQ(image.width(), 16 + i % 5);
        EXPECT_EQ(image.pixel(image.width() - 1, 15), qRgb(i, 255 - i, i / 2)) << i;
    }
    EXPECT_EQ(images.back().pixel(299, 199), qRgb(255, 0, 0));
}
