// Both programs' senders on one serial port: Frezik's send from its window and Kdraw's plotter
// dialog, through the port maps of Frezik.ini and Kredix.ini, to one end of a socat
// pseudo-terminal pair; the device at the other end reads only when the test lets it. A port that
// one sender holds is refused to every other, at once, with the message, and nothing of the other
// sender reaches the device; once a send has ended, been stopped or failed, the port is free.

#include "tests/PtyPair.h"
#include "tests/converter/FrezikWindowTestSupport.h"

#include "app/plotter/PlotterTexts.h"
#include "app/plotter/TPlotForm.h"
#include "app/plotter/TSerialPlotterPort.h"
#include "converter/FrezikTexts.h"
#include "platform/system/SerialPortErrors.h"
#include "platform/system/TSerialPortLock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>

#include <limits>

#include <fcntl.h>
#include <unistd.h>

using kredix::TModalResult;
using kredix::test::TPtyPair;

namespace {

enum class TSender { sFrezik, sSecondFrezik, sKdraw };

const char* SenderName(TSender sender)
{
    switch (sender) {
    case TSender::sFrezik: return "Frezik";
    case TSender::sSecondFrezik: return "SecondFrezik";
    case TSender::sKdraw: return "Kdraw";
    }
    return "";
}

// Lines of pen moves that only this sender sends: "PD..." from the first Frezik window, "PA..."
// from the second; Kdraw's cut starts with ";:H" and holds pen moves "D...".
QStringList FrezikLines(const char* command, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1%2 %3;")
                     .arg(QLatin1String(command))
                     .arg(i % 10000, 4, 10, QLatin1Char('0'))
                     .arg(i % 7000, 4, 10, QLatin1Char('0'));
    return lines;
}

std::string KdrawJob(std::size_t bytes)
{
    std::string job;
    for (int i = 0; job.size() < bytes; ++i)
        job += "D" + std::to_string(i % 10000) + "," + std::to_string(i % 7919) + " ";
    return job;
}

class PortSharingFixture : public frezik::test::FrezikWindowTest {
protected:
    // More than the pair buffers, so a sender whose device stops reading keeps holding the port.
    static constexpr int kLongLines = 25000;
    static constexpr std::size_t kLongKdrawJob = 1024 * 1024;

