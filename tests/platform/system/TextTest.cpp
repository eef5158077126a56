#include "platform/canvas/TColor.h"
#include "platform/system/TRounding.h"
#include "platform/system/TTextCodec.h"

#include <gtest/gtest.h>
#include <limits>

using namespace kredix;

struct RoundCase {
    double value;
    int even;
    int away;
};

TEST(Rounding, HalvesFollowTheirRule)
{
    const RoundCase cases[] = {
        {0.5, 0, 1},    {1.5, 2, 2},    {2.5, 2, 3},    {-0.5, 0, -1}, {-2.5, -2, -3},
        {2.4999, 2, 2}, {2.5001, 3, 3}, {-7.6, -8, -8}, {0.0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
        EXPECT_EQ(RoundHalfAway(c.value), c.away) << c.value;
    }
}

TEST(Rounding, UnrepresentableValuesAreClamped)
{
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfAway(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
}

TEST(Color, ComponentsAndQtConversion)
{
    const TColor c = RGB(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x563412);
    EXPECT_EQ(ToQColor(c), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), c);
    EXPECT_FALSE(IsRealColor(clLayerColor));
    EXPECT_FALSE(IsRealColor(clNone));
    EXPECT_TRUE(IsRealColor(clWhite));
}

TEST(TextCodec, PolishLettersRoundTrip)
{
    const QString polish = QStringLiteral("Zażółć gęślą jaźń ĄĘŁŃÓŚŹŻĆ €");
    const QByteArray bytes = ToCp1250(polish);
    EXPECT_EQ(bytes.size(), polish.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0xBF); // ż
    EXPECT_EQ(FromCp1250(bytes), polish);
}

TEST(TextCodec, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1250(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_EQ(FromCp1250(QByteArray("\x81", 1)), QString(QChar(0xFFFD)));
}

// Names in files are compared as the text they decode to without decoding them: the bytes that
// stand for no character all decode to U+FFFD and so compare equal, with equal hashes.
TEST(TextCodec, BytesCompareAsTheirText)
{
    struct Case {
        QByteArray a;
        QByteArray b;
    };
    const Case same[] = {{"", ""}, {"Linia", "Linia"}, {"A\x81", "A\x98"}, {"\x83\x88\x90", "\x81\x81\x81"}};
    for (const Case& c : same) {
        ASSERT_EQ(FromCp1250(c.a), FromCp1250(c.b));
        EXPECT_EQ(CompareCp1250(c.a, c.b), 0) << c.a.toHex().constData();
        EXPECT_EQ(HashCp1250(c.a), HashCp1250(c.b)) << c.a.toHex().constData();
    }
    const Case different[] = {{"Linia", "linia"}, {"Lini", "Linia"}, {"A\x81", "A?"}, {"\xB9", "\xA5"}, {"a", ""}};
    for (const Case& c : different) {
        ASSERT_NE(FromCp1250(c.a), FromCp1250(c.b));
        const int order = CompareCp1250(c.a, c.b);
        EXPECT_NE(order, 0) << c.a.toHex().constData();
        EXPECT_EQ(CompareCp1250(c.b, c.a), -order) << c.a.toHex().constData();
    }
}
