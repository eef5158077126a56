// Sending the HPGL pane to a serial port, over a pseudo-terminal pair made by socat.

#include "tests/PtyPair.h"
#include "tests/RealBoxKeys.h"
#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/TSerialSender.h"
#include "platform/system/SerialPortErrors.h"
#include "platform/ui/TQtPromptService.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStandardPaths>
#include <QStatusBar>

#include <atomic>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace frezik;
using frezik::test::FrezikWindowTest;

using kredix::test::TPtyPair;

namespace {

constexpr char kXoff = 0x13;
constexpr char kXon = 0x11;

// The device at the far end of the pair: a thread that takes what the converter sends by a plan
// (read for a while, pause, send a flow-control byte), the way a slow plotter or machine does.
class TDevice {
public:
    explicit TDevice(const QString& path)
        : FFd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {}
    ~TDevice()
    {
        FQuit = true;
        if (FThread.joinable())
            FThread.join();
        if (FFd >= 0)
            ::close(FFd);
    }
    TDevice(const TDevice&) = delete;
    TDevice& operator=(const TDevice&) = delete;

    bool Open() const { return FFd >= 0; }
    void Run(std::function<void(TDevice&)> plan)
    {
        FThread = std::thread([this, plan = std::move(plan)] { plan(*this); });
    }
    bool Quitting() const { return FQuit; }
    // Takes what arrives for `ms`, at most `limit` bytes.
    void ReadFor(int ms, qint64 limit = LLONG_MAX)
    {
        QElapsedTimer timer;
        timer.start();
        qint64 taken = 0;
        char buffer[4096];
        while (!FQuit && taken < limit && timer.elapsed() < ms) {
            pollfd watch{FFd, POLLIN, 0};
            if (::poll(&watch, 1, 20) <= 0 || !(watch.revents & POLLIN))
                continue;
            const ssize_t count = ::read(FFd, buffer, std::size_t(std::min<qint64>(sizeof buffer, limit - taken)));
            if (count <= 0)
                continue;
            taken += count;
            const std::lock_guard lock(FMutex);
            FReceived.append(buffer, count);
        }
    }
    // Takes nothing for `ms`.
    void Pause(int ms)
    {
        for (int waited = 0; waited < ms && !FQuit; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    void Send(char byte) { ASSERT_EQ(::write(FFd, &byte, 1), 1); }
    qint64 ReceivedSize() const
    {
        const std::lock_guard lock(FMutex);
        return FReceived.size();
    }
    QByteArray Received() const
    {
        const std::lock_guard lock(FMutex);
        return FReceived;
    }

private:
    int FFd;
    std::thread FThread;
    std::atomic<bool> FQuit = false;
    mutable std::mutex FMutex;
    QByteArray FReceived;
};

// A window whose "Frezik.ini" sends to one end of a pseudo-terminal pair through COM2, with a job
// larger than the pair's buffers hold, so a device that stops taking bytes is felt at once.
class FrezikSendTest : public FrezikWindowTest {
protected:
    static constexpr int kJobLines = 25000;

    void SetUp() override
    {
        if (!TPtyPair::Available())
            GTEST_SKIP() << "socat is not installed";
        Pair = std::make_unique<TPtyPair>(Folder.path());
        ASSERT_TRUE(Pair->Ready());
        UseBaudRate(921600); // a fast line: what holds the send up is the device
        Device = std::make_unique<TDevice>(Pair->Second);
        ASSERT_TRUE(Device->Open());
        Open();
        QStringList lines;
        for (int i = 0; i < kJobLines; ++i)
            lines << QStringLiteral("PD%1 %2;")
                         .arg(i % 10000, 4, 10, QLatin1Char('0'))
                         .arg(i % 7000, 4, 10, QLatin1Char('0'));
        Form->RAEditor1()->setText(lines.join('\n'));
        for (const QString& line : lines)
            Job += line.toLatin1() + "\r\n";
    }
    void TearDown() override
    {
        Device.reset(); // its thread goes before the window it may be waiting on
        if (FFlowFd >= 0)
            ::close(FFlowFd);
        FrezikWindowTest::TearDown();
    }

    void UseBaudRate(int baud)
    {
        WriteFile(QStringLiteral("Frezik.ini"), "[portcom]\r\ncom=2\r\nSPEED=" + QByteArray::number(baud)
                                                    + "\r\nCOM2=" + Pair->First.toUtf8() + "\r\n");
    }
    // Waits until the device has taken nothing for a second, at most `limitMs`.
    void WaitUntilTheDeviceIsDone(int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer quiet;
        quiet.start();
        qint64 size = Device->ReceivedSize();
        while (quiet.elapsed() < 1000 && clock.elapsed() < limitMs) {
            QTest::qWait(50);
            if (Device->ReceivedSize() != size) {
                size = Device->ReceivedSize();
                quiet.restart();
            }
        }
    }

    // Turns on XON/XOFF on the converter's end of the pair, as a line set up for such a device
    // has it; the descriptor stays open so the setting holds until the test ends.
    void UseSoftwareFlowControl()
    {
        FFlowFd = ::open(QFile::encodeName(Pair->First).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(FFlowFd, 0);
        termios line{};
        ASSERT_EQ(::tcgetattr(FFlowFd, &line), 0);
        line.c_iflag |= IXON;
        ASSERT_EQ(::tcsetattr(FFlowFd, TCSANOW, &line), 0);
    }

    // Waits for the send to end, noting whether the window said that the device was silent.
    void WaitForSendEnd(QSignalSpy& ended, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (ended.isEmpty() && timer.elapsed() < timeoutMs) {
            QTest::qWait(50);
            SawSilence = SawSilence || IsSilenceText(Form->ProgressText()->text());
        }
    }
    // Waits until the window says the device has taken nothing for a while.
    bool WaitForSilence(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!IsSilenceText(Form->ProgressText()->text()) && Form->IsSending() && timer.elapsed() < timeoutMs)
            QTest::qWait(50);
        return IsSilenceText(Form->ProgressText()->text());
    }
    static bool IsSilenceText(const QString& text)
    {
        static const QRegularExpression pattern(
            QRegularExpression::escape(
                texts::kSendSilent.arg(QStringLiteral("SECONDS"), QStringLiteral("LEFT"), QStringLiteral("TOTAL")))
                .replace(QStringLiteral("SECONDS"), QStringLiteral("([2-9]|\\d\\d+)"))
                .replace(QStringLiteral("LEFT"), QStringLiteral("[1-9]\\d*"))
                .replace(QStringLiteral("TOTAL"), QStringLiteral("\\d+")));
        return pattern.match(text).hasMatch();
    }

    std::unique_ptr<TPtyPair> Pair;
    std::unique_ptr<TDevice> Device;
    QByteArray Job;
    bool SawSilence = false;

private:
    int FFlowFd = -1;
};

// How a device takes the job; each plan has silences longer than two seconds.
struct TDevicePlan {
    const char* Name;
    bool SoftwareFlowControl;
    std::function<void(TDevice&, qint64 jobSize)> Plan;
};

class FrezikSlowDeviceTest : public FrezikSendTest, public ::testing::WithParamInterface<TDevicePlan> {};

// A line as slow as the device, and one faster than it.
class FrezikStopTest : public FrezikSendTest, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_F(FrezikWindowTest, SendWritesEveryPaneLineWithCrLfToTheMappedPort)
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        GTEST_SKIP() << "socat is not installed";
    TPtyPair pair(Folder.path());
    ASSERT_TRUE(pair.Ready());
    WriteFile(QStringLiteral("Frezik.ini"),
              "[portcom]\r\ncom=2\r\nSPEED=19200\r\nBITY=8\r\nCOM2=" + pair.First.toUtf8() + "\r\n");
    QSerialPort reader;
    reader.setPortName(pair.Second);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    TForm1& form = Open();
    QStringList lines;
    for (int i = 0; i < 1234; ++i)
        lines << QStringLiteral("PD%1 %2;").arg(i).arg(2 * i);
    form.RAEditor1()->setText(lines.join('\n'));
    QByteArray expected;
    for (const QString& line : lines)
        expected += line.toLatin1() + "\r\n";

    QSignalSpy ended(&form, &TForm1::SendEnded);
    ExpectMessages();
    form.Button4Click();
    ASSERT_TRUE(form.IsSending());
    EXPECT_FALSE(form.Button2()->isEnabled()); // nothing re-enters while the send runs
    EXPECT_FALSE(form.Button4()->isEnabled());
    EXPECT_FALSE(form.OpenPLTButton()->isEnabled());
    form.Button4Click();
    form.Button2Click();
    EXPECT_FALSE(form.IsConverting());

    QByteArray received;
    while (received.size() < expected.size() && reader.waitForReadyRead(5000))
        received += reader.readAll();
    if (ended.isEmpty()) {
        ASSERT_TRUE(ended.wait(10000));
    }
    EXPECT_EQ(received, expected);
    EXPECT_EQ(Messages(), QStringList{texts::kSendFinished});
    EXPECT_TRUE(form.Button2()->isEnabled());
}

// The port the settings choose, and what is said when it is not there.
TEST_F(FrezikWindowTest, SendToAMissingPortSaysItIsNotAvailable)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"[PORTCOM]\nCOM=7\nCOM1=/nonexistent/tty\n", QStringLiteral("COM1")},
        {"[PORTCOM]\nCOM=3\nCOM3=/nonexistent/tty\n", QStringLiteral("COM3")},
    };
    TForm1& form = Open();
    form.RAEditor1()->setText(QStringLiteral("IN;"));
    for (const auto& [ini, port] : cases) {
        WriteFile(QStringLiteral("Frezik.ini"), ini);
        ForgetMessages();
        ExpectMessages();
        form.Button4Click();
        EXPECT_FALSE(form.IsSending());
        EXPECT_EQ(Messages(), QStringList{port + texts::kPortUnavailable});
    }
}

