// The macro pane and the command line: the statement the command line runs, the pane's run of
// its lines, the new-macro template, a ".cmf" round trip through the load and save buttons, and
// the pane button following the pane's visibility.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/mainwin/MainWindowTexts.h"
#include "document/drawing/TScriptComponent.h"
#include "macro/StartMacroLanguage.h"
#include "platform/system/TScriptedPromptService.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kdraw::test::TMainWindowFixture;

// A script component that keeps what it was asked to run.
class TRecordingScript : public kredix::TScriptComponent {
public:
    explicit TRecordingScript(std::vector<QStringList>& runs) : FRuns(runs) {}
    void SetScript(const QStringList& lines) override { FLines = lines; }
    const QStringList& Script() const override { return FLines; }
    void Compile(const QString& selfName) override { FSelf = selfName; }
    void Run() override
    {
        EXPECT_EQ(FSelf, QStringLiteral("Self"));
        FRuns.push_back(FLines);
    }

private:
    std::vector<QStringList>& FRuns;
    QStringList FLines;
    QString FSelf;
};

class MacroPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPrevious = kredix::SetScriptComponentFactory([this] { return std::make_unique<TRecordingScript>(FRuns); });
    }
    void TearDown() override
    {
        kredix::SetScriptComponentFactory(FPrevious);
        EXPECT_TRUE(FPrompts.AllAnswered());
    }

    std::vector<QStringList> FRuns;
    kredix::TScriptComponentFactory FPrevious;
    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_F(MacroPaneTest, CommandLineRunsOneStatementAndKeepsIt)
{
    TMainWindowFixture f;
    f.Window->show();
    QLineEdit* edit = f.Window->Edit971();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(FRuns.empty()) << "an empty line runs nothing";
    edit->setText(QStringLiteral("Linia(0, 0, 10, 10)"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(FRuns.size(), 1u);
    EXPECT_EQ(FRuns[0], (QStringList{"begin", "Linia(0, 0, 10, 10);", "refresh;", "end."}));
    EXPECT_FALSE(f.Canvas->Modified()) << "a run that changes nothing leaves the drawing as it was";
    EXPECT_EQ(kredix::ScriptDrawing(), &f.Canvas->Document());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(FRuns.size(), 2u) << "Enter again runs the same statement";
}

TEST_F(MacroPaneTest, PaneRunsItsLinesAndNothingWhenEmpty)
{
    TMainWindowFixture f;
    f.Window->Action("RunMacro")->trigger();
    EXPECT_TRUE(FRuns.empty());
    f.Window->Action("NewMacro")->trigger();
    EXPECT_EQ(f.Window->RAHLEditor1()->text(), QStringLiteral("begin\r\n\r\nrefresh;\r\nend."));
    f.Window->Action("RunMacro")->trigger();
    ASSERT_EQ(FRuns.size(), 1u);
    EXPECT_EQ(FRuns[0], (QStringList{"begin", "", "refresh;", "end."}));
}

TEST_F(MacroPaneTest, CmfRoundTripThroughTheButtons)
{
    TMainWindowFixture f;
    const QString path = f.Folder.filePath("makra/kwadrat.cmf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("begin\n  Prostokat(0, 0, 10, 10);\n  Komentarz('gotowe \xb9');\nend.\n");
    }
    FPrompts.AnswerFile(path);
    f.Window->Action("LoadMacro")->trigger();
    EXPECT_EQ(FPrompts.Requests()[0].InitialDir, f.Folder.filePath("makra/")) << "the folder keeps its case";
    EXPECT_EQ(FPrompts.Requests()[0].Filter, texts::kMacroFilter);
    const QString saved = f.Folder.filePath("makra/kopia.cmf");
    FPrompts.AnswerFile(saved);
    f.Window->Action("SaveMacro")->trigger();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("begin\r\n  Prostokat(0, 0, 10, 10);\r\n  Komentarz('gotowe \xb9');\r\nend.\r\n"));
}

TEST_F(MacroPaneTest, PaneButtonFollowsThePane)
{
    TMainWindowFixture f;
    f.Window->show();
    QAction* button = f.Window->Action("MakroDialogButton");
    EXPECT_FALSE(f.Window->MacroWindow()->isVisible());
    button->trigger();
    EXPECT_TRUE(f.Window->MacroWindow()->isVisible());
    EXPECT_TRUE(button->isChecked());
    f.Window->RAHLEditor1()->setText(QStringLiteral("stary tekst"));
    f.Window->MacroWindow()->close();
    EXPECT_FALSE(button->isChecked());
    button->trigger();
    EXPECT_TRUE(f.Window->MacroWindow()->isVisible());
    EXPECT_EQ(f.Window->RAHLEditor1()->text(), QStringLiteral("stary tekst"));
    EXPECT_EQ(f.Window->MacroWindow()->windowTitle(), texts::kMacroWindowCaption);
}

} // namespace
} // namespace kdraw

