// The stop window of a long run, and the report after it, under a real window manager (see
// PromptUnderWindowManagerTest.cpp for the harness): a run that never ends is started from the
// macro pane (a floating tool window that stays on top), from "Wpisz polecenie" of the main
// window, with the pane open or not, and from a click on a run-time form, each with a click or a
// key of the X server. The window that could cover the stop window (the one the run came from, or
// the pane) is then moved over the stop window's "Przerwij", which is clicked with the X server's
// pointer: only a stop window that stands above that window takes the click. The same for the OK
// of the report "Przerwano wykonywanie ...", and for a run's own message box with the pane over it.
// A run that waits for one answer gets no stop window beside its box.
//
// The waits are bounded: a stop window the click cannot reach is stopped by the harness after the
// wait, and a report the click cannot reach is closed by it, so the test fails instead of hanging;
// a program that runs no timer any more is ended by a watchdog.

#include "tests/app/mainwin/MainWindowSupport.h"
#include "tests/wm/XEvents.h"

#include "editor/TEditorPromptService.h"
#include "macro/TMacroTexts.h"
#include "macro/forms/TForm.h"
#include "macro/forms/TScriptForms.h"
#include "macro/machine/TRunWatch.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace kdraw {
namespace {

// How long a window stays where it is before it is clicked: the manager has placed it by then.
constexpr int kSettle = 500;
constexpr const char* kStopStuck = "The stop window is still up and the program takes no timer events: the window "
                                   "manager and the program pass the focus to and fro.";

// Moves window so that it covers the point: the click there then reaches whichever is on top.
void CoverPoint(QWidget& window, QPoint point)
{
    const QRect frame = window.frameGeometry();
    window.move(point - QPoint(frame.width() / 2, frame.height() / 2));
}

// Whether a stop window is shown.
bool StopWindowShown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("RunStopWindow") && window->isVisible())
            return true;
    return false;
}

// What the user does once the run's stop window is up, and after it: the window that could cover
// it is moved over the stop window's button, the button clicked; then the same over the message
// box that follows (the report, or the run's own box when there is no stop window to click).
class TStopClicker {
public:
    enum TFirst { StopWindow, MessageBox };

    TStopClicker(QWidget& starter, QWidget& cover, TFirst first = StopWindow)
        : FStarter(&starter), FCover(&cover), FPhase(first == StopWindow ? 0 : 1)
    {
        FTimer.setInterval(50);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Step(); });
        FTimer.start();
        FWaiting.start();
    }

    bool Done() const { return FDone; }
    bool StopClicked() const { return FStopClicked; }
    bool ReportClicked() const { return FReportClicked; }
    bool StopStoodOnStarter() const { return FStopOnStarter; }
    bool ReportStoodOnStarter() const { return FReportOnStarter; }
    bool StopWindowBesideBox() const { return FStopBesideBox; }
    QString Report() const { return FReport; }

