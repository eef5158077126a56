#pragma once
// TAutoSave: the drawing editor's backup. Its timer (`Timer1`, every ten minutes at start) asks
// the drawing for its file bytes on the window thread, at one moment, so the copy is consistent;
// a worker (`DoAutoSave`) then writes them to this run's backup beside the program ("autosave.tmp"
// for the only copy running from there; each copy running beside it has a slot of its own,
// TBackupSlot) through the safe write (a temporary file that replaces the backup only once on the disk), so a failed
// write (disk full, unwritable folder) leaves the previous backup whole. A failure is only reported through
// Finished(false), which the window notes in its status line; the next tick tries again. The backup is no save: the
// drawing's modified flag is not touched.
//
// At most one write runs at a time. WaitForAutoSave returns once none runs; the main window
// calls it on every way the program ends, before the drawing goes away.
//
// A backup that outlives a run that broke off (killed, crashed) is the only copy of that run's
// work. So the first write of a run leaves a run mark beside the backup ("autosave.run"), and a
// run that ends through a close or Zakończ removes it (EndRun). A backup found with the mark in
// the slot a start takes is the left backup (the slot's lock tells that its run has ended): the
// autosave holds it, writing nothing over it, until the user's answer releases it, either taken
// into the drawing or set aside under a dated name.
//
// Ownership: the timer is a Qt child; the slot is owned here and freed with the autosave, after
// EndRun; the running DoAutoSave is owned here and freed when it ends (or when waited for). Window thread only, apart
// from DoAutoSave::run.

#include "app/mainwin/TBackupSlot.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <optional>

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

    // Takes a backup slot beside firstBackup ("autosave.tmp" in the program folder) and looks
    // there for a backup left by a run that broke off; when there is one, it is held.
    explicit TAutoSave(const QString& firstBackup, QObject* parent = nullptr);
    ~TAutoSave() override;

    void SetSource(TSource source) { FSource = std::move(source); }
    // This run's backup.
    const QString& FileName() const { return FSlot.BackupName(); }
    // The run mark beside the backup.
    const QString& RunMarkName() const { return FSlot.RunMarkName(); }
    QTimer* Timer1() const { return FTimer; }

    // One tick: nothing when the drawing is empty, has no serialiser, a run is still going or a
    // left backup waits for the user; otherwise the run is marked, the bytes are taken now and a
    // DoAutoSave started.
    void Timer1Timer();
    // The run going on, or nullptr.
    DoAutoSave* AutoSaveThread() const { return FThread; }
    // Returns once no autosave runs.
    void WaitForAutoSave();
    // The program ends through a close or Zakończ: waits for a write, then removes the run mark,
    // unless a left backup is still unanswered (it is then offered at the next start again).
    void EndRun();

    // When the backup found at start was left by a run that broke off: the time it was written.
    std::optional<QDateTime> LeftBackup() const { return FLeftBackup; }
    // The left backup was taken into the drawing: the ticks write again.
    void ReleaseLeftBackup();
    // The left backup was declined: it moves aside to "autosave-<date>-<time>.tmp" in its folder,
    // whose path is returned, and the ticks write again. When it cannot be moved, the result is
    // empty and the hold stays for this run, so the backup is never written over.
    QString SetLeftBackupAside();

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
    void MarkRun();
    // A free name beside the backup for setting it aside, dated by its time of writing.
    QString AsideName() const;

    TBackupSlot FSlot;
    std::optional<QDateTime> FLeftBackup;
    TSource FSource;
    QTimer* FTimer;
    DoAutoSave* FThread = nullptr;
    quint64 FRun = 0;
};

} // namespace kdraw
