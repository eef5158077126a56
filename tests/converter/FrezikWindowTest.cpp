#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/core/PltFileText.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/TestFifo.h"
#include "tests/converter/core/HpglConversionTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

#include <functional>
#include <vector>

using namespace frezik;
using frezik::test::FrezikWindowTest;

namespace {

const QByteArray SquarePlt = "IN;\r\nSP1;\r\nPU4000 2000;\r\nPD4000 6000;\r\nPD8000 6000;\r\nPU0 0;\r\nSP0;\r\n";

// A long drawing: a pen-up move and `count` pen-down moves.
QByteArray LongPlt(int count)
{
    QByteArray text = "IN;\nSP1;\nPU0 0;\n";
    for (int i = 0; i < count; ++i)
        text += "PD" + QByteArray::number(i % 5000) + ' ' + QByteArray::number(i % 3000) + ";\n";
    return text + "SP0;\n";
}

} // namespace

// A file with several commands on a line, as plotter drivers write them.
const QByteArray kJoinedPlt = "IN;SP1;PU4000 2000;PD4000 6000;\r\nPD8000 6000;PU0 0;SP0;\r\n";
const QStringList kJoinedCommands{"IN;", "SP1;", "PU4000 2000;", "PD4000 6000;", "PD8000 6000;", "PU0 0;", "SP0;"};

// However the file comes, its lines are split one command per line and it converts the same.
enum class TLoadPath { lpCommandLine, lpRelativeName, lpHandOff, lpOpenCommand };

std::string LoadPathName(TLoadPath path)
{
    switch (path) {
    case TLoadPath::lpCommandLine: return "CommandLine";
    case TLoadPath::lpRelativeName: return "RelativeName";
    case TLoadPath::lpHandOff: return "HandOff";
    case TLoadPath::lpOpenCommand: return "OpenCommand";
    }
    return {};
}

class FrezikLoadPathTest : public FrezikWindowTest, public ::testing::WithParamInterface<TLoadPath> {};

TEST_P(FrezikLoadPathTest, SplitsCommandsAndConvertsTheSame)
{
    const QString plt = WriteFile(QStringLiteral("joined.plt"), kJoinedPlt);
    const QString workFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Folder.path()));
    switch (GetParam()) {
    case TLoadPath::lpCommandLine: Open({plt}); break;
    case TLoadPath::lpRelativeName: Open({QStringLiteral("joined.plt")}); break;
    case TLoadPath::lpHandOff:
        WriteFile(QStringLiteral("toopen.txt"), plt.toUtf8() + "\r\n");
        Open();
        break;
    case TLoadPath::lpOpenCommand:
        Open();
        Prompts.AnswerFile(plt);
        Form->OpenPLTButtonClick();
        break;
    }
    WaitForConversion();
    QDir::setCurrent(workFolder);

    EXPECT_EQ(PaneLines(*Form->RAEditor1()), kJoinedCommands);
    EXPECT_EQ(GCodeLines(), frezik::test::Convert(kJoinedCommands).GCode);
    EXPECT_EQ(GCodeLines().value(0), QStringLiteral("N0005 G90"));
    EXPECT_GT(Form->CadDraw1()->GetEntityCount(), 11);
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("lista.tmp"))));
    EXPECT_TRUE(Messages().isEmpty());

    // The G-code is proposed under the loaded file's name.
    const QString saved = Folder.filePath(QStringLiteral("saved.nc"));
    Prompts.AnswerFile(saved).AnswerMessage(kredix::TModalResult::mrOk);
    Form->SaveCNCButtonClick();
    EXPECT_EQ(Prompts.Requests().back().Text, texts::kCncSaved + saved);
    const auto& dialog = Prompts.Requests()[Prompts.Requests().size() - 2];
    EXPECT_EQ(dialog.Kind, kredix::TPromptKind::pkSaveFile);
    EXPECT_EQ(dialog.FileName, Folder.filePath(QStringLiteral("joined.nc")));
}

