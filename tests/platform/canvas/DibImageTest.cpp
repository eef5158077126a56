#include "platform/canvas/DibImage.h"
#include "tests/platform/metafile/MetafileTestSupport.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (const int v : values)
        b.append(static_cast<char>(v));
    return b;
}

// A colour table entry: blue, green, red, reserved.
QByteArray Quad(QRgb c)
{
    return Bytes({qBlue(c), qGreen(c), qRed(c), 0});
}

QByteArray WithColorsUsed(QByteArray header, std::uint32_t used)
{
    Put32(header, 32, used);
    return header;
}

QByteArray WithCompression(QByteArray header, std::uint32_t compression)
{
    Put32(header, 16, compression);
    return header;
}

QByteArray CoreHeader(int width, int height, int bitCount)
{
    QByteArray h(12, '\0');
    Put32(h, 0, 12);
    Put16(h, 4, static_cast<std::uint32_t>(width));
    Put16(h, 6, static_cast<std::uint32_t>(height));
    Put16(h, 8, 1);
    Put16(h, 10, static_cast<std::uint32_t>(bitCount));
    return h;
}

struct PixelCase {
    const char* name;
    QByteArray info;
    QByteArray bits;
    QPoint at;
    QRgb expected;
};

} // namespace

TEST(DibImage, DecodesEachBitDepth)
{
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    // 2 x 2, 24 bits, bottom-up: the first row in the bytes is the bottom one; rows pad to 4 bytes.
    const QByteArray rows24 = Bytes({255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0});
    // 9 x 1, 1 bit, top-down: two bytes and two of padding.
    const QByteArray oneBit = Bytes({0x80, 0x80, 0, 0});
    const PixelCase cases[] = {
        {"24 top left", DibHeader(2, 2, 24), rows24, {0, 0}, red},
        {"24 top right", DibHeader(2, 2, 24), rows24, {1, 0}, white},
        {"24 bottom left", DibHeader(2, 2, 24), rows24, {0, 1}, blue},
        {"24 bottom right", DibHeader(2, 2, 24), rows24, {1, 1}, green},
        {"1 first", DibHeader(9, -1, 1) + Quad(black) + Quad(white), oneBit, {0, 0}, white},
        {"1 second", DibHeader(9, -1, 1) + Quad(black) + Quad(white), oneBit, {1, 0}, black},
        {"1 ninth", DibHeader(9, -1, 1) + Quad(black) + Quad(white), oneBit, {8, 0}, white},
        {"4 second",
         WithColorsUsed(DibHeader(3, 1, 4), 4) + Quad(black) + Quad(red) + Quad(green) + Quad(blue),
         Bytes({0x12, 0x30, 0, 0}),
         {1, 0},
         green},
        {"4 third",
         WithColorsUsed(DibHeader(3, 1, 4), 4) + Quad(black) + Quad(red) + Quad(green) + Quad(blue),
         Bytes({0x12, 0x30, 0, 0}),
         {2, 0},
         blue},
        {"8 past the table",
         WithColorsUsed(DibHeader(2, 1, 8), 2) + Quad(red) + Quad(green),
         Bytes({1, 5, 0, 0}),
         {1, 0},
         black},
        {"8 in the table",
         WithColorsUsed(DibHeader(2, 1, 8), 2) + Quad(red) + Quad(green),
         Bytes({1, 5, 0, 0}),
         {0, 0},
         green},
        {"16 as 5-5-5", DibHeader(1, 1, 16), Bytes({0x00, 0x7C, 0, 0}), {0, 0}, red},
        {"16 with masks 5-6-5",
         WithCompression(DibHeader(1, 1, 16), 3) + Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}),
         Bytes({0xE0, 0x07, 0, 0}),
         {0, 0},
         green},
        // Levels between repeat their bits: 5 bits 3 -> 24 and 4 -> 33, 6 bits 16 -> 65.
        {"16 with masks 5-6-5 between",
         WithCompression(DibHeader(1, 1, 16), 3) + Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}),
         Bytes({0x04, 0x1A, 0, 0}),
         {0, 0},
         qRgb(24, 65, 33)},
        {"32", DibHeader(1, 1, 32), Bytes({0x10, 0x20, 0x30, 0xFF}), {0, 0}, qRgb(0x30, 0x20, 0x10)},
        {"core header", CoreHeader(1, 1, 24), Bytes({0, 0, 255, 0}), {0, 0}, red},
    };
    for (const PixelCase& c : cases) {
        const QImage image = DibToImage(c.info, c.bits);
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.pixel(c.at), c.expected) << c.name;
        // The same bitmap packed: the info directly followed by the bits.
        EXPECT_EQ(PackedDibToImage(c.info + c.bits).pixel(c.at), c.expected) << c.name;
    }
}

// 24-bit rows decode four pixels at a time (by a byte shuffle where the processor has one, which
// reads 16 bytes at once) and the rest one by one: every width from 1 to 21, top-down, each pixel
// a different colour, and each row's padding filled so that reading past a row's pixels would
// show.
TEST(DibImage, Decodes24BitRowsOfEveryWidth)
{
    for (int width = 1; width <= 21; ++width) {
        const int rowBytes = (width * 3 + 3) / 4 * 4;
        QByteArray bits(2 * rowBytes, '\xEE');
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    bits[y * rowBytes + x * 3 + channel] = static_cast<char>(y * 100 + x * 10 + channel);
        const QImage image = DibToImage(DibHeader(width, -2, 24), bits);
        ASSERT_EQ(image.size(), QSize(width, 2)) << width;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x) {
                const int base = y * 100 + x * 10;
                EXPECT_EQ(image.pixel(x, y), qRgb(base + 2, base + 1, base)) << width << " " << x << "," << y;
            }
    }
}

TEST(DibImage, RejectsWhatItsBytesCannotHold)
{
    struct Case {
        const char* name;
        QByteArray info;
        QByteArray bits;
    };
    const Case cases[] = {
        {"bits one byte short", DibHeader(2, 2, 24), QByteArray(15, '\0')},
        {"lowest height", DibHeader(2, INT32_MIN, 24), QByteArray(64, '\0')},
        {"zero width", DibHeader(0, 2, 24), QByteArray(64, '\0')},
        {"negative width", DibHeader(-2, 2, 24), QByteArray(64, '\0')},
        {"more colours than the depth has", WithColorsUsed(DibHeader(1, 1, 8), 300) + QByteArray(1200, '\0'),
         QByteArray(4, '\0')},
        {"colour table past the info", WithColorsUsed(DibHeader(1, 1, 8), 16), QByteArray(4, '\0')},
        {"header too short", DibHeader(1, 1, 24).left(39), QByteArray(4, '\0')},
        {"header size past the info",
         [] {
             QByteArray h = DibHeader(1, 1, 24);
             Put32(h, 0, 4000);
             return h;
         }(),
         QByteArray(4, '\0')},
        {"too many pixels", DibHeader(1 << 13, 1 << 13, 1), QByteArray(1 << 23, '\0')},
        {"run-length compressed", WithCompression(DibHeader(2, 2, 8), 1), QByteArray(64, '\0')},
        {"masks on 24 bits", WithCompression(DibHeader(1, 1, 24), 3) + QByteArray(12, '\0'), QByteArray(4, '\0')},
        {"odd bit count", DibHeader(1, 1, 7), QByteArray(4, '\0')},
        {"empty", QByteArray(), QByteArray()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(DibToImage(c.info, c.bits).isNull()) << c.name;
        EXPECT_TRUE(PackedDibToImage(c.info + c.bits).isNull()) << c.name;
    }
}
