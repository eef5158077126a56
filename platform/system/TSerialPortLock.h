#pragma once
// One sender at a time on a serial device, in both programs and in any other program that keeps
// the common convention. A sender holds the device by two means:
// - a lock file "LCK..<device name>" in the system's lock folder, naming the process that holds
//   it; it is the file Qt's serial port takes when it opens a device, in the same folder, so a
//   program on Qt's serial port and a program holding a TSerialPortLock keep each other out;
// - an exclusive open (TIOCEXCL) of its descriptor, which makes the system refuse any other open
//   of the device to an unprivileged program, also to one that keeps no lock file.
// A lock file whose process has ended is stale and is taken over, and so is one that cannot be read
// once it is half a minute old (Qt's rule). A lock of a live process holds however long its send
// runs: its holder keeps the file locked (flock), or, in the UUCP form of a process id alone, its
// process is running.
//
// Kdraw's plotter port opens through Qt's serial port, which takes both itself; Frezik's send takes
// the lock file with a TSerialPortLock and makes its descriptor exclusive. Both release them when
// the send ends, is stopped or fails.

#include <QString>

#include <memory>

class QLockFile;

namespace kredix {

// The device the lock is for: the file behind links, so that two names of one port share one
// lock, else the path as given. Open the device by this name through Qt's serial port.
QString SerialLockDevice(const QString& devicePath);

// The lock file of the device, in the first lock folder that can hold it, as Qt's serial port
// chooses it; empty when none can.
QString SerialLockFilePath(const QString& devicePath);

// Whether another sender holds the device now: its lock cannot be taken, or the device refuses to
// be opened again (held exclusively). For a program whose open was refused without saying why
// (Qt's serial port).
bool SerialPortHeld(const QString& devicePath);

// Owns the lock file of one device while it holds it; the lock goes with the object.
class TSerialPortLock {
public:
    enum class TResult { lrTaken, lrHeld, lrFailed };

    TSerialPortLock();
    ~TSerialPortLock();
    TSerialPortLock(const TSerialPortLock&) = delete;
    TSerialPortLock& operator=(const TSerialPortLock&) = delete;

    // Takes the lock of `devicePath` without waiting: lrHeld when another sender holds it,
    // lrFailed when no lock file can be made (no lock folder can hold one).
    TResult Lock(const QString& devicePath);
    // Removes the lock file, if this object holds it.
    void Unlock();
    bool IsLocked() const;

private:
    std::unique_ptr<QLockFile> FFile;
};

} // namespace kredix
