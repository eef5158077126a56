// A C plug-in built from the public header alone, loaded by the drawing's plug-in host: its
// "Init" finds every exported function, and its verbs drive the drawing through them.

#include "document/drawing/TPluginVerbState.h"
#include "document/drawing/TScriptComponent.h"
#include "document/plugins/PluginTexts.h"
#include "macro/TMacroTexts.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "macro/plugin/kredix_plugin.h"
#include "model/figures/TFigure.h"
#include "platform/system/TScriptedPromptService.h"
#include "tests/macro/CountingDrawing.h"
#include "tests/macro/plugin/PluginTestSupport.h"

#include <QDir>
#include <QLibrary>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace kredix;

namespace {

const QString kPluginFolder = QStringLiteral(KREDIX_EXPORT_PLUGIN_DIR);
const QString kNoVerbFolder = QStringLiteral(KREDIX_EXPORT_PLUGIN_DIR "/noverb");

// The plug-in as the host loaded it, for reading what its verbs left.
class TPluginResults {
public:
    TPluginResults()
    {
        const QByteArray path = QDir(kPluginFolder).filePath(QStringLiteral("export_plugin.lme")).toLocal8Bit();
        FLibrary = dlopen(path.constData(), RTLD_NOW);
        FResult = reinterpret_cast<double (*)(int32_t)>(dlsym(FLibrary, "TestResult"));
        FResolved = reinterpret_cast<int32_t (*)()>(dlsym(FLibrary, "TestResolved"));
        FSetPicture = reinterpret_cast<void (*)(const char*)>(dlsym(FLibrary, "TestSetPicture"));
        FSetSteps = reinterpret_cast<void (*)(int32_t)>(dlsym(FLibrary, "TestSetSteps"));
        FSetDrawing = reinterpret_cast<void (*)(const char*)>(dlsym(FLibrary, "TestSetDrawing"));
    }
    ~TPluginResults() { dlclose(FLibrary); }
    TPluginResults(const TPluginResults&) = delete;
    TPluginResults& operator=(const TPluginResults&) = delete;

    double Result(int i) const { return FResult(i); }
    LmFigure Handle(int i) const { return LmFigure(FResult(i)); }
    int32_t Resolved() const { return FResolved(); }
    void SetPicture(const char* path) const { FSetPicture(path); }
    void SetSteps(int32_t steps) const { FSetSteps(steps); }
    void SetDrawing(const char* path) const { FSetDrawing(path); }

private:
    void* FLibrary = nullptr;
    double (*FResult)(int32_t) = nullptr;
    int32_t (*FResolved)() = nullptr;
    void (*FSetPicture)(const char*) = nullptr;
    void (*FSetSteps)(int32_t) = nullptr;
    void (*FSetDrawing)(const char*) = nullptr;
};

class PluginVerbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDrawing.SetPluginDirectory(kPluginFolder);
        FDrawing.LoadPlugins();
        QStringList names;
        FDrawing.GetPluginNames(&names);
        ASSERT_EQ(names, QStringList{QStringLiteral("export_plugin")});
        FPlugin.SetPicture(KREDIX_FIXTURES_DIR "/figures/dimensions.png");
    }
    void TearDown() override { ForgetDrawingTargets(&FDrawing); }

    void Verb(int verb) { FDrawing.ExecutePluginVerb(0, verb); }
    QString ClassOf(LmFigure handle) const
    {
        const TFigure* figure = TFigure::FromHandle(THandle(handle));
        return figure ? figure->ClassName() : QString();
    }

    test::TMacroLayer FMacros;
    TDrawingDocument FDrawing;
    TPluginResults FPlugin;
};

} // namespace

TEST_F(PluginVerbs, InitFindsEveryExportedFunction)
{
    EXPECT_EQ(FPlugin.Resolved(), LM_EXPORT_COUNT);
    QString verbs;
    FDrawing.GetPluginVerbs(0, verbs);
    EXPECT_EQ(verbs.split(QLatin1Char('\n'), Qt::SkipEmptyParts).at(2), QStringLiteral("Strumień"));
}

