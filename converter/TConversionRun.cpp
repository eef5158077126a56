#include "converter/TConversionRun.h"

#include "converter/core/TEntityStore.h"

#include <QMetaObject>

#include <chrono>

namespace frezik {

namespace {

constexpr int kMaxPendingBatches = 4;

} // namespace

TConversionRun::TConversionRun(QObject* parent) : QObject(parent) {}

TConversionRun::~TConversionRun()
{
    if (FWorker.joinable()) {
        FWorker.request_stop();
        FWorker.join();
    }
}

int TConversionRun::PreviewLimit()
{
    return TEntityStore::kMaxSlots;
}

bool TConversionRun::Start(QByteArray hpgl, const TConversionOptions& options)
{
    if (FRunning)
        return false;
    if (FWorker.joinable())
        FWorker.join();
    FRunning = true;
    FWorker = std::jthread([this, text = std::move(hpgl), options](std::stop_token stop) mutable {
        Work(std::move(text), options, std::move(stop));
    });
    return true;
}

void TConversionRun::RequestStop()
{
    if (FRunning)
        FWorker.request_stop();
}

void TConversionRun::Work(QByteArray hpgl, TConversionOptions options, std::stop_token stop)
{
    int previewLeft = PreviewLimit();
    const TConversionResult result =
        ConvertHpgl(std::string_view(hpgl.constData(), std::size_t(hpgl.size())), options, stop,
                    [this, &previewLeft, &stop](const TConversionBatch& batch) { Deliver(batch, previewLeft, stop); });
    QMetaObject::invokeMethod(
        this, [this, result] { Finish(result); }, Qt::QueuedConnection);
}

// Runs on the worker: copies the batch, since its views die with the call, and posts it.
void TConversionRun::Deliver(const TConversionBatch& batch, int& previewLeft, const std::stop_token& stop)
{
    while (FPending.load() >= kMaxPendingBatches && !stop.stop_requested())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QByteArray gcode(batch.GCode.data(), qsizetype(batch.GCode.size()));
    std::vector<TLineEntity> preview;
    const std::size_t take = std::min(batch.Segments.size(), std::size_t(std::max(previewLeft, 0)));
    preview.reserve(take);
    for (std::size_t i = 0; i < take; ++i)
        preview.push_back(ToLineEntity(batch.Segments[i]));
    previewLeft -= int(take);
    const int linesRead = batch.LinesRead;
    const int totalLines = batch.TotalLines;
    ++FPending;
    QMetaObject::invokeMethod(
        this,
        [this, gcode = std::move(gcode), preview = std::move(preview), linesRead, totalLines] {
            --FPending;
            emit BatchArrived(gcode, preview, linesRead, totalLines);
        },
        Qt::QueuedConnection);
}

void TConversionRun::Finish(const TConversionResult& result)
{
    if (FWorker.joinable())
        FWorker.join();
    FRunning = false;
    emit Ended(result);
}

TLineEntity ToLineEntity(const TPreviewSegment& segment)
{
    TLineEntity line;
    line.From = {segment.X1, segment.Y1, segment.Z1};
    line.To = {segment.X2, segment.Y2, segment.Z2};
    line.Colour = segment.Color;
    line.Layer = static_cast<int>(segment.Layer);
    return line;
}

} // namespace frezik
