// The plotter dialog over a real serial port: a socat pseudo-terminal pair, the dialog on one end
// through the port map of Kredix.ini, a reader on the other. What is sent must arrive byte for
// byte; XON/XOFF must pause and resume a long send; a slow or bursting device gets the whole job;
// STOP leaves whole commands; a port that goes away is reported at once. A job that reaches beyond
// 10 m from the origin is asked about before anything goes out, on "Rysuj/Wytnij" and TEST alike.
// A line much faster than the job needs (3000000 baud) lets a long job reach the pair's buffers quickly.

#include "tests/PtyPair.h"
#include "tests/RealBoxKeys.h"

#include "app/plotter/PlotterTexts.h"
#include "app/plotter/TPlotForm.h"
#include "app/plotter/TSerialPlotterPort.h"
#include "platform/device/FarMoves.h"
#include "platform/system/SerialPortErrors.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/ui/TQtPromptService.h"

#include <QElapsedTimer>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

using namespace kdraw;
using kredix::TModalResult;
using kredix::TPromptRecord;
using kredix::test::TPtyPair;

namespace {

constexpr char kXoff = 0x13;
constexpr char kXon = 0x11;
// A burst device's period: its silences are longer than any time a driver needs for 4 KB.
constexpr int kBurstPeriodMs = 2500;
// Linia(0,0,50000,0) as Kdraw builds its job at 1000 steps per inch: 50 m along the page's edge.
const std::string kFiftyMetreJob = "U0,0 D1968504,0 ";
constexpr double kFiftyMetreSteps = 1968504;

QString FarQuestion(const char* firstMove)
{
    return texts::kFarMovesSend.arg(QString::number(kredix::kFarMoveLimitMm / 1000), QLatin1String(firstMove));
}

// The far job's send through either button, with the first far move each would make.
struct TFarSend {
    const char* Name;
    QPushButton* (TPlotForm::*Button)() const;
    const char* FirstFarMove;
    bool MediaSizeFirst; // TEST first names the media size
};

const TFarSend kFarSends[] = {
    {"Cut", &TPlotForm::StartButton, "D1968504,0", false},
    {"Test", &TPlotForm::TestButton, "U1968504,0", true},
};

// More than the pseudo-terminal pair buffers (about 36 KB), so the send waits on the device.
constexpr std::size_t kBurstJobBytes = 52 * 1024;

class SerialPlotterTest : public ::testing::Test {
protected:
    SerialPlotterTest() : Scope(Prompts) {}

    void SetUp() override
    {
        if (!TPtyPair::Available())
            GTEST_SKIP() << "socat is not installed";
        Pair = std::make_unique<TPtyPair>(Folder.path());
        ASSERT_TRUE(Pair->Ready());
        Reader.setPortName(Pair->Second);
        ASSERT_TRUE(Reader.open(QIODevice::ReadWrite));
    }