    void SetUp() override
    {
        if (!TPtyPair::Available())
            GTEST_SKIP() << "socat is not installed";
        Pair = std::make_unique<TPtyPair>(Folder.path());
        ASSERT_TRUE(Pair->Ready());
        FDevice = ::open(QFile::encodeName(Pair->Second).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(FDevice, 0);
        const QByteArray device = Pair->First.toUtf8();
        WriteFile(QStringLiteral("Frezik.ini"), "[PORTCOM]\r\nCOM=1\r\nCOM1=" + device + "\r\n");
        WriteFile(QStringLiteral("Kredix.ini"), "[PORTCOM]\r\nCOM1=" + device + "\r\n[PLOT]\r\nBaud=9600\r\n");
        Open();
        SecondFrezik = std::make_unique<frezik::TForm1>(QStringList(), Folder.path());
        SecondFrezik->show();
        SetJobs(kLongLines, kLongKdrawJob);
    }
    void TearDown() override
    {
        Plot.reset();
        SecondFrezik.reset();
        if (FDevice >= 0)
            ::close(FDevice);
        FrezikWindowTest::TearDown();
    }

    // The jobs each sender sends: `lines` lines from each Frezik window, a cut of about
    // `kdrawBytes` bytes from Kdraw.
    void SetJobs(int lines, std::size_t kdrawBytes)
    {
        Form->RAEditor1()->setText(FrezikLines("PD", lines).join('\n'));
        SecondFrezik->RAEditor1()->setText(FrezikLines("PA", lines).join('\n'));
        Plot = std::make_unique<kdraw::TPlotForm>(nullptr, kdraw::TPlotJob{KdrawJob(kdrawBytes), 1000, 1000},
                                                  kdraw::TPlotFormContext{Folder.path(), &PlotterPort, {}});
        Plot->show();
    }

    frezik::TForm1& Window(TSender sender) const { return sender == TSender::sFrezik ? *Form : *SecondFrezik; }

    void StartSend(TSender sender)
    {
        if (sender == TSender::sKdraw)
            Plot->CutButtonClick();
        else
            Window(sender).Button4Click();
    }
    bool IsSending(TSender sender) const
    {
        return sender == TSender::sKdraw ? Plot->IsSending() : Window(sender).IsSending();
    }
    // Frezik says how its send ended in a message; Kdraw's dialog shows an ended or stopped send
    // on its state line.
    void StopSend(TSender sender)
    {
        if (sender == TSender::sKdraw) {
            Plot->StopButtonClick();
            Plot->StopButtonClick(); // without the stop text, which the silent device would not take
        } else {
            ExpectMessages();
            Window(sender).StopButtonClick();
        }
    }
    // What only this sender's bytes hold.
    static QByteArray Marker(TSender sender)
    {
        switch (sender) {
        case TSender::sFrezik: return "PD";
        case TSender::sSecondFrezik: return "PA";
        case TSender::sKdraw: return ";:H";
        }
        return {};
    }

    // Takes what arrives for `ms`, or until `count` bytes came.
    QByteArray Read(int ms, qsizetype count = std::numeric_limits<qsizetype>::max())
    {
        QElapsedTimer clock;
        clock.start();
        char buffer[4096];
        while (Received.size() < count && clock.elapsed() < ms) {
            const ssize_t n = ::read(FDevice, buffer, sizeof buffer);
            if (n > 0)
                Received.append(buffer, n);
            else
                QTest::qWait(5);
        }
        return Received;
    }
    // Lets the sender run until it has ended, the device reading all the while.
    void ReadUntilEnded(TSender sender, int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (IsSending(sender) && clock.elapsed() < limitMs)
            Read(20);
        Read(300);
    }
    // Until the other Frezik window's refusal has come back from its worker.
    void WaitUntilEnded(TSender sender, int limitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (IsSending(sender) && clock.elapsed() < limitMs)
            QTest::qWait(5);
    }

    // The holder's lock file is a day old, as after a long send: it still holds.
    void AgeLockFile()
    {
        QFile file(kredix::SerialLockFilePath(Pair->First));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) << "the port has no lock file";
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }

    std::unique_ptr<TPtyPair> Pair;
    std::unique_ptr<frezik::TForm1> SecondFrezik;
    kdraw::TSerialPlotterPort PlotterPort;
    std::unique_ptr<kdraw::TPlotForm> Plot;
    QByteArray Received; // what the device read

private:
    int FDevice = -1;
};

struct TSharing {
    TSender Holder;
    TSender Other;
};

class PortHeldTest : public PortSharingFixture, public ::testing::WithParamInterface<TSharing> {};

} // namespace

// The holder's send waits on a device that has stopped reading; the other sender is refused at
// once with the message and leaves the port as it is; the holder's send is not disturbed.
TEST_P(PortHeldTest, AnotherSenderIsRefusedAndWritesNothing)
{
    const auto [holder, other] = GetParam();
    StartSend(holder);
    ASSERT_GE(Read(5000, 4096).size(), 4096) << "the first send did not start";
    ASSERT_TRUE(IsSending(holder));
    AgeLockFile();

    ExpectMessages();
    StartSend(other);
    WaitUntilEnded(other, 5000);
    EXPECT_FALSE(IsSending(other));
    ASSERT_EQ(Messages(), QStringList{kredix::SerialPortBusyMessage(QStringLiteral("COM1"))});
    if (other == TSender::sKdraw) {
        EXPECT_EQ(Prompts.Requests().back().Caption, kdraw::texts::kErrorCaption);
        EXPECT_FALSE(PlotterPort.IsOpen());
    }
    EXPECT_TRUE(IsSending(holder));

    ForgetMessages();
    StopSend(holder);
    ReadUntilEnded(holder, 5000);
    EXPECT_FALSE(IsSending(holder));
    EXPECT_TRUE(Received.contains(Marker(holder)));
    EXPECT_FALSE(Received.contains(Marker(other))) << "the refused sender's bytes reached the device";
}

