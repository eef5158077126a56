// Run-time forms driven offscreen: loading a form file with its script, events running script
// methods with the form as Sender, close actions, key replacement, instances of one form, the
// failures that leave no form behind, forms and events whose scripts nest past the bound, and an
// event method that never ends, stopped through the stop window, and an event's changes to the
// drawing as one undo step.

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"
#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/component/TLMComp.h"
#include "macro/forms/FormTexts.h"
#include "macro/forms/TEventList.h"
#include "macro/forms/TForm.h"
#include "macro/forms/TMethodPlaceholders.h"
#include "macro/forms/TScriptForms.h"
#include "macro/machine/TBinProg.h"
#include "macro/machine/TLMRuner.h"
#include "macro/machine/TNestedRunGuard.h"
#include "macro/machine/TRunWatch.h"
#include "macro/registry/AnsiText.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/registry/TDynaVars.h"
#include "macro/registry/TInternalVar.h"
#include "platform/system/TScriptedPromptService.h"
#include "tests/macro/CountingDrawing.h"
#include "tests/macro/forms/FormStreamBytes.h"
#include "tests/macro/forms/StopWindowPresser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::forms;
using kredix::test::TFormBytes;

namespace {

QString FixturePath(const char* name)
{
    return QStringLiteral(KREDIX_FIXTURES_DIR "/forms/") + QLatin1String(name);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFixture(const char* name)
{
    QFile file(FixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Deleted forms go once the deferred deletions run.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int LiveForms()
{
    FlushDeletes();
    int n = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        n += qobject_cast<TForm*>(widget) != nullptr;
    return n;
}

// The form's own script component: the last one it owns.
TLMComp* ScriptOf(TForm& form)
{
    const auto comps = form.findChildren<TLMComp*>(Qt::FindDirectChildrenOnly);
    return comps.isEmpty() ? nullptr : comps.back();
}

// A global variable of the form's compiled script.
TValue Global(TForm& form, const char* name)
{
    TLMRuner* runner = ScriptOf(form)->Runner();
    const TIdentListItem* item = runner->Symbols().FindId(AnsiUpper(name));
    return item == nullptr ? TValue() : runner->Program()->Registers()[std::size_t(item->Number)];
}

int GlobalInt(TForm& form, const char* name)
{
    const TValue v = Global(form, name);
    return v.Kind() == TValueKind::vkInteger ? v.IntValue() : 0;
}

class ScriptForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartScriptForms(); }
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(widget))
                delete widget;
        FlushDeletes();
    }
    QString Copy(const char* name)
    {
        const QString path = FDir.filePath(QLatin1String(name));
        WriteFile(path, ReadFixture(name));
        return path;
    }
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = FDir.filePath(QLatin1String(name));
        WriteFile(path, bytes);
        return path;
    }
    QString LoadError(const QString& path)
    {
        try {
            RunFormFile(path);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    QTemporaryDir FDir;
};

} // namespace