private:
    void Step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (FPhase == 0)
            StepStop(modal);
        else
            StepReport(modal);
    }
    void StepStop(QWidget* modal)
    {
        const bool stopUp = modal && modal->objectName() == QLatin1String("RunStopWindow") && modal->isVisible();
        if (FClicked && (!stopUp || kredix::TRunWatch::StopRequested())) {
            FStopClicked = true;
            NextPhase();
        } else if (FWaiting.hasExpired(kWindowWait)) {
            kredix::TRunWatch::RequestStop();
            NextPhase();
        } else if (stopUp && !FSeen.isValid()) {
            FSeen.start();
            FStopOnStarter = modal->parentWidget() == FStarter->window();
            CoverPoint(*FCover, CentreOf(*modal->findChild<QPushButton*>(QStringLiteral("StopButton"))));
        } else if (stopUp && FSeen.hasExpired(kSettle) && !FClicked) {
            FClicked = true;
            ClickAt(CentreOf(*modal->findChild<QPushButton*>(QStringLiteral("StopButton"))));
        }
    }
    void StepReport(QWidget* modal)
    {
        auto* box = qobject_cast<QMessageBox*>(modal);
        FStopBesideBox = FStopBesideBox || (box && StopWindowShown());
        if (FWaiting.hasExpired(kWindowWait)) {
            if (box)
                box->reject();
            Finish();
        } else if (box && !FSeen.isValid()) {
            FSeen.start();
            FReport = box->text();
            FReportOnStarter = box->parentWidget() == FStarter->window();
            CoverPoint(*FCover, CentreOf(*box->buttons().front()));
        } else if (box && FSeen.hasExpired(kBoxUp) && !FClicked) {
            FClicked = true;
            FSinceClick.start();
            ClickAt(CentreOf(*box->buttons().front()));
        } else if (box && FClicked && !FClickedAgain && FSinceClick.hasExpired(kClickAgain)) {
            // An X server under load may drop a click; a box that still stands on top takes the
            // second one, and a box under the pane takes neither.
            FClickedAgain = true;
            ClickAt(CentreOf(*box->buttons().front()));
        } else if (FClicked && !box) {
            if (FClickedAgain)
                qWarning("The first click on the box's button did not close it; the second did.");
            FReportClicked = true;
            Finish();
        }
    }
    void NextPhase()
    {
        FPhase = 1;
        FClicked = false;
        FClickedAgain = false;
        FSeen.invalidate();
        FWaiting.restart();
    }
    void Finish()
    {
        FTimer.stop();
        FDone = true;
    }

    // Longer than the delay of the stop window: a box that waits this long gets none.
    static constexpr int kBoxUp = 1500;
    // How long a click may take to close the box before it is given again, once.
    static constexpr int kClickAgain = 3000;

    QPointer<QWidget> FStarter;
    QPointer<QWidget> FCover;
    QTimer FTimer;
    QElapsedTimer FWaiting;
    QElapsedTimer FSeen;
    QElapsedTimer FSinceClick;
    int FPhase;
    bool FClicked = false;
    bool FClickedAgain = false;
    bool FStopClicked = false;
    bool FReportClicked = false;
    bool FStopOnStarter = false;
    bool FReportOnStarter = false;
    bool FStopBesideBox = false;
    bool FDone = false;
    QString FReport;
};

const QString kEndless = QStringLiteral("Okrag(100, 100, 20); while 1 = 1 do begin end;");

// The script of a form whose click handler never ends.
const QByteArray kEndlessFormScript = "type\n"
                                      "  TForm2 = class(TForm)\n"
                                      "    procedure Form1Click(Sender: TObject);\n"
                                      "  end;\n"
                                      "\n"
                                      "procedure TForm2.Form1Click(Sender: TObject);\n"
                                      "begin\n"
                                      "  Okrag(100, 100, 20);\n"
                                      "  while 1 = 1 do begin end;\n"
                                      "end;\n"
                                      "\n"
                                      "begin\n"
                                      "end.\n";

// The run-time form shown on screen, once one is.
kredix::forms::TForm* ShownForm()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<kredix::forms::TForm*>(window); form && form->isVisible())
            return form;
    return nullptr;
}

class RunStopUnderWindowManager : public ::testing::Test, protected test::TShownMainWindow {
protected:
    static void SetUpTestSuite() { kredix::forms::StartScriptForms(); }
    ~RunStopUnderWindowManager() override { Window().MacroWindow()->hide(); }

    TForm1& Window() { return *F.Window; }

    // Starts the run with start(), then stops it and answers the report as the user would, with
    // cover (the starter when none) moved over each.
    void StopRunFrom(QWidget& starter, const std::function<void()>& start, const QString& run, QWidget* cover = nullptr)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&starter, kWindowWait));
        QTest::qWait(kSettle);
        TStopClicker clicker(starter, cover ? *cover : starter);
        const TWatchdog watchdog(kStopStuck, std::chrono::milliseconds(4 * kWindowWait));
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return clicker.Done(); }, 3 * kWindowWait));
        EXPECT_TRUE(clicker.StopStoodOnStarter()) << "the stop window is a dialog of the window the run came from";
        EXPECT_TRUE(clicker.StopClicked()) << "the click on Przerwij did not reach the stop window";
        EXPECT_TRUE(clicker.ReportStoodOnStarter()) << "the report is a dialog of the window the run came from";
        EXPECT_TRUE(clicker.ReportClicked()) << "the click on OK did not reach the report";
        EXPECT_EQ(clicker.Report(), kredix::RunText::Stopped.arg(run));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // Types the statement into "Wpisz polecenie" and presses Enter, with X events.
    void EnterOnTheCommandLine(const QString& statement)
    {
        QLineEdit* edit = Window().Edit971();
        edit->setText(statement);
        ClickAt(CentreOf(*edit));
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }

    // Opens the macro pane over the main window, as the user finds it.
    QWidget& OpenPane()
    {
        QWidget& pane = *Window().MacroWindow();
        pane.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane, kWindowWait));
        return pane;
    }

    kredix::TEditorPromptService FService;
    kredix::TPromptServiceScope FServiceScope{FService};
};

