#include "converter/TSerialSender.h"

#include "converter/TSerialLine.h"
#include "platform/system/SerialPortErrors.h"
#include "platform/system/TTextCodec.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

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

qint64 TotalBytes(const QStringList& lines)
{
    qint64 total = 0;
    for (const QString& line : lines)
        total += kredix::ToCp1250(line).size() + 2;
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
            FPiece += kredix::ToCp1250(FLines[FNext]) + "\r\n";
    }

    const QStringList& FLines;
    qsizetype FNext = 0;
    QByteArray FPiece;
    qsizetype FPosition = 0;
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

// Writes whenever the driver has room and counts as sent what has left it, the bytes written
// less those still in the driver's queue. The loop wakes at least every PollMs to look at the
// stop request; it ends when all has left, on a stop, or when the line is gone.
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
    qint64 written = 0;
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
        if (written - queued > result.Sent) {
            result.Sent = written - queued;
            sinceMove.restart();
            nextSilenceReport = SilenceMs;
        }
        if (stop.stop_requested()) {
            line.DropQueue();
            result.Outcome = TSendOutcome::soStopped;
            break;
        }
        if (written == total && queued == 0)
            break;
        if (result.Sent != reportedSent && sinceProgress.elapsed() >= kProgressEveryMs) {
            sinceProgress.restart();
            reportedSent = result.Sent;
            Post([this, sent = result.Sent, total] { emit Progress(sent, total); });
        }
        if (const qint64 silent = sinceMove.elapsed(); silent >= nextSilenceReport) {
            nextSilenceReport = silent + kSilenceReportEveryMs;
            Post([this, silent, left = total - result.Sent] { emit Silent(silent, left); });
        }
        const std::string_view pending = job.Pending();
        const TSerialLine::TWait wait = line.Wait(!pending.empty(), PollMs);
        if (wait == TSerialLine::TWait::wGone) {
            result.Outcome = TSendOutcome::soFailed;
            result.Error = kredix::SerialFailureReason(EIO);
            break;
        }
        if (wait != TSerialLine::TWait::wWritable)
            continue;
        const qint64 count = line.Write(pending.data(), qint64(pending.size()));
        if (count < 0) {
            result.Outcome = TSendOutcome::soFailed;
            result.Error = line.ErrorString();
            break;
        }
        job.Consume(count);
        written += count;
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
