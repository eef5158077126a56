#include "app/plotter/TPlotSender.h"

#include "platform/system/WholeCommands.h"

#include <algorithm>
#include <string_view>

namespace kdraw {

TPlotSender::TPlotSender(TPlotterPort& port, QObject* parent) : QObject(parent), FPort(port)
{
    FTimer.setInterval(kPollMs);
    connect(&FTimer, &QTimer::timeout, this, &TPlotSender::Poll);
    connect(&FPort, &TPlotterPort::Failed, this, [this] {
        if (IsRunning())
            Finish(TSendEnd::seLost);
    });
}

qint64 TPlotSender::Left() const
{
    return FQueued - (FPort.IsOpen() ? FPort.BytesToWrite() : FPending);
}

// The text that will not go out: what was not handed out (in one piece) or cut (in pieces) when
// STOP came, as what is in flight still leaves.
qint64 TPlotSender::Dropped() const
{
    return std::max<qint64>(FTotal - (FStopping ? FTextLeft : FCounted), 0);
}

void TPlotSender::Begin()
{
    FQueued = 0;
    FPending = 0;
    FCounted = 0;
    FTextLeft = 0;
    FStopRequested = false;
    FStopping = false;
    FPace.Restart(FPort.BaudRate());
    FTimer.start();
}

void TPlotSender::SendWhole(const QByteArray& text, const QByteArray& stopText)
{
    if (IsRunning())
        return;
    FPieces = false;
    FRest = text;
    FStopText = stopText;
    FTotal = text.size();
    Begin();
    StartWait();
    HandOut();
}

void TPlotSender::SendInPieces(const QByteArray& text, TPlotterType type, const QByteArray& stopText)
{
    if (IsRunning())
        return;
    FPieces = true;
    FType = type;
    FRest = text;
    FStopText = stopText;
    FTotal = text.size();
    Begin();
    NextPiece();
}

void TPlotSender::Stop()
{
    if (!IsRunning())
        return;
    if (FStopping || FStopRequested) {
        DropUnsent();
        Finish(TSendEnd::seStoppedWithoutStopText);
    } else {
        FStopRequested = true;
        FStopClock.start();
    }
}

// A STOP gives up on the stop text only when the device holds bytes it has taken nothing of
// (TLinePace::StopOverdue).
bool TPlotSender::StopOverdue() const
{
    return (FStopping || FStopRequested) && FPending > 0
           && kredix::TLinePace::StopOverdue(FStopClock.elapsed(), FClock.elapsed());
}

void TPlotSender::DropUnsent()
{
    if (!FPort.IsOpen())
        return;
    FQueued -= FPort.BytesToWrite();
    FPending = 0;
    FPort.DiscardOutput();
}

// Cuts the next piece: the text up to the next "D", with a "D" in front when it holds no ";".
void TPlotSender::NextPiece()
{
    const qsizetype d = FRest.indexOf('D');
    FPiece = d < 0 ? FRest : FRest.left(d);
    if (!FPiece.contains(';'))
        FPiece.prepend('D');
    FRest = d < 0 ? QByteArray() : FRest.mid(d + 1);
    FCounted += FPiece.size();
    FState = TState::WaitingReady;
    FClock.start();
}

bool TPlotSender::Ready() const
{
    const int lines = FPort.ModemLines();
    return FType == TPlotterType::ptType1 ? (lines & mlCts) != 0 : (lines & mlDsr) == 0;
}

void TPlotSender::StartWait()
{
    FState = TState::Draining;
    FClock.start();
    FQuietNoticed = 0;
}

void TPlotSender::Queue(const QByteArray& bytes)
{
    StartWait();
    Write(bytes);
}

void TPlotSender::Write(const QByteArray& bytes)
{
    FPending = FPort.BytesToWrite();
    if (!FPort.Write(bytes)) {
        Finish(TSendEnd::seLost);
        return;
    }
    FQueued += bytes.size();
    FPending += bytes.size();
}

// Hands the port the next whole commands of a send in one piece, as many as the pace allows. The
// text stays whole; FCounted is where the next run starts.
void TPlotSender::HandOut()
{
    const std::string_view rest(FRest.constData() + FCounted, std::size_t(FRest.size() - FCounted));
    const std::size_t length = FPace.NextRun(rest, FQueued, kredix::kBlankSeparatedCommands);
    if (length == 0)
        return;
    const QByteArray run = FRest.mid(qsizetype(FCounted), qsizetype(length));
    FCounted += run.size();
    Write(run);
}

void TPlotSender::QueueStopText()
{
    FTextLeft = Left();
    FStopping = true;
    Queue(FStopText);
}

void TPlotSender::Poll()
{
    if (FState == TState::WaitingReady)
        PollReady();
    else if (FState == TState::Draining)
        PollDraining();
}

void TPlotSender::PollReady()
{
    if (FStopRequested) {
        QueueStopText();
    } else if (Ready()) {
        Queue(FPiece);
        emit Progress(FCounted, FTotal);
    } else if (FClock.elapsed() >= kReadyWaitMs) {
        Finish(TSendEnd::seNoReadySignal);
    }
}

// A send in one piece hands out more at each poll until STOP; after STOP the send waits until
// the line can have carried what was handed out, then sends the stop text, and ends once that has
// left too, or without it when the device takes nothing for TLinePace::kStopLimitMs.
void TPlotSender::PollDraining()
{
    const qint64 pending = FPort.BytesToWrite();
    const bool moved = pending < FPending;
    FPending = pending;
    FPace.Update(Left());
    if (moved) {
        FClock.start();
        FQuietNoticed = 0;
        if (!FPieces && !FStopping)
            emit Progress(TextLeft(), FTotal);
    }
    if (StopOverdue()) {
        DropUnsent();
        Finish(TSendEnd::seStoppedWithoutStopText);
        return;
    }
    if (!FPieces && !FStopRequested && !FStopping)
        HandOut();
    if (FState != TState::Draining)
        return;
    if (FPending > 0) {
        NoticeQuiet();
        return;
    }
    if ((FStopping || FStopRequested) && !FPace.Carried(FQueued))
        return;
    if (FStopping)
        Finish(TSendEnd::seStopped);
    else if (FStopRequested)
        QueueStopText();
    else if (FPieces && FCounted < FTotal && !FRest.isEmpty())
        NextPiece();
    else if (FPieces || FCounted == FRest.size())
        Finish(TSendEnd::seDone);
}

// Tells of a silence once it is long enough, and again each second it lasts.
void TPlotSender::NoticeQuiet()
{
    const qint64 quiet = FClock.elapsed();
    if (quiet < kQuietNoticeMs || quiet / 1000 <= FQuietNoticed)
        return;
    FQuietNoticed = quiet / 1000;
    emit Waiting(quiet);
}

void TPlotSender::Finish(TSendEnd end)
{
    FTimer.stop();
    FPending = FPort.IsOpen() ? FPort.BytesToWrite() : FPending;
    FState = TState::Idle;
    FPort.Close();
    emit Ended(end);
}

} // namespace kdraw
