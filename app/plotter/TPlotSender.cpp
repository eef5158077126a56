#include "app/plotter/TPlotSender.h"

#include <algorithm>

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

// In one piece the text that had not left when STOP came; in pieces what was not cut yet, as
// the current piece still goes out.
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
    FTimer.start();
}

void TPlotSender::SendWhole(const QByteArray& text, const QByteArray& stopText)
{
    if (IsRunning())
        return;
    FPieces = false;
    FStopText = stopText;
    FTotal = text.size();
    Begin();
    Queue(text);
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
    } else if (FPieces) {
        FStopRequested = true;
    } else {
        DropUnsent();
        QueueStopText();
    }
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

void TPlotSender::Queue(const QByteArray& bytes)
{
    FState = TState::Draining;
    FClock.start();
    FQuietNoticed = 0;
    FPending = FPort.BytesToWrite();
    if (!FPort.Write(bytes)) {
        Finish(TSendEnd::seLost);
        return;
    }
    FQueued += bytes.size();
    FPending += bytes.size();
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

void TPlotSender::PollDraining()
{
    const qint64 pending = FPort.BytesToWrite();
    const bool moved = pending < FPending;
    FPending = pending;
    if (moved) {
        FClock.start();
        FQuietNoticed = 0;
        if (!FPieces && !FStopping)
            emit Progress(TextLeft(), FTotal);
    }
    if (pending > 0) {
        NoticeQuiet();
        return;
    }
    if (FStopping) {
        Finish(TSendEnd::seStopped);
    } else if (FStopRequested) {
        QueueStopText();
    } else if (!FPieces || FCounted >= FTotal || FRest.isEmpty()) {
        Finish(TSendEnd::seDone);
    } else {
        NextPiece();
    }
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