// However slowly or in whatever bursts the device takes the bytes, the whole job arrives, and
// while it takes nothing the window says for how long and how much is left.
TEST_P(FrezikSlowDeviceTest, TheWholeJobArrives)
{
    if (GetParam().SoftwareFlowControl)
        UseSoftwareFlowControl();
    const qint64 size = Job.size();
    Device->Run([plan = GetParam().Plan, size](TDevice& device) { plan(device, size); });
    QSignalSpy ended(Form.get(), &TForm1::SendEnded);
    ExpectMessages();
    Form->Button4Click();
    ASSERT_TRUE(Form->IsSending());
    WaitForSendEnd(ended, 120000);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(Messages(), QStringList{texts::kSendFinished});
    EXPECT_TRUE(SawSilence);
    for (int i = 0; i < 100 && Device->ReceivedSize() < size; ++i)
        QTest::qWait(50);
    EXPECT_TRUE(Device->Received() == Job) << Device->ReceivedSize() << " of " << size << " bytes arrived";
}

INSTANTIATE_TEST_SUITE_P(Plans, FrezikSlowDeviceTest,
                         ::testing::Values(
                             // Nothing for three seconds, then 64 KB at a time with three seconds between.
                             TDevicePlan{"Bursts", false,
                                         [](TDevice& device, qint64 size) {
                                             while (!device.Quitting() && device.ReceivedSize() < size) {
                                                 device.Pause(3000);
                                                 device.ReadFor(500, 64 * 1024);
                                             }
                                         }},
                             // Takes 16 KB, holds XOFF for five seconds, then XON and takes the rest.
                             TDevicePlan{"XoffHeldFiveSeconds", true,
                                         [](TDevice& device, qint64 size) {
                                             device.ReadFor(10000, 16 * 1024);
                                             device.Send(kXoff);
                                             device.Pause(5000);
                                             device.Send(kXon);
                                             while (!device.Quitting() && device.ReceivedSize() < size)
                                                 device.ReadFor(100);
                                         }}),
                         [](const ::testing::TestParamInfo<TDevicePlan>& info) { return info.param.Name; });

