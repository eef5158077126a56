// links: kredix_model
// 100,000 line and polyline primitives on a 1920x1080 image: through the draw engine (millimetres,
// converters, rounding, canvas, painter back-end) beside the same pixels drawn straight with
// QPainter. The ratio of the two, timed side by side in EngineAgainstQPainter, is the engine's
// overhead. Then the polylines again, each turned into a path with one curved piece and stroked
// with one of the five built-in line patterns.

#include "bench/main/SideBySide.h"
#include "model/engine/TLMDrawEngine.h"
#include "model/patterns/TPatternList.h"
#include "platform/canvas/TPainterCanvasBackend.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using namespace kredix;

constexpr int kPrimitives = 100000;
constexpr double kZoom = 4.0; // pixels per millimetre
constexpr int kPolylinePoints = 5;

// Half the primitives are single lines, half polylines of kPolylinePoints points, in millimetres
// on a page that fills the image.
struct TScene {
    std::vector<TDoublePoint> Lines;     // two points per line
    std::vector<TDoublePoint> Polylines; // kPolylinePoints per polyline
};

const TScene& Scene()
{
    static const TScene scene = [] {
        TScene s;
        std::mt19937 random(1234);
        std::uniform_real_distribution<double> x(0.0, 1919.0 / kZoom);
        std::uniform_real_distribution<double> y(0.0, 1079.0 / kZoom);
        std::uniform_real_distribution<double> step(-10.0, 10.0);
        for (int i = 0; i < kPrimitives / 2; ++i) {
            const TDoublePoint a{x(random), y(random)};
            s.Lines.push_back(a);
            s.Lines.push_back({a.X + step(random), a.Y + step(random)});
            TDoublePoint p{x(random), y(random)};
            for (int k = 0; k < kPolylinePoints; ++k) {
                s.Polylines.push_back(p);
                p = {p.X + step(random), p.Y + step(random)};
            }
        }
        return s;
    }();
    return scene;
}

QImage NewImage()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Millimetres to pixels at kZoom, rounded as the drawing box does.
void SetRoundingConverters(TLMDrawEngine& engine)
{
    engine.SetConverters({
        [](double& x, double& y) {
            x = std::nearbyint(x * kZoom);
            y = std::nearbyint(y * kZoom);
        },
        [](double& l) { l *= kZoom; },
        [](double& x, double& y) {
            x /= kZoom;
            y /= kZoom;
        },
        [](double& l) { l /= kZoom; },
    });
}

void DrawThroughEngine(TLMDrawEngine& engine, const TScene& scene, QImage& image)
{
    TDoublePointArr work(kPolylinePoints);
    TPainterCanvasBackend backend(&image);
    TCanvas canvas(&backend);
    engine.SetCanvas(&canvas);
    for (std::size_t i = 0; i < scene.Lines.size(); i += 2)
        engine.DrawLineEnds({scene.Lines[i].X, scene.Lines[i].Y}, {scene.Lines[i + 1].X, scene.Lines[i + 1].Y},
                            {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsNone});
    for (std::size_t i = 0; i < scene.Polylines.size(); i += kPolylinePoints) {
        work.assign(scene.Polylines.begin() + static_cast<std::ptrdiff_t>(i),
                    scene.Polylines.begin() + static_cast<std::ptrdiff_t>(i + kPolylinePoints));
        engine.WorldPolyline(work);
    }
    engine.SetCanvas(nullptr);
    benchmark::DoNotOptimize(image.constBits());
}

void DrawWithQPainter(const TScene& scene, QImage& image)
{
    const auto pixel = [](TDoublePoint p) {
        return QPoint(static_cast<int>(std::nearbyint(p.X * kZoom)), static_cast<int>(std::nearbyint(p.Y * kZoom)));
    };
    QPolygon polyline(kPolylinePoints);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    for (std::size_t i = 0; i < scene.Lines.size(); i += 2)
        painter.drawLine(pixel(scene.Lines[i]), pixel(scene.Lines[i + 1]));
    for (std::size_t i = 0; i < scene.Polylines.size(); i += kPolylinePoints) {
        for (int k = 0; k < kPolylinePoints; ++k)
            polyline[k] = pixel(scene.Polylines[i + static_cast<std::size_t>(k)]);
        painter.drawPolyline(polyline);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_EngineLinesAndPolylines(benchmark::State& state)
{
    const TScene& scene = Scene();
    QImage image = NewImage();
    TLMDrawEngine engine;
    SetRoundingConverters(engine);
    for (auto _ : state)
        DrawThroughEngine(engine, scene, image);
    state.SetItemsProcessed(state.iterations() * kPrimitives);
}
BENCHMARK(BM_EngineLinesAndPolylines)->Unit(benchmark::kMillisecond);

// The polylines as poly-Bezier paths: straight pieces, the last one bent.
std::vector<TDoublePointArr> PolylinePaths()
{
    const TScene& scene = Scene();
    std::vector<TDoublePointArr> paths;
    for (std::size_t i = 0; i < scene.Polylines.size(); i += kPolylinePoints) {
        TDoublePointArr path = {scene.Polylines[i]};
        for (int k = 1; k < kPolylinePoints; ++k) {
            const TDoublePoint v = scene.Polylines[i + static_cast<std::size_t>(k)];
            path.insert(path.end(), {path.back(), v, v});
        }
        path[path.size() - 3].Y += 5.0;
        path[path.size() - 2].Y += 5.0;
        paths.push_back(std::move(path));
    }
    return paths;
}

void BM_EnginePatternedPaths(benchmark::State& state)
{
    const std::vector<TDoublePointArr> paths = PolylinePaths();
    TPatternList patterns;
    patterns.AddBuiltInPatterns();
    QImage image = NewImage();
    TLMDrawEngine engine;
    engine.SetConverters({
        [](double& x, double& y) {
            x *= kZoom;
            y *= kZoom;
        },
        [](double& l) { l *= kZoom; },
        [](double& x, double& y) {
            x /= kZoom;
            y /= kZoom;
        },
        [](double& l) { l /= kZoom; },
    });
    for (auto _ : state) {
        TPainterCanvasBackend backend(&image);
        TCanvas canvas(&backend);
        engine.SetCanvas(&canvas);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            TRegion noRegion = TRegion::Placeholder();
            engine.DrawPath(
                paths[i], static_cast<int>(paths[i].size()),
                {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsNone, patterns.GetPattern(static_cast<int>(i % 5))},
                {clNone, TBrushStyle::bsClear}, false, noRegion);
        }
        engine.SetCanvas(nullptr);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
}
BENCHMARK(BM_EnginePatternedPaths)->Unit(benchmark::kMillisecond);

void BM_QPainterLinesAndPolylines(benchmark::State& state)
{
    const TScene& scene = Scene();
    QImage image = NewImage();
    for (auto _ : state)
        DrawWithQPainter(scene, image);
    state.SetItemsProcessed(state.iterations() * kPrimitives);
}
BENCHMARK(BM_QPainterLinesAndPolylines)->Unit(benchmark::kMillisecond);

// Both in each iteration: engine_per_qpainter is the engine's overhead.
void BM_EngineAgainstQPainter(benchmark::State& state)
{
    const TScene& scene = Scene();
    QImage image = NewImage();
    TLMDrawEngine engine;
    SetRoundingConverters(engine);
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass([&] { DrawThroughEngine(engine, scene, image); }, [&] { DrawWithQPainter(scene, image); });
    sideBySide.Report(state, "engine", "qpainter");
}
BENCHMARK(BM_EngineAgainstQPainter)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

} // namespace
