#include "app/plotter/TSerialPlotterPort.h"

#include "platform/system/SerialPortErrors.h"
#include "platform/system/TSerialPortLock.h"

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>

namespace kdraw {

namespace {

// The system's error number behind the port's error, for the reason in Polish.
int ErrorNumber(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return ENOENT;
    case QSerialPort::PermissionError: return EACCES;
    case QSerialPort::OpenError: return EBUSY;
    case QSerialPort::UnsupportedOperationError: return EINVAL;
    default: return EIO;
    }
}

} // namespace

TSerialPlotterPort::TSerialPlotterPort(QObject* parent) : TPlotterPort(parent)
{
    connect(&FPort, &QSerialPort::errorOccurred, this, &TSerialPlotterPort::PortError);
    connect(&FPort, &QSerialPort::readyRead, this, [this] { FPort.readAll(); });
}

TPortOpenResult TSerialPlotterPort::Open(const TPortSettings& settings)
{
    Close();
    FFailed = false;
    FError.clear();
    // The device behind its links, so that the lock file is the one every name of the port shares.
    const QString device = kredix::SerialLockDevice(settings.DevicePath);
    FPort.setPortName(device);
    if (!FPort.open(QIODevice::ReadWrite)) {
        const bool held = kredix::SerialPortHeld(device);
        FError = kredix::SerialFailureReason(held ? EBUSY : ErrorNumber(FPort.error()));
        return held ? TPortOpenResult::poHeld : TPortOpenResult::poNotOpened;
    }
    if (!FPort.setBaudRate(settings.BaudRate)) {
        FError = kredix::SerialFailureReason(ErrorNumber(FPort.error()));
        FPort.close();
        return TPortOpenResult::poBaudRefused;
    }
    const bool configured =
        FPort.setDataBits(QSerialPort::Data8) && FPort.setParity(QSerialPort::NoParity)
        && FPort.setStopBits(QSerialPort::OneStop)
        && FPort.setFlowControl(settings.XonXoff ? QSerialPort::SoftwareControl : QSerialPort::NoFlowControl);
    if (!configured) {
        FError = kredix::SerialFailureReason(ErrorNumber(FPort.error()));
        FPort.close();
        return TPortOpenResult::poNotOpened;
    }
    FPort.clearError();
    return TPortOpenResult::poOpened;
}

void TSerialPlotterPort::Close()
{
    if (FPort.isOpen())
        FPort.close();
}

int TSerialPlotterPort::ModemLines() const
{
    if (!FPort.isOpen())
        return 0;
    const QSerialPort::PinoutSignals pins = FPort.pinoutSignals();
    int lines = 0;
    if (pins & QSerialPort::ClearToSendSignal)
        lines |= mlCts;
    if (pins & QSerialPort::DataSetReadySignal)
        lines |= mlDsr;
    if (pins & QSerialPort::RingIndicatorSignal)
        lines |= mlRing;
    if (pins & QSerialPort::DataCarrierDetectSignal)
        lines |= mlRlsd;
    return lines;
}

bool TSerialPlotterPort::Write(const QByteArray& bytes)
{
    return FPort.isOpen() && FPort.write(bytes) == bytes.size();
}

qint64 TSerialPlotterPort::BytesToWrite() const
{
    if (!FPort.isOpen())
        return 0;
    int queued = 0;
    // What the driver still holds for the device; a device that cannot tell counts nothing.
    if (::ioctl(FPort.handle(), TIOCOUTQ, &queued) != 0)
        queued = 0;
    return FPort.bytesToWrite() + queued;
}

// Clearing the output direction empties Qt's write buffer and flushes the driver (TCOFLUSH).
void TSerialPlotterPort::DiscardOutput()
{
    if (FPort.isOpen())
        FPort.clear(QSerialPort::Output);
}

bool TSerialPlotterPort::HungUp() const
{
    pollfd p{FPort.handle(), 0, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void TSerialPlotterPort::PortError(QSerialPort::SerialPortError error)
{
    // Only a broken connection counts: modem lines that a device cannot report do not, nor a
    // write the device refuses for a moment (XOFF held); the port tries again when it can.
    const bool failure =
        error == QSerialPort::ResourceError || error == QSerialPort::WriteError || error == QSerialPort::ReadError;
    if (!failure || !FPort.isOpen() || FFailed)
        return;
    if (!HungUp()) {
        FPort.clearError();
        return;
    }
    FFailed = true;
    FError = kredix::SerialFailureReason(ErrorNumber(FPort.error()));
    emit Failed();
}

} // namespace kdraw
