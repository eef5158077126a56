#include "converter/TSerialLine.h"

#include "converter/FrezikTexts.h"
#include "converter/TSerialSender.h"
#include "platform/system/SerialPortErrors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace frezik {

namespace {

struct TBaud {
    qint32 Rate;
    speed_t Code;
};

constexpr TBaud kBauds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

bool BaudCode(qint32 rate, speed_t& code)
{
    for (const TBaud& baud : kBauds)
        if (baud.Rate == rate) {
            code = baud.Code;
            return true;
        }
    return false;
}

tcflag_t DataBitsFlag(int bits)
{
    switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

QString LastError()
{
    return kredix::SerialFailureReason(errno);
}

} // namespace

TSerialLine::~TSerialLine()
{
    Close();
}

TSerialLine::TOpen TSerialLine::Open(const TSerialSettings& settings)
{
    Close();
    FError.clear();
    speed_t speed = B9600;
    if (!BaudCode(settings.BaudRate, speed)) {
        FError = texts::kBaudUnsupported.arg(settings.BaudRate);
        return TOpen::oFailed;
    }
    const TOpen taken = Take(settings.DevicePath);
    if (taken != TOpen::oOpened)
        return taken;
    if (!SetUp(settings.DataBits, speed)) {
        Release();
        return TOpen::oFailed;
    }
    return TOpen::oOpened;
}

// The lock file first, then the device: a port that another sender holds is not even opened, and
// one that another program holds exclusively refuses the open.
TSerialLine::TOpen TSerialLine::Take(const QString& devicePath)
{
    switch (FLock.Lock(devicePath)) {
    case kredix::TSerialPortLock::TResult::lrTaken: break;
    case kredix::TSerialPortLock::TResult::lrHeld: return TOpen::oHeld;
    case kredix::TSerialPortLock::TResult::lrFailed:
        FError = kredix::SerialFailureReason(EACCES);
        return TOpen::oFailed;
    }
    FFd = ::open(QFile::encodeName(devicePath).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (FFd >= 0)
        return TOpen::oOpened;
    const int error = errno;
    FLock.Unlock();
    if (error == EBUSY)
        return TOpen::oHeld;
    FError = kredix::SerialFailureReason(error);
    return TOpen::oFailed;
}

// Makes the descriptor the device's only one, then sets baud rate, data bits, no parity, one stop
// bit and bytes sent as they are; the flow control the port has is kept.
bool TSerialLine::SetUp(int dataBits, speed_t speed)
{
    termios line{};
    if (::tcgetattr(FFd, &line) != 0 || ::ioctl(FFd, TIOCEXCL) != 0) {
        FError = LastError();
        return false;
    }
    FSaved = line;
    line.c_oflag &= ~tcflag_t(OPOST);
    line.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB);
    line.c_cflag |= DataBitsFlag(dataBits) | CLOCAL | CREAD;
    if (::cfsetospeed(&line, speed) != 0 || ::cfsetispeed(&line, speed) != 0 || ::tcsetattr(FFd, TCSANOW, &line) != 0) {
        FError = LastError();
        return false;
    }
    return true;
}

TSerialLine::TWait TSerialLine::Wait(bool wantWrite, int ms) const
{
    pollfd watch{FFd, short(wantWrite ? POLLOUT : 0), 0};
    if (::poll(&watch, 1, ms) <= 0)
        return TWait::wIdle;
    if (watch.revents & (POLLHUP | POLLERR | POLLNVAL))
        return TWait::wGone;
    return watch.revents & POLLOUT ? TWait::wWritable : TWait::wIdle;
}

qint64 TSerialLine::Write(const char* data, qint64 size)
{
    const ssize_t written = ::write(FFd, data, std::size_t(size));
    if (written >= 0)
        return written;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    FError = LastError();
    return -1;
}

qint64 TSerialLine::DriverQueue() const
{
    int queued = 0;
    return ::ioctl(FFd, TIOCOUTQ, &queued) == 0 ? std::max(queued, 0) : 0;
}

void TSerialLine::DropQueue()
{
    ::tcflush(FFd, TCOFLUSH);
}

void TSerialLine::Close()
{
    if (FFd >= 0)
        ::tcsetattr(FFd, TCSANOW, &FSaved);
    Release();
}

// Others may open the device again once it is closed: the exclusive open ends with it, and the
// lock file goes.
void TSerialLine::Release()
{
    if (FFd >= 0) {
        ::ioctl(FFd, TIOCNXCL);
        ::close(FFd);
        FFd = -1;
    }
    FLock.Unlock();
}

} // namespace frezik