INSTANTIATE_TEST_SUITE_P(Paths, FrezikLoadPathTest,
                         ::testing::Values(TLoadPath::lpCommandLine, TLoadPath::lpRelativeName, TLoadPath::lpHandOff,
                                           TLoadPath::lpOpenCommand),
                         [](const auto& info) { return LoadPathName(info.param); });

TEST_F(FrezikWindowTest, FileNamedOnTheCommandLineIsConvertedOnceInMemory)
{
    const QString plt = WriteFile(QStringLiteral("square.plt"), SquarePlt);
    Open({plt});
    WaitForConversion();
    const auto expected = frezik::test::Convert(QString::fromLatin1(SquarePlt).remove(QLatin1Char('\r')));
    EXPECT_EQ(GCodeLines(), expected.GCode);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Konwerter Frezik [Kredix 2.5 CNC] wersja 1.21"));

    // Later activations neither reload the pane nor start another run.
    Form->RAEditor1()->setText(QStringLiteral("edited"));
    Form->FormActivate();
    EXPECT_FALSE(Form->IsConverting());
    EXPECT_EQ(Form->RAEditor1()->text(), QStringLiteral("edited"));
}

// What the first activation loads, converts or says for the possible starts.
struct TStartCase {
    const char* Name;
    const char* Argument; // "" for none; "@" stands for the program folder
    const char* Toopen;   // nullptr: no "toopen.txt"
    bool Loaded;
    bool Converted;
    bool MessageShown;
};