TEST_F(PluginVerbs, FactoriesMakeEachKindOfFigure)
{
    Verb(0);
    const QStringList expected{"TLine",   "TVertex", "TPolyline",  "TPolyline", "TEllipse",
                               "TCircle", "TArc",    "TRectangle", "TText",     "TBMPObject"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(ClassOf(FPlugin.Handle(i)), expected[i]) << "result " << i;
    EXPECT_EQ(TFigure::FromHandle(THandle(FPlugin.Handle(2)))->GetPointCount(), 3);
    EXPECT_EQ(FPlugin.Handle(10), LM_NO_FIGURE);
    EXPECT_EQ(FPlugin.Handle(11), LM_NO_FIGURE);
    EXPECT_EQ(FDrawing.Figures().size(), std::size_t(expected.size()));
    EXPECT_TRUE(TFigure::FromHandle(THandle(FPlugin.Handle(7)))->GetSelected());
    EXPECT_FALSE(TFigure::FromHandle(THandle(FPlugin.Handle(0)))->GetSelected());
    EXPECT_TRUE(FDrawing.Modified());
}

TEST_F(PluginVerbs, SelectionQueriesAndTransforms)
{
    Verb(0);
    Verb(1);
    EXPECT_EQ(FPlugin.Result(20), 10);
    EXPECT_EQ(FPlugin.Result(21), 3);
    EXPECT_EQ(FPlugin.Result(22), -7); // past the room it was given, nothing was written
    EXPECT_EQ(FPlugin.Result(23), 1);
    EXPECT_EQ(FPlugin.Result(24), 0);
    EXPECT_DOUBLE_EQ(FPlugin.Result(27) - FPlugin.Result(25), 10.0);
    EXPECT_DOUBLE_EQ(FPlugin.Result(28) - FPlugin.Result(26), 10.0);
    EXPECT_EQ(FPlugin.Result(29), 1);
    EXPECT_DOUBLE_EQ(FPlugin.Result(30), 2 * FPlugin.Result(27));
    EXPECT_EQ(FPlugin.Result(31), 0);
}

TEST_F(PluginVerbs, TheDrawingGoesThroughAStreamAndBack)
{
    Verb(0);
    Verb(2);
    EXPECT_EQ(FPlugin.Result(40), 10);
    EXPECT_EQ(FPlugin.Result(41), 0);
    EXPECT_EQ(FPlugin.Result(42), 10);
    EXPECT_EQ(FDrawing.Figures().size(), 10u);
}

// A verb that loads a drawing file and draws: the file's ten circles come on top of the user's
// vertex, and one undo takes the whole verb back while the user's own step stays.
TEST_F(PluginVerbs, ALoadIsPartOfTheVerbsStepAndKeepsTheStepsBefore)
{
    FDrawing.Vertex(0, {1, 1}, false);
    ASSERT_EQ(FDrawing.UndoList().Count(), 1);
    FPlugin.SetDrawing(KREDIX_FIXTURES_DIR "/drawing/circles.lmd");
    Verb(9);
    EXPECT_EQ(FDrawing.Figures().size(), 12u);
    EXPECT_TRUE(FDrawing.Modified());
    EXPECT_EQ(FDrawing.UndoList().Count(), 2);
    FDrawing.Undo();
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0]->GetPoint1().X, 1.0);
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty());
}

// A verb that clears the drawing and draws: one undo brings the cleared figures back, and the
// user's steps before the verb stay.
TEST_F(PluginVerbs, AClearIsPartOfTheVerbsStepAndKeepsTheStepsBefore)
{
    FDrawing.Vertex(0, {1, 1}, false);
    FDrawing.Vertex(0, {2, 2}, false);
    const std::vector<TFigurePtr> drawn = FDrawing.Figures();
    Verb(10);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0]->GetPoint1().X, 5.0);
    EXPECT_EQ(FDrawing.UndoList().Count(), 3);
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures(), drawn);
    FDrawing.Undo();
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty());
    FDrawing.Redo();
    FDrawing.Redo();
    FDrawing.Redo();
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0]->GetPoint1().X, 5.0);
}