TEST_F(ScriptForms, AClickRunsItsMethodWithTheFormAsSenderAndGlobalsPersist)
{
    const QPointer<TForm> form = RunFormFile(FixturePath("form1.frm"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Okno skryptu"));
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(GlobalInt(*form, "Clicks"), 2);
    EXPECT_EQ(VariantToObject(Global(*form, "LastSender")), form.data());
    // Only methods run: the main block never did.
    EXPECT_EQ(Global(*form, "Started").Kind(), TValueKind::vkEmpty);
}

TEST_F(ScriptForms, CloseActionNoneKeepsTheFormAndFreeDeletesIt)
{
    const QPointer<TForm> form = RunFormFile(FixturePath("form1.frm"));
    form->close();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(GlobalInt(*form, "Closes"), 1);
    form->close();
    FlushDeletes();
    EXPECT_FALSE(form);
}

TEST_F(ScriptForms, AFormWhoseFileBindsNoOnCloseIsFreedWhenItCloses)
{
    const QPointer<TForm> form = RunFormFile(Copy("form2.frm"));
    ASSERT_TRUE(form);
    form->close();
    FlushDeletes();
    EXPECT_FALSE(form);
}

TEST_F(ScriptForms, AKeyIsReplacedOrSwallowed)
{
    const QPointer<TForm> form = RunFormFile(FixturePath("form1.frm"));
    // Escape is swallowed by the handler: the dialog does not close.
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    // "q" becomes Escape: the dialog's own key handling rejects it.
    QTest::keyClick(form, Qt::Key_Q);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ScriptForms, EventsOfOtherTypesStayUnassignedAndPlaceholdersNeverBecomeProviders)
{
    const std::int32_t providers = DynaVars().Count();
    const QPointer<TForm> form = RunFormFile(FixturePath("form1.frm"));
    EXPECT_FALSE(form->OnMouseDown);
    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Global(*form, "MouseDowns").Kind(), TValueKind::vkEmpty);
    // LMComp2's VarNameTOID named a method: nothing was registered for it.
    EXPECT_EQ(DynaVars().Count(), providers);
    EXPECT_EQ(MethodPlaceholderCount(), 1);
}

TEST_F(ScriptForms, AScriptComponentLinkedToAnEventRunsItsScriptWithTheSender)
{
    const QPointer<TForm> form = RunFormFile(FixturePath("form1.frm"));
    InternalVars().SetResult(TValue());
    QTest::mouseDClick(form, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(InternalVars().Result().IntValue(), 42);
}

TEST_F(ScriptForms, ASecondInstanceIsNumberedAndUsesTheFirstsClass)
{
    const QPointer<TForm> first = RunFormFile(FixturePath("form1.frm"));
    const QPointer<TForm> second = RunFormFile(FixturePath("form1.frm"));
    EXPECT_EQ(second->objectName(), QStringLiteral("Form1_1"));
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(GlobalInt(*second, "Clicks"), 1);
    EXPECT_EQ(GlobalInt(*first, "Clicks"), 0);
}

TEST_F(ScriptForms, AMissingProcedureIsReportedOnceAndDoesNothing)
{
    Copy("form2.pas");
    const QPointer<TForm> form = RunFormFile(Copy("form2.frm"));
    QTest::mouseClick(form, Qt::LeftButton);
    EXPECT_EQ(GlobalInt(*form, "Clicks"), 1);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    form->OnDblClick(form);
    form->OnDblClick(form);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kProcedureNotFound.arg(QStringLiteral("TFORM2.FORM1MISSING")));
}

TEST_F(ScriptForms, WithoutAScriptEventsStayUnassigned)
{
    const QPointer<TForm> form = RunFormFile(Copy("form2.frm"));
    EXPECT_FALSE(form->OnClick);
    EXPECT_TRUE(bool(form->OnClose));
}

TEST_F(ScriptForms, ACompileErrorShowsNoForm)
{
    const QString path = Copy("form1.frm");
    Write("form1.pas", "begin x := ; end.");
    EXPECT_THROW(RunFormFile(path), ECompilerError);
    EXPECT_EQ(LiveForms(), 0);
}

TEST_F(ScriptForms, AClassTheReaderLacksStopsTheLoadAndLeavesNoForm)
{
    EXPECT_EQ(LoadError(FixturePath("form3.frm")), texts::kClassNotFound.arg(QStringLiteral("TButton")));
    EXPECT_EQ(LiveForms(), 0);
}

TEST_F(ScriptForms, AMissingOrDamagedFileLeavesNoForm)
{
    const QString missing = FDir.filePath(QStringLiteral("none.frm"));
    EXPECT_EQ(LoadError(missing), texts::kCannotOpenFile.arg(missing));
    EXPECT_EQ(LoadError(Write("bad.frm", ReadFixture("form1.frm").first(40))), texts::kInvalidStreamFormat);
    EXPECT_EQ(LiveForms(), 0);
}

TEST_F(ScriptForms, ModalFormsReturnTheirModalResult)
{
    QTimer::singleShot(0, [] {
        if (auto* form = qobject_cast<TForm*>(QApplication::activeModalWidget()))
            form->SetModalResult(1);
    });
    EXPECT_EQ(RunFormFileModal(Copy("form2.frm")), 1);
    QTimer::singleShot(0, [] {
        if (QWidget* form = QApplication::activeModalWidget())
            form->close();
    });
    EXPECT_EQ(RunFormFileModal(Copy("form2.frm")), TForm::mrCancel);
    EXPECT_EQ(LiveForms(), 0);
}

namespace {

// A form whose drag handlers hand back what its script leaves: Sender (a form, not a drag
// object) as the drag object, and a refusal of every drag.
QByteArray DragForm()
{
    TFormBytes b;
    b.Header("TDRAG").Object("TDrag", "Drag");
    b.Prop("OnStartDrag").Ident("DragStart").Prop("OnDragOver").Ident("DragOver").End().End();
    return b.Data();
}

const char* kDragScript = R"(type
  TDrag = class(TForm)
    procedure DragStart(Sender: TObject; var DragObject: TObject);
    procedure DragOver(Sender, Source: TObject; X, Y, State: Integer; var Accept: Boolean);
  end;
var Mode: Integer;
procedure TDrag.DragStart(Sender: TObject; var DragObject: TObject);
begin
  if Mode = 0 then DragObject := Sender;
  if Mode = 1 then DragObject := 12345;
end;
procedure TDrag.DragOver(Sender, Source: TObject; X, Y, State: Integer; var Accept: Boolean);
begin
  Accept := False;
end;
begin end.)";

} // namespace

