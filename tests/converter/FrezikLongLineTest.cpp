// A file whose path is one command of a megabyte, as tracing programs write it: Frezik opens and
// converts it, and when that line is faulty its message quotes only the line's start.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/core/ConverterTexts.h"
#include "platform/system/QuotedText.h"

using namespace frezik;
using frezik::test::FrezikWindowTest;

namespace {

// "PD" and 100,000 pairs, 972 KB without the ";".
QByteArray TracedPath()
{
    QByteArray path = "PD";
    for (int i = 0; i < 100000; ++i)
        path += QByteArray::number(5000 + i % 300) + ',' + QByteArray::number(3500 + i % 200) + ',';
    path.chop(1);
    return path;
}

} // namespace

TEST_F(FrezikWindowTest, AMegabyteLineOfPairsConverts)
{
    const QByteArray path = TracedPath();
    Open({WriteFile(QStringLiteral("obrys.plt"), "IN;SP1;PU5000,3500;" + path + ";SP0;\r\n")});
    WaitForConversion();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_GT(GCodeLines().size(), 100000);
}

TEST_F(FrezikWindowTest, AFaultyMegabyteLineIsQuotedShortWithItsNumber)
{
    const QByteArray path = TracedPath() + "x";
    ExpectMessages();
    Open({WriteFile(QStringLiteral("obrys.plt"), "IN;SP1;PU5000,3500;" + path + ";SP0;\r\n")});
    WaitForConversion();
    ASSERT_EQ(Messages().size(), 1);
    const QString message = Messages()[0];
    EXPECT_EQ(message, texts::kLineNotAnalysable.toString() + u'\n' + texts::kLineNumberPd.toString()
                           + QStringLiteral("4: ") + kredix::QuotedText(QString::fromLatin1(path + ";")) + u'\n'
                           + texts::kConversionEnded.toString());
    EXPECT_TRUE(message.contains(QStringLiteral("Numer linii: 4: PD5000,3500,5001,3501,")));
    EXPECT_TRUE(message.contains(kredix::kQuotedTextCut));
    EXPECT_LT(message.size(), 200);
    EXPECT_TRUE(GCodeLines().isEmpty());
}
