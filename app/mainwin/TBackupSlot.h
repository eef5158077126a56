#pragma once
// TBackupSlot: which backup and run mark belong to this running Kdraw among the copies started
// from one program folder (two users of one installation run a copy each). The first slot is
// "autosave.tmp" with its mark "autosave.run", slot n "autosave<n>.tmp" and "autosave<n>.run".
// A copy holds its slot's lock ("autosave.lock", "autosave<n>.lock") for as long as it runs, so
// that no other copy offers, moves or writes over a backup whose run still goes on. The lock of a
// run that was killed or crashed counts as free (its process is gone) and is taken over.
//
// At start a copy takes a free slot that holds a run mark first (its run broke off, so its backup
// is the one to offer), else the first free slot. A folder that takes no lock file (it cannot be
// written) takes no backup either: the first slot then stands for the run.
//
// Owns the lock; the slot is free again when the object goes.

#include <QLockFile>
#include <QString>

#include <memory>

namespace kdraw {

class TBackupSlot {
public:
    // firstBackup: the first slot's backup, "autosave.tmp" in the program folder.
    explicit TBackupSlot(const QString& firstBackup);
    ~TBackupSlot();
    TBackupSlot(const TBackupSlot&) = delete;
    TBackupSlot& operator=(const TBackupSlot&) = delete;

    const QString& BackupName() const { return FBackupName; }
    const QString& RunMarkName() const { return FRunMarkName; }

private:
    // The slots whose run mark lies in the folder, first slot first.
    QList<int> MarkedSlots() const;
    // Takes the slot when no running copy holds it.
    bool TryTake(int slot);
    // The slot's file of the given suffix ("tmp", "run", "lock").
    QString SlotFile(int slot, const QString& suffix) const;

    QString FFolder;
    QString FBaseName;
    QString FBackupSuffix;
    QString FBackupName;
    QString FRunMarkName;
    std::unique_ptr<QLockFile> FLock;
};

} // namespace kdraw
