#pragma once
// Sends text to a serial device on a worker thread, so the window stays responsive and cannot
// re-enter a send. The window owns it; one send runs at a time. Progress and the end reach the
// window thread as queued calls; the send counts as running until its end has been delivered.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <stop_token>

class QThread;

namespace frezik {

// Line settings of a send: the data bits and no parity; one stop bit.
struct TSerialSettings {
    QString DevicePath;
    qint32 BaudRate = 9600;
    int DataBits = 8;
};

class TSerialSender : public QObject {
    Q_OBJECT
public:
    // How often, in lines, the progress is reported.
    static constexpr int ProgressStep = 500;
    // A device that takes no byte for this long has stopped reading: the send ends with an error.
    static constexpr int StallMs = 2000;

    explicit TSerialSender(QObject* parent = nullptr);
    // Abandons a running send and waits for its worker; its pending deliveries are dropped.
    ~TSerialSender() override;

    // Sends every line followed by CR LF; false, doing nothing, while a send runs.
    bool Start(const TSerialSettings& settings, QStringList lines);
    bool IsRunning() const { return FRunning; }

signals:
    // Percent of the lines sent, before the first line and after every ProgressStep lines.
    void Progress(int percent);
    // The send has ended; `error` is empty when every byte was written, otherwise it says why
    // (the port's error, or that the device took nothing for StallMs and how much had left).
    void Ended(const QString& error);

private:
    void Work(const TSerialSettings& settings, const QStringList& lines, std::stop_token stop);
    void Finish(const QString& error);

    void Join();

    // A QThread, not a plain thread: the serial port needs Qt's event dispatcher in its thread.
    std::unique_ptr<QThread> FWorker;
    std::stop_source FStop;
    bool FRunning = false;
};

} // namespace frezik