class FrezikStartTest : public FrezikWindowTest, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(FrezikStartTest, LoadsConvertsOrExplains)
{
    const TStartCase& c = GetParam();
    WriteFile(QStringLiteral("a.plt"), SquarePlt);
    WriteFile(QStringLiteral("b.PLT"), SquarePlt);
    const auto expand = [&](const char* text) { return QString::fromUtf8(text).replace('@', Folder.path()); };
    if (c.Toopen)
        WriteFile(QStringLiteral("toopen.txt"), expand(c.Toopen).toUtf8());
    if (c.MessageShown)
        ExpectMessages();
    // A name without a folder is looked up in the current folder.
    const QString workFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Folder.path()));
    Open(*c.Argument ? QStringList{expand(c.Argument)} : QStringList{});
    WaitForConversion();
    QDir::setCurrent(workFolder);
    EXPECT_EQ(!Form->RAEditor1()->text().isEmpty(), c.Loaded);
    EXPECT_EQ(!GCodeLines().isEmpty(), c.Converted);
    if (c.MessageShown) {
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_EQ(Messages().constFirst(), kredix::CannotReadFileMessage(Folder.filePath(QStringLiteral("gone.plt")),
                                                                         kredix::texts::ReadReasonMissing));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FrezikStartTest,
    ::testing::Values(TStartCase{"EmptyToopen", "", "", false, false, false},
                      TStartCase{"BlankToopenLine", "", "  \r\n@/a.plt\r\n", false, false, false},
                      TStartCase{"StaleToopen", "", "@/gone.plt\r\n", false, false, true},
                      TStartCase{"MissingArgument", "@/gone.plt", nullptr, false, false, true},
                      TStartCase{"RelativeArgumentIgnoresToopen", "a.plt", "@/gone.plt", true, true, false},
                      TStartCase{"MissingRelativeArgument", "gone.plt", nullptr, false, false, true},
                      TStartCase{"CapitalExtensionLoadsOnly", "@/b.PLT", nullptr, true, false, false},
                      TStartCase{"NoStartFile", "", nullptr, false, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A pipe named like an HPGL file, on the command line, through the open command and as the help
// page, is refused with its reason and never waited on; a pipe as the hand-off file names nothing.
TEST_F(FrezikWindowTest, APipeIsRefusedWithItsReasonAndNeverWaitedOn)
{
    const QString plt = Folder.filePath(QStringLiteral("potok.plt"));
    const kredix::test::TFifo fifo(plt);
    ASSERT_TRUE(fifo.Made());
    const QStringList refused{kredix::CannotReadFileMessage(plt, kredix::texts::ReadReasonNotRegular)};
    ExpectMessages();
    TForm1& form = Open({plt});
    WaitForConversion();
    EXPECT_EQ(Messages(), refused);
    EXPECT_TRUE(form.RAEditor1()->text().isEmpty());
    ForgetMessages();
    Prompts.AnswerFile(plt);
    ExpectMessages();
    form.OpenPLTButtonClick();
    WaitForLoad();
    EXPECT_EQ(Messages(), refused);
    ForgetMessages();
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("pomoc")));
    const QString page = Folder.filePath(QStringLiteral("pomoc/frezik.html"));
    const kredix::test::TFifo help(page);
    ExpectMessages();
    form.ShowHelp();
    EXPECT_EQ(Messages(), QStringList{kredix::CannotReadFileMessage(page, kredix::texts::ReadReasonNotRegular)});
    const kredix::test::TFifo handOff(Folder.filePath(QStringLiteral("toopen.txt")));
    ForgetMessages();
    Open();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(Form->RAEditor1()->text().isEmpty());
    EXPECT_FALSE(fifo.WaitedOn() || help.WaitedOn() || handOff.WaitedOn());
}

// Each option control of the window changes the G-code of the next run (of a file that moves the
// tool, so that there is a program).
struct TOptionCase {
    const char* Name;
    std::function<void(TForm1&)> Set;
    const char* Hpgl;
    const char* Expected; // a G-code line the run must write
};

class FrezikOptionTest : public FrezikWindowTest, public ::testing::WithParamInterface<TOptionCase> {};

TEST_P(FrezikOptionTest, ReachesTheConversion)
{
    const TOptionCase& c = GetParam();
    TForm1& form = Open();
    c.Set(form);
    form.RAEditor1()->setText(QString::fromLatin1(c.Hpgl));
    form.Button2Click();
    WaitForConversion();
    EXPECT_TRUE(GCodeLines().contains(QString::fromLatin1(c.Expected))) << GCodeLines().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, FrezikOptionTest,
    ::testing::Values(TOptionCase{"Scale", [](TForm1& f) { f.SkalaSpinEdit()->setValue(50); }, "PA4000,4000;",
                                  "N0015 G01 X50.000 Y50.000"},
                      TOptionCase{"LineNumbersOff", [](TForm1& f) { f.CheckBox7()->setChecked(false); }, "IN;\nPU40 0;",
                                  "G90"},
                      TOptionCase{"Inches", [](TForm1& f) { f.CheckBox1()->setChecked(false); }, "PU1016 0;",
                                  "N0020 G00 X1.000 Y0.000"},
                      TOptionCase{"FirstNumberAndStep",
                                  [](TForm1& f) {
                                      f.RxSpinEdit10()->setValue(100);
                                      f.RxSpinEdit11()->setValue(10);
                                  },
                                  "IN;\nPU40 0;", "N0110 G21"},
                      TOptionCase{"SafeHeight", [](TForm1& f) { f.RxSpinEdit9()->setValue(12.5); }, "PU;\nPU40 0;",
                                  "N0015 G00 Z12.50"},
                      TOptionCase{"PenDepth", [](TForm1& f) { f.RxSpinEditDepth()[2]->setValue(-1.25); }, "SP3;\nPD;",
                                  "N0015 G01 Z-1.25"},
                      TOptionCase{"ZMovesOff", [](TForm1& f) { f.CheckBox6()->setChecked(false); }, "PU10 0;",
                                  "N0020 G00 X0.250 Y0.000"},
                      TOptionCase{"ReturnToOrigin", [](TForm1& f) { f.CheckBox5()->setChecked(true); }, "PU40 0;",
                                  "N0025 G00 X0 Y0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FrezikWindowTest, UnitsSwitchReplacesPenTableAndSafeHeight)
{
    TForm1& form = Open();
    form.RxSpinEditDepth()[4]->setValue(-3);
    form.CheckBox1()->setChecked(false);
    EXPECT_DOUBLE_EQ(form.RxSpinEditDepth()[4]->value(), -0.020);
    EXPECT_DOUBLE_EQ(form.RxSpinEditDepth()[0]->value(), -0.004);
    EXPECT_DOUBLE_EQ(form.RxSpinEdit9()->value(), 0.2);
    EXPECT_DOUBLE_EQ(form.Options().PenDepth[4], -0.020);
    form.CheckBox1()->setChecked(true);
    EXPECT_DOUBLE_EQ(form.RxSpinEditDepth()[4]->value(), -0.5);
    EXPECT_DOUBLE_EQ(form.RxSpinEdit9()->value(), 5);
}

// "STOP" leaves the run's commands off until the worker has ended, so a quick restart cannot
// run two conversions into one pane.
TEST_F(FrezikWindowTest, StopThenRestartRunsOneConversionAtATime)
{
    TForm1& form = Open();
    const QByteArray hpgl = LongPlt(200000);
    form.RAEditor1()->setText(QString::fromLatin1(hpgl));
    form.Button2Click();
    ASSERT_TRUE(form.IsConverting());
    EXPECT_FALSE(form.Button2()->isEnabled());
    EXPECT_FALSE(form.Pliki1()->isEnabled());
    EXPECT_TRUE(form.StopButton()->isEnabled());

    form.StopButtonClick();
    EXPECT_TRUE(form.IsConverting()); // the worker's end has not been delivered yet
    EXPECT_FALSE(form.Button2()->isEnabled());
    EXPECT_FALSE(form.StopButton()->isEnabled());
    form.Button2Click(); // ignored: the old run has not ended
    WaitForConversion();
    EXPECT_FALSE(form.IsConverting());
    EXPECT_TRUE(form.Button2()->isEnabled());
    EXPECT_TRUE(form.Pliki1()->isEnabled());
    EXPECT_TRUE(GCodeLines().isEmpty());

    form.Button2Click();
    form.Button2Click(); // ignored: one run at a time
    WaitForConversion();
    const auto expected = frezik::test::Convert(QString::fromLatin1(hpgl));
    EXPECT_EQ(GCodeLines().size(), expected.GCode.size());
    EXPECT_EQ(GCodeLines().count(QStringLiteral("N%1 M30").arg(expected.GCode.constLast().mid(1, 4))), 1);
    EXPECT_EQ(GCodeLines(), expected.GCode);
    // The whole preview, however long, and the eleven lines of the axes figure.
    EXPECT_EQ(form.CadDraw1()->GetEntityCount(), int(expected.Segments.size()) + 11);
}

TEST_F(FrezikWindowTest, FaultyLineShowsItsMessageAndLeavesTheGCodePaneEmpty)
{
    TForm1& form = Open();
    form.RAEditor1()->setText(QStringLiteral("IN;\nPU10 20 ;"));
    ExpectMessages();
    form.Button2Click();
    WaitForConversion();
    EXPECT_TRUE(GCodeLines().isEmpty());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("Linia numer: 2: PU10 20 ;")));
    EXPECT_TRUE(form.Button2()->isEnabled());
}

// Commands on empty panes or an empty viewer say so and do nothing else.
TEST_F(FrezikWindowTest, EmptyPanesAndViewerGiveTheirMessages)
{
    TForm1& form = Open();
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { form.SavePLTfile1Click(); }, texts::kNoPltLines},
        {[&] { form.SaveCNCButtonClick(); }, texts::kNoCncLines},
        {[&] { form.SaveViewasDXF1Click(); }, texts::kEmptyPreviewDxf},
        {[&] { form.SaveViewasIGES1Click(); }, texts::kEmptyPreviewIges},
        {[&] { form.Button2Click(); }, texts::kLoadPltFirst},
    };
    for (const auto& [command, message] : cases) {
        ForgetMessages();
        ExpectMessages();
        command();
        EXPECT_EQ(Messages(), QStringList{message});
        EXPECT_FALSE(form.IsConverting());
    }
}

