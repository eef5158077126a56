// Scripts that start scripts: a macro that runs itself, directly or through another macro, ends
// at the bound on nested runs with an error naming the macro; the runs unwind, the drawing keeps
// what it had, and the next macro runs as usual. Deep but bounded nesting still works.

#include "tests/macro/commands/DrawingRun.h"

#include "macro/TMacroTexts.h"
#include "macro/machine/TNestedRunGuard.h"
#include "platform/system/Exception.h"
#include "platform/system/TTextCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kredix::test {
namespace {

QString TooDeep(const QString& kind, const QString& name)
{
    return RunText::TooManyNested.arg(QString::number(TNestedRunGuard::MaxNestedRuns), kind.arg(name));
}

class NestedRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        RunOn(FDrawing, QStringLiteral("begin Line(0, 0, 10, 10); Circle(5, 5, 3); end."));
        FBefore = FigureRecords(FDrawing);
    }

    QString Macro(const char* name, const QString& text)
    {
        const QString path = FDir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToCp1250(text));
        return path;
    }

    // The message of the error the text raises, empty when none.
    QString ErrorOf(const QString& text)
    {
        try {
            RunOn(FDrawing, text);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    // The drawing holds what it held before the run, no run is left counted, and it still runs
    // macros.
    void ExpectIntactAndUsable()
    {
        EXPECT_EQ(TNestedRunGuard::Depth(), 0);
        EXPECT_EQ(FigureRecords(FDrawing), FBefore);
        RunOn(FDrawing, QStringLiteral("begin Line(1, 1, 2, 2); end."));
        EXPECT_EQ(FDrawing.Figures().size(), FBefore.size() + 1);
    }

    QTemporaryDir FDir;
    TDrawingDocument FDrawing;
    std::vector<QByteArray> FBefore;
};

// %1 the macro file to call.
struct TSelfCall {
    const char* Name;
    const char* Call;
};

class MacroCallingItself : public NestedRuns, public ::testing::WithParamInterface<TSelfCall> {};

TEST_P(MacroCallingItself, EndsAtTheBoundNamingTheMacro)
{
    const QString path = FDir.filePath(QStringLiteral("rec.cmf"));
    Macro("rec.cmf", QStringLiteral("begin\r\n  %1;\r\nend.\r\n").arg(QString::fromLatin1(GetParam().Call).arg(path)));
    EXPECT_EQ(ErrorOf(QStringLiteral("begin %1; end.").arg(QString::fromLatin1(GetParam().Call).arg(path))),
              TooDeep(RunText::OfMacro, path));
    ExpectIntactAndUsable();
}

INSTANTIATE_TEST_SUITE_P(Routines, MacroCallingItself,
                         ::testing::Values(TSelfCall{"RunMacro", "RunMacro('%1')"},
                                           TSelfCall{"RunMacroFriend", "RUNMACROFRIEND('%1', 0)"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two macros that run each other: the error names the one whose run was one too many.
TEST_F(NestedRuns, TwoMacrosRunningEachOtherEndAtTheBound)
{
    const QString ping = FDir.filePath(QStringLiteral("ping.cmf"));
    const QString pong = FDir.filePath(QStringLiteral("pong.cmf"));
    Macro("ping.cmf", QStringLiteral("begin RunMacro('%1'); end.").arg(pong));
    Macro("pong.cmf", QStringLiteral("begin RunMacro('%1'); end.").arg(ping));
    // The drawing's own run is the first; ping is the 2nd, 4th, ..., pong the 3rd, 5th, ... run.
    const QString last = TNestedRunGuard::MaxNestedRuns % 2 == 0 ? pong : ping;
    EXPECT_EQ(ErrorOf(QStringLiteral("begin RunMacro('%1'); end.").arg(ping)), TooDeep(RunText::OfMacro, last));
    ExpectIntactAndUsable();
}

// A chain of macros as deep as the bound allows runs to its end: each link draws a line.
TEST_F(NestedRuns, AChainWithinTheBoundRunsToItsEnd)
{
    const int links = TNestedRunGuard::MaxNestedRuns - 1;
    for (int i = links; i >= 1; --i) {
        const QString next =
            i == links ? QString()
                       : QStringLiteral("RunMacro('%1');").arg(FDir.filePath(QStringLiteral("m%1.cmf").arg(i + 1)));
        Macro(QStringLiteral("m%1.cmf").arg(i).toLatin1().constData(),
              QStringLiteral("begin Line(%1, 0, %1, 5); %2 end.").arg(i).arg(next));
    }
    EXPECT_EQ(ErrorOf(QStringLiteral("begin RunMacro('%1'); end.").arg(FDir.filePath(QStringLiteral("m1.cmf")))),
              QString());
    EXPECT_EQ(FDrawing.Figures().size(), FBefore.size() + std::size_t(links));
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
}

} // namespace
} // namespace kredix::test
