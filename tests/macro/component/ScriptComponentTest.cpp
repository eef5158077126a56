// The script component: expression mode, parameters and their substitution, compile and run,
// host objects of the owner form, re-entry while running, macro files.

#include "tests/TestFifo.h"
#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include "macro/component/TLMComp.h"
#include "macro/component/TUpdParam.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TInternalVar.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

QString ErrorOfRun(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

TLineList Lines(std::initializer_list<QString> lines)
{
    return TLineList(lines);
}

QStringList ParamNames(TParComp& comp)
{
    QStringList names;
    const TParamCollection& params = comp.GetParams();
    for (qsizetype i = 0; i < params.Count(); ++i)
        names << params.Item(i).Name;
    return names;
}

} // namespace

TEST(ScriptComponent, ANewComponentRunsItsEmptyScriptAndGivesTheLastResult)
{
    TLMComp comp;
    EXPECT_EQ(comp.Script().Lines(), (QStringList{"begin", "end."}));
    EXPECT_EQ(comp.GetParamChar(), QLatin1Char('@'));
    InternalVars().SetResult(TValue::Integer(7));
    EXPECT_EQ(comp.GetResult().IntValue(), 7);
}

TEST(ScriptComponent, ExpressionMode)
{
    TLMComp comp;
    comp.SetExpression(QStringLiteral("2+3"));
    EXPECT_EQ(comp.Script().Lines(), (QStringList{"begin", "Result:=2+3;", "end."}));
    EXPECT_EQ(comp.GetResult().IntValue(), 5);
    comp.SetExpression(QStringLiteral("4*5;"));
    EXPECT_EQ(comp.Script()[1], QStringLiteral("Result:=4*5;"));
    EXPECT_EQ(comp.GetResult().IntValue(), 20);
    comp.SetExpression(QString());
    EXPECT_EQ(comp.Script()[1], QStringLiteral("Result:=4*5;"));
    EXPECT_TRUE(comp.GetExpression().isEmpty());
}

TEST(ScriptComponent, ParametersFollowTheReferencesOfTheScript)
{
    RegisterTestHostUnit();
    TLMComp comp;
    comp.SetScript(Lines({"begin Result := @a + @A; { @b } x := '@c'; y := @TestTen; z := @begin; w := @ d end."}));
    EXPECT_EQ(ParamNames(comp), (QStringList{"A"}));
    comp.GetParams().FindParam(QStringLiteral("a"))->Value = TValue::Integer(10);
    EXPECT_EQ(comp.GetChangedScript().Lines(),
              (QStringList{"begin Result := 10 + 10; { @b } x := '@c'; y := @TestTen; z := @begin; w := @ d end."}));
}

TEST(ScriptComponent, SubstitutionShiftsLaterReferencesOnEveryLine)
{
    TParComp comp;
    comp.SetParamChar(QLatin1Char('@'));
    comp.SetScript(Lines({"begin x := @long + @s;", "  y := @s; end."}));
    TParamCollection& params = comp.GetParams();
    params.FindParam(QStringLiteral("LONG"))->Value = TValue::Integer(1);
    params.FindParam(QStringLiteral("S"))->Value = TValue::Text("'a longer text'");
    EXPECT_EQ(comp.GetChangedScript().Lines(),
              (QStringList{"begin x := 1 + 'a longer text';", "  y := 'a longer text'; end."}));
}

TEST(ScriptComponent, AParameterLastsAsLongAsItsReference)
{
    TLMComp comp;
    comp.SetScript(Lines({"begin x := @keep + @drop end."}));
    comp.GetParams().FindParam(QStringLiteral("KEEP"))->Value = TValue::Integer(3);
    comp.SetScript(Lines({"begin x := @keep + @new end."}));
    EXPECT_EQ(ParamNames(comp), (QStringList{"KEEP", "NEW"}));
    EXPECT_EQ(comp.GetParams().FindParam(QStringLiteral("keep"))->Value.IntValue(), 3);
}

TEST(ScriptComponent, SetParamsCopiesTheValuesOfNamesTheScriptReferences)
{
    TLMComp comp;
    comp.SetScript(Lines({"begin x := @width + @height end."}));
    TParamCollection values;
    values.Add(QStringLiteral("width")).Value = TValue::Integer(3);
    values.Add(QStringLiteral("depth")).Value = TValue::Integer(4);
    comp.SetParams(values);
    EXPECT_EQ(ParamNames(comp), (QStringList{"WIDTH", "HEIGHT"}));
    EXPECT_EQ(comp.GetParams().FindParam(QStringLiteral("WIDTH"))->Value.IntValue(), 3);
    EXPECT_TRUE(comp.GetParams().FindParam(QStringLiteral("HEIGHT"))->Value.IsEmpty());
}