// Neither pane opens the text editor's own context menu, whose captions are English, by the
// mouse or by the menu key.
TEST_F(FrezikWindowTest, PanesOpenNoEnglishContextMenu)
{
    TForm1& form = Open();
    for (QsciScintilla* pane : {form.RAEditor1(), form.RAHLEditor1()}) {
        for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            QString opened;
            QTimer::singleShot(200, [&opened] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    for (QAction* action : popup->actions())
                        opened += action->text() + QLatin1Char(' ');
                    popup->close();
                }
            });
            const QPoint centre = pane->viewport()->rect().center();
            QContextMenuEvent event(reason, centre, pane->viewport()->mapToGlobal(centre));
            QApplication::sendEvent(pane->viewport(), &event);
            QTest::qWait(300);
            EXPECT_TRUE(opened.isEmpty()) << opened.toStdString();
        }
    }
}

TEST_F(FrezikWindowTest, LoadSplitsCommandsAndSavesBothPanes)
{
    const QString plt = WriteFile(QStringLiteral("in.plt"), "IN;SP1;PU0 0;PD100 100;\r\nSP0;  \r\n");
    TForm1& form = Open();
    Prompts.AnswerFile(plt);
    form.OpenPLTButtonClick();
    WaitForConversion();
    EXPECT_EQ(PaneLines(*form.RAEditor1()), (QStringList{"IN;", "SP1;", "PU0 0;", "PD100 100;", "SP0;", ""}));
    ASSERT_FALSE(GCodeLines().isEmpty());

    const QString savedPlt = Folder.filePath(QStringLiteral("out.plt"));
    const QString savedNc = Folder.filePath(QStringLiteral("out.nc"));
    Prompts.AnswerFile(savedPlt).AnswerMessage(kredix::TModalResult::mrOk);
    Prompts.AnswerFile(savedNc).AnswerMessage(kredix::TModalResult::mrOk);
    form.SavePLTfile1Click();
    form.SaveCNCButtonClick();
    EXPECT_EQ(Messages(), (QStringList{texts::kPreviewSaved + savedPlt, texts::kCncSaved + savedNc}));

    // The dialogs: what they offer, propose and add to a name typed without an extension.
    std::vector<kredix::TPromptRecord> dialogs;
    for (const auto& request : Prompts.Requests())
        if (request.Kind != kredix::TPromptKind::pkMessage)
            dialogs.push_back(request);
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].Kind, kredix::TPromptKind::pkOpenFile);
    EXPECT_EQ(dialogs[0].Filter, texts::kFilterOpenPlt);
    EXPECT_EQ(dialogs[1].Kind, kredix::TPromptKind::pkSaveFile);
    EXPECT_EQ(dialogs[1].Filter, texts::kFilterSavePlt);
    EXPECT_EQ(dialogs[1].FileName, plt);
    EXPECT_EQ(dialogs[1].DefaultExt, QStringLiteral("plt"));
    EXPECT_EQ(dialogs[2].Filter, texts::kFilterSaveCnc);
    EXPECT_EQ(dialogs[2].FileName, Folder.filePath(QStringLiteral("in.nc")));
    EXPECT_EQ(dialogs[2].DefaultExt, QStringLiteral("nc"));
    QFile ncFile(savedNc);
    ASSERT_TRUE(ncFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ncFile.readAll().startsWith("N0005 G90\r\nN0010 G21\r\n"));
}