TEST_F(ScriptForms, ADragObjectOfAnotherClassOrANumberBecomesNil)
{
    Write("drag.pas", kDragScript);
    const QPointer<TForm> form = RunFormFile(Write("drag.frm", DragForm()));
    TDragObject carried;
    for (int mode : {0, 1}) {
        ScriptOf(*form)->Runner()->Program()->Registers()[std::size_t(
            ScriptOf(*form)->Runner()->Symbols().FindId("MODE")->Number)] = TValue::Integer(mode);
        QObject* dragObject = &carried;
        form->OnStartDrag.Method(form, dragObject);
        EXPECT_EQ(dragObject, nullptr) << "mode " << mode;
    }
    ScriptOf(*form)->Runner()->Program()->Registers()[std::size_t(
        ScriptOf(*form)->Runner()->Symbols().FindId("MODE")->Number)] = TValue::Integer(2);
    QObject* kept = &carried;
    form->OnStartDrag.Method(form, kept);
    EXPECT_EQ(kept, &carried);
    bool accept = true;
    form->OnDragOver.Method(form, &carried, 1, 2, 0, accept);
    EXPECT_FALSE(accept);
}

TEST(EventList, NamesAreFoundWithoutRegardToCaseAndRegisteredOnce)
{
    StartScriptForms();
    const TEventListItem* item = FindEventType("tnotifyevent");
    ASSERT_NE(item, nullptr);
    const TEventThunk thunk = item->Thunk;
    RegisterEventType("TNotifyEvent", nullptr);
    EXPECT_EQ(FindEventType("TNOTIFYEVENT")->Thunk, thunk);
    EXPECT_EQ(FindEventType("TMouseEvent"), nullptr);
}

namespace {

// A form whose script handles OnCreate and OnClick; %1 and %2 are the handlers' statements, which
// may count with the global I.
QByteArray AgainForm()
{
    TFormBytes b;
    b.Header("TAGAIN").Object("TAgain", "Again");
    b.Prop("OnCreate").Ident("AgainCreate").Prop("OnClick").Ident("AgainClick").End().End();
    return b.Data();
}

QByteArray AgainScript(const QString& onCreate, const QString& onClick)
{
    return QStringLiteral("type\n  TAgain = class(TForm)\n    procedure AgainCreate(Sender: TObject);\n"
                          "    procedure AgainClick(Sender: TObject);\n  end;\nvar\n  I: Integer;\n"
                          "procedure TAgain.AgainCreate(Sender: TObject);\nbegin\n  %1\nend;\n"
                          "procedure TAgain.AgainClick(Sender: TObject);\nbegin\n  %2\nend;\n"
                          "begin end.")
        .arg(onCreate, onClick)
        .toLatin1();
}

QString TooDeep(const QString& kind, const QString& name)
{
    return RunText::TooManyNested.arg(QString::number(TNestedRunGuard::MaxNestedRuns), kind.arg(name));
}

} // namespace

// Each load of the form runs its OnCreate method, which loads the form again: the load one run
// past the bound fails naming the form, every form made so far goes, and forms load after.
TEST_F(ScriptForms, AFormOpeningItselfFromOnCreateEndsAtTheBoundAndLeavesNoForm)
{
    static_assert(TNestedRunGuard::MaxNestedRuns % 2 == 0, "a form load and its OnCreate take two runs");
    const QString path = FDir.filePath(QStringLiteral("again.frm"));
    Write("again.pas", AgainScript(QStringLiteral("RunForm('%1');").arg(path), QString()));
    Write("again.frm", AgainForm());
    EXPECT_EQ(LoadError(path), TooDeep(RunText::OfForm, path));
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
    EXPECT_EQ(LiveForms(), 0);
    Copy("form2.pas");
    const QPointer<TForm> form = RunFormFile(Copy("form2.frm"));
    QTest::mouseClick(form, Qt::LeftButton);
    EXPECT_EQ(GlobalInt(*form, "Clicks"), 1);
}

