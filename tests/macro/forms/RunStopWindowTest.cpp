// A macro that never ends, stopped through the stop window: by its button, by Escape or by closing
// it. The run ends without an error: an information in Polish names the macro, the drawing keeps
// what the macro made, one undo takes all of it back, the window goes, and the next macro runs to
// its end. A macro that asks the user in a loop that never ends (a message box, an input box, a
// question) is stopped from the stop window that comes beside its prompt; a macro that waits for
// one answer, however long, or asks a few different questions, is offered no stop.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/forms/PromptAnswerer.h"
#include "tests/macro/forms/StopWindowPresser.h"

#include "document/drawing/TDrawingDocument.h"
#include "macro/TMacroTexts.h"
#include "macro/forms/FormTexts.h"
#include "macro/forms/TScriptForms.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/Exception.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/ui/TQtPromptService.h"

#include <gtest/gtest.h>

namespace kredix::test {
namespace {

// The command line's program for "Okrag(10, 10, 5); while true do begin end".
const QStringList kEndless = {QStringLiteral("begin"), QStringLiteral("Okrag(10, 10, 5); while true do begin end;"),
                              QStringLiteral("refresh;"), QStringLiteral("end.")};

QString StoppedMessage(const QString& run)
{
    return RunText::Stopped.arg(RunText::OfMacro.arg(run));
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

void ExpectNoRunLeft()
{
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
    EXPECT_FALSE(TRunWatch::StopRequested());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window went with the run";
}

class RunStopWindow : public ::testing::TestWithParam<TStopPress> {
protected:
    static void SetUpTestSuite() { forms::StartScriptForms(); }
};

TEST_P(RunStopWindow, StopsTheEndlessMacroAndKeepsWhatItDrewAsOneStep)
{
    TDrawingDocument drawing;
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    QString error;
    {
        const TStopWindowPresser presser(GetParam());
        error = ErrorOfRun(drawing, kEndless);
        EXPECT_EQ(presser.Presses(), 1);
        EXPECT_TRUE(presser.WasApplicationModal()) << "no input reaches the drawing while the window is up";
        EXPECT_EQ(presser.Message(), texts::kRunStopMessage.arg(RunText::OfMacro.arg(kEndless[1])));
        EXPECT_EQ(presser.MessageAfter(), texts::kRunStoppingMessage.arg(RunText::OfMacro.arg(kEndless[1])))
            << "the window says at once that the run is finishing";
        EXPECT_TRUE(presser.WholeAfter()) << "in lines that the window holds whole";
        EXPECT_TRUE(presser.UpAfterPress()) << "and stays until the run has ended";
    }
    EXPECT_EQ(error, QString()) << "a stop the user asked for is no error";
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtInformation);
    EXPECT_EQ(prompts.Requests()[0].Text, StoppedMessage(kEndless[1]));
    EXPECT_EQ(drawing.Figures().size(), 1u) << "the circle drawn before the loop stays";
    ExpectNoRunLeft();
    EXPECT_EQ(
        ErrorOfRun(drawing, {QStringLiteral("begin"), QStringLiteral("Okrag(30, 30, 5);"), QStringLiteral("end.")}),
        QString());
    EXPECT_EQ(drawing.Figures().size(), 2u) << "the next macro runs to its end";
    drawing.Undo();
    drawing.Undo();
    EXPECT_TRUE(drawing.Figures().empty()) << "each run, the stopped one too, is one undo step";
}

INSTANTIATE_TEST_SUITE_P(Presses, RunStopWindow,
                         ::testing::Values(TStopPress::Button, TStopPress::Escape, TStopPress::Close));

struct TAskingLoop {
    const char* Name;
    const char* Ask; // the loop's prompt, i counting its rounds
};

void PrintTo(const TAskingLoop& loop, std::ostream* os)
{
    *os << loop.Name;
}

class AskingLoops : public ::testing::TestWithParam<TAskingLoop> {
protected:
    static void SetUpTestSuite() { forms::StartScriptForms(); }
};

// The real prompts, answered at once: after a second of rounds the stop window stands beside the
// prompt without blocking it, and its "Przerwij" closes the prompt and ends the run before the
// next one.
TEST_P(AskingLoops, AreStoppedFromTheWindowBesideTheirPrompt)
{
    TDrawingDocument drawing;
    TQtPromptService service;
    const TPromptServiceScope scope(service);
    const QString statement =
        QStringLiteral("Okrag(10, 10, 5); while 1 = 1 do begin i := i + 1; %1 end;").arg(QLatin1String(GetParam().Ask));
    const QString declarations = QStringLiteral("var i: Integer; s: string;");
    TPromptAnswerer answerer;
    EXPECT_EQ(ErrorOfRun(drawing, {declarations, QStringLiteral("begin"), statement, QStringLiteral("end.")}),
              QString());
    EXPECT_EQ(answerer.StopPresses(), 1);
    EXPECT_TRUE(answerer.StopWindowWasModeless()) << "the prompt beside it could still be answered";
    EXPECT_GT(answerer.Answered(), 1);
    EXPECT_EQ(answerer.LastMessage(), StoppedMessage(declarations)) << "the report is the last box";
    EXPECT_EQ(drawing.Figures().size(), 1u);
    ExpectNoRunLeft();
    drawing.Undo();
    EXPECT_TRUE(drawing.Figures().empty());
}

INSTANTIATE_TEST_SUITE_P(Prompts, AskingLoops,
                         ::testing::Values(TAskingLoop{"ShowMessage", "SHOWMESSAGE('krok ' + IntToStr(i));"},
                                           TAskingLoop{"InputBox", "s := InputBox('Krok', 'Ile?', IntToStr(i));"},
                                           TAskingLoop{"MessageDlg", "MessageDlg('krok', mtConfirmation, [mbYes, "
                                                                     "mbNo], 0);"}),
                         [](const ::testing::TestParamInfo<TAskingLoop>& info) {
                             return std::string(info.param.Name);
                         });

class SingleAnswers : public AskingLoops {};

// The real prompt stands well over the stop window's delay before its answer: the time is the
// user's, so no stop window comes beside it, and the macro draws its circle after the answer.
TEST_P(SingleAnswers, AreWaitedForWithoutAStopWindow)
{
    TDrawingDocument drawing;
    TQtPromptService service;
    const TPromptServiceScope scope(service);
    const QString statement = QStringLiteral("i := 1; %1 Okrag(10, 10, 5);").arg(QLatin1String(GetParam().Ask));
    TPromptAnswerer answerer(1500);
    EXPECT_EQ(ErrorOfRun(drawing, {QStringLiteral("var i: Integer; s: string;"), QStringLiteral("begin"), statement,
                                   QStringLiteral("end.")}),
              QString());
    EXPECT_EQ(answerer.StopPresses(), 0) << "a macro waiting for one answer is offered no stop";
    EXPECT_EQ(answerer.Answered(), 1);
    EXPECT_EQ(drawing.Figures().size(), 1u);
    ExpectNoRunLeft();
}

INSTANTIATE_TEST_SUITE_P(Prompts, SingleAnswers,
                         ::testing::Values(TAskingLoop{"ShowMessage", "SHOWMESSAGE('Gotowe');"},
                                           TAskingLoop{"InputBox", "s := InputBox('Krok', 'Ile?', '1');"},
                                           TAskingLoop{"MessageDlg", "MessageDlg('Dalej?', mtConfirmation, [mbYes, "
                                                                     "mbNo], 0);"}),
                         [](const ::testing::TestParamInfo<TAskingLoop>& info) {
                             return std::string(info.param.Name);
                         });

// A macro that asks a few different questions one after the other (where, then how large), each
// answered as fast as a user answers: it asks in no loop, so no stop window comes beside any of
// them, and the macro draws its rectangle after the answers.
TEST(FewQuestions, AreAnsweredWithoutAStopWindow)
{
    forms::StartScriptForms();
    TDrawingDocument drawing;
    TQtPromptService service;
    const TPromptServiceScope scope(service);
    TPromptAnswerer answerer;
    EXPECT_EQ(ErrorOfRun(drawing, {QStringLiteral("var x, y, w, h: string;"), QStringLiteral("begin"),
                                   QStringLiteral("x := InputBox('Prostokąt', 'Lewy brzeg?', '10');"),
                                   QStringLiteral("y := InputBox('Prostokąt', 'Górny brzeg?', '10');"),
                                   QStringLiteral("w := InputBox('Prostokąt', 'Szerokość?', '30');"),
                                   QStringLiteral("h := InputBox('Prostokąt', 'Wysokość?', '20');"),
                                   QStringLiteral("Prostokat(StrToInt(x), StrToInt(y), StrToInt(x) + StrToInt(w), "
                                                  "StrToInt(y) + StrToInt(h));"),
                                   QStringLiteral("end.")}),
              QString());
    EXPECT_EQ(answerer.StopPresses(), 0) << "a macro asking a few different questions is offered no stop";
    EXPECT_EQ(answerer.Answered(), 4);
    EXPECT_EQ(drawing.Figures().size(), 1u);
    ExpectNoRunLeft();
}

} // namespace
} // namespace kredix::test
