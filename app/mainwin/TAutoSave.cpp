#include "app/mainwin/TAutoSave.h"

#include "app/mainwin/MainWindowTexts.h"
#include "platform/system/SafeFileWrite.h"

#include <QTimer>

#include <cstdlib>

namespace kdraw {

DoAutoSave::DoAutoSave(QString fileName, QByteArray bytes) : FFileName(std::move(fileName)), FBytes(std::move(bytes)) {}

bool DoAutoSave::WriteBackup(const QString& fileName, const QByteArray& bytes)
{
    return kredix::WriteFileSafely(fileName, bytes);
}

void DoAutoSave::run()
{
    try {
        FSucceeded = WriteBackup(FFileName, FBytes);
    } catch (...) {
        FSucceeded = false;
    }
}

TAutoSave::TAutoSave(QString fileName, QObject* parent)
    : QObject(parent), FFileName(std::move(fileName)), FTimer(new QTimer(this))
{
    FTimer->setInterval(kDefaultMinutes * kMillisecondsPerMinute);
    connect(FTimer, &QTimer::timeout, this, &TAutoSave::Timer1Timer);
    FTimer->start();
}

TAutoSave::~TAutoSave()
{
    WaitForAutoSave();
}

void TAutoSave::Timer1Timer()
{
    if (FThread || !FSource.HasFigures || !FSource.Serialise || !FSource.HasFigures())
        return;
    const quint64 run = ++FRun;
    FThread = new DoAutoSave(FFileName, FSource.Serialise());
    // Queued to this object's (the window's) thread: the pointer is cleared there.
    connect(
        FThread, &QThread::finished, this, [this, run] { RunEnded(run); }, Qt::QueuedConnection);
    FThread->start(QThread::NormalPriority);
}

void TAutoSave::RunEnded(quint64 run)
{
    if (!FThread || run != FRun)
        return;
    const bool written = FThread->Succeeded();
    delete FThread;
    FThread = nullptr;
    emit Finished(written);
}

void TAutoSave::WaitForAutoSave()
{
    if (!FThread)
        return;
    FThread->wait();
    RunEnded(FRun);
}

int TAutoSave::PeriodMinutes() const
{
    return int((qint64(FTimer->interval()) + kMillisecondsPerMinute / 2) / kMillisecondsPerMinute);
}

bool TAutoSave::IsOn() const
{
    return FTimer->isActive();
}

bool TAutoSave::SetPeriodMinutes(qint64 minutes)
{
    if (minutes == 0) {
        FTimer->stop();
        return true;
    }
    const qint64 magnitude = minutes < 0 ? -minutes : minutes;
    if (magnitude > kMaxMinutes)
        return false;
    FTimer->start(static_cast<int>(magnitude * kMillisecondsPerMinute));
    return true;
}

QString TAutoSave::Caption() const
{
    return IsOn() ? texts::kAutoSaveOn.arg(PeriodMinutes()) : texts::kAutoSaveOff;
}

} // namespace kdraw
