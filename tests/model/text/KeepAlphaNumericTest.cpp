#include "model/text/KeepAlphaNumeric.h"

#include <gtest/gtest.h>

using namespace kredix;

TEST(KeepAlphaNumeric, KeepsOnlyAsciiLettersAndDigits)
{
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"", u""},
        {u"Abc09xyzXYZ", u"Abc09xyzXYZ"},
        {u"a_b ł9Ż", u"ab9"},
        {u"Zażółć gęślą jaźń", u"Zaglja"},
        {u"Nazwa-bloku 1.lmb", u"Nazwabloku1lmb"},
        {u"\t@[`{/:\u00e9\u0660", u""}, // neighbours of the ranges, é, an Arabic-Indic digit
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepAlphaNumeric(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
}