INSTANTIATE_TEST_SUITE_P(Senders, PortHeldTest,
                         ::testing::Values(TSharing{TSender::sFrezik, TSender::sKdraw},
                                           TSharing{TSender::sKdraw, TSender::sFrezik},
                                           TSharing{TSender::sFrezik, TSender::sSecondFrezik}),
                         [](const ::testing::TestParamInfo<TSharing>& info) {
                             return std::string(SenderName(info.param.Holder)) + "Holds" + SenderName(info.param.Other)
                                    + "Refused";
                         });

namespace {

enum class TEnd { eFinished, eStopped, eFailed };

struct TRelease {
    TSender Sender;
    TEnd End;
    const char* Name;
};

class PortReleasedTest : public PortSharingFixture, public ::testing::WithParamInterface<TRelease> {};

} // namespace

// However a send ends, its lock file goes, and (while the device is still there) the other
// program's next send goes out whole.
TEST_P(PortReleasedTest, ThePortIsFreeAfterTheSend)
{
    const auto [sender, end, name] = GetParam();
    const TSender next = sender == TSender::sKdraw ? TSender::sFrezik : TSender::sKdraw;
    const QString lockFile = kredix::SerialLockFilePath(Pair->First);
    if (end == TEnd::eFinished)
        SetJobs(20, 100);
    StartSend(sender);
    ASSERT_TRUE(IsSending(sender));
    if (end != TEnd::eFinished) {
        Read(5000, 4096);
        EXPECT_TRUE(QFileInfo::exists(lockFile));
    }
    const bool saysEnd = sender != TSender::sKdraw || end == TEnd::eFailed;
    switch (end) {
    case TEnd::eFinished:
        if (saysEnd)
            ExpectMessages();
        ReadUntilEnded(sender, 10000);
        break;
    case TEnd::eStopped:
        StopSend(sender);
        ReadUntilEnded(sender, 5000);
        break;
    case TEnd::eFailed:
        ExpectMessages();
        Pair->Kill();
        WaitUntilEnded(sender, 5000);
        break;
    }
    ASSERT_FALSE(IsSending(sender));
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    if (end == TEnd::eFailed)
        return;
    SetJobs(20, 100);
    Received.clear();
    ForgetMessages();
    if (next != TSender::sKdraw)
        ExpectMessages();
    StartSend(next);
    ASSERT_TRUE(IsSending(next)) << Messages().join('|').toStdString();
    ReadUntilEnded(next, 10000);
    EXPECT_FALSE(IsSending(next));
    EXPECT_TRUE(Received.contains(Marker(next)));
    if (next == TSender::sKdraw)
        EXPECT_TRUE(Received.endsWith("@")) << Received.right(20).toStdString();
    else
        EXPECT_EQ(Messages(), QStringList{frezik::texts::kSendFinished});
}

INSTANTIATE_TEST_SUITE_P(Ends, PortReleasedTest,
                         ::testing::Values(TRelease{TSender::sFrezik, TEnd::eFinished, "FrezikFinished"},
                                           TRelease{TSender::sFrezik, TEnd::eStopped, "FrezikStopped"},
                                           TRelease{TSender::sFrezik, TEnd::eFailed, "FrezikFailed"},
                                           TRelease{TSender::sKdraw, TEnd::eFinished, "KdrawFinished"},
                                           TRelease{TSender::sKdraw, TEnd::eStopped, "KdrawStopped"},
                                           TRelease{TSender::sKdraw, TEnd::eFailed, "KdrawFailed"}),
                         [](const ::testing::TestParamInfo<TRelease>& info) { return info.param.Name; });