TEST_F(FrezikWindowTest, ViewCommandsSetTheSlidersAndRotation)
{
    TForm1& form = Open();
    form.ViewCommand(TDView::vSIDE);
    EXPECT_EQ(form.RxSlider1()->value(), -90);
    EXPECT_EQ(form.RxSlider3()->value(), -90);
    EXPECT_EQ(form.CadDraw1()->GetView(), TDView::vISO);
    form.ViewCommand(TDView::vTOP);
    form.ViewCommand(TDView::vTOP); // no slider moves: the selected view stays
    EXPECT_EQ(form.CadDraw1()->GetView(), TDView::vTOP);
    EXPECT_EQ(form.RxSlider2()->value(), 0);
}

// Help is looked up in "pomoc" beside the program, not in the current folder.
TEST_F(FrezikWindowTest, HelpPageIsFoundInTheProgramFolder)
{
    TForm1& form = Open();
    ExpectMessages();
    form.ShowHelp();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(texts::kHelpMissing));

    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("pomoc")));
    WriteFile(QStringLiteral("pomoc/frezik.html"), "<html><body><h1>Pomoc</h1></body></html>");
    ForgetMessages();
    form.ShowHelp();
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FrezikWindowTest, ZoomWindowZoomsOnTheDraggedRectangle)
{
    TForm1& form = Open();
    form.RAEditor1()->setText(QString::fromLatin1(SquarePlt));
    form.Button2Click();
    WaitForConversion();
    form.ViewCommand(TDView::vTOP);
    form.ViewCommand(TDView::vTOP);
    const TDPoint before = form.CadDraw1()->ScreenToWorld(0, 0);
    form.ToolbarButton9710Click();
    QTest::mousePress(form.CadDraw1(), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(form.CadDraw1(), QPoint(120, 100));
    QTest::mouseRelease(form.CadDraw1(), Qt::LeftButton, {}, QPoint(120, 100));
    const TDPoint after = form.CadDraw1()->ScreenToWorld(0, 0);
    EXPECT_NE(before.X, after.X);
    EXPECT_TRUE(form.StatusBar1()->currentMessage().startsWith(QStringLiteral("X=")));
}

// Closing the window mid-run stops the worker and waits for it; nothing it queued arrives later.
TEST_F(FrezikWindowTest, ClosingDuringAConversionStopsItSafely)
{
    TForm1& form = Open();
    form.RAEditor1()->setText(QString::fromLatin1(LongPlt(100000)));
    form.Button2Click();
    ASSERT_TRUE(form.IsConverting());
    Prompts.AnswerMessage(kredix::TModalResult::mrNo); // the pasted HPGL is not saved
    form.Zakocz1Click();
    Form.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages(), QStringList{texts::kSavePltBeforeExit});
}