TEST_F(PluginVerbs, AMacroRunsOnTheDrawing)
{
    Verb(3);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0]->ClassName(), QStringLiteral("TVertex"));
    EXPECT_EQ(FDrawing.Figures()[0]->GetPoint1().X, 7.0);
    EXPECT_EQ(FDrawing.Figures()[0]->GetPoint1().Y, 8.0);
    EXPECT_TRUE(FDrawing.Modified());
}

TEST_F(PluginVerbs, HandlesOfNoFigureOfTheDrawingChangeNothing)
{
    Verb(5);
    EXPECT_GT(FPlugin.Handle(55), 0);
    EXPECT_EQ(FPlugin.Handle(56), 0);
    EXPECT_EQ(FPlugin.Handle(57), 0);
    EXPECT_TRUE(FDrawing.Figures().empty());
}

TEST(PluginVerbErrors, AMacroErrorIsShownAfterTheVerbWithOneRepaintAndNoModifiedMark)
{
    test::TMacroLayer macros;
    TLMDrawing view;
    view.SetRepaintEnabled(true);
    TDrawingDocument& drawing = view.Document();
    drawing.SetPluginDirectory(kPluginFolder);
    drawing.LoadPlugins();
    int paints = 0;
    view.OnSurfacePaint = [&] { ++paints; };
    drawing.SetModified(false);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    drawing.ExecutePluginVerb(0, 4);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
    EXPECT_TRUE(prompts.Requests()[0].Text.startsWith(QStringLiteral("Syntax error")));
    // The call after the error did nothing.
    EXPECT_TRUE(drawing.Figures().empty());
    // The macro's run waits within the verb's run, which ends with the one repaint.
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(drawing.Modified());
}

// A library without "DoVerb" is loaded without a word, its "Init" runs (it found the host: its
// "GetVerbs" would say so), it stays listed with no verbs, and choosing a verb changes nothing.
TEST(PluginVerbErrors, ALibraryWithoutDoVerbStaysLoadedWithoutVerbs)
{
    TDrawingDocument drawing;
    drawing.SetPluginDirectory(kNoVerbFolder);
    drawing.LoadPlugins();
    QStringList names;
    drawing.GetPluginNames(&names);
    EXPECT_EQ(names, QStringList{QStringLiteral("export_plugin_noverb")});
    QLibrary library(QDir(kNoVerbFolder).filePath(QStringLiteral("export_plugin_noverb.lme")));
    const auto getVerbs = reinterpret_cast<const char* (*)()>(library.resolve("GetVerbs"));
    ASSERT_NE(getVerbs, nullptr);
    EXPECT_STREQ(getVerbs(), "Nic\n");
    QString verbs = QStringLiteral("stare");
    drawing.GetPluginVerbs(0, verbs);
    EXPECT_TRUE(verbs.isEmpty());
    drawing.ExecutePluginVerb(0, 0);
    EXPECT_FALSE(drawing.Modified());
    EXPECT_TRUE(drawing.Figures().empty());
    ForgetDrawingTargets(&drawing);
}

namespace {

// A drawing view whose tool command runs that verb of the first plug-in, as the editor's plug-in
// verb commands do.
class TVerbCommandView : public TLMDrawing {
public:
    void DoCommand(TDrawCommand command) override
    {
        ++Commands;
        Document().ExecutePluginVerb(0, static_cast<int>(command));
    }
    int Commands = 0;
};

} // namespace

// A verb that runs itself through a tool command ends at the bound on nested verbs: the innermost
// verb reports it once, and every verb's vertex stays.
TEST(PluginVerbErrors, AVerbRunningItselfEndsAtTheBound)
{
    test::TMacroLayer macros;
    TVerbCommandView view;
    TDrawingDocument& drawing = view.Document();
    drawing.SetPluginDirectory(kPluginFolder);
    drawing.LoadPlugins();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    drawing.ExecutePluginVerb(0, 6);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kPluginVerbsNestedTooDeep.arg(QStringLiteral("export_plugin.lme"),
                                                                               QString::number(kMaxNestedPluginVerbs)));
    EXPECT_EQ(view.Commands, kMaxNestedPluginVerbs);
    EXPECT_EQ(drawing.Figures().size(), std::size_t(kMaxNestedPluginVerbs));
    EXPECT_EQ(PluginVerbDepth(), 0);
    EXPECT_TRUE(drawing.Modified());
    ForgetDrawingTargets(&drawing);
}

