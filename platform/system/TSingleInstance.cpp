#include "platform/system/TSingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace kredix {

namespace {

QString LockFolder(const QString& folder)
{
    if (!folder.isEmpty())
        return folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

TSingleInstance::TSingleInstance(const QString& name, const QString& folder)
    : FFileName(QDir(LockFolder(folder)).filePath(name + QStringLiteral(".lock")))
    , FLock(std::make_unique<QLockFile>(FFileName))
{
    // Staleness by age alone would let a second copy in beside a long-running first one; a lock
    // is stale only when the process that wrote it is gone.
    FLock->setStaleLockTime(0);
    FFirst = FLock->tryLock(0);
}

TSingleInstance::~TSingleInstance() = default;

} // namespace kredix
