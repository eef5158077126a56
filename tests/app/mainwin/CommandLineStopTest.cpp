// A statement typed into "Wpisz polecenie" that never ends: the stop window comes up, "Przerwij"
// ends the run with an information naming the statement in Polish (no error box), the circle the statement drew before
// its loop stays in the drawing, and the command line runs the next statement.

#include "tests/app/mainwin/MainWindowSupport.h"
#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/forms/StopWindowPresser.h"

#include "macro/TMacroTexts.h"
#include "macro/forms/TScriptForms.h"
#include "platform/system/TScriptedPromptService.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kdraw::test::TMainWindowFixture;
using kredix::test::TStopPress;
using kredix::test::TStopWindowPresser;

TEST(CommandLineStop, PrzerwijEndsTheEndlessStatementAndTheDrawingKeepsItsCircle)
{
    kredix::forms::StartScriptForms();
    TMainWindowFixture f(false);
    f.Window->show();
    kredix::TDrawingDocument& drawing = f.Window->Lumera1()->Document();
    kredix::TScriptedPromptService prompts;
    prompts.AnswerMessage(kredix::TModalResult::mrOk);
    const kredix::TPromptServiceScope scope(prompts);
    QLineEdit* edit = f.Window->Edit971();
    const QString statement = QStringLiteral("Okrag(100, 100, 20); while true do begin end;");
    {
        const TStopWindowPresser presser(TStopPress::Button);
        edit->setText(statement);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(presser.Presses(), 1);
    }
    ASSERT_EQ(prompts.Requests().size(), 1u);
    const QString run = kredix::RunText::OfMacro.arg(statement);
    EXPECT_EQ(prompts.Requests()[0].Text, kredix::RunText::Stopped.arg(run));
    EXPECT_EQ(prompts.Requests()[0].MessageKind, kredix::TMsgDlgType::mtInformation);
    EXPECT_EQ(drawing.Figures().size(), 1u);
    edit->setText(QStringLiteral("Okrag(150, 100, 20)"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(drawing.Figures().size(), 2u) << "the command line runs the next statement";
    EXPECT_TRUE(prompts.AllAnswered());
}

} // namespace
} // namespace kdraw
