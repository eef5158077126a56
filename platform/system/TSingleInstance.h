#pragma once
// TSingleInstance: keeps a second copy of a program from running. The first copy holds a lock
// file in the user's runtime folder for as long as it lives; a later copy that finds the lock
// held by a running process gives way. A lock left behind by a copy that died (killed, crashed)
// is taken over, however old or new it is; a lock of a live copy never counts as stale by age.
//
// Owns the lock; the lock goes with the object.

#include <QLockFile>
#include <QString>

#include <memory>

namespace kredix {

class TSingleInstance {
public:
    // name: the program's lock name ("Kredix"); folder: where the lock lives, the user's runtime
    // folder when empty.
    explicit TSingleInstance(const QString& name, const QString& folder = QString());
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // True when this copy holds the lock (it is the first one running).
    bool IsFirst() const { return FFirst; }
    const QString& LockFileName() const { return FFileName; }

private:
    QString FFileName;
    std::unique_ptr<QLockFile> FLock;
    bool FFirst = false;
};

} // namespace kredix