// An event method that runs a macro running itself: the error box names the macro, once, and the
// form goes on handling its events.
TEST_F(ScriptForms, AnEventRunningARecursiveMacroShowsTheBoundOnceAndTheFormStays)
{
    const QString macro =
        Write("rec.cmf",
              QStringLiteral("begin RunMacro('%1'); end.").arg(FDir.filePath(QStringLiteral("rec.cmf"))).toLatin1());
    Write("again.pas", AgainScript(QString(), QStringLiteral("RunMacro('%1');").arg(macro)));
    const QPointer<TForm> form = RunFormFile(Write("again.frm", AgainForm()));
    ASSERT_TRUE(form);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(form, Qt::LeftButton);
    ASSERT_EQ(prompts.Requests().size(), 2u);
    // The click's event method is the first run.
    for (const auto& request : prompts.Requests())
        EXPECT_EQ(request.Text, TooDeep(RunText::OfMacro, macro));
    EXPECT_TRUE(form);
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
}

// An event method that never ends: the stop window stops it, the information names the method in
// Polish, and the form stays and handles its next event.
TEST_F(ScriptForms, AnEndlessEventMethodIsStoppedAndTheFormStays)
{
    Write("again.pas", AgainScript(QString(), QStringLiteral("while true do begin end;")));
    const QPointer<TForm> form = RunFormFile(Write("again.frm", AgainForm()));
    ASSERT_TRUE(form);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    {
        const test::TStopWindowPresser presser(test::TStopPress::Escape);
        QTest::mouseClick(form, Qt::LeftButton);
        EXPECT_EQ(presser.Presses(), 1);
    }
    ASSERT_EQ(prompts.Requests().size(), 1u);
    const QString run = RunText::OfEvent.arg(QStringLiteral("TAGAIN.AGAINCLICK"));
    EXPECT_EQ(prompts.Requests()[0].Text, RunText::Stopped.arg(run));
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtInformation) << "a stop asked for is no error";
    EXPECT_TRUE(form);
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
    EXPECT_FALSE(TRunWatch::StopRequested());
}

// Whatever one event of a form does to the macros' drawing is one undo step.
TEST_F(ScriptForms, AnEventIsOneUndoStepOfTheDrawing)
{
    TDrawingDocument drawing;
    SetScriptDrawing(&drawing);
    Write("again.pas", AgainScript(QString(), QStringLiteral("Okrag(10, 10, 2); Okrag(20, 10, 2); Okrag(30, 10, 2);")));
    const QPointer<TForm> form = RunFormFile(Write("again.frm", AgainForm()));
    ASSERT_TRUE(form);
    QTest::mouseClick(form, Qt::LeftButton);
    ASSERT_EQ(drawing.Figures().size(), 3u);
    EXPECT_EQ(drawing.UndoList().Count(), 1);
    EXPECT_FALSE(drawing.UndoList().InCommand());
    drawing.Undo();
    EXPECT_TRUE(drawing.Figures().empty());
}

namespace {

struct TEventRun {
    const char* Name;
    const char* OnClick;
    std::size_t Figures;
};

void PrintTo(const TEventRun& run, std::ostream* os)
{
    *os << run.Name;
}

class EventRepaints : public ScriptForms, public ::testing::WithParamInterface<TEventRun> {};

} // namespace

// An event's changes to the drawing are shown when it ends, with one repaint however many steps it
// took: a circle alone (no drawing command repaints by itself), and 300 steps that each select a
// circle by a point and move it.
TEST_P(EventRepaints, TheEventEndsWithOneRepaint)
{
    test::TCountingDrawing view;
    view.resize(600, 400);
    TDrawingDocument& drawing = view.Document();
    drawing.RunMacroText(QStringLiteral("var i: Integer; begin for i := 0 to 299 do Okrag(10 + (i mod 30) * 5, "
                                        "10 + (i div 30) * 5, 1); NicNieWybieraj; end."));
    Write("again.pas", AgainScript(QString(), QString::fromUtf8(GetParam().OnClick)));
    const QPointer<TForm> form = RunFormFile(Write("again.frm", AgainForm()));
    ASSERT_TRUE(form);
    view.Repaints = 0;
    QTest::mouseClick(form, Qt::LeftButton);
    EXPECT_EQ(view.Repaints, 1);
    EXPECT_EQ(drawing.Figures().size(), GetParam().Figures);
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventRepaints,
    ::testing::Values(TEventRun{"Circle", "Okrag(30, 30, 6);", 301},
                      TEventRun{"SelectAndMove300",
                                "for I := 0 to 299 do begin NicNieWybieraj; WybierzwPunkcie(11 + (I mod 30) * 5, "
                                "10 + (I div 30) * 5, false); PrzesunZaznaczone(0, 0.5); end;",
                                300}),
    [](const ::testing::TestParamInfo<TEventRun>& info) { return std::string(info.param.Name); });