TEST_F(RunStopUnderWindowManager, FromTheMacroPane)
{
    QWidget& pane = *Window().MacroWindow();
    pane.show();
    Window().RAHLEditor1()->setText(QStringLiteral("begin\r\n%1\r\nend.").arg(kEndless));
    auto* panel = pane.findChild<QToolBar*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    QWidget* run = panel->widgetForAction(Window().Action(QStringLiteral("RunMacro")));
    ASSERT_NE(run, nullptr);
    StopRunFrom(
        pane, [run] { ClickAt(CentreOf(*run)); }, kredix::RunText::OfMacro.arg(kEndless));
    EXPECT_EQ(Editor().Document().Figures().size(), 1u);
}

TEST_F(RunStopUnderWindowManager, FromTheCommandLine)
{
    StopRunFrom(
        Window(), [this] { EnterOnTheCommandLine(kEndless); }, kredix::RunText::OfMacro.arg(kEndless));
    EXPECT_EQ(Editor().Document().Figures().size(), 1u);
}

// The pane stays on top of the main window: the stop window and the report of a run started from
// the main window's command line stand above it all the same.
TEST_F(RunStopUnderWindowManager, FromTheCommandLineWithThePaneOpen)
{
    QWidget& pane = OpenPane();
    StopRunFrom(
        Window(), [this] { EnterOnTheCommandLine(kEndless); }, kredix::RunText::OfMacro.arg(kEndless), &pane);
    EXPECT_EQ(Editor().Document().Figures().size(), 1u);
}

// A run's own message box stands above the pane too, and a run that only waits for its answer
// gets no stop window beside it, however long the box stays up.
TEST_F(RunStopUnderWindowManager, ARunsOwnBoxStandsAboveThePaneWithoutAStopWindow)
{
    QWidget& pane = OpenPane();
    const QString statement = QStringLiteral("ShowMessage('Gotowe'); Okrag(100, 100, 20);");
    QTest::qWait(kSettle);
    TStopClicker clicker(Window(), pane, TStopClicker::MessageBox);
    const TWatchdog watchdog(kStopStuck, std::chrono::milliseconds(4 * kWindowWait));
    EnterOnTheCommandLine(statement);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicker.Done(); }, 3 * kWindowWait));
    EXPECT_EQ(clicker.Report(), QStringLiteral("Gotowe"));
    EXPECT_TRUE(clicker.ReportClicked()) << "the click on OK did not reach the box under the pane";
    EXPECT_FALSE(clicker.StopWindowBesideBox()) << "a macro waiting for one answer is offered no stop";
    EXPECT_EQ(Editor().Document().Figures().size(), 1u) << "the run goes on after the answer";
}

// A run-time form is made without a parent: unless it is made transient for the window it was
// asked from, the window manager takes it for a window of no application and passes the focus
// between it and the modal stop window, which is then never painted and takes no click.
TEST_F(RunStopUnderWindowManager, FromARunTimeFormsEvent)
{
    const QString folder = F.Folder.path();
    ASSERT_TRUE(QFile::copy(QStringLiteral(KREDIX_FIXTURES_DIR "/forms/form2.frm"), folder + "/form2.frm"));
    QFile script(folder + "/form2.pas");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kEndlessFormScript);
    script.close();
    QLineEdit* edit = Window().Edit971();
    edit->setText(QStringLiteral("RunForm('%1/form2.frm')").arg(folder));
    ClickAt(CentreOf(*edit));
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownForm() != nullptr; }, kWindowWait));
    const QPointer<QWidget> form = ShownForm();
    StopRunFrom(
        *form, [&form] { ClickAt(CentreOf(*form)); },
        kredix::RunText::OfEvent.arg(QStringLiteral("TFORM2.FORM1CLICK")));
    EXPECT_EQ(Editor().Document().Figures().size(), 1u);
    delete form.data();
}

} // namespace
} // namespace kdraw
