#pragma once
// TPlotterPort: the serial port the plotter dialog talks through. The program uses a Qt serial
// port (TSerialPlotterPort); tests use a fake whose modem lines and acceptance they script.
//
// Writing never blocks: Write queues the bytes and the port hands them to the device as it takes
// them, on the window thread's event loop. BytesToWrite counts what the device has not taken
// yet, the driver's own output queue included, so 0 means everything has left. A port that
// breaks while open (the device vanishes, a write fails) emits Failed once.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

namespace kdraw {

// Modem lines, as bits.
enum TModemLine : int { mlCts = 1, mlDsr = 2, mlRing = 4, mlRlsd = 8 };

struct TPortSettings {
    QString DevicePath;
    qint32 BaudRate = 9600;
    bool XonXoff = false;
};

enum class TPortOpenResult : std::uint8_t {
    poOpened,
    poNotOpened,   // no such device, no permission
    poHeld,        // another sender (of either program, or another program) holds the port
    poBaudRefused, // opened, but it does not take the baud rate (it is closed again)
};

class TPlotterPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual TPortOpenResult Open(const TPortSettings& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The modem lines that are on (TModemLine bits); 0 while closed.
    virtual int ModemLines() const = 0;
    // Queues the bytes; false when the port is not open or refuses them at once.
    virtual bool Write(const QByteArray& bytes) = 0;
    virtual qint64 BytesToWrite() const = 0;
    // The baud rate the port was opened at.
    virtual qint32 BaudRate() const = 0;
    // Drops every byte that has not left: the program's queue and the driver's output queue.
    virtual void DiscardOutput() = 0;
    // The reason of the last failure, in Polish.
    virtual QString ErrorText() const = 0;

signals:
    void Failed();
};

} // namespace kdraw
