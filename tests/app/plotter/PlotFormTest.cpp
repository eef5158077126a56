// The plotter dialog offscreen over a fake port: settings shown from a full and an empty
// Kredix.ini, "Zapisz" writing the twelve keys, the enabled state of the number fields, the line
// status, the sends and their reports.

#include "tests/app/plotter/FakePlotterPort.h"

#include "app/plotter/PlotterTexts.h"
#include "app/plotter/TDecisInput.h"
#include "app/plotter/TPlotForm.h"
#include "platform/system/TScriptedPromptService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kdraw;
using namespace kredix;
using kdraw::test::TFakePlotterPort;

namespace {

class PlotFormTest : public ::testing::Test {
protected:
    PlotFormTest() : Scope(Prompts) {}

    void WriteSettings(const QByteArray& text)
    {
        QFile file(IniPath());
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    QByteArray Settings() const
    {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString IniPath() const { return Folder.filePath(QStringLiteral("Kredix.ini")); }

    // A shown dialog with a job of 1000 x 500 steps.
    TPlotForm& Open(std::string job = "U0,0 D1000,500 ")
    {
        TPlotFormContext context{Folder.path(), &Port, [this] {
                                     ++Rebuilds;
                                     return RebuiltJob;
                                 }};
        Form = std::make_unique<TPlotForm>(nullptr, TPlotJob{std::move(job), 1000.0, 500.0}, context);
        Form->show();
        return *Form;
    }

    // The texts of the messages shown so far.
    QStringList Messages() const
    {
        QStringList texts;
        for (const TPromptRecord& r : Prompts.Requests())
            texts << r.Text;
        return texts;
    }

    void WaitForSendEnd()
    {
        for (int i = 0; i < 400 && Form->IsSending(); ++i)
            QTest::qWait(10);
    }

    QTemporaryDir Folder;
    TScriptedPromptService Prompts;
    TPromptServiceScope Scope;
    TFakePlotterPort Port;
    TPlotJob RebuiltJob;
    int Rebuilds = 0;
    std::unique_ptr<TPlotForm> Form;
};

const QByteArray kFullSettings = "[SETUP]\r\nW=800\r\n[PLOT]\r\nPort=COM3\r\nBaud=19200\r\nFlow=XON/XOFF\r\nClose=1\r\n"
                                 "Closevalue=1.5\r\nAngle=0\r\nAnglevalue=0.2\r\nAddFrame=1\r\nXDPI=508\r\n"
                                 "YDPI=254\r\nPloterType=2\r\nPosition=2\r\n[Pliki]\r\nPlik1=a.lmd\r\n";

} // namespace

TEST_F(PlotFormTest, ShowsAFullSettingsFile)
{
    WriteSettings(kFullSettings);
    TPlotForm& form = Open();
    EXPECT_EQ(form.windowTitle(), kdraw::texts::kPlotFormCaption);
    EXPECT_EQ(form.PortComboBox()->currentText(), QStringLiteral("COM3"));
    EXPECT_EQ(form.BaudRateCombo()->currentText(), QStringLiteral("19200"));
    EXPECT_EQ(form.SwFlowComboBox()->currentIndex(), 1);
    EXPECT_TRUE(form.CloseBox()->isChecked());
    EXPECT_TRUE(form.CloseSpin()->isEnabled());
    EXPECT_DOUBLE_EQ(form.CloseSpin()->value(), 1.5);
    EXPECT_FALSE(form.AngleBox()->isChecked());
    EXPECT_FALSE(form.AngleSpin()->isEnabled());
    EXPECT_DOUBLE_EQ(form.AngleSpin()->value(), 0.2);
    EXPECT_TRUE(form.DodajRamke()->isChecked());
    EXPECT_EQ(form.XDpi()->value(), 508);
    EXPECT_EQ(form.YDpi()->value(), 254);
    EXPECT_TRUE(form.PcutPloterType()->isChecked());
    EXPECT_EQ(form.PositionBox()->currentIndex(), 2);
    EXPECT_EQ(form.PortSettings().DevicePath, QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(form.PortSettings().BaudRate, 19200);
    EXPECT_TRUE(form.PortSettings().XonXoff);
    EXPECT_EQ(form.StatusLabel()->text(), kdraw::texts::kStatusPrefix);
}

// A new settings file without [PLOT]: the dialog opens with COM1, 9600 and no flow control.
TEST_F(PlotFormTest, ShowsUsableDefaultsForAnEmptySettingsFile)
{
    WriteSettings("");
    TPlotForm& form = Open();
    EXPECT_EQ(form.PortComboBox()->currentText(), QStringLiteral("COM1"));
    EXPECT_EQ(form.BaudRateCombo()->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(form.SwFlowComboBox()->currentText(), QStringLiteral("None"));
    EXPECT_FALSE(form.CloseBox()->isChecked());
    EXPECT_FALSE(form.CloseSpin()->isEnabled());
    EXPECT_DOUBLE_EQ(form.CloseSpin()->value(), 0.3);
    EXPECT_DOUBLE_EQ(form.AngleSpin()->value(), 0.4);
    EXPECT_EQ(form.XDpi()->value(), 1000);
    EXPECT_TRUE(form.OrvelPloterType()->isChecked());
    EXPECT_EQ(form.PositionBox()->currentIndex(), 0);
    EXPECT_EQ(form.PortSettings().DevicePath, QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(form.PortSettings().BaudRate, 9600);
    EXPECT_FALSE(form.PortSettings().XonXoff);
    EXPECT_TRUE(Prompts.Requests().empty());
}

TEST_F(PlotFormTest, SaveWritesTheTwelveKeysAndKeepsOtherLines)
{
    WriteSettings(kFullSettings);
    TPlotForm& form = Open();
    form.PortComboBox()->setCurrentText(QStringLiteral("COM16"));
    form.BaudRateCombo()->setCurrentText(QStringLiteral("115200"));
    form.SwFlowComboBox()->setCurrentIndex(0);
    QTest::mouseClick(form.CloseBox(), Qt::LeftButton);
    EXPECT_FALSE(form.CloseSpin()->isEnabled()); // clearing CloseBox disables CloseSpin
    form.AngleBox()->setChecked(true);
    form.AngleSpin()->setValue(0.7);
    form.XDpi()->setValue(1016);
    form.OrvelPloterType()->setChecked(true);
    form.PositionBox()->setCurrentIndex(3);
    QTest::mouseClick(form.SaveButton(), Qt::LeftButton);
    EXPECT_EQ(Settings(),
              QByteArray("[SETUP]\r\nW=800\r\n[PLOT]\r\nPort=COM16\r\nBaud=115200\r\nFlow=None\r\nClose=0\r\n"
                         "Closevalue=1.5\r\nAngle=1\r\nAnglevalue=0.7\r\nAddFrame=1\r\nXDPI=1016\r\n"
                         "YDPI=254\r\nPloterType=1\r\nPosition=3\r\n[Pliki]\r\nPlik1=a.lmd\r\n"));
    EXPECT_EQ(form.PortSettings().DevicePath, QStringLiteral("/dev/ttyS15"));
    EXPECT_EQ(form.PortSettings().BaudRate, 115200);
    EXPECT_TRUE(Prompts.Requests().empty());
}

TEST_F(PlotFormTest, SaveWithoutABaudNumberWritesNothing)
{
    WriteSettings(kFullSettings);
    TPlotForm& form = Open();
    form.BaudRateCombo()->setCurrentIndex(form.BaudRateCombo()->count() - 1); // the empty item
    Prompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(form.ZapiszPortClick());
    EXPECT_EQ(Messages(), QStringList{kdraw::texts::kNotAnInteger.arg(QString())});
    EXPECT_EQ(Settings(), kFullSettings);
}

TEST_F(PlotFormTest, RebuildSavesThenTakesTheNewJob)
{
    TPlotForm& form = Open();
    RebuiltJob = {"U1,1 D2,2 ", 7.0, 8.0};
    Prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    form.PrzygotujPlik();
    EXPECT_EQ(form.Job().Text, "U1,1 D2,2 ");
    EXPECT_DOUBLE_EQ(form.Job().Width, 7.0);
    RebuiltJob = {};
    form.PrzygotujPlik();
    EXPECT_EQ(Rebuilds, 2);
    EXPECT_EQ(Messages(), (QStringList{kdraw::texts::kRebuilt, kdraw::texts::kJobEmpty}));
    EXPECT_TRUE(Settings().contains("[PLOT]\r\nPort=COM1\r\n"));
}

TEST_F(PlotFormTest, LineStatusShowsTheLinesThatAreOn)
{
    TPlotForm& form = Open();
    Port.Lines = mlCts | mlRing | mlRlsd;
    form.ShowLineStatus();
    EXPECT_EQ(form.StatusLabel()->text(), QStringLiteral("Status linii ="));
    Port.Open({});
    form.ShowLineStatus();
    EXPECT_EQ(form.StatusLabel()->text(), QStringLiteral("Status linii = CTS RING RLSD"));
    Port.Lines = mlDsr;
    QTest::qWait(600); // the timer refreshes it
    EXPECT_EQ(form.StatusLabel()->text(), QStringLiteral("Status linii = DSR"));
    Port.Close();
}

TEST_F(PlotFormTest, CutSendsHeaderJobAndEndPositionInOneWrite)
{
    TPlotForm& form = Open();
    Port.Accepting = false;
    form.CutButtonClick();
    ASSERT_TRUE(form.IsSending());
    // Every command but STOP waits, and the dialog stays open.
    EXPECT_FALSE(form.StartButton()->isEnabled());
    EXPECT_FALSE(form.TestButton()->isEnabled());
    EXPECT_FALSE(form.Button1()->isEnabled());
    EXPECT_TRUE(form.StopButton()->isEnabled());
    form.reject();
    EXPECT_TRUE(form.isVisible());
    Port.Accepting = true;
    WaitForSendEnd();
    EXPECT_EQ(Port.Writes, QByteArrayList{";:H A L0 EC1 UU0,0 D1000,500 U0,0 @"});
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_TRUE(form.StartButton()->isEnabled());
    EXPECT_TRUE(Prompts.Requests().empty());
}

// A job whose moves the check cannot tell is asked about as a far one is: "Nie" leaves the port
// unopened; "Tak" sends it as it is.
TEST_F(PlotFormTest, AJobTheCheckCannotReadIsAskedAbout)
{
    TPlotForm& form = Open("U0,0 Q1 D1000,500 ");
    const QString question = kdraw::texts::kUnreadSend.arg(QStringLiteral("10"), QStringLiteral("Q1"));
    Prompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrYes);
    form.CutButtonClick();
    EXPECT_EQ(Port.OpenCount, 0);
    EXPECT_EQ(form.SendState()->text(), kdraw::texts::kNothingSent);
    form.CutButtonClick();
    WaitForSendEnd();
    EXPECT_EQ(Port.Writes, QByteArrayList{";:H A L0 EC1 UU0,0 Q1 D1000,500 U0,0 @"});
    EXPECT_EQ(Messages(), (QStringList{question, question}));
}

TEST_F(PlotFormTest, PortsThatCannotBeUsedAreReported)
{
    TPlotForm& form = Open();
    Port.OpenResult = TPortOpenResult::poNotOpened;
    Prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    form.CutButtonClick();
    form.TestButtonClick();
    Port.OpenResult = TPortOpenResult::poBaudRefused;
    Prompts.AnswerMessage(TModalResult::mrOk);
    form.CutButtonClick();
    EXPECT_FALSE(form.IsSending());
    EXPECT_EQ(Messages(), (QStringList{QStringLiteral("Nie mogę się polączyc z portem COM1 "),
                                       kdraw::texts::kMediaSize.arg(25).arg(13),
                                       QStringLiteral("Nie mogę połączyć się z portem COM1"),
                                       QStringLiteral("Port COM1 nie przyjmuje prędkości 9600.")}));
    EXPECT_EQ(Prompts.Requests()[0].Caption, QStringLiteral("Bląd"));
    EXPECT_EQ(Prompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
}

// The device takes a few bytes, then the rest: the bar and the caption follow the bytes that
// left, and the end of the job is stated below the bar.
TEST_F(PlotFormTest, CutShowsTheBytesThatLeftAndStatesTheEnd)
{
    TPlotForm& form = Open();
    Port.Accepting = false;
    form.CutButtonClick();
    Port.Take(10);
    for (int i = 0; i < 200 && form.SentProgress()->value() != 10; ++i)
        QTest::qWait(10);
    EXPECT_EQ(form.SentProgress()->maximum(), 35);
    EXPECT_EQ(form.SentProgress()->value(), 10);
    EXPECT_EQ(form.SendCaption()->title(), kdraw::texts::kSentProgress.arg(10).arg(35));
    Port.Accepting = true;
    WaitForSendEnd();
    EXPECT_EQ(form.SentProgress()->value(), 35);
    EXPECT_EQ(form.SendState()->text(), kdraw::texts::kSendDone.arg(35));
    EXPECT_TRUE(Prompts.Requests().empty());
}

// STOP, the one enabled button during "Rysuj/Wytnij": at 300 baud the dialog hands out whole
// commands about a second ahead of the line; STOP hands out no more, lets those leave, sends pen
// up and the end position, and counts the job's bytes that went out.
TEST_F(PlotFormTest, StopDuringCutLeavesWholeCommandsThenSendsTheEndPosition)
{
    WriteSettings("[PLOT]\r\nBaud=300\r\n");
    TPlotForm& form = Open();
    form.PositionBox()->setCurrentIndex(3);
    Port.Accepting = false;
    form.CutButtonClick();
    Port.Take(10);
    QTest::qWait(20);
    QTest::mouseClick(form.StopButton(), Qt::LeftButton);
    Port.Accepting = true;
    WaitForSendEnd();
    EXPECT_FALSE(form.IsSending());
    EXPECT_EQ(Port.Discards, 0);
    EXPECT_EQ(Port.Writes, (QByteArrayList{";:H A L0 EC1 UU0,0 D1000,500 ", " U U1000,500 @"}));
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_EQ(form.SendState()->text(), kdraw::texts::kSendStopped.arg(29).arg(40));
    EXPECT_TRUE(form.StartButton()->isEnabled());
    EXPECT_TRUE(Prompts.Requests().empty());
}

// A device that takes nothing for a while is shown below the bar with the time and the bytes
// left, without a box and without ending the send.
TEST_F(PlotFormTest, QuietDeviceIsShownWhileTheSendWaits)
{
    TPlotForm& form = Open();
    Port.Accepting = false;
    form.CutButtonClick();
    for (int i = 0; i < 600 && form.SendState()->text().isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(form.SendState()->text(),
              kdraw::texts::kPortQuiet.arg(QStringLiteral("COM1")).arg(3).arg(0).arg(35).arg(35));
    EXPECT_TRUE(form.IsSending());
    Port.Accepting = true;
    WaitForSendEnd();
    EXPECT_EQ(form.SendState()->text(), kdraw::texts::kSendDone.arg(35));
    EXPECT_TRUE(Prompts.Requests().empty());
}

// A job of about 60 KB, so the counts the dialog shows run to five and six digits.
std::string LargeJob()
{
    std::string job;
    for (int i = 0; i < 4000; ++i)
        job += "U0,0 D1000,500 ";
    return job;
}

// Where STOP is on the screen, and how large.
QRect StopPlace(const TPlotForm& form)
{
    QCoreApplication::processEvents(); // layout requests are handled as events
    return {form.StopButton()->mapToGlobal(QPoint()), form.StopButton()->size()};
}

// STOP stays where it is, whatever the lines below the bar say during a send: the bytes that
// left, a device that takes nothing, STOP winding the send down, the end; the line status
// naming all its lines neither.
TEST_F(PlotFormTest, StopNeverMovesDuringASend)
{
    TPlotForm& form = Open(LargeJob());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect place = StopPlace(form);
    Port.Accepting = false;
    form.CutButtonClick();
    EXPECT_EQ(StopPlace(form), place);
    Port.Take(10000);
    Port.Lines = mlCts | mlDsr | mlRing | mlRlsd;
    for (int i = 0; i < 600 && !form.SendState()->text().startsWith(QStringLiteral("Port COM1")); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(form.SendState()->text().isEmpty());
    EXPECT_EQ(form.StatusLabel()->text(), QStringLiteral("Status linii = CTS DSR RING RLSD"));
    EXPECT_EQ(StopPlace(form), place) << form.SendState()->text().toStdString();
    Port.Take(10000);
    for (int i = 0; i < 100 && !form.SendState()->text().isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(form.SendState()->text().isEmpty());
    EXPECT_EQ(StopPlace(form), place);
    QTest::mouseClick(form.StopButton(), Qt::LeftButton);
    EXPECT_EQ(StopPlace(form), place) << form.SendState()->text().toStdString();
    Port.Accepting = true;
    WaitForSendEnd();
    EXPECT_TRUE(form.SendState()->text().startsWith(QStringLiteral("Zatrzymano")))
        << form.SendState()->text().toStdString();
    EXPECT_EQ(StopPlace(form), place);
    Port.Lines = 0;
}

// STOP while the device holds its bytes (for two seconds already): the dialog says at once that
// the send is being stopped and how much will not go out, and keeps saying so while the end
// position waits; it never goes back
// to offering STOP as if it had not been pressed. STOP again ends the send without the end position.
TEST_F(PlotFormTest, StopWhileTheDeviceHoldsSaysTheSendIsBeingStopped)
{
    WriteSettings("[PLOT]\r\nBaud=300\r\n");
    TPlotForm& form = Open();
    Port.Accepting = false;
    form.CutButtonClick();
    Port.Take(10);
    QTest::qWait(2000);
    QTest::mouseClick(form.StopButton(), Qt::LeftButton);
    EXPECT_EQ(form.SendState()->text(), kdraw::texts::kSendStopping.arg(10).arg(35).arg(0));
    for (int i = 0; i < 600 && !form.SendState()->text().startsWith(QStringLiteral("Port ")); ++i)
        QTest::qWait(10);
    EXPECT_EQ(form.SendState()->text(),
              kdraw::texts::kPortQuietStopping.arg(QStringLiteral("COM1")).arg(3).arg(10).arg(35).arg(0));
    ASSERT_TRUE(form.IsSending());
    QTest::mouseClick(form.StopButton(), Qt::LeftButton);
    EXPECT_FALSE(form.IsSending());
    EXPECT_EQ(form.SendState()->text(), kdraw::texts::kSendStoppedWithoutStopText.arg(10).arg(35));
    EXPECT_TRUE(Prompts.Requests().empty());
}

// The media size follows the steps per inch (1000 x 500 steps at 500 per inch are 51 x 25 mm).
TEST_F(PlotFormTest, TestTellsTheMediaSizeAndSendsTheTour)
{
    TPlotForm& form = Open();
    form.XDpi()->setValue(500);
    form.YDpi()->setValue(500);
    Port.Lines = mlCts;
    Prompts.AnswerMessage(TModalResult::mrOk);
    form.TestButtonClick();
    WaitForSendEnd();
    EXPECT_EQ(Messages(), QStringList{kdraw::texts::kMediaSize.arg(51).arg(25)});
    EXPECT_EQ(Port.Writes, QByteArrayList{";:H A L0 EC1 U1000,0 U1000,500 U0,500 U0,0 @"});
    EXPECT_EQ(form.SendCaption()->title(), kdraw::texts::kSendCaption);
}

TEST_F(PlotFormTest, BrokenSendsAreReported)
{
    TPlotForm& form = Open();
    Port.Lines = 0; // type 1 waits for CTS, which never comes
    Prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    form.TestButtonClick();
    for (int i = 0; i < 400 && form.IsSending(); ++i)
        QTest::qWait(10);
    Port.Accepting = false;
    Prompts.AnswerMessage(TModalResult::mrOk);
    form.CutButtonClick();
    QTest::qWait(20);
    Port.Break();
    EXPECT_FALSE(form.IsSending());
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_EQ(Messages()[1], QStringLiteral("Ploter na porcie COM1 nie zgłosił gotowości (CTS) w ciągu 2 sekund."));
    EXPECT_EQ(Messages()[2],
              QStringLiteral("Utracono połączenie z portem COM1 (urządzenie odłączone). Wysłano 0 z 35 bajtów."));
}

TEST(DecisInputTest, DrawDisablesTheCuttingOptions)
{
    TDecisInput dialog;
    EXPECT_EQ(dialog.windowTitle(), kdraw::texts::kDecisionCaption);
    EXPECT_TRUE(dialog.Cutting());
    EXPECT_TRUE(dialog.DoClose()->isEnabled());
    dialog.Draw()->setChecked(true);
    EXPECT_FALSE(dialog.Cutting());
    EXPECT_FALSE(dialog.DoClose()->isEnabled());
    EXPECT_FALSE(dialog.DoAngle()->isEnabled());
    dialog.Cut()->setChecked(true);
    EXPECT_TRUE(dialog.DoAngle()->isEnabled());
    const TCuttingOptions options = dialog.CuttingOptions();
    EXPECT_TRUE(options.Close);
    EXPECT_DOUBLE_EQ(options.CloseValue, 1.0);
    EXPECT_TRUE(options.Angle);
    EXPECT_DOUBLE_EQ(options.AngleValue, 0.4);
    dialog.ClosePLTSpin()->setValue(0.0); // the field keeps it within 0.1 to 10
    EXPECT_DOUBLE_EQ(dialog.CuttingOptions().CloseValue, 0.1);
}
