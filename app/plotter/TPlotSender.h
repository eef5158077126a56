#pragma once
// TPlotSender: sends a text to the plotter through an open port without blocking the window,
// and closes the port once everything has left (or the send ends otherwise). It polls the port
// every few milliseconds from the window thread's event loop, so the window stays responsive
// while a send runs; the dialog keeps its other commands disabled meanwhile.
//
// A send in one piece ("Rysuj/Wytnij") queues the whole text. A send in pieces (TEST) cuts the
// text before every "D" (a piece without ";" gets a "D" in front), and before each piece waits
// for the plotter's ready line: CTS on for plotter type 1, DSR off for type 2. STOP ends the
// wait or the pieces and sends the stop text instead.
//
// A send ends with one Ended signal:
// - seDone: everything has left;
// - seStopped: STOP, and the stop text has left;
// - seStalled: the device took no byte for kStallMs (XOFF held, a plotter switched off);
// - seLost: the port broke (the device vanished);
// - seNoReadySignal: the ready line did not come within kReadyWaitMs.
//
// The port is not owned; it must outlive the sender.

#include "app/plotter/TPlotSettings.h"
#include "app/plotter/TPlotterPort.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>

namespace kdraw {

enum class TSendEnd : std::uint8_t { seDone, seStopped, seStalled, seLost, seNoReadySignal };

class TPlotSender : public QObject {
    Q_OBJECT
public:
    static constexpr int kStallMs = 2000;
    static constexpr int kReadyWaitMs = 2000;
    static constexpr int kPollMs = 5;

    explicit TPlotSender(TPlotterPort& port, QObject* parent = nullptr);

    // The port must be open; nothing happens while a send runs.
    void SendWhole(const QByteArray& text);
    void SendInPieces(const QByteArray& text, TPlotterType type, const QByteArray& stopText);
    void Stop();

    bool IsRunning() const { return FState != TState::Idle; }
    // Bytes queued so far and how many of them have left the port.
    qint64 Queued() const { return FQueued; }
    qint64 Left() const;

signals:
    // After each piece of a send in pieces: the piece-wise count and the text's length.
    void Progress(qint64 sent, qint64 total);
    void Ended(kdraw::TSendEnd end);

private:
    enum class TState : std::uint8_t { Idle, WaitingReady, Draining };

    void Begin();
    void Poll();
    void PollReady();
    void PollDraining();
    void NextPiece();
    void Queue(const QByteArray& bytes);
    bool Ready() const;
    void Finish(TSendEnd end);

    TPlotterPort& FPort;
    QTimer FTimer;
    QElapsedTimer FClock; // since the last progress of the current wait
    TState FState = TState::Idle;
    bool FPieces = false;
    TPlotterType FType = TPlotterType::ptType1;
    QByteArray FRest;  // the text not yet cut into pieces
    QByteArray FPiece; // the piece waiting for the ready line
    QByteArray FStopText;
    qint64 FTotal = 0;
    qint64 FCounted = 0; // the piece-wise count of bytes sent
    qint64 FQueued = 0;
    qint64 FPending = 0; // BytesToWrite at the last poll
    bool FStopRequested = false;
    bool FStopping = false; // the stop text is on its way
};

} // namespace kdraw
