// Sending to the plotter over a fake port: one piece, pieces cut before each "D" with the ready
// line awaited before each, STOP, a device that takes nothing for long, and a broken port.

#include "tests/app/plotter/FakePlotterPort.h"

#include "app/plotter/TPlotSender.h"
#include "platform/system/TLinePace.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace kdraw;
using kdraw::test::TFakePlotterPort;

namespace {

class PlotSenderTest : public ::testing::Test {
protected:
    PlotSenderTest() : Sender(Port), Ended(&Sender, &TPlotSender::Ended), Progress(&Sender, &TPlotSender::Progress)
    {
        Port.Open({});
    }

    // Waits for the end of the send and returns how it ended.
    TSendEnd WaitForEnd()
    {
        if (Ended.isEmpty())
            Ended.wait(5000);
        return Ended.isEmpty() ? TSendEnd::seDone : Ended.takeFirst().at(0).value<TSendEnd>();
    }

    TFakePlotterPort Port;
    TPlotSender Sender;
    QSignalSpy Ended;
    QSignalSpy Progress;
};

} // namespace

TEST_F(PlotSenderTest, WholeTextInOneWriteThenThePortCloses)
{
    Sender.SendWhole("U0,0 D10,10 U0,0 @", " U U0,0 @");
    EXPECT_TRUE(Sender.IsRunning());
    EXPECT_EQ(WaitForEnd(), TSendEnd::seDone);
    EXPECT_EQ(Port.Writes, QByteArrayList{"U0,0 D10,10 U0,0 @"});
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_EQ(Sender.Left(), 18);
    ASSERT_FALSE(Progress.isEmpty());
    EXPECT_EQ(Progress.last(), (QVariantList{qint64(18), qint64(18)}));
}

// The device takes its bytes a few at a time: each step shows as progress of the bytes that left.
TEST_F(PlotSenderTest, WholeTextProgressFollowsTheBytesThatLeft)
{
    Port.Accepting = false;
    Sender.SendWhole("U0,0 D10,10 U0,0 @", " U U0,0 @");
    for (qint64 taken : {5, 12}) {
        Port.Take(taken - Sender.Left());
        ASSERT_TRUE(Progress.wait(1000));
        EXPECT_EQ(Progress.takeLast(), (QVariantList{taken, qint64(18)}));
    }
    Port.Accepting = true;
    EXPECT_EQ(WaitForEnd(), TSendEnd::seDone);
}

// Pieces end before each "D"; those without ";" get the "D" back in front, so the count reaches
// exactly the text's length.
TEST_F(PlotSenderTest, PiecesAreCutBeforeEachD)
{
    Port.Lines = mlCts;
    const QByteArray text = ";:H A L0 EC1 U0,0 D10,0 D10,10 U0,0 @";
    Sender.SendInPieces(text, TPlotterType::ptType1, "@");
    EXPECT_EQ(WaitForEnd(), TSendEnd::seDone);
    EXPECT_EQ(Port.Writes, (QByteArrayList{";:H A L0 EC1 U0,0 ", "D10,0 ", "D10,10 U0,0 @"}));
    EXPECT_EQ(Port.AllWritten(), text);
    ASSERT_EQ(Progress.size(), 3);
    EXPECT_EQ(Progress.at(0).at(0).toLongLong(), 18);
    EXPECT_EQ(Progress.at(2).at(0).toLongLong(), text.size());
    EXPECT_EQ(Progress.at(2).at(1).toLongLong(), text.size());
}

TEST_F(PlotSenderTest, TypeTwoWaitsForDsrToDrop)
{
    Port.Lines = mlDsr | mlCts;
    Sender.SendInPieces(";:H A L0 ECN U V10 U10,0 U0,0 @", TPlotterType::ptType2, "@");
    QTest::qWait(50);
    EXPECT_TRUE(Port.Writes.isEmpty());
    Port.Lines = mlCts;
    EXPECT_EQ(WaitForEnd(), TSendEnd::seDone);
    EXPECT_EQ(Port.Writes, QByteArrayList{";:H A L0 ECN U V10 U10,0 U0,0 @"});
}