namespace kdraw {
namespace {

// With the macro language's component: a program runs and marks the drawing only when it changes
// it; a program that does not compile shows the compiler's error and leaves the drawing unmarked;
// a run is one undo step, from the pane and from the command line, also when it fails part-way.
class MakrolinPaneTest : public ::testing::Test {
protected:
    void SetUp() override { kredix::StartMacroLanguage(); }
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()); }

    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_F(MakrolinPaneTest, RunsMakrolinAndShowsItsErrors)
{
    TMainWindowFixture f;
    f.Window->RunMacroLines({"begin", "end."});
    EXPECT_FALSE(f.Canvas->Modified());
    f.Window->RunMacroLines({"begin", "Okrag(10, 10, 5);", "end."});
    EXPECT_TRUE(f.Canvas->Modified());
    f.Canvas->SetModified(false);
    FPrompts.AnswerMessage(kredix::TModalResult::mrOk);
    f.Window->show();
    f.Window->Edit971()->setText(QStringLiteral("a(1); b(2)"));
    QTest::keyClick(f.Window->Edit971(), Qt::Key_Return);
    ASSERT_EQ(FPrompts.Requests().size(), 1u);
    EXPECT_EQ(FPrompts.Requests()[0].MessageKind, kredix::TMsgDlgType::mtError);
    EXPECT_FALSE(f.Canvas->Modified());
}

// The run that draws 300 circles and the run that deletes them one by one are one step each (more
// figures than the 99 steps the list keeps); one Undo brings every circle back at its place, from
// one delete step.
TEST_F(MakrolinPaneTest, ARunIsOneUndoStepHoweverManyFiguresItDeletesOneByOne)
{
    TMainWindowFixture f(false);
    kredix::TDrawingDocument& drawing = f.Editor->Document();
    ASSERT_EQ(drawing.GetUndoCount(), 99);
    f.Window->RAHLEditor1()->setText(
        QStringLiteral("var i: Integer;\r\nbegin\r\n  for i := 1 to 300 do Okrag(3 * i, 100, 1);\r\nend."));
    f.Window->Action("RunMacro")->trigger();
    ASSERT_EQ(drawing.Figures().size(), 300u);
    const std::vector<kredix::TFigurePtr> drawn = drawing.Figures();
    f.Window->RAHLEditor1()->setText(QStringLiteral("var i: Integer;\r\nbegin\r\n  NicNieWybieraj;\r\n"
                                                    "  for i := 1 to 300 do begin\r\n"
                                                    "    WybierzwPunkcie(3 * i + 1, 100, False);\r\n    Usun;\r\n"
                                                    "  end;\r\nend."));
    f.Window->Action("RunMacro")->trigger();
    ASSERT_TRUE(drawing.Figures().empty());
    ASSERT_EQ(drawing.UndoList().Count(), 2);
    EXPECT_EQ(drawing.UndoList().At(0).Kind(), kredix::TUndoKind::ukDelete);

    f.Window->Action("Cofnij1")->trigger();
    EXPECT_EQ(drawing.Figures(), drawn);
    f.Window->Action("Przywr1")->trigger();
    EXPECT_TRUE(drawing.Figures().empty());
    f.Window->Action("Cofnij1")->trigger();
    f.Window->Action("Cofnij1")->trigger();
    EXPECT_TRUE(drawing.Figures().empty());
}

// The statement fails at its third circle: the two drawn stay, as one step.
TEST_F(MakrolinPaneTest, AStatementThatFailsPartWayIsOneUndoStep)
{
    TMainWindowFixture f(false);
    f.Window->show();
    kredix::TDrawingDocument& drawing = f.Editor->Document();
    f.Editor->SetModified(false);
    FPrompts.AnswerMessage(kredix::TModalResult::mrOk);
    f.Window->Edit971()->setText(QStringLiteral("Okrag(10, 10, 5); Okrag(20, 10, 5); Okrag(Cotan(0), 10, 5);"));
    QTest::keyClick(f.Window->Edit971(), Qt::Key_Return);
    ASSERT_EQ(FPrompts.Requests().size(), 1u);
    ASSERT_EQ(drawing.Figures().size(), 2u);
    EXPECT_EQ(drawing.UndoList().Count(), 1);
    EXPECT_TRUE(f.Editor->Modified());
    f.Window->Action("Cofnij1")->trigger();
    EXPECT_TRUE(drawing.Figures().empty());
    EXPECT_FALSE(f.Editor->Modified());
}

} // namespace
} // namespace kdraw
