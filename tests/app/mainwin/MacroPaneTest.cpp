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
    EXPECT_TRUE(f.Canvas->Modified());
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

// With the macro language's component: an empty program runs and marks the drawing; a program
// that does not compile shows the compiler's error and leaves the drawing unmarked.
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

} // namespace
} // namespace kdraw