// STOP ends the wait for a ready line that never comes and sends the stop text instead.
TEST_F(PlotSenderTest, StopEndsTheWaitForTheReadyLine)
{
    Port.Lines = 0;
    Sender.SendInPieces(";:H A L0 EC1 U5,0 U0,0 @", TPlotterType::ptType1, "U0,0 @");
    QTest::qWait(30);
    EXPECT_TRUE(Sender.IsRunning());
    Sender.Stop();
    EXPECT_EQ(WaitForEnd(), TSendEnd::seStopped);
    EXPECT_EQ(Port.Writes, QByteArrayList{"U0,0 @"});
    EXPECT_FALSE(Port.IsOpen());
}

TEST_F(PlotSenderTest, StopBetweenPiecesSendsTheStopTextNext)
{
    Port.Lines = mlCts;
    QObject::connect(&Sender, &TPlotSender::Progress, &Sender, [this](qint64 sent, qint64) {
        if (sent > 0)
            Sender.Stop();
    });
    Sender.SendInPieces(";:H U0,0 D1,1 D2,2 D3,3 ", TPlotterType::ptType1, "@");
    EXPECT_EQ(WaitForEnd(), TSendEnd::seStopped);
    EXPECT_EQ(Port.Writes, (QByteArrayList{";:H U0,0 ", "@"}));
}

TEST_F(PlotSenderTest, NoReadyLineWithinTheLimitIsReported)
{
    Port.Lines = 0;
    Sender.SendInPieces(";:H A L0 EC1 U5,0 U0,0 @", TPlotterType::ptType1, "@");
    ASSERT_TRUE(Ended.wait(TPlotSender::kReadyWaitMs + 3000));
    EXPECT_EQ(Ended.takeFirst().at(0).value<TSendEnd>(), TSendEnd::seNoReadySignal);
    EXPECT_TRUE(Port.Writes.isEmpty());
    EXPECT_FALSE(Port.IsOpen());
}

// A device that takes nothing for long (XOFF held, switched off) is told of, again and again,
// while the send waits on; once it takes its bytes the send ends well.
TEST_F(PlotSenderTest, ADeviceThatTakesNothingForLongIsWaitedFor)
{
    QSignalSpy waiting(&Sender, &TPlotSender::Waiting);
    Port.Accepting = false;
    Sender.SendWhole("U0,0 D1,1 ", " U U0,0 @");
    ASSERT_TRUE(waiting.wait(TPlotSender::kQuietNoticeMs + 3000));
    ASSERT_TRUE(waiting.wait(3000));
    EXPECT_TRUE(Ended.isEmpty());
    EXPECT_TRUE(Sender.IsRunning());
    EXPECT_GE(waiting.at(0).at(0).toLongLong(), TPlotSender::kQuietNoticeMs);
    EXPECT_GT(waiting.at(1).at(0).toLongLong(), waiting.at(0).at(0).toLongLong());
    EXPECT_EQ(Sender.Left(), 0);
    EXPECT_EQ(Sender.Queued(), 10);
    Port.Accepting = true;
    EXPECT_EQ(WaitForEnd(), TSendEnd::seDone);
    EXPECT_EQ(Port.Writes, QByteArrayList{"U0,0 D1,1 "});
}