    // Kredix.ini mapping COM1 to our end of the pair, with the given [PLOT] lines.
    void WriteSettings(const QByteArray& plot, const QString& device = {})
    {
        QFile file(Folder.filePath(QStringLiteral("Kredix.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[PORTCOM]\r\nCOM1=" + (device.isEmpty() ? Pair->First : device).toUtf8() + "\r\n[PLOT]\r\n" + plot);
    }

    TPlotForm& Open(std::string job, double width, double height)
    {
        Form = std::make_unique<TPlotForm>(nullptr, TPlotJob{std::move(job), width, height},
                                           TPlotFormContext{Folder.path(), &Port, {}});
        Form->show();
        return *Form;
    }

    // Opens the dialog on the fifty-metre job and presses the send's button, the scripted `prompts`
    // answering TEST's media size box first and then `answer` to the question.
    TPlotForm& PressFarSend(kredix::TScriptedPromptService& prompts, const TFarSend& send, TModalResult answer)
    {
        if (send.MediaSizeFirst)
            prompts.AnswerMessage(TModalResult::mrOk);
        prompts.AnswerMessage(answer);
        TPlotForm& form = Open(kFiftyMetreJob, kFiftyMetreSteps, 0);
        QTest::mouseClick((form.*send.Button)(), Qt::LeftButton);
        return form;
    }

    // Reads at the other end until `count` bytes came or nothing came for `quietMs`.
    QByteArray Receive(qsizetype count, int quietMs = 1500)
    {
        QByteArray received;
        QElapsedTimer quiet;
        quiet.start();
        while (received.size() < count && quiet.elapsed() < quietMs) {
            QTest::qWait(2);
            const QByteArray more = Reader.readAll();
            if (!more.isEmpty())
                quiet.start();
            received += more;
        }
        return received;
    }

    // Reads everything that comes for `ms`.
    QByteArray ReadFor(int ms)
    {
        QByteArray received;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QTest::qWait(5);
            received += Reader.readAll();
        }
        return received;
    }

    // The device takes at most `burst` bytes every `periodMs` while the dialog sends, at most
    // `limitMs` long.
    QByteArray TakeInBursts(qsizetype burst, int periodMs, int limitMs = 600000)
    {
        Reader.setReadBufferSize(burst);
        QByteArray received;
        QElapsedTimer clock;
        clock.start();
        while (Form->IsSending() && clock.elapsed() < limitMs) {
            received += Reader.readAll();
            QTest::qWait(periodMs);
        }
        Reader.setReadBufferSize(0);
        return received;
    }

    // What the reader holds and what still comes until nothing came for `quietMs`. The reader may
    // already hold bytes that came while the event loop ran: waiting for more alone would miss them.
    QByteArray ReadRest(int quietMs)
    {
        QByteArray received = Reader.readAll();
        while (Reader.waitForReadyRead(quietMs))
            received += Reader.readAll();
        return received;
    }

    // Lets the dialog run until its send has ended, at most `limitMs`.
    void WaitForSendEnd(int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (Form->IsSending() && clock.elapsed() < limitMs) {
            QTest::qWait(5);
            Reader.readAll();
        }
    }

    QStringList Messages() const
    {
        QStringList texts;
        for (const TPromptRecord& r : Prompts.Requests())
            texts << r.Text;
        return texts;
    }

    // A job of about `bytes` bytes of pen moves.
    static std::string LongJob(std::size_t bytes)
    {
        std::string job;
        for (int i = 0; job.size() < bytes; ++i)
            job += "D" + std::to_string(i % 10000) + "," + std::to_string(i % 7919) + " ";
        return job;
    }

    // What a cut of the job sends: the start text, the job, then the end position and "@".
    static QByteArray CutText(const std::string& job, const char* endPosition = "U0,0 @")
    {
        return QByteArray(";:H A L0 EC1 U") + QByteArray::fromStdString(job) + endPosition;
    }

    QTemporaryDir Folder;
    kredix::TScriptedPromptService Prompts;
    kredix::TPromptServiceScope Scope;
    std::unique_ptr<TPtyPair> Pair;
    QSerialPort Reader;
    TSerialPlotterPort Port;
    std::unique_ptr<TPlotForm> Form;
};

} // namespace

TEST_F(SerialPlotterTest, CutWithAFrameArrivesWithEveryEndPosition)
{
    const char* ends[] = {"U0,0 @", "U0,1000 @", "U2000,0 @", "U2000,1000 @"};
    for (int position = 0; position < 4; ++position) {
        WriteSettings("Baud=19200\r\nAddFrame=1\r\nPosition=" + QByteArray::number(position) + "\r\n");
        TPlotForm& form = Open("U0,0 D2000,1000 ", 2000, 1000);
        form.CutButtonClick();
        const QByteArray expected =
            QByteArray(";:H A L0 EC1 UU0,0 D2000,1000 U0,0 D2000,0 D2000,1000 D0,1000 D0,0 ") + ends[position];
        EXPECT_EQ(Receive(expected.size()), expected) << position;
        WaitForSendEnd(3000);
        EXPECT_FALSE(Port.IsOpen());
    }
    EXPECT_TRUE(Prompts.Requests().empty());
}

// The reader holds XOFF for a while in the middle of a 1 MB job: nothing more arrives then, and
// after XON the rest arrives with no byte lost or doubled.
TEST_F(SerialPlotterTest, XonXoffPausesAndResumesALongJob)
{
    WriteSettings("Baud=3000000\r\nFlow=XON/XOFF\r\n");
    const std::string job = LongJob(1024 * 1024);
    TPlotForm& form = Open(job, 10, 10);
    const QByteArray expected = CutText(job);
    form.CutButtonClick();
    QByteArray received = Receive(200 * 1024);
    ASSERT_GE(received.size(), 200 * 1024) << "the send did not start";
    Reader.write(&kXoff, 1);
    Reader.waitForBytesWritten(1000);
    received += Receive(expected.size(), 300); // what was already on its way
    const qsizetype paused = received.size();
    received += Receive(expected.size(), 500);
    EXPECT_EQ(received.size(), paused) << "bytes arrived while XOFF was held";
    EXPECT_LT(received.size(), expected.size());
    Reader.write(&kXon, 1);
    Reader.waitForBytesWritten(1000);
    received += Receive(expected.size() - received.size(), 3000);
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected) << "the bytes differ";
    WaitForSendEnd(3000);
    EXPECT_FALSE(form.IsSending());
    EXPECT_TRUE(Prompts.Requests().empty()) << Messages().join('\n').toStdString();
}