// "STOP" ends a send that the device holds up: the rest is dropped, the port closed, and the
// message says how much was sent. "Pliki" stays open for "Koniec" meanwhile.
TEST_F(FrezikSendTest, StopEndsTheSendAndSaysHowMuchWasSent)
{
    QSignalSpy ended(Form.get(), &TForm1::SendEnded);
    Form->Button4Click();
    ASSERT_TRUE(WaitForSilence(10000)) << Form->ProgressText()->text().toStdString();
    QTest::qWait(300); // the silence stays shown while nothing leaves
    EXPECT_TRUE(IsSilenceText(Form->ProgressText()->text())) << Form->ProgressText()->text().toStdString();
    EXPECT_TRUE(Form->Pliki1()->isEnabled());
    EXPECT_FALSE(Form->Button2()->isEnabled());
    ASSERT_TRUE(Form->StopButton()->isEnabled());
    ExpectMessages();
    QTest::mouseClick(Form->StopButton(), Qt::LeftButton);
    if (ended.isEmpty()) {
        ASSERT_TRUE(ended.wait(5000));
    }
    ASSERT_EQ(Messages().size(), 1);
    const QRegularExpressionMatch counts = QRegularExpression(QStringLiteral("(\\d+)\\D+(\\d+)")).match(Messages()[0]);
    ASSERT_TRUE(counts.hasMatch()) << Messages()[0].toStdString();
    EXPECT_EQ(Messages()[0], texts::kSendStopped.arg(counts.captured(1), counts.captured(2)));
    EXPECT_GT(counts.captured(1).toLongLong(), 0);
    EXPECT_LT(counts.captured(1).toLongLong(), Job.size());
    EXPECT_EQ(counts.captured(2).toLongLong(), Job.size());
    EXPECT_FALSE(Form->IsSending());
    EXPECT_TRUE(Form->Button4()->isEnabled());
    EXPECT_FALSE(Form->StopButton()->isEnabled());
}

