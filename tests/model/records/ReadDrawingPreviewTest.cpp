#include "model/records/ReadDrawingPreview.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

using namespace kredix;

namespace {

QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// An uncompressed 24-bit BMP file image, every pixel blue-ish, rows padded to 4 bytes.
QByteArray MakeBmp(int width, int height)
{
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            row.append(char(0xC0)).append(char(0x20)).append(char(0x10)); // B, G, R
        row.append(QByteArray(rowBytes - row.size(), '\0'));
        pixels.append(row);
    }
    QByteArray info = Le32(40) + Le32(quint32(width)) + Le32(quint32(height)) + Le16(1) + Le16(24) + Le32(0)
                      + Le32(quint32(pixels.size())) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    const quint32 offset = 14 + 40;
    return QByteArray("BM") + Le32(offset + quint32(pixels.size())) + Le32(0) + Le32(offset) + info + pixels;
}

const QByteArray kMagic = QByteArray::fromHex("7B7DD4EA4C41A9D6");

// A drawing file start: magic, version 26, section count, first section and a second one.
QByteArray MakeDrawing(const QByteArray& name, const QByteArray& payload, quint8 sections = 5)
{
    return kMagic + Le16(26) + QByteArray(1, char(sections)) + Le32(quint32(payload.size())) + name
           + QByteArray(1, '\0') + payload + Le32(2) + QByteArray("Document") + QByteArray(1, '\0')
           + QByteArray(2, '\x15');
}

QImage Read(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDrawingPreview(buffer);
}

QByteArray WithByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

} // namespace

TEST(ReadDrawingPreview, ReadsThePreviewSection)
{
    const QImage image = Read(MakeDrawing("Preview", MakeBmp(5, 3)));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(5, 3));
    EXPECT_EQ(image.pixelColor(4, 2), QColor(0x10, 0x20, 0xC0));
}

TEST(ReadDrawingPreview, EveryFaultGivesANullImage)
{
    const QByteArray bmp = MakeBmp(5, 3);
    const QByteArray good = MakeDrawing("Preview", bmp);
    const int payloadAt = 8 + 2 + 1 + 4 + 8; // after the name "Preview" and its zero
    const int bmpInfoAt = payloadAt + 14;

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"magic only", kMagic},
        {"wrong magic", WithByte(good, 7, 0)},
        {"saved without preview", MakeDrawing("Document", QByteArray(4, '\x15'), 4)},
        {"no sections", MakeDrawing("Preview", bmp, 0)},
        {"name without end", kMagic + Le16(26) + QByteArray(1, 5) + Le32(10) + QByteArray(300, 'P')},
        {"header cut short", good.left(12)},
        {"length beyond the file", good.left(payloadAt) + bmp.left(40)},
        {"length lies high",
         kMagic + Le16(26) + QByteArray(1, 5) + Le32(0xFFFFFFF0u) + "Preview" + QByteArray(1, '\0') + bmp},
        {"length lies low: bitmap cut by the section",
         kMagic + Le16(26) + QByteArray(1, 5) + Le32(quint32(bmp.size() - 6)) + "Preview" + QByteArray(1, '\0') + bmp},
        {"not a BMP", MakeDrawing("Preview", QByteArray("\x89PNG\r\n\x1a\n") + bmp)},
        {"pixel offset past the data", WithByte(good, payloadAt + 12, 0x7F)},
        {"huge width", WithByte(good, bmpInfoAt + 7, 0x40)},
        {"negative width", WithByte(good, bmpInfoAt + 7, char(0xFF))},
        {"bad bit count", WithByte(good, bmpInfoAt + 14, 7)},
        {"unknown compression", WithByte(good, bmpInfoAt + 16, 9)},
        {"RLE with 24 bits", WithByte(good, bmpInfoAt + 16, 1)},
        {"short info header", WithByte(good, bmpInfoAt, 20)},
        {"preview is empty", MakeDrawing("Preview", QByteArray())},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Read(c.bytes).isNull()) << c.what;
}

TEST(ReadDrawingPreview, ReadsFromAFileAndToleratesAMissingOne)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(MakeDrawing("Preview", MakeBmp(2, 2)));
    file.close();
    EXPECT_EQ(ReadDrawingPreview(file.fileName()).size(), QSize(2, 2));
    EXPECT_TRUE(ReadDrawingPreview(file.fileName() + QStringLiteral(".missing")).isNull());
}
