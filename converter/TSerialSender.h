#pragma once
// Sends text to a serial device on a worker thread, so the window stays responsive and cannot
// re-enter a send. The window owns it; one send runs at a time. Progress, silences and the end
// reach the window thread as queued calls; the send counts as running until its end has been
// delivered.
//
// A send holds its port alone from its start to its end (TSerialLine); a port that another sender
// holds ends it at once as soBusy.
//
// The job goes to the driver in runs of whole HPGL commands (each ends at ";" or the line's end),
// paced by the baud rate so that about a second of line time at most is in flight. A send ends
// when every byte has left the driver, when the user stops it, or when the port is gone (hung up,
// unplugged). A device that takes nothing for a while is not given up on: however long it holds
// XOFF or reads in bursts, the send waits and reports the silence.
//
// A STOP leaves the device whole commands and then "PU;": nothing more of the job is handed out,
// what is in flight leaves, then the lift, within about two seconds. A device that takes nothing
// for that long ends the send without the lift, and the driver's queue is dropped.

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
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

// soBusy: another sender (of either program, or another program) holds the port; nothing was
// written to it.
enum class TSendOutcome { soFinished, soStopped, soFailed, soBusy };

struct TSendResult {
    TSendOutcome Outcome = TSendOutcome::soFinished;
    QString Error;    // when failed: the port's reason, in Polish
    qint64 Sent = 0;  // bytes of the job that left the driver (after a STOP: whole commands)
    qint64 Total = 0; // bytes of the whole job
};

class TSerialSender : public QObject {
    Q_OBJECT
public:
    // A device that has taken nothing for this long is reported as silent, once a second.
    static constexpr int SilenceMs = 2000;
    // Longest wait for the line between looks at the stop request and at what has left.
    static constexpr int PollMs = 100;

    explicit TSerialSender(QObject* parent = nullptr);
    // Stops a running send and waits for its worker; its pending deliveries are dropped.
    ~TSerialSender() override;

    // Sends every line followed by CR LF; false, doing nothing, while a send runs.
    bool Start(const TSerialSettings& settings, QStringList lines);
    // Ends the running send: nothing more of the job is handed out, what is in flight leaves,
    // then the lift "PU;", and the port is closed.
    void RequestStop();
    bool IsRunning() const { return FRunning; }

signals:
    // Bytes that have left the driver so far, of the whole job.
    void Progress(qint64 sent, qint64 total);
    // The device has taken nothing for `silentMs`; `left` bytes are still to go.
    void Silent(qint64 silentMs, qint64 left);
    void Ended(const frezik::TSendResult& result);

private:
    void Work(const TSerialSettings& settings, const QStringList& lines, std::stop_token stop);
    void Post(std::function<void()> call);
    void Finish(const TSendResult& result);

    void Join();

    // A QThread, not a plain thread, so the worker's objects live in a thread Qt knows.
    std::unique_ptr<QThread> FWorker;
    std::stop_source FStop;
    bool FRunning = false;
};

} // namespace frezik

Q_DECLARE_METATYPE(frezik::TSendResult)