TEST(ScriptComponent, ParamChar)
{
    TParComp comp;
    EXPECT_EQ(comp.GetParamChar(), QLatin1Char(':'));
    EXPECT_EQ(ErrorOfRun([&] { comp.SetParamChar(QLatin1Char('x')); }), QStringLiteral("x - invalid ParamChar value"));
    EXPECT_EQ(comp.GetParamChar(), QLatin1Char(':'));
    EXPECT_EQ(ErrorOfRun([&] { comp.SetParamCharText(QString()); }), QStringLiteral(" - invalid ParamChar value"));
    comp.SetScript(Lines({"begin x := #p + :q end."}));
    EXPECT_EQ(ParamNames(comp), (QStringList{"Q"}));
    comp.SetParamChar(QLatin1Char('#'));
    EXPECT_EQ(ParamNames(comp), (QStringList{"P"}));
}

TEST(ScriptComponent, UseParamsSubstitutesBeforeCompiling)
{
    TLMComp comp;
    comp.SetOptions({TParOption::pouseparams});
    comp.SetScript(Lines({"begin Result := @n * 2 end."}));
    comp.GetParams().FindParam(QStringLiteral("N"))->Value = TValue::Integer(21);
    EXPECT_EQ(comp.GetResult().IntValue(), 42);
}

TEST(ScriptComponent, RunNeedsACompileAndRunsTheOldProgramUntilTheNext)
{
    TLMComp comp;
    EXPECT_EQ(ErrorOfRun([&] { comp.Run(); }), QStringLiteral("Compile before run"));
    comp.SetScript(Lines({"begin Result := 1 end."}));
    comp.Compile(QString(), nullptr);
    comp.Run();
    EXPECT_EQ(InternalVars().Result().IntValue(), 1);
    comp.SetScript(Lines({"begin Result := 2 end."}));
    comp.Run();
    EXPECT_EQ(InternalVars().Result().IntValue(), 1);
    comp.Compile(QString(), nullptr);
    comp.Run();
    EXPECT_EQ(InternalVars().Result().IntValue(), 2);
}

TEST(ScriptComponent, ACompileErrorComesOutOfRunAndTheNextRunCompilesAgain)
{
    TLMComp comp;
    comp.SetScript(Lines({"begin", "  Result := ;", "end."}));
    comp.Compile(QString(), nullptr);
    EXPECT_EQ(ErrorOfRun([&] { comp.Run(); }), CompileMessage(2, TCompilerMessage::cmExpressionExpected));
    EXPECT_EQ(ErrorOfRun([&] { comp.Run(); }), CompileMessage(2, TCompilerMessage::cmExpressionExpected));
}

TEST(ScriptComponent, WithoutAnOwnerOnlyScreenApplicationAndTheExtraObjectAreNamed)
{
    RegisterTestHostUnit();
    TTestItem extra("Extra", 4);
    TLMComp comp;
    comp.SetScript(Lines({"begin Result := Self.Value end."}));
    comp.Compile(QStringLiteral("Self"), &extra);
    comp.Run();
    EXPECT_EQ(InternalVars().Result().IntValue(), 4);
    const TObjCollect& objects = comp.Runner()->Objects();
    EXPECT_NE(objects.FindObject("SCREEN"), nullptr);
    EXPECT_NE(objects.FindObject("APPLICATION"), nullptr);
    EXPECT_EQ(objects.FindObject("SELF")->ClassName, "TTESTITEM");
}

TEST(ScriptComponent, AFormOwnerNamesItsComponentsAndItselfAsSelf)
{
    RegisterTestHostUnit();
    QWidget form;
    form.setObjectName(QStringLiteral("Form1"));
    auto* button = new TTestItem(QStringLiteral("Button1"), 9, &form);
    auto* screen = new TTestItem(QStringLiteral("Screen"), 1, &form);
    auto* comp = new TLMComp(&form);
    comp->SetScript(Lines({"begin Result := Button1.Value + Screen.Value * 100; Button1.Caption := 'pressed' end."}));
    comp->Compile(QString(), nullptr);
    comp->Run();
    EXPECT_EQ(InternalVars().Result().IntValue(), 109);
    EXPECT_EQ(button->objectName(), QStringLiteral("pressed"));
    EXPECT_EQ(comp->Runner()->Objects().FindObject("SELF")->Object, ScriptObjectHandle(&form));
    (void)screen;
}