// A finished run's G-code fills the pane a piece per turn of the event loop; "STOP" in between
// ends the filling, leaves the pane empty and the window idle.
TEST_F(FrezikWindowTest, StopEndsTheFillingOfTheGCodePane)
{
    TForm1& form = Open();
    form.RAEditor1()->setText(QString::fromLatin1(LongPlt(200000)));
    form.Button2Click();
    QSignalSpy ended(&form, &TForm1::ConversionEnded);
    QElapsedTimer waited;
    waited.start();
    while (form.IsConverting() && form.RAHLEditor1()->length() == 0 && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    ASSERT_TRUE(form.IsConverting()) << "the pane filled in one piece";
    form.StopButtonClick();
    EXPECT_FALSE(form.IsConverting());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(GCodeLines().isEmpty());
    EXPECT_EQ(form.Label5()->text(), texts::kTimeLabel); // no time for a stopped run
    EXPECT_TRUE(form.Button2()->isEnabled());
}

// Drawing commands the conversion leaves out are named when the run ends.
TEST_F(FrezikWindowTest, DrawingCommandsLeftOutAreReported)
{
    TForm1& form = Open();
    form.RAEditor1()->setText(QStringLiteral("IN;\nSP1;\nPU0 0;\nCI100;\nPD40 0;\nCI50;\nLBA\x03\nSP0;"));
    ExpectMessages();
    form.Button2Click();
    WaitForConversion();
    EXPECT_FALSE(GCodeLines().isEmpty());
    EXPECT_EQ(Messages(), QStringList{texts::kSkippedCommands + QStringLiteral("CI (2), LB (1)")});
}
