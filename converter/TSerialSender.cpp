#include "converter/TSerialSender.h"

#include "converter/PaneText.h"
#include "converter/TSerialLine.h"
#include "platform/system/SerialPortErrors.h"
#include "platform/system/TLinePace.h"
#include "platform/system/WholeCommands.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace frezik {

namespace {

// Lines turned into bytes at a time: the job is never held twice in full.
constexpr qsizetype kPieceLines = 500;
// Least time between two progress reports; there is none while nothing leaves, so the
// window keeps saying that the device is silent.
constexpr qint64 kProgressEveryMs = 100;
constexpr qint64 kSilenceReportEveryMs = 1000;
// The wait between looks while the pace holds the job back or what is in flight leaves.
constexpr int kPaceTickMs = 20;
// Pen or tool up: what a stopped job ends with.
constexpr std::string_view kLift = "PU;";

qint64 TotalBytes(const QStringList& lines)
{
    qint64 total = 0;
    for (const QString& line : lines)
        total += LineBytes(line).size();
    return total;
}

// The bytes of the job in Windows-1250, each line ended by CR LF, made a piece at a time.
class TJobBytes {
public:
    explicit TJobBytes(const QStringList& lines) : FLines(lines) {}

    // The bytes not yet handed to the driver; empty only when none is left.
    std::string_view Pending()
    {
        if (FPosition == FPiece.size() && FNext < FLines.size())
            Refill();
        return {FPiece.constData() + FPosition, std::size_t(FPiece.size() - FPosition)};
    }
    void Consume(qint64 count) { FPosition += count; }

private:
    void Refill()
    {
        FPiece.clear();
        FPosition = 0;
        const qsizetype end = std::min(FLines.size(), FNext + kPieceLines);
        for (; FNext < end; ++FNext)
            FPiece += LineBytes(FLines[FNext]);
    }

    const QStringList& FLines;
    qsizetype FNext = 0;
    QByteArray FPiece;
    qsizetype FPosition = 0;
};

// Hands the job to the driver in runs of whole commands at the line's pace, and after a STOP
// the rest of the run the driver took in part, then the lift. The stop's clock bounds how long
// that may take.
class TSendFlight {
public:
    explicit TSendFlight(qint32 baudRate) { FPace.Restart(baudRate); }

    // Notes the driver's queue; true when more of the job has left it, `sent` then the job's
    // bytes that have.
    bool Update(qint64 queued, qint64& sent)
    {
        const qint64 left = Written() - queued;
        FPace.Update(left);
        const qint64 jobLeft = std::min(FJobWritten, left);
        if (jobLeft <= sent)
            return false;
        sent = jobLeft;
        return true;
    }
    void Stop()
    {
        FStopping = true;
        FStopClock.start();
    }
    bool Stopping() const { return FStopping; }
    qint64 JobWritten() const { return FJobWritten; }
    // Stopped, and the lift has left after the whole commands: the line can have carried it all.
    bool StopDone(qint64 queued) const
    {
        return FRunLeft == 0 && FLiftWritten == qint64(kLift.size()) && queued == 0 && FPace.Carried(Written());
    }
    // Stopped, and the device has taken nothing since the STOP nor since `sinceMoveMs` ago, when
    // something last left, for TLinePace::StopOverdue.
    bool StopOverdue(qint64 sinceMoveMs) const
    {
        return FStopping && kredix::TLinePace::StopOverdue(FStopClock.elapsed(), sinceMoveMs);
    }
    // The bytes to write next: the rest of the run handed out; else, once stopped, the rest of
    // the lift; else a new run of whole commands as long as the pace allows. Empty while none is due.
    std::string_view Next(TJobBytes& job)
    {
        const std::string_view pending = job.Pending();
        if (FRunLeft > 0)
            return pending.substr(0, std::size_t(FRunLeft));
        if (FStopping)
            return kLift.substr(std::size_t(FLiftWritten));
        FRunLeft = qint64(FPace.NextRun(pending, Written(), kredix::kHpglCommandEnds));
        return pending.substr(0, std::size_t(FRunLeft));
    }
    // The driver took `count` bytes of what Next gave.
    void Wrote(TJobBytes& job, qint64 count)
    {
        if (FRunLeft > 0) {
            job.Consume(count);
            FRunLeft -= count;
            FJobWritten += count;
        } else {
            FLiftWritten += count;
        }
    }

private:
    qint64 Written() const { return FJobWritten + FLiftWritten; }

