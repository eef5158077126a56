#include "platform/system/TLinePace.h"

#include "platform/system/WholeCommands.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

constexpr double kBitsPerByte = 10.0;
constexpr qint32 kSlowestBaud = 50;

} // namespace

void TLinePace::Restart(qint32 baudRate)
{
    FBytesPerMs = double(std::max(baudRate, kSlowestBaud)) / kBitsPerByte / 1000.0;
    FCarried = 0;
    FLastMs = 0;
    FClock.start();
}

void TLinePace::Update(qint64 leftDriver)
{
    const qint64 now = FClock.elapsed();
    FCarried = std::min(double(leftDriver), FCarried + double(now - FLastMs) * FBytesPerMs);
    FLastMs = now;
}

qint64 TLinePace::Room(qint64 handed) const
{
    const double ahead = std::max(1.0, FBytesPerMs * double(kAheadMs));
    return std::max<qint64>(0, qint64(std::floor(FCarried + ahead)) - handed);
}

std::size_t TLinePace::NextRun(std::string_view text, qint64 handed, std::string_view commandEnds) const
{
    const qint64 room = Room(handed);
    if (room <= 0)
        return 0;
    const std::size_t length = WholeCommandsLength(text, std::size_t(room), commandEnds);
    return length <= std::size_t(room) || Carried(handed) ? length : 0;
}

} // namespace kredix
