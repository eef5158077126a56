#pragma once
// TAutoSave: the drawing editor's backup. Its timer (`Timer1`, every ten minutes at start) asks
// the drawing for its file bytes on the window thread, at one moment, so the copy is consistent;
// a worker (`DoAutoSave`) then writes them to "autosave.tmp" beside the program through the safe
// write (a temporary file that replaces the backup only once on the disk), so a failed write
// (disk full, unwritable folder) leaves the previous backup whole. A failure is only reported
// through Finished(false), which the window notes in its status line; the next tick tries again.
// The backup is no save: the drawing's modified flag is not touched.
//
// At most one write runs at a time. WaitForAutoSave returns once none runs; the main window
// calls it on every way the program ends, before the drawing goes away.
//
// Ownership: the timer is a Qt child; the running DoAutoSave is owned here and freed when it
// ends (or when waited for). Window thread only, apart from DoAutoSave::run.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

class QTimer;

namespace kdraw {

// One autosave run: writes its bytes to its path on its own thread.
class DoAutoSave : public QThread {
    Q_OBJECT
public:
    DoAutoSave(QString fileName, QByteArray bytes);

    bool Succeeded() const { return FSucceeded; }

    // Writes bytes to fileName through a temporary file; false when any step fails, in which
    // case an existing file keeps its old contents.
    static bool WriteBackup(const QString& fileName, const QByteArray& bytes);

protected:
    void run() override;

private:
    QString FFileName;
    QByteArray FBytes;
    bool FSucceeded = false;
};

class TAutoSave : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultMinutes = 10;
    static constexpr int kMillisecondsPerMinute = 60000;
    // The timer counts milliseconds in an int: no longer period fits.
    static constexpr qint64 kMaxMinutes = 35791;

    // What the timer asks of the drawing: whether it holds figures, and its file bytes.
    struct TSource {
        std::function<bool()> HasFigures;
        std::function<QByteArray()> Serialise;
    };

    explicit TAutoSave(QString fileName, QObject* parent = nullptr);
    ~TAutoSave() override;

    void SetSource(TSource source) { FSource = std::move(source); }
    const QString& FileName() const { return FFileName; }
    QTimer* Timer1() const { return FTimer; }

    // One tick: nothing when the drawing is empty, has no serialiser or a run is still going;
    // otherwise the bytes are taken now and a DoAutoSave started.
    void Timer1Timer();
    // The run going on, or nullptr.
    DoAutoSave* AutoSaveThread() const { return FThread; }
    // Returns once no autosave runs.
    void WaitForAutoSave();

    // The period as the menu shows it: minutes (Interval / 60000 rounded), on or off.
    int PeriodMinutes() const;
    bool IsOn() const;
    // 0 switches the autosave off; any other value sets |minutes| and switches it on. A period
    // the timer cannot hold is refused (false) and nothing changes. A running write goes on.
    bool SetPeriodMinutes(qint64 minutes);
    // The menu item's caption for the current state.
    QString Caption() const;

signals:
    // After a run ended, on the window thread (true when the file was written).
    void Finished(bool written);

private:
    void RunEnded(quint64 run);

    QString FFileName;
    TSource FSource;
    QTimer* FTimer;
    DoAutoSave* FThread = nullptr;
    quint64 FRun = 0;
};

} // namespace kdraw