// The plotter holds XOFF for 5 s, longer than any sensible time limit: the send waits, and after
// XON the whole job arrives without a word of error.
TEST_F(SerialPlotterTest, HeldXoffWaitsAndTheJobCompletesAfterXon)
{
    WriteSettings("Baud=3000000\r\nFlow=XON/XOFF\r\n");
    const std::string job = LongJob(1024 * 1024);
    TPlotForm& form = Open(job, 10, 10);
    const QByteArray expected = CutText(job);
    form.CutButtonClick();
    QByteArray received = Receive(100 * 1024);
    Reader.write(&kXoff, 1);
    Reader.waitForBytesWritten(1000);
    received += ReadFor(5000);
    ASSERT_TRUE(form.IsSending());
    EXPECT_LT(received.size(), expected.size());
    EXPECT_TRUE(form.SendState()->text().startsWith(QStringLiteral("Port COM1 nie przyjmuje danych od ")))
        << form.SendState()->text().toStdString();
    Reader.write(&kXon, 1);
    Reader.waitForBytesWritten(1000);
    received += Receive(expected.size() - received.size(), 3000);
    EXPECT_TRUE(received == expected) << received.size() << " of " << expected.size() << " bytes";
    WaitForSendEnd(3000);
    EXPECT_FALSE(form.IsSending());
    EXPECT_TRUE(Prompts.Requests().empty()) << Messages().join('\n').toStdString();
}

// A device that takes 4 KB at a time with long silences between (as a serial driver does that
// reports the port writable only when its buffer is nearly empty): the whole job goes out. The
// job is larger than the pseudo-terminals buffer, so the dialog waits on the device's bursts.
TEST_F(SerialPlotterTest, DeviceTakingBurstsReceivesTheWholeJob)
{
    WriteSettings("Baud=115200\r\n");
    const std::string job = LongJob(kBurstJobBytes);
    TPlotForm& form = Open(job, 10, 10);
    const QByteArray expected = CutText(job);
    form.CutButtonClick();
    QByteArray received = TakeInBursts(4 * 1024, kBurstPeriodMs);
    received += Receive(expected.size() - received.size());
    EXPECT_FALSE(form.IsSending());
    EXPECT_TRUE(received == expected) << received.size() << " of " << expected.size() << " bytes";
    EXPECT_TRUE(Prompts.Requests().empty()) << Messages().join('\n').toStdString();
}

// STOP two seconds into a job that a device takes at about 5 KB a second, on a line slower than
// the device reads (as a device without flow control needs): the device gets whole commands of the job, then the
// stop text and nothing more; the state line counts the job's bytes it got; the send ends within about two seconds and
// the port closes.
TEST_F(SerialPlotterTest, StopLeavesTheDeviceWholeCommandsThenTheStopText)
{
    for (const QByteArray baud : {"9600"}) {
        WriteSettings("Baud=" + baud + "\r\nPosition=3\r\n");
        const std::string job = LongJob(166 * 1024);
        TPlotForm& form = Open(job, 2000, 1000);
        const QByteArray expected = CutText(job, "U2000,1000 @");
        form.CutButtonClick();
        QByteArray received = TakeInBursts(500, 100, 2000);
        ASSERT_TRUE(form.IsSending());
        QElapsedTimer sinceStop;
        sinceStop.start();
        QTest::mouseClick(form.StopButton(), Qt::LeftButton);
        received += TakeInBursts(500, 100, 5000);
        EXPECT_LE(sinceStop.elapsed(), 2500) << baud.constData();
        EXPECT_FALSE(form.IsSending());
        EXPECT_FALSE(Port.IsOpen());
        received += ReadRest(1000);
        const QByteArray stopText = " U U2000,1000 @";
        ASSERT_TRUE(received.endsWith(stopText)) << baud.constData() << ": " << received.right(40).toStdString() << " ("
                                                 << form.SendState()->text().toStdString() << ")";
        const QByteArray jobPart = received.chopped(stopText.size());
        EXPECT_TRUE(jobPart.endsWith(' ')) << jobPart.right(40).toStdString();
        EXPECT_LT(jobPart.size(), expected.size() / 2);
        EXPECT_TRUE(expected.startsWith(jobPart));
        EXPECT_EQ(form.SendState()->text(), texts::kSendStopped.arg(jobPart.size()).arg(expected.size()));
    }
    EXPECT_TRUE(Prompts.Requests().empty()) << Messages().join('\n').toStdString();
}

