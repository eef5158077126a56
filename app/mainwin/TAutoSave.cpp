#include "app/mainwin/TAutoSave.h"

#include "app/mainwin/MainWindowTexts.h"
#include "platform/system/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

namespace {

// A left backup may have been renamed aside before under the same second: this many tries.
constexpr int kAsideNameTries = 100;

// The backup's time of writing when a run mark says its run broke off.
std::optional<QDateTime> FindLeftBackup(const QString& backup, const QString& runMark)
{
    const QFileInfo info(backup);
    if (!QFileInfo::exists(runMark) || !info.isFile() || info.size() == 0)
        return std::nullopt;
    return info.lastModified();
}

} // namespace

TAutoSave::TAutoSave(const QString& firstBackup, QObject* parent)
    : QObject(parent)
    , FSlot(firstBackup)
    , FLeftBackup(FindLeftBackup(FileName(), RunMarkName()))
    , FTimer(new QTimer(this))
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
    if (FLeftBackup || FThread || !FSource.HasFigures || !FSource.Serialise || !FSource.HasFigures())
        return;
    MarkRun();
    const quint64 run = ++FRun;
    FThread = new DoAutoSave(FileName(), FSource.Serialise());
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

// The mark is written before the backup, so a backup of this run never lies there unmarked. A
// mark that cannot be written costs only the offer after a crash; the backup is written anyway.
void TAutoSave::MarkRun()
{
    if (QFileInfo::exists(RunMarkName()))
        return;
    QFile mark(RunMarkName());
    if (mark.open(QIODevice::WriteOnly))
        mark.close();
}

void TAutoSave::EndRun()
{
    WaitForAutoSave();
    if (!FLeftBackup)
        QFile::remove(RunMarkName());
}

void TAutoSave::ReleaseLeftBackup()
{
    FLeftBackup.reset();
}

QString TAutoSave::SetLeftBackupAside()
{
    const QString aside = AsideName();
    if (aside.isEmpty() || !QFile::rename(FileName(), aside))
        return QString();
    FLeftBackup.reset();
    return aside;
}

QString TAutoSave::AsideName() const
{
    const QFileInfo backup(FileName());
    const QString stem = backup.completeBaseName() + QLatin1Char('-')
                         + backup.lastModified().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = QLatin1Char('.') + backup.suffix();
    for (int i = 1; i <= kAsideNameTries; ++i) {
        const QString name = i == 1 ? stem + suffix : stem + QLatin1Char('-') + QString::number(i) + suffix;
        const QString path = backup.dir().filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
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
