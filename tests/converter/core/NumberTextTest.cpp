#include "converter/core/NumberText.h"

#include <QLocale>
#include <gtest/gtest.h>

using frezik::FormatFixed;

TEST(NumberText, FixedPointIgnoresTheProcessLocale)
{
    QLocale::setDefault(QLocale(QLocale::Polish));
    EXPECT_EQ(FormatFixed(12.5, 3), QStringLiteral("12.500"));
    EXPECT_EQ(FormatFixed(-0.3, 2, QLatin1Char(',')), QStringLiteral("-0,30"));
    QLocale::setDefault(QLocale::c());
}