    kredix::TLinePace FPace;
    qint64 FRunLeft = 0; // bytes of the run handed out that the driver has not taken yet
    qint64 FJobWritten = 0;
    qint64 FLiftWritten = 0;
    bool FStopping = false;
    QElapsedTimer FStopClock;
};

} // namespace

TSerialSender::TSerialSender(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<TSendResult>();
}

TSerialSender::~TSerialSender()
{
    FStop.request_stop();
    Join();
}

void TSerialSender::Join()
{
    if (FWorker) {
        FWorker->wait();
        FWorker.reset();
    }
}

bool TSerialSender::Start(const TSerialSettings& settings, QStringList lines)
{
    if (FRunning)
        return false;
    Join();
    FRunning = true;
    FStop = std::stop_source();
    FWorker.reset(QThread::create(
        [this, settings, text = std::move(lines), stop = FStop.get_token()] { Work(settings, text, stop); }));
    FWorker->start();
    return true;
}

void TSerialSender::RequestStop()
{
    if (FRunning)
        FStop.request_stop();
}

void TSerialSender::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

// Hands the driver whole commands of the job at the line's pace (TLinePace) and counts as sent
// what has left it, the bytes written less those still in the driver's queue. A STOP hands out
// nothing more: what is in flight is let leave, the rest of a command the driver took in part
// included, then the lift, and the send ends once the line can have carried it all. A device
// that takes nothing for TLinePace::kStopLimitMs after STOP ends the send without the lift, dropping the
// driver's queue. The loop wakes at least every PollMs to look at the stop request.
void TSerialSender::Work(const TSerialSettings& settings, const QStringList& lines, std::stop_token stop)
{
    TSendResult result;
    result.Total = TotalBytes(lines);
    TSerialLine line;
    if (const TSerialLine::TOpen open = line.Open(settings); open != TSerialLine::TOpen::oOpened) {
        result.Outcome = open == TSerialLine::TOpen::oHeld ? TSendOutcome::soBusy : TSendOutcome::soFailed;
        result.Error = line.ErrorString();
        Post([this, result] { Finish(result); });
        return;
    }
    TJobBytes job(lines);
    TSendFlight flight(settings.BaudRate);
    QElapsedTimer sinceMove;
    sinceMove.start();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qint64 nextSilenceReport = SilenceMs;
    qint64 reportedSent = 0;
    const qint64 total = result.Total;
    Post([this, total] { emit Progress(0, total); });
    for (;;) {
        const qint64 queued = line.DriverQueue();
        if (flight.Update(queued, result.Sent)) {
            sinceMove.restart();
            nextSilenceReport = SilenceMs;
        }
        if (stop.stop_requested() && !flight.Stopping()) {
            flight.Stop();
            result.Outcome = TSendOutcome::soStopped;
        }
        if (flight.Stopping() ? flight.StopDone(queued) : flight.JobWritten() == total && queued == 0)
            break;
        if (flight.StopOverdue(sinceMove.elapsed())) {
            line.DropQueue();
            break;
        }
        if (result.Sent != reportedSent && sinceProgress.elapsed() >= kProgressEveryMs) {
            sinceProgress.restart();
            reportedSent = result.Sent;
            Post([this, sent = result.Sent, total] { emit Progress(sent, total); });
        }
        if (const qint64 silent = sinceMove.elapsed(); silent >= nextSilenceReport) {
            nextSilenceReport = silent + kSilenceReportEveryMs;
            Post([this, silent, left = total - result.Sent] { emit Silent(silent, left); });
        }
        const std::string_view next = flight.Next(job);
        const TSerialLine::TWait wait = line.Wait(!next.empty(), next.empty() ? kPaceTickMs : PollMs);
        if (wait == TSerialLine::TWait::wGone) {
            result.Outcome = TSendOutcome::soFailed;
            result.Error = kredix::SerialFailureReason(EIO);
            break;
        }
        if (wait != TSerialLine::TWait::wWritable)
            continue;
        const qint64 count = line.Write(next.data(), qint64(next.size()));
        if (count < 0) {
            result.Outcome = TSendOutcome::soFailed;
            result.Error = line.ErrorString();
            break;
        }
        flight.Wrote(job, count);
    }
    line.Close();
    Post([this, result] { Finish(result); });
}

void TSerialSender::Finish(const TSendResult& result)
{
    Join();
    FRunning = false;
    emit Ended(result);
}

} // namespace frezik
