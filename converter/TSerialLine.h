#pragma once
// One serial line opened for writing, through its descriptor: the line settings of a send laid
// over the port's current ones (its flow control stays as the system has it, so a device that
// holds XOFF or drops CTS is obeyed), non-blocking writes, the bytes the driver still holds
// (TIOCOUTQ), dropping them, and a hang-up seen at once. The settings the port had are put back
// when it closes.
//
// The line holds its port alone while open: it takes the port's lock file and opens the device
// exclusively (TSerialPortLock), and a port that another sender holds is refused before anything
// is written. Both are released when the line closes.

#include "platform/system/TSerialPortLock.h"

#include <QString>

#include <termios.h>

namespace frezik {

struct TSerialSettings;

class TSerialLine {
public:
    // What one wait for the line brought.
    enum class TWait { wWritable, wIdle, wGone };
    // How an open ended.
    enum class TOpen { oOpened, oHeld, oFailed };

    TSerialLine() = default;
    ~TSerialLine();
    TSerialLine(const TSerialLine&) = delete;
    TSerialLine& operator=(const TSerialLine&) = delete;

    // Takes, opens and sets up the port; oHeld when another sender holds it, oFailed with the
    // reason in ErrorString.
    TOpen Open(const TSerialSettings& settings);
    // Waits up to `ms` for room to write (only when `wantWrite`), or for the line to hang up.
    TWait Wait(bool wantWrite, int ms) const;
    // Writes what the driver takes now: the count written (0 when it has no room), -1 on an error.
    qint64 Write(const char* data, qint64 size);
    // Bytes the driver holds that have not left yet; 0 where the driver does not tell.
    qint64 DriverQueue() const;
    // Drops what the driver holds, so closing does not wait for it to leave.
    void DropQueue();
    void Close();
    // The reason for the last failure.
    QString ErrorString() const { return FError; }

private:
    TOpen Take(const QString& devicePath);
    // Lays the settings over the port's; false with the reason in FError.
    bool SetUp(int dataBits, speed_t speed);
    // Closes the device and drops the lock, without putting the port's settings back.
    void Release();

    kredix::TSerialPortLock FLock;
    int FFd = -1;
    termios FSaved{};
    QString FError;
};

} // namespace frezik