// The device goes away while it holds XOFF: the send ends at once with the port's failure, told
// in Polish, not after any waiting.
TEST_F(SerialPlotterTest, DeviceVanishingWhileHoldingXoffEndsTheSend)
{
    WriteSettings("Baud=3000000\r\nFlow=XON/XOFF\r\n");
    TPlotForm& form = Open(LongJob(1024 * 1024), 10, 10);
    form.CutButtonClick();
    Receive(100 * 1024);
    Reader.write(&kXoff, 1);
    Reader.waitForBytesWritten(1000);
    ReadFor(3000);
    ASSERT_TRUE(form.IsSending());
    Prompts.AnswerMessage(TModalResult::mrOk);
    Pair->Kill();
    WaitForSendEnd(2000);
    EXPECT_FALSE(form.IsSending());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Utracono połączenie z portem COM1 (")
                                         + kredix::SerialFailureReason(EIO) + QStringLiteral("). Wysłano ")))
        << Messages()[0].toStdString();
}

// A pseudo-terminal has no CTS line, so a plotter of type 1 never says it is ready.
TEST_F(SerialPlotterTest, TestWithoutCtsIsReported)
{
    WriteSettings("PloterType=1\r\n");
    TPlotForm& form = Open("U0,0 D100,100 ", 100, 100);
    Prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    form.TestButtonClick();
    WaitForSendEnd(TPlotSender::kReadyWaitMs + 1500);
    EXPECT_FALSE(form.IsSending());
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[1], QStringLiteral("Ploter na porcie COM1 nie zgłosił gotowości (CTS) w ciągu 2 sekund."));
    EXPECT_TRUE(Reader.readAll().isEmpty());
}

