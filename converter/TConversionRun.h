#pragma once
// Runs one HPGL to G-code conversion at a time on a worker thread. The window owns it; the
// worker gets its own copy of the text and options and a stop token of its own, so a stopped
// run can never write into the next one. Everything the worker produces reaches the window
// thread as queued calls in the order made: batches of G-code text and preview lines, then the
// end. The run counts as running until that end has been delivered, and only then may the next
// one start.

#include "converter/core/HpglConversion.h"
#include "converter/core/ViewerTypes.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <thread>
#include <vector>

namespace frezik {

class TConversionRun : public QObject {
    Q_OBJECT
public:
    explicit TConversionRun(QObject* parent = nullptr);
    // Stops a running conversion and waits for its worker; its pending deliveries are dropped.
    ~TConversionRun() override;

    // Starts converting `hpgl` (UTF-8, lines separated by '\n'); false, doing nothing, while a run is on.
    bool Start(QByteArray hpgl, const TConversionOptions& options);
    // Asks the running worker to end before its next input line.
    void RequestStop();
    bool IsRunning() const { return FRunning; }

    // The preview lines a run hands over at most: the viewer holds no more than this.
    static int PreviewLimit();

signals:
    // G-code text (whole lines in UTF-8, each ended by '\n'), preview lines and the progress so far.
    void BatchArrived(const QByteArray& gcode, const std::vector<frezik::TLineEntity>& preview, int linesRead,
                      int totalLines);
    // The run has ended and its worker is gone; a new run may start.
    void Ended(const frezik::TConversionResult& result);

private:
    void Work(QByteArray hpgl, TConversionOptions options, std::stop_token stop);
    void Deliver(const TConversionBatch& batch, int& previewLeft, const std::stop_token& stop);
    void Finish(const TConversionResult& result);

    std::jthread FWorker;
    // Batches posted but not yet taken by the window: the worker waits while too many are, so a
    // busy window never holds more than a few batches in its queue.
    std::atomic<int> FPending = 0;
    bool FRunning = false;
};

// The viewer line of one preview segment.
TLineEntity ToLineEntity(const TPreviewSegment& segment);

} // namespace frezik