// STOP in the middle of a job that a device takes at about 4 KB a second: the device gets whole
// commands of the job, then "PU;" and nothing more; the message counts the job's bytes it got,
// and the send ends within about two seconds of STOP.
TEST_P(FrezikStopTest, StopLeavesTheDeviceWholeCommandsThenPenUp)
{
    UseBaudRate(GetParam());
    Device->Run([](TDevice& device) {
        while (!device.Quitting()) {
            device.ReadFor(50, 400);
            device.Pause(50);
        }
    });
    QSignalSpy ended(Form.get(), &TForm1::SendEnded);
    ExpectMessages();
    Form->Button4Click();
    QTest::qWait(1500);
    ASSERT_TRUE(Form->IsSending());
    QElapsedTimer sinceStop;
    sinceStop.start();
    QTest::mouseClick(Form->StopButton(), Qt::LeftButton);
    if (ended.isEmpty()) {
        ASSERT_TRUE(ended.wait(5000));
    }
    EXPECT_LE(sinceStop.elapsed(), 2500);
    WaitUntilTheDeviceIsDone(20000);
    const QByteArray received = Device->Received();
    ASSERT_TRUE(received.endsWith("PU;")) << received.right(40).toStdString();
    const QByteArray jobPart = received.chopped(3);
    EXPECT_TRUE(Job.startsWith(jobPart));
    EXPECT_TRUE(jobPart.endsWith(';') || jobPart.endsWith("\r\n")) << jobPart.right(40).toStdString();
    EXPECT_GT(jobPart.size(), 0);
    EXPECT_LT(jobPart.size(), Job.size());
    EXPECT_EQ(Messages(), QStringList{texts::kSendStopped.arg(jobPart.size()).arg(Job.size())});
}

INSTANTIATE_TEST_SUITE_P(Lines, FrezikStopTest, ::testing::Values(9600, 115200),
                         [](const ::testing::TestParamInfo<int>& info) { return "Baud" + std::to_string(info.param); });

// Closing the window during a send asks first: "Nie" keeps the window and the send; "Tak" ends
// the send without any further message box.
TEST_F(FrezikSendTest, ClosingTheWindowAsksBeforeEndingTheSend)
{
    Form->Button4Click();
    ASSERT_TRUE(WaitForSilence(10000));
    Prompts.AnswerMessage(kredix::TModalResult::mrNo);
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->IsSending());
    Prompts.AnswerMessage(kredix::TModalResult::mrYes).AnswerMessage(kredix::TModalResult::mrNo);
    Form->Zakocz1Click();
    for (int i = 0; i < 100 && Form->IsSending(); ++i)
        QTest::qWait(50);
    EXPECT_FALSE(Form->IsSending());
    EXPECT_FALSE(Form->isVisible());
    // The job typed into the HPGL pane is offered for saving before the window goes.
    ASSERT_EQ(Messages(),
              (QStringList{texts::kCloseWhileSending, texts::kCloseWhileSending, texts::kSavePltBeforeExit}));
    EXPECT_EQ(Prompts.Requests()[0].Buttons, kredix::mbYesNo);
}

// On the real question Escape and Enter keep the window and the send ("Tak" is above).
TEST_F(FrezikSendTest, EscapeAndEnterOnTheCloseQuestionKeepTheSend)
{
    Form->Button4Click();
    ASSERT_TRUE(WaitForSilence(10000));
    kredix::TQtPromptService boxes;
    kredix::TPromptServiceScope scope(boxes);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        kredix::test::TKeyOnBoxes press(key);
        EXPECT_FALSE(Form->close());
        EXPECT_EQ(press.Texts, QStringList{texts::kCloseWhileSending});
        EXPECT_TRUE(Form->isVisible());
        EXPECT_TRUE(Form->IsSending());
    }
}

// A port that is gone ends the send at once, however long the device had been silent before, and
// says why in Polish and how much had been sent.
TEST_F(FrezikSendTest, APortThatIsGoneEndsTheSendAtOnce)
{
    QSignalSpy ended(Form.get(), &TForm1::SendEnded);
    Form->Button4Click();
    ASSERT_TRUE(WaitForSilence(10000)) << Messages().join('|').toStdString();
    ExpectMessages();
    Pair->Kill();
    if (ended.isEmpty()) {
        ASSERT_TRUE(ended.wait(5000));
    }
    ASSERT_EQ(Messages().size(), 1);
    const QRegularExpressionMatch sent = QRegularExpression(QStringLiteral("Wysłano (\\d+) z")).match(Messages()[0]);
    ASSERT_TRUE(sent.hasMatch()) << Messages()[0].toStdString();
    EXPECT_GT(sent.captured(1).toLongLong(), 0);
    EXPECT_EQ(Messages()[0], texts::kSendFailed.arg(QStringLiteral("COM2"), kredix::SerialFailureReason(EIO))
                                 .arg(sent.captured(1))
                                 .arg(Job.size()));
}
