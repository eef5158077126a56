// The whole product as a user meets it, with real processes and real files: see EndToEndRun.h.
// The runs happen once for the suite; each test reads one part of what they left behind.

#include "tests/e2e/EndToEndRun.h"

#include <gtest/gtest.h>

#include <memory>

namespace kredix::e2e {
namespace {

class EndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FRun = std::make_unique<TEndToEndRun>();
        FPrepared = FRun->Run();
    }
    static void TearDownTestSuite() { FRun.reset(); }

    static std::unique_ptr<TEndToEndRun> FRun;
    static bool FPrepared;
};

std::unique_ptr<TEndToEndRun> EndToEnd::FRun;
bool EndToEnd::FPrepared = false;

TEST_F(EndToEnd, BothRunsPlayTheirScriptsAndEndCleanly)
{
    ASSERT_TRUE(FPrepared);
    for (const TProcessResult* run : {&FRun->First, &FRun->Second}) {
        EXPECT_TRUE(run->Finished);
        EXPECT_EQ(run->ExitCode, 0) << run->Output.toStdString();
    }
    for (const QString program : {QStringLiteral("kdraw"), QStringLiteral("frezik")}) {
        const QStringList log = FRun->DriverLog(program);
        std::printf("--- %s\n%s\n", qPrintable(program), qPrintable(log.join(QLatin1Char('\n'))));
    }
}

} // namespace
} // namespace kredix::e2e