// Type 2 waits for DSR to be off, which it is on a pseudo-terminal: the tour goes out whole.
TEST_F(SerialPlotterTest, TestOfTypeTwoSendsTheTour)
{
    WriteSettings("PloterType=2\r\n");
    TPlotForm& form = Open("U0,0 D100,100 ", 100, 100);
    Prompts.AnswerMessage(TModalResult::mrOk);
    form.TestButtonClick();
    const QByteArray expected = ";:H A L0 ECN U V10 U100,0 U100,100 U0,100 U0,0 @";
    EXPECT_EQ(Receive(expected.size()), expected);
    WaitForSendEnd(3000);
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(SerialPlotterTest, KilledConnectionMidSendIsReported)
{
    WriteSettings("Baud=3000000\r\n");
    // More than the pseudo-terminals can buffer while nobody reads; the reader takes no more than
    // its buffer holds once the test stops emptying it.
    Reader.setReadBufferSize(64 * 1024);
    TPlotForm& form = Open(LongJob(4 * 1024 * 1024), 10, 10);
    form.CutButtonClick();
    ASSERT_GT(Receive(64 * 1024).size(), 0); // the send runs; the reader then stops reading
    QTest::qWait(100);
    ASSERT_TRUE(form.IsSending());
    Prompts.AnswerMessage(TModalResult::mrOk);
    Pair->Kill();
    QElapsedTimer clock;
    clock.start();
    while (form.IsSending() && clock.elapsed() < 3000)
        QTest::qWait(5);
    EXPECT_FALSE(form.IsSending());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Utracono połączenie z portem COM1 (")))
        << Messages()[0].toStdString();
}

TEST_F(SerialPlotterTest, MissingDeviceIsReported)
{
    WriteSettings("Baud=9600\r\n", Folder.filePath(QStringLiteral("nie-ma-takiego")));
    TPlotForm& form = Open("U0,0 D100,100 ", 100, 100);
    Prompts.AnswerMessage(TModalResult::mrOk);
    form.CutButtonClick();
    EXPECT_FALSE(form.IsSending());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Nie mogę się polączyc z portem COM1 ")});
    EXPECT_EQ(Prompts.Requests()[0].Caption, QStringLiteral("Bląd"));
}

// "Nie" sends nothing, leaves the port closed and says so below the bar.
TEST_F(SerialPlotterTest, AFarJobIsAskedAboutAndNieSendsNothing)
{
    WriteSettings("Baud=19200\r\nPloterType=2\r\n");
    for (const TFarSend& send : kFarSends) {
        kredix::TScriptedPromptService prompts;
        kredix::TPromptServiceScope scope(prompts);
        TPlotForm& form = PressFarSend(prompts, send, TModalResult::mrNo);
        EXPECT_FALSE(form.IsSending()) << send.Name;
        EXPECT_FALSE(Port.IsOpen()) << send.Name;
        EXPECT_EQ(ReadFor(300), QByteArray()) << send.Name;
        EXPECT_TRUE(prompts.AllAnswered()) << send.Name << ": " << prompts.Failures().join('|').toStdString();
        ASSERT_FALSE(prompts.Requests().empty()) << send.Name;
        EXPECT_EQ(prompts.Requests().back().Text, FarQuestion(send.FirstFarMove)) << send.Name;
        EXPECT_EQ(prompts.Requests().back().DefaultButton, kredix::TMsgDlgBtn::mbNo) << send.Name;
        EXPECT_EQ(form.SendState()->text(), texts::kNothingSent) << send.Name;
    }
}

// On the real question, Enter and Escape both answer "Nie": nothing goes out.
TEST_F(SerialPlotterTest, EnterAndEscapeOnTheRealQuestionSendNothing)
{
    WriteSettings("Baud=19200\r\nPloterType=2\r\n");
    kredix::TQtPromptService boxes;
    kredix::TPromptServiceScope scope(boxes);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        for (const TFarSend& send : kFarSends) {
            TPlotForm& form = Open(kFiftyMetreJob, kFiftyMetreSteps, 0);
            kredix::test::TKeyOnBoxes press(key);
            QTest::mouseClick((form.*send.Button)(), Qt::LeftButton);
            EXPECT_FALSE(form.IsSending()) << send.Name << key;
            EXPECT_EQ(ReadFor(300), QByteArray()) << send.Name << key;
            ASSERT_FALSE(press.Texts.isEmpty()) << send.Name << key;
            EXPECT_EQ(press.Texts.back(), FarQuestion(send.FirstFarMove)) << send.Name << key;
            EXPECT_EQ(press.LeftOpen, 0) << send.Name << key;
            EXPECT_EQ(form.SendState()->text(), texts::kNothingSent) << send.Name << key;
        }
    }
}

// "Tak" sends what was asked about, byte for byte.
TEST_F(SerialPlotterTest, TakSendsTheFarJob)
{
    WriteSettings("Baud=19200\r\nPloterType=2\r\n");
    const std::pair<TFarSend, QByteArray> sends[] = {
        {kFarSends[0], ";:H A L0 ECN U V10 U0,0 D1968504,0 U0,0 @"},
        {kFarSends[1], ";:H A L0 ECN U V10 U1968504,0 U1968504,0 U0,0 U0,0 @"},
    };
    for (const auto& [send, expected] : sends) {
        kredix::TScriptedPromptService prompts;
        kredix::TPromptServiceScope scope(prompts);
        PressFarSend(prompts, send, TModalResult::mrYes);
        EXPECT_EQ(Receive(expected.size()), expected) << send.Name;
        WaitForSendEnd(3000);
        EXPECT_TRUE(prompts.AllAnswered()) << send.Name << ": " << prompts.Failures().join('|').toStdString();
        EXPECT_EQ(prompts.Requests().back().Text, FarQuestion(send.FirstFarMove)) << send.Name;
    }
}

// The steps per inch the dialog shows decide: the same job is 10.16 m at 1000 and 4 m at 2540,
// which goes without a question.
TEST_F(SerialPlotterTest, TheDialogsStepsPerInchDecideWhatIsFar)
{
    WriteSettings("Baud=19200\r\nXDPI=2540\r\n");
    TPlotForm& form = Open("U0,0 D400000,0 ", 400000, 0);
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
    const QByteArray expected = ";:H A L0 EC1 UU0,0 D400000,0 U0,0 @";
    EXPECT_EQ(Receive(expected.size()), expected);
    WaitForSendEnd(3000);
    EXPECT_TRUE(Prompts.Requests().empty()) << Messages().join('\n').toStdString();

    Prompts.AnswerMessage(TModalResult::mrNo);
    form.XDpi()->setValue(1000);
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
    EXPECT_EQ(ReadFor(300), QByteArray());
    EXPECT_EQ(Messages(), QStringList{FarQuestion("D400000,0")});
}
