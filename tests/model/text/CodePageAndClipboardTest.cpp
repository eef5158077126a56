#include "model/services/ClipboardStream.h"
#include "platform/system/CodePages.h"

#include <gtest/gtest.h>

using namespace kredix;

TEST(CodePages, LocalesMapToCodePageAndCharset)
{
    struct Case {
        TLanguage language;
        int codePage;
        int charset;
    };
    const Case cases[] = {
        {0x0415, 1250, 238}, {0x0409, 1252, 0},   {0x0407, 1252, 0},  {0x0419, 1251, 204}, {0x0408, 1253, 161},
        {0x041F, 1254, 162}, {0x0411, 932, 128},  {0x0804, 936, 134}, {0x0404, 950, 136},  {0x041A, 1250, 238},
        {0x0C1A, 1251, 204}, {0x0000, 1250, 238}, {0x041E, 874, 222},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePageOfLocale(c.language), c.codePage) << std::hex << c.language;
        EXPECT_EQ(CharsetOfLocale(c.language), c.charset) << std::hex << c.language;
    }
}

TEST(CodePages, TextRoundTripsThroughItsCodePage)
{
    struct Case {
        int codePage;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {1250, QStringLiteral("żółw"), QByteArray("\xBF\xF3\xB3w")},
        {1251, QStringLiteral("Мир"), QByteArray("\xCC\xE8\xF0")},
        {1252, QStringLiteral("Grüße"),
         QByteArray("Gr\xFC\xDF"
                    "e")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideToAnsiCP(c.text, c.codePage), c.bytes) << c.codePage;
        EXPECT_EQ(AnsiToWideCP(c.bytes, c.codePage), c.text) << c.codePage;
    }
    EXPECT_TRUE(AnsiToWideCP(QByteArray(), 1251).isEmpty());
    EXPECT_TRUE(WideToAnsiCP(QString(), 1251).isEmpty());
    // An unknown code page falls back to the program's own.
    EXPECT_EQ(AnsiToWideCP(QByteArray("\xB3"), 99999), QStringLiteral("ł"));
}

TEST(ClipboardStream, BytesWithNulsRoundTripUnderTheirFormat)
{
    const QString format = QStringLiteral("application/x-kredix-test");
    const QByteArray bytes("\x01\x00\x02\x00\x00\x03\x04", 7);
    PutStreamOnClipboard(bytes, format);
    QByteArray read("head");
    ASSERT_TRUE(GetStreamFromClipboard(read, format));
    EXPECT_EQ(read, QByteArray("head") + bytes);

    QByteArray other;
    EXPECT_FALSE(GetStreamFromClipboard(other, QStringLiteral("application/x-kredix-absent")));
    EXPECT_TRUE(other.isEmpty());
}