// A send in one piece hands the port whole commands, about a second of line time ahead (30 bytes
// at 300 baud). STOP hands out nothing more: what was handed out leaves whole, nothing is dropped,
// then the stop text goes.
TEST_F(PlotSenderTest, StopLetsTheWholeCommandsHandedOutLeaveThenSendsTheStopText)
{
    Port.Open({QString(), 300, false});
    Port.Accepting = false;
    Sender.SendWhole("U0,0 D10,10 D20,20 D30,30 D40,40 U0,0 @", " U U0,0 @");
    QTest::qWait(30);
    EXPECT_EQ(Port.Writes, QByteArrayList{"U0,0 D10,10 D20,20 D30,30 "});
    Sender.Stop();
    EXPECT_EQ(Sender.Dropped(), 13);
    Port.Accepting = true;
    EXPECT_EQ(WaitForEnd(), TSendEnd::seStopped);
    EXPECT_EQ(Port.Discards, 0);
    EXPECT_EQ(Port.Writes, (QByteArrayList{"U0,0 D10,10 D20,20 D30,30 ", " U U0,0 @"}));
    EXPECT_EQ(Sender.TextLeft(), 26);
    EXPECT_EQ(Sender.Total(), 39);
    EXPECT_FALSE(Port.IsOpen());
}

// A device that takes nothing after STOP does not keep the send: within kStopLimitMs it ends
// without the stop text, dropping what has not left; STOP again ends it at once. So in one
// piece or in pieces.
TEST_F(PlotSenderTest, ADeviceThatTakesNothingAfterStopEndsTheSendWithoutTheStopText)
{
    for (const bool twice : {false, true}) {
        for (const bool pieces : {false, true}) {
            Port.Open({});
            Port.Discards = 0;
            Port.Lines = mlCts;
            Port.Accepting = false;
            if (pieces)
                Sender.SendInPieces(";:H U0,0 D1,1 D2,2 ", TPlotterType::ptType1, "@");
            else
                Sender.SendWhole("U0,0 D10,10 U0,0 @", " U U0,0 @");
            QTest::qWait(30);
            QElapsedTimer sinceStop;
            sinceStop.start();
            Sender.Stop();
            QTest::qWait(30);
            EXPECT_TRUE(Sender.IsRunning()) << pieces;
            if (twice)
                Sender.Stop();
            EXPECT_EQ(WaitForEnd(), TSendEnd::seStoppedWithoutStopText) << pieces;
            EXPECT_LT(sinceStop.elapsed(), twice ? 500 : kredix::TLinePace::kStopLimitMs + 500) << pieces;
            EXPECT_GE(sinceStop.elapsed(), twice ? 0 : kredix::TLinePace::kStopLimitMs) << pieces;
            EXPECT_FALSE(Port.IsOpen());
            EXPECT_EQ(Sender.TextLeft(), 0);
            EXPECT_EQ(Port.Discards, 1);
            EXPECT_EQ(Port.Writes.takeLast(), pieces ? ";:H U0,0 " : "U0,0 D10,10 U0,0 @") << "the stop text went";
        }
    }
}

// A device that still takes bytes after STOP, however slowly, is waited for: the send ends with
// the stop text after what was in flight, also when that takes longer than kStopLimitMs.
TEST_F(PlotSenderTest, ADeviceStillTakingAfterStopGetsTheStopText)
{
    Port.Accepting = false;
    Sender.SendWhole("U0,0 D10,10 U0,0 @", " U U0,0 @");
    QTest::qWait(30);
    QElapsedTimer sinceStop;
    sinceStop.start();
    Sender.Stop();
    while (sinceStop.elapsed() < 2 * kredix::TLinePace::kStopLimitMs) {
        QTest::qWait(kredix::TLinePace::kStopLimitMs / 4);
        Port.Take(1);
    }
    ASSERT_TRUE(Sender.IsRunning());
    Port.Accepting = true;
    EXPECT_EQ(WaitForEnd(), TSendEnd::seStopped);
    EXPECT_EQ(Port.Discards, 0);
    EXPECT_EQ(Port.Writes.last(), " U U0,0 @");
}

TEST_F(PlotSenderTest, ABrokenPortEndsTheSend)
{
    Port.Accepting = false;
    Sender.SendWhole("U0,0 D1,1 ", " U U0,0 @");
    QTest::qWait(20);
    Port.Break();
    EXPECT_EQ(WaitForEnd(), TSendEnd::seLost);
    EXPECT_FALSE(Sender.IsRunning());
    EXPECT_FALSE(Port.IsOpen());
}
