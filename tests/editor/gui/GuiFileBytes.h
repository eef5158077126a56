#pragma once
// Builds GUI definition files byte by byte for the tests, from the file's layout and not through
// the program's writer, and remembers offsets so a test can say where a fault must be found.

#include "platform/system/TTextCodec.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstdint>
#include <initializer_list>

namespace kredix::test {

class TGuiBytes {
public:
    qsizetype Size() const { return FBytes.size(); }
    const QByteArray& Bytes() const { return FBytes; }

    // Remembers the current offset in at; for chaining.
    TGuiBytes& Mark(qsizetype& at)
    {
        at = FBytes.size();
        return *this;
    }
    TGuiBytes& Byte(std::uint8_t value)
    {
        FBytes.append(static_cast<char>(value));
        return *this;
    }
    TGuiBytes& Flag(bool value) { return Byte(value ? 1 : 0); }
    TGuiBytes& U16(std::uint16_t value) { return Little(value); }
    TGuiBytes& U32(std::uint32_t value) { return Little(value); }
    TGuiBytes& I32(std::int32_t value) { return Little(value); }
    // A string: its Windows-1250 bytes and a NUL.
    TGuiBytes& Str(const QString& text)
    {
        FBytes += ToCp1250(text);
        FBytes.append('\0');
        return *this;
    }
    TGuiBytes& Raw(const QByteArray& bytes)
    {
        FBytes += bytes;
        return *this;
    }
    // An enabled file's head: Enabled, Customizable, Categories (none) and the group count.
    TGuiBytes& Head(std::uint32_t groups = 0) { return Flag(true).Flag(false).Str(QString()).U32(groups); }
    // The common command record with no group and no glyph.
    TGuiBytes& Command(const char* className, const QString& name, std::int32_t code = 1)
    {
        return Str(QString::fromLatin1(className)).Str(name).I32(code).I32(0).I32(0).Str(QString()).Flag(false);
    }
    // A toolbar or list item without a glyph.
    TGuiBytes& Item(const QString& command, std::int32_t code = 1, bool beginGroup = false)
    {
        return I32(code).Str(command).Str(command).Flag(beginGroup).Flag(false).Flag(false);
    }

private:
    template <typename T>
    TGuiBytes& Little(T value)
    {
        char out[sizeof(T)];
        qToLittleEndian(value, out);
        FBytes.append(out, sizeof(T));
        return *this;
    }

    QByteArray FBytes;
};

// A 24-bit bottom-up BMP file image of image (40-byte header, rows padded to four bytes).
inline QByteArray Bmp24(const QImage& image)
{
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    TGuiBytes info;
    info.U32(40).I32(image.width()).I32(image.height()).U16(1).U16(24).U32(0).U32(rowBytes * image.height());
    info.I32(0).I32(0).U32(0).U32(0);
    QByteArray rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        }
        rows += row.leftJustified(rowBytes, '\0');
    }
    TGuiBytes file;
    file.Byte('B').Byte('M').U32(14 + 40 + rows.size()).U32(0).U32(14 + 40);
    return file.Bytes() + info.Bytes() + rows;
}

// A small image whose pixels all differ, so that a mirrored or shifted row shows.
inline QImage TestPattern(int width, int height, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 19 + seed) % 256, (y * 23 + seed * 3) % 256, (x * y + seed * 7) % 256));
    return image;
}

} // namespace kredix::test