namespace {

// What a user does with a modal form a macro shows: waits more than a second, clicks it, waits a
// little and clicks it again, then closes it. What the drawing and the windows were like after
// each click is kept. A stop window that comes up is noted and stops the run, so the test ends.
class TModalFormUser {
public:
    explicit TModalFormUser(test::TCountingDrawing& view) : FView(view)
    {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Step(); });
        FTimer.start();
    }

    struct TAfterClick {
        std::size_t Figures = 0;
        int Repaints = 0;
    };
    TAfterClick First;
    TAfterClick Second;
    bool StopWindowCame = false;
    bool Closed = false;

private:
    void Step()
    {
        if (test::RunStopWindowShown()) {
            StopWindowCame = true;
            TRunWatch::RequestStop();
        }
        auto* form = qobject_cast<TForm*>(QApplication::activeModalWidget());
        if (form == nullptr || Closed)
            return;
        if (!FUp.isValid())
            FUp.start();
        if (FClicks == 0 && FUp.hasExpired(kFirstClick))
            Click(*form, First);
        else if (FClicks == 1 && FUp.hasExpired(kFirstClick + kSecondClick))
            Click(*form, Second);
        else if (FClicks == 2 && FUp.hasExpired(kFirstClick + 2 * kSecondClick)) {
            Closed = true;
            form->reject();
        }
    }
    // Clicked from a timer of its own, as the user's click comes, so that this user's look at the
    // windows goes on while the click's event runs.
    void Click(TForm& form, TAfterClick& after)
    {
        ++FClicks;
        QTimer::singleShot(0, &form, [this, &form, &after] {
            FView.Repaints = 0;
            QTest::mouseClick(&form, Qt::LeftButton);
            after = {FView.Document().Figures().size(), FView.Repaints};
        });
    }

    // Longer than the delay of the stop window, and longer than its look for a prompt.
    static constexpr int kFirstClick = 1300;
    static constexpr int kSecondClick = 400;

    test::TCountingDrawing& FView;
    QTimer FTimer;
    QElapsedTimer FUp;
    int FClicks = 0;
};

} // namespace

// A macro shows a modal form whose click draws a hundred circles: the time the form waits for the
// user is not the macro's, so no stop window comes over the form; each click's circles show when
// its event ends, and the macro goes on after the form closes.
TEST_F(ScriptForms, AModalFormsEventsShowAtOnceAndTheMacroGoesOnAfterIt)
{
    test::TCountingDrawing view;
    view.resize(600, 400);
    TDrawingDocument& drawing = view.Document();
    Write("again.pas", AgainScript(QString(), QStringLiteral("for I := 1 to 100 do Okrag(10 + I, 50, 5);")));
    const QString form = Write("again.frm", AgainForm());
    TModalFormUser user(view);
    drawing.RunMacroText(QStringLiteral("begin RunFormModal('%1'); Okrag(250, 50, 10); end.").arg(form));
    EXPECT_TRUE(user.Closed);
    EXPECT_FALSE(user.StopWindowCame) << "a form waiting for the user is no long run";
    EXPECT_EQ(user.First.Figures, 100u);
    EXPECT_GE(user.First.Repaints, 1) << "the event's circles show when it ends";
    EXPECT_EQ(user.Second.Figures, 200u);
    EXPECT_GE(user.Second.Repaints, 1);
    EXPECT_EQ(drawing.Figures().size(), 201u) << "the macro drew its circle after the form";
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
}

// The click of a macro's modal form runs an event that never ends: its stop window stops the
// event, the form closes and the macro stops there too, with one information naming the event.
TEST_F(ScriptForms, StoppingAModalFormsEndlessEventClosesTheFormAndStopsTheMacro)
{
    test::TCountingDrawing view;
    TDrawingDocument& drawing = view.Document();
    Write("again.pas", AgainScript(QString(), QStringLiteral("while true do begin end;")));
    const QString form = Write("again.frm", AgainForm());
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    TModalFormUser user(view);
    drawing.RunMacroText(QStringLiteral("begin RunFormModal('%1'); Okrag(250, 50, 10); end.").arg(form));
    EXPECT_TRUE(user.StopWindowCame);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text,
              RunText::Stopped.arg(RunText::OfEvent.arg(QStringLiteral("TAGAIN.AGAINCLICK"))));
    EXPECT_TRUE(drawing.Figures().empty()) << "the macro stopped at its form";
    EXPECT_EQ(TNestedRunGuard::Depth(), 0);
    FlushDeletes();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
