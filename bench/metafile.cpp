// links: kredix_platform
// A drawing of 100,000 figures (boxes, lines and polygons, the pen changing every tenth figure)
// written through the EMF and WMF canvas back-ends, and the files read and played back onto a
// canvas without back-end (the player's own work) and onto a 2000 x 2000 image, beside drawing
// the figures straight onto that image.

#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TPainterCanvasBackend.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/metafile/TWmfCanvasBackend.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using namespace kredix;

constexpr int kFigures = 100000;
const QRect Bounds(0, 0, 4000, 3000);

void DrawFigures(TCanvas& canvas)
{
    for (int i = 0; i < kFigures; ++i) {
        if (i % 10 == 0)
            canvas.SetPen({RGB(i % 256, 0, 0), 1 + i % 3, TPenStyle::psSolid, TPenMode::pmCopy});
        const int x = i % 3900, y = (i / 3900) * 100 % 2900;
        switch (i % 3) {
        case 0: canvas.Rectangle(x, y, x + 50, y + 40); break;
        case 1:
            canvas.MoveTo(x, y);
            canvas.LineTo(x + 60, y + 30);
            break;
        default: {
            const QPoint points[] = {{x, y}, {x + 30, y + 5}, {x + 20, y + 40}, {x + 3, y + 25}};
            canvas.Polygon(points);
            break;
        }
        }
    }
}

template <typename TBackend>
QByteArray Write(int scale)
{
    TBackend backend(Bounds, scale);
    TCanvas canvas(&backend);
    DrawFigures(canvas);
    return backend.Finish();
}

void BM_WriteEmf(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Write<TEmfCanvasBackend>(4));
}

void BM_WriteWmf(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Write<TWmfCanvasBackend>(96));
}

void PlayWithoutBackEnd(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        TMetafile metafile;
        metafile.LoadFromBytes(bytes);
        TCanvas canvas;
        TMetafilePlayer::Play(metafile, canvas, {0, 0, 2000, 1500});
    }
}

void BM_ReadAndPlayEmf(benchmark::State& state)
{
    PlayWithoutBackEnd(state, Write<TEmfCanvasBackend>(4));
}

void BM_ReadAndPlayWmf(benchmark::State& state)
{
    PlayWithoutBackEnd(state, Write<TWmfCanvasBackend>(96));
}

void BM_PlayEmfOnImage(benchmark::State& state)
{
    TMetafile metafile;
    metafile.LoadFromBytes(Write<TEmfCanvasBackend>(4));
    QImage image(2000, 2000, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        TPainterCanvasBackend backend(&image);
        TCanvas canvas(&backend);
        TMetafilePlayer::Play(metafile, canvas, {0, 0, 2000, 1500});
    }
}

// The same figures drawn straight onto the image, at the scale the played picture has.
void BM_DrawDirectlyOnImage(benchmark::State& state)
{
    QImage image(2000, 2000, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        TPainterCanvasBackend backend(&image);
        TCanvas canvas(&backend);
        canvas.SetWorldTransform(QTransform::fromScale(0.5, 0.5));
        DrawFigures(canvas);
    }
}

BENCHMARK(BM_WriteEmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndPlayEmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndPlayWmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayEmfOnImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawDirectlyOnImage)->Unit(benchmark::kMillisecond);

} // namespace