TEST(ScriptComponent, AnOwnerThatIsNoFormFailsTheRun)
{
    QWidget form;
    QWidget panel(&form);
    auto* comp = new TLMComp(&panel);
    comp->Compile(QString(), nullptr);
    EXPECT_EQ(ErrorOfRun([&] { comp->Run(); }), QStringLiteral("Invalid class typecast"));
    QObject plain;
    auto* other = new TLMComp(&plain);
    other->Compile(QString(), nullptr);
    EXPECT_EQ(ErrorOfRun([&] { other->Run(); }), QStringLiteral("Invalid class typecast"));
}

TEST(ScriptComponent, TheLastParentClassOfTheScriptIsKeptAfterEveryRun)
{
    TLMComp comp;
    comp.SetScript(Lines({"type TMyForm = class(TForm); begin end."}));
    comp.Compile(QString(), nullptr);
    comp.Run();
    EXPECT_EQ(comp.LastClassType(), QStringLiteral("TFORM"));
}

// A script that reaches its own component while it runs: the component refuses to compile or
// run again until the run returns, and nothing of the running script goes away meanwhile.
TEST(ScriptComponent, ARunningScriptCannotRecompileOrRerunItsOwnComponent)
{
    RegisterTestHostUnit();
    TLMComp comp;
    QString inner;
    SetTestCallback([&] {
        comp.SetExpression(QStringLiteral("2+3"));
        inner = ErrorOfRun([&] { comp.GetResult(); });
        inner += ErrorOfRun([&] { comp.Compile(QString(), nullptr); });
        inner += ErrorOfRun([&] { comp.Run(); });
    });
    comp.SetScript(Lines({"var x: Integer; begin x := 1; TestCallback; x := x + 1; Result := x end."}));
    comp.Compile(QString(), nullptr);
    comp.Run();
    SetTestCallback(nullptr);
    const QString busy = QStringLiteral("Script is already running");
    EXPECT_EQ(inner, busy + busy + busy);
    EXPECT_EQ(InternalVars().Result().IntValue(), 2);
    EXPECT_EQ(comp.GetResult().IntValue(), 5);
}

TEST(ScriptComponent, AScriptThatDestroysItsOwnComponentEndsSafely)
{
    RegisterTestHostUnit();
    auto* comp = new TLMComp;
    SetTestCallback([&] { delete comp; });
    comp->SetScript(Lines({"var x: Integer; begin TestCallback; x := 3; Result := x end."}));
    comp->Compile(QString(), nullptr);
    comp->Run();
    SetTestCallback(nullptr);
    EXPECT_EQ(InternalVars().Result().IntValue(), 3);
}

TEST(ScriptComponent, DynamicVariablesOfAComponentServeOnlyItsOwnScripts)
{
    TValue stored = TValue::Integer(11);
    auto comp = std::make_unique<TLMComp>();
    comp->setObjectName(QStringLiteral("Calc"));
    comp->SetVarNameTOID([](std::string_view name) { return name == "DEPTH" ? 0 : -1; });
    comp->SetGetVar([&](std::int32_t) { return stored; });
    comp->SetSetVar([&](std::int32_t, const TValue& v) { stored = v; });
    comp->Loaded();
    comp->SetScript(Lines({"begin Result := Depth; Depth := 12 end."}));
    EXPECT_EQ(comp->GetResult().IntValue(), 11);
    EXPECT_EQ(stored.IntValue(), 12);
    const QObject* owner = comp.get();
    TLMComp other;
    other.SetScript(Lines({"begin Result := Depth end."}));
    other.Compile(QString(), nullptr);
    EXPECT_EQ(ErrorOfRun([&] { other.Run(); }), CompileMessage(1, TCompilerMessage::cmUnknownIdentifier, "DEPTH"));
    EXPECT_GE(DynaVars().FindVariable("DEPTH", owner).Provider, 0);
    comp.reset();
    EXPECT_EQ(DynaVars().FindVariable("DEPTH", owner).Provider, -1);
}

