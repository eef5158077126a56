#pragma once
// TPlotSender: sends a text to the plotter through an open port without blocking the window,
// and closes the port once everything has left (or the send ends otherwise). It polls the port
// every few milliseconds from the window thread's event loop, so the window stays responsive
// while a send runs; the dialog keeps its other commands disabled meanwhile.
//
// A send in one piece ("Rysuj/Wytnij") hands the port the text in runs of whole commands (they are
// separated by blanks), paced by the baud rate so that about a second of line time at most is in
// flight (TLinePace). A send in pieces (TEST) cuts the
// text before every "D" (a piece without ";" gets a "D" in front), and before each piece waits
// for the plotter's ready line: CTS on for plotter type 1, DSR off for type 2.
//
// Devices take their bytes unevenly (a driver takes a few KB at once, a plotter holds XOFF while
// it draws), so no silence ends a send: after kQuietNoticeMs without a byte leaving, Waiting
// says so once a second, and the send goes on until everything has left, STOP or a broken port.
//
// STOP leaves the device whole commands, then the stop text: in one piece nothing more is handed
// out, in pieces no further piece (or the wait for the ready line ends); what is in flight leaves,
// then the stop text. A device that takes nothing for TLinePace::kStopLimitMs after STOP ends the send without
// the stop text, and so does STOP again while the stop text waits: what has not left is dropped.
//
// A send ends with one Ended signal:
// - seDone: everything has left;
// - seStopped: STOP, and the stop text has left;
// - seStoppedWithoutStopText: STOP twice, the second before the stop text could leave, or a
//   device that took nothing for TLinePace::kStopLimitMs after STOP;
// - seLost: the port broke (the device vanished);
// - seNoReadySignal: the ready line did not come within kReadyWaitMs.
//
// The port is not owned; it must outlive the sender.

#include "app/plotter/TPlotSettings.h"
#include "app/plotter/TPlotterPort.h"
#include "platform/system/TLinePace.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>

namespace kdraw {

enum class TSendEnd : std::uint8_t { seDone, seStopped, seStoppedWithoutStopText, seLost, seNoReadySignal };

class TPlotSender : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietNoticeMs = 3000;
    static constexpr int kReadyWaitMs = 2000;
    static constexpr int kPollMs = 5;

    explicit TPlotSender(TPlotterPort& port, QObject* parent = nullptr);

    // The port must be open; nothing happens while a send runs.
    void SendWhole(const QByteArray& text, const QByteArray& stopText);
    void SendInPieces(const QByteArray& text, TPlotterType type, const QByteArray& stopText);
    void Stop();

    bool IsRunning() const { return FState != TState::Idle; }
    // Bytes queued so far (less what a STOP dropped) and how many of them have left the port.
    qint64 Queued() const { return FQueued; }
    qint64 Left() const;
    // The bytes of the text (the stop text not counted) that have left, and the text's length.
    qint64 TextLeft() const { return FStopping ? FTextLeft : Left(); }
    qint64 Total() const { return FTotal; }
    // STOP was pressed and the send winds down: the stop text waits or leaves.
    bool IsStopping() const { return IsRunning() && (FStopping || FStopRequested); }
    // While stopping: the bytes of the text that will not be sent.
    qint64 Dropped() const;

signals:
    // A send in pieces: after each piece, the piece-wise count and the text's length. A send in
    // one piece: whenever bytes have left, TextLeft and the text's length.
    void Progress(qint64 sent, qint64 total);
    // Nothing has left for `quietMs` although bytes wait; the send goes on.
    void Waiting(qint64 quietMs);
    void Ended(kdraw::TSendEnd end);

private:
    enum class TState : std::uint8_t { Idle, WaitingReady, Draining };

    void Begin();
    void Poll();
    void PollReady();
    void PollDraining();
    void NoticeQuiet();
    void NextPiece();
    // A new wait for the device begins: the silence is counted from now.
    void StartWait();
    void Queue(const QByteArray& bytes);
    void Write(const QByteArray& bytes);
    void HandOut();
    bool StopOverdue() const;
    void QueueStopText();
    // Drops what has not left, here and in the driver.
    void DropUnsent();
    bool Ready() const;
    void Finish(TSendEnd end);

    TPlotterPort& FPort;
    QTimer FTimer;
    QElapsedTimer FClock;     // since the last progress of the current wait
    qint64 FQuietNoticed = 0; // whole seconds of the current silence already told
    TState FState = TState::Idle;
    bool FPieces = false;
    TPlotterType FType = TPlotterType::ptType1;
    QByteArray FRest;  // the whole text (in one piece) or the text not yet cut into pieces
    QByteArray FPiece; // the piece waiting for the ready line
    QByteArray FStopText;
    qint64 FTotal = 0;
    qint64 FCounted = 0; // bytes of the text handed out, FRest's (pieces: the piece-wise count)
    qint64 FQueued = 0;
    qint64 FPending = 0;  // BytesToWrite at the last poll
    qint64 FTextLeft = 0; // TextLeft once the stop text is queued
    bool FStopRequested = false;
    bool FStopping = false;   // the stop text is on its way
    QElapsedTimer FStopClock; // since STOP
    kredix::TLinePace FPace;
};

} // namespace kdraw
