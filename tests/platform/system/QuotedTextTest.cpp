// How a message quotes a line or a value of a file: on one line, cut to kQuotedTextLength units
// with "…", never inside a surrogate pair, and from UTF-8 or Windows-1250 bytes alike without
// decoding more than the start of a long line.

#include "platform/system/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kredix::kQuotedTextCut;
using kredix::kQuotedTextLength;
using kredix::QuotedText;

struct TQuoteRow {
    const char* Name;
    QString Text;
    QString Quoted;
};

const QString kFull(kQuotedTextLength, u'a');
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

class QuotedTextTest : public ::testing::TestWithParam<TQuoteRow> {};

TEST_P(QuotedTextTest, QuotesOnOneLineAndCutsWithAnEllipsis)
{
    EXPECT_EQ(QuotedText(GetParam().Text), GetParam().Quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, QuotedTextTest,
    ::testing::Values(TQuoteRow{"Empty", QString(), QString()}, TQuoteRow{"Short", "PD10,20;", "PD10,20;"},
                      TQuoteRow{"ExactlyTheLimit", kFull, kFull},
                      TQuoteRow{"OneOver", kFull + u'b', kFull + kQuotedTextCut},
                      TQuoteRow{"ControlsAndBreaksBecomeBlanks",
                                QStringLiteral("a\r\nb\tc\x01"
                                               "d\u2028e"),
                                QStringLiteral("a  b c d e")},
                      TQuoteRow{"APairAcrossTheLimitIsLeftWhole", kFull.left(kQuotedTextLength - 1) + kSmile + "z",
                                kFull.left(kQuotedTextLength - 1) + kQuotedTextCut},
                      TQuoteRow{"APairJustInsideIsKept", kFull.left(kQuotedTextLength - 2) + kSmile + "z",
                                kFull.left(kQuotedTextLength - 2) + kSmile + kQuotedTextCut},
                      TQuoteRow{"CutAfterTheBreaksAreBlanked", QString(100, u'\n'),
                                QString(kQuotedTextLength, u' ') + kQuotedTextCut}),
    [](const auto& info) { return std::string(info.param.Name); });

// A line of a megabyte gives the same quote from its bytes, of which only the start is decoded,
// as from its text.
TEST(QuotedText, BytesGiveTheSameQuoteAsText)
{
    std::string line = "PD";
    while (line.size() < 1000000)
        line += "5167,3551,";
    const QString text = QString::fromStdString(line);
    EXPECT_EQ(QuotedText(text),
              QStringLiteral("PD5167,3551,5167,3551,5167,3551,5167,3551,5167,3551,5167,355") + kQuotedTextCut);
    EXPECT_EQ(kredix::QuotedUtf8(line), QuotedText(text));
    EXPECT_EQ(kredix::QuotedCp1250(QByteArrayView(line.data(), qsizetype(line.size()))), QuotedText(text));

    // Windows-1250 letters and a four-byte UTF-8 character at the end of what is decoded.
    EXPECT_EQ(kredix::QuotedCp1250("\xB9\xE6\x9C"), QStringLiteral("ąćś"));
    const std::string wide = std::string(kQuotedTextLength - 1, 'a') + "\xF0\x9F\x98\x80" + "z";
    EXPECT_EQ(kredix::QuotedUtf8(wide), QuotedText(QString::fromStdString(wide)));
    EXPECT_EQ(kredix::QuotedUtf8("ab\ncd"), QStringLiteral("ab cd"));
}

} // namespace
