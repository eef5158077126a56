#pragma once
// The plotter port over a Qt serial port: 8 data bits, no parity, one stop bit, no hardware flow
// control, XON/XOFF when asked (the driver then pauses output while the plotter holds XOFF).
// Received bytes are read and dropped, so a talkative plotter cannot fill memory.
//
// While open the port is held alone: Qt's serial port takes the port's lock file and opens the
// device exclusively (the scheme of TSerialPortLock, which Frezik's send keeps too), and a port
// that another sender holds is refused as poHeld.

#include "app/plotter/TPlotterPort.h"

#include <QSerialPort>

namespace kdraw {

class TSerialPlotterPort : public TPlotterPort {
    Q_OBJECT
public:
    explicit TSerialPlotterPort(QObject* parent = nullptr);

    TPortOpenResult Open(const TPortSettings& settings) override;
    void Close() override;
    bool IsOpen() const override { return FPort.isOpen(); }
    int ModemLines() const override;
    bool Write(const QByteArray& bytes) override;
    qint64 BytesToWrite() const override;
    qint32 BaudRate() const override { return FPort.baudRate(); }
    void DiscardOutput() override;
    QString ErrorText() const override { return FError; }

private:
    void PortError(QSerialPort::SerialPortError error);
    // The device has gone: hung up, vanished or closed at its other end.
    bool HungUp() const;

    mutable QSerialPort FPort; // reading the modem lines is not const in Qt
    QString FError;
    bool FFailed = false;
};

} // namespace kdraw
