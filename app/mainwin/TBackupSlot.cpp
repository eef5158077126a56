#include "app/mainwin/TBackupSlot.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kdraw {

namespace {

const QString kRunMarkSuffix = QStringLiteral("run");
const QString kLockSuffix = QStringLiteral("lock");

} // namespace

TBackupSlot::TBackupSlot(const QString& firstBackup)
    : FFolder(QFileInfo(firstBackup).path())
    , FBaseName(QFileInfo(firstBackup).completeBaseName())
    , FBackupSuffix(QFileInfo(firstBackup).suffix())
{
    for (const int slot : MarkedSlots())
        if (TryTake(slot))
            return;
    // Each running copy holds one slot: the first one none holds ends the search.
    for (int slot = 1;; ++slot)
        if (TryTake(slot))
            return;
}

TBackupSlot::~TBackupSlot() = default;

QString TBackupSlot::SlotFile(int slot, const QString& suffix) const
{
    const QString number = slot == 1 ? QString() : QString::number(slot);
    return QDir(FFolder).filePath(FBaseName + number + QLatin1Char('.') + suffix);
}

QList<int> TBackupSlot::MarkedSlots() const
{
    QList<int> marked;
    const QString ending = QLatin1Char('.') + kRunMarkSuffix;
    for (const QString& name : QDir(FFolder).entryList({FBaseName + QLatin1Char('*') + ending}, QDir::Files)) {
        const QString number = name.mid(FBaseName.size(), name.size() - FBaseName.size() - ending.size());
        bool isNumber = false;
        const int slot = number.toInt(&isNumber);
        if (number.isEmpty())
            marked.append(1);
        else if (isNumber && slot >= 2 && number == QString::number(slot))
            marked.append(slot);
    }
    std::sort(marked.begin(), marked.end());
    return marked;
}

bool TBackupSlot::TryTake(int slot)
{
    auto lock = std::make_unique<QLockFile>(SlotFile(slot, kLockSuffix));
    // Staleness by age would let a copy take the slot of a long run; only a run whose process is
    // gone leaves its slot.
    lock->setStaleLockTime(0);
    const bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError)
        return false;
    if (locked)
        FLock = std::move(lock);
    FBackupName = SlotFile(slot, FBackupSuffix);
    FRunMarkName = SlotFile(slot, kRunMarkSuffix);
    return true;
}

} // namespace kdraw