namespace {

// Stands in for the stop window: asks for the stop the first time it is handed control.
class TStoppingStopper : public TRunStopper {
public:
    TStoppingStopper() : FPrevious(TRunWatch::SetStopper(this)) {}
    ~TStoppingStopper() override { TRunWatch::SetStopper(FPrevious); }
    TStoppingStopper(const TStoppingStopper&) = delete;
    TStoppingStopper& operator=(const TStoppingStopper&) = delete;

    void Poll(const QString& run) override
    {
        ++Polls;
        Run = run;
        TRunWatch::RequestStop();
    }
    void RunsEnded() override {}

    int Polls = 0;
    QString Run;

private:
    TRunStopper* FPrevious;
};

// A shown drawing of 300 circles (a 100-column grid, radius 1) with the test plug-in loaded.
class PluginVerbRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        FView.resize(800, 600);
        Drawing().SetPluginDirectory(kPluginFolder);
        Drawing().LoadPlugins();
        Drawing().RunMacroText(QStringLiteral("var i: Integer; begin for i := 0 to 299 do "
                                              "Okrag(10 + (i mod 100) * 2.5, 10 + (i div 100) * 2.5, 1); end."));
        Drawing().ClearUndo();
        FView.Repaints = 0;
    }
    void TearDown() override { ForgetDrawingTargets(&Drawing()); }
    TDrawingDocument& Drawing() { return FView.Document(); }

    test::TMacroLayer FMacros;
    test::TCountingDrawing FView;
    TPluginResults FPlugin;
};

} // namespace

// A verb's 300 steps of select-by-point and move repaint the drawing once, when the verb ends, and
// are one undo step.
TEST_F(PluginVerbRuns, AVerbsLoopRepaintsOnceAndIsOneUndoStep)
{
    FPlugin.SetSteps(300);
    Drawing().ExecutePluginVerb(0, 7);
    EXPECT_EQ(FPlugin.Result(60), 300);
    EXPECT_EQ(FView.Repaints, 1);
    EXPECT_EQ(Drawing().UndoList().Count(), 1);
    EXPECT_TRUE(Drawing().Modified());
}

// A verb that never ends shows the stop window once it has lasted the watch's delay; after the stop
// every further call of the verb does nothing (so its loop ends here), no error is shown, the
// information names the verb in Polish, and the drawing keeps the verb's moves as one undo step.
TEST_F(PluginVerbRuns, AnEndlessVerbIsStoppedAndReportedAsAStop)
{
    const double top = Drawing().Figures().front()->GetBoundsRect().Top;
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    const QString run = texts::kPluginVerbRun.arg(QStringLiteral("Bez końca"), QStringLiteral("export_plugin"));
    {
        TStoppingStopper stopper;
        Drawing().ExecutePluginVerb(0, 8);
        EXPECT_EQ(stopper.Polls, 1);
        EXPECT_EQ(stopper.Run, run);
    }
    EXPECT_GT(FPlugin.Result(60), 0);
    EXPECT_LT(FPlugin.Result(60), 1e9) << "the calls after the stop did nothing";
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtInformation);
    EXPECT_EQ(prompts.Requests()[0].Text, RunText::Stopped.arg(run));
    EXPECT_EQ(FView.Repaints, 1);
    EXPECT_FALSE(TRunWatch::StopRequested());
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
    EXPECT_FALSE(PluginVerbFailed());
    EXPECT_NE(Drawing().Figures().front()->GetBoundsRect().Top, top) << "the moves before the stop stay";
    EXPECT_EQ(Drawing().UndoList().Count(), 1);
    Drawing().Undo();
    EXPECT_DOUBLE_EQ(Drawing().Figures().front()->GetBoundsRect().Top, top);
}