namespace {

class TButtonLike : public QObject {
    Q_OBJECT
    Q_PROPERTY(kredix::TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    kredix::TNotifyEvent GetOnClick() const { return FOnClick; }
    void SetOnClick(const kredix::TNotifyEvent& e) { FOnClick = e; }
    void Click() { FOnClick(this); }

private:
    kredix::TNotifyEvent FOnClick;
};

} // namespace

TEST(ScriptComponent, AControlLinkRunsTheScriptWithTheSender)
{
    RegisterTestHostUnit();
    TButtonLike button;
    button.setObjectName(QStringLiteral("Knob"));
    auto comp = std::make_unique<TLMComp>();
    comp->SetScript(Lines({"begin Sender.Run; Result := 'clicked' end."}));
    comp->SetControlLink(&button);
    comp->SetEventLink(QStringLiteral("OnClick"));
    comp->Loaded();
    InternalVars().SetResult(TValue());
    EXPECT_EQ(ErrorOfRun([&] { button.Click(); }),
              CompileMessage(1, TCompilerMessage::cmUnknownIdentifier, "TBUTTONLIKE.RUN"));
    comp->SetScript(Lines({"begin Result := 'clicked' end."}));
    button.Click();
    EXPECT_EQ(InternalVars().Result().TextView(), "clicked");
    EXPECT_EQ(comp->Runner()->Objects().FindObject("SENDER")->Object, ScriptObjectHandle(&button));
    comp.reset();
    button.Click();
}

TEST(ScriptComponent, AControlLinkIsForgottenWhenTheControlGoes)
{
    TLMComp comp;
    auto control = std::make_unique<QObject>();
    comp.SetControlLink(control.get());
    comp.SetEventLink(QStringLiteral("OnClick"));
    control.reset();
    EXPECT_EQ(comp.GetControlLink(), nullptr);
    EXPECT_TRUE(comp.GetEventLink().isEmpty());
}

TEST(ScriptComponent, RunMacroFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("six.cmf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("begin\r\n  Result := 2 * 3\r\nend.\r\n");
    file.close();
    TValue result = TValue::Integer(-1);
    RunMacroFile(path, nullptr, result);
    EXPECT_EQ(result.IntValue(), 6);

    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    const QString missing = dir.filePath(QStringLiteral("missing.cmf"));
    RunMacroFile(missing, nullptr, result);
    EXPECT_EQ(result.IntValue(), 6);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("File %1 not found").arg(missing));

    // A pipe named like a macro is refused unread, with the reason, and nothing runs.
    const QString pipe = dir.filePath(QStringLiteral("rura.cmf"));
    const TFifo fifo(pipe);
    ASSERT_TRUE(fifo.Made());
    prompts.AnswerMessage(TModalResult::mrOk);
    RunMacroFile(pipe, nullptr, result);
    EXPECT_EQ(result.IntValue(), 6);
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[1].Text, CannotReadFileMessage(pipe, texts::ReadReasonNotRegular));
    EXPECT_FALSE(fifo.WaitedOn());
}

TEST(ScriptComponent, AutoLoadReadsTheScriptFromItsPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("auto.cmf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("begin Result := 'auto' end.");
    file.close();
    TLMComp comp;
    comp.SetPath(path);
    comp.Loaded();
    EXPECT_EQ(comp.Script().Count(), 2);
    comp.SetOptions({TParOption::poautoload});
    comp.Loaded();
    EXPECT_EQ(comp.Script().Lines(), (QStringList{"begin Result := 'auto' end."}));
}

TEST(ParameterScanner, ReferencesNeedTheNameRightAfterTheCharacter)
{
    const std::string text = "x := @a + @ b + @@c + @1";
    TUpdParam scanner(text, '@');
    scanner.Compile();
    ASSERT_EQ(scanner.References().size(), 2u);
    EXPECT_EQ(scanner.References()[0].Name, "A");
    EXPECT_EQ(scanner.References()[0].Position, 6u);
    EXPECT_EQ(scanner.References()[1].Name, "C");
    EXPECT_EQ(scanner.References()[1].Position, 18u);
}

TEST(ParameterScanner, LexicalErrorsComeOutOfTheScan)
{
    TParComp comp;
    EXPECT_EQ(ErrorOfRun([&] {
                  comp.SetScript(Lines({"begin x := 'open", "end."}));
              }),
              CompileMessage(2, TCompilerMessage::cmEofInString));
}

#include "ScriptComponentTest.moc"
