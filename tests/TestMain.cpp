// The one main of every test program: a QApplication on the offscreen platform, so widget tests
// run without a display, and the process decimal separator fixed so results do not depend on
// the machine's locale.

#include "platform/TDecimalSeparator.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kredix::SetDecimalSeparator(QLatin1Char('.'));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
