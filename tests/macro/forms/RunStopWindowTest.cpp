// A macro that never ends, stopped through the stop window: by its button, by Escape or by closing
// it. The run ends with the run error naming the macro, the drawing keeps what the macro made
// before the loop, the window goes, and the next macro runs to its end.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/forms/StopWindowPresser.h"

#include "document/drawing/TDrawingDocument.h"
#include "macro/TMacroTexts.h"
#include "macro/forms/FormTexts.h"
#include "macro/forms/TScriptForms.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/Exception.h"

#include <gtest/gtest.h>

namespace kredix::test {
namespace {

// The command line's program for "Okrag(10, 10, 5); while true do begin end".
const QStringList kEndless = {QStringLiteral("begin"), QStringLiteral("Okrag(10, 10, 5); while true do begin end;"),
                              QStringLiteral("refresh;"), QStringLiteral("end.")};

QString StoppedMessage(const QString& run)
{
    return MacroString(MacroText::RunStopped).arg(MacroString(MacroText::RunOfMacro).arg(run));
}

QString ErrorOfRun(TDrawingDocument& drawing, const QStringList& lines)
{
    try {
        drawing.RunMacro(lines);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

class RunStopWindow : public ::testing::TestWithParam<TStopPress> {
protected:
    static void SetUpTestSuite() { forms::StartScriptForms(); }
};

TEST_P(RunStopWindow, StopsTheEndlessMacroAndKeepsWhatItDrew)
{
    TDrawingDocument drawing;
    QString error;
    {
        const TStopWindowPresser presser(GetParam());
        error = ErrorOfRun(drawing, kEndless);
        EXPECT_EQ(presser.Presses(), 1);
        EXPECT_TRUE(presser.WasApplicationModal()) << "no input reaches the drawing while the window is up";
        EXPECT_EQ(presser.Message(), texts::kRunStopMessage.arg(MacroString(MacroText::RunOfMacro).arg(kEndless[1])));
    }
    EXPECT_EQ(error, StoppedMessage(kEndless[1]));
    EXPECT_EQ(drawing.Figures().size(), 1u) << "the circle drawn before the loop stays";
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
    EXPECT_FALSE(TRunWatch::StopRequested());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window went with the run";
    EXPECT_EQ(
        ErrorOfRun(drawing, {QStringLiteral("begin"), QStringLiteral("Okrag(30, 30, 5);"), QStringLiteral("end.")}),
        QString());
    EXPECT_EQ(drawing.Figures().size(), 2u) << "the next macro runs to its end";
}

INSTANTIATE_TEST_SUITE_P(Presses, RunStopWindow,
                         ::testing::Values(TStopPress::Button, TStopPress::Escape, TStopPress::Close));

} // namespace
} // namespace kredix::test
