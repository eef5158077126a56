#pragma once
// The pace of a send over a serial line. A sender hands the driver no more than about a second of
// line time beyond what the line can have carried, so that what is in flight when the user stops
// the send is little and leaves within about a second. What the line can have carried grows no
// faster than the baud rate allows (ten bits a byte: start, eight data bits, stop) and never
// beyond what has left the program's and the driver's queues; a device that holds the line (XOFF)
// therefore holds the pace too, where the driver reports what it holds. The sender owns it.

#include <QElapsedTimer>
#include <QtGlobal>

#include <cstddef>
#include <string_view>

namespace kredix {

class TLinePace {
public:
    // Line time a sender may be ahead of what the line can have carried.
    static constexpr qint64 kAheadMs = 1000;
    // How long a stopped send waits on a device that takes nothing before it gives up on the lift.
    static constexpr qint64 kStopLimitMs = 1800;

    // The one rule by which a stopped send gives up: the device has taken nothing for kStopLimitMs,
    // counted both from the STOP and from the last byte that left. A device that still takes bytes,
    // however slowly or late, is waited for.
    static bool StopOverdue(qint64 sinceStopMs, qint64 sinceMoveMs)
    {
        return sinceStopMs >= kStopLimitMs && sinceMoveMs >= kStopLimitMs;
    }

    // Starts the clock of a send at `baudRate`.
    void Restart(qint32 baudRate);
    // What has left the program's and the driver's queues by now, of all bytes handed out.
    void Update(qint64 leftDriver);
    // The bytes that may still be handed to the driver while `handed` have been.
    qint64 Room(qint64 handed) const;
    // True once the line can have carried all of `handed`.
    bool Carried(qint64 handed) const { return FCarried >= double(handed); }
    // The length of the next run of whole commands of `text` (WholeCommandsLength) to hand out
    // while `handed` bytes have been: as many as the room takes; a command longer than the room
    // once the line can have carried all before it; 0 while none is due.
    std::size_t NextRun(std::string_view text, qint64 handed, std::string_view commandEnds) const;

private:
    double FBytesPerMs = 0.96;
    double FCarried = 0;
    qint64 FLastMs = 0;
    QElapsedTimer FClock;
};

} // namespace kredix
