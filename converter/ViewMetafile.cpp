#include "converter/ViewMetafile.h"

#include "converter/FrezikTexts.h"
#include "platform/canvas/TCanvas.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TWmfCanvasBackend.h"
#include "platform/system/TRounding.h"

#include <QRectF>

#include <algorithm>
#include <array>
#include <utility>

namespace frezik {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Strokes are clipped to the coordinates a Windows metafile can hold, far beyond any control's
// size: a far end is moved along its stroke rather than clamped, which would turn the stroke.
constexpr double CoordinateMin = -32768;
constexpr double CoordinateMax = 32767;

kredix::TPenStyle PenStyleOf(int lineType)
{
    switch (lineType) {
    case 2: return kredix::TPenStyle::psDot;
    case 3: return kredix::TPenStyle::psDashDot;
    case 4: return kredix::TPenStyle::psDashDotDot;
    default: return kredix::TPenStyle::psSolid;
    }
}

// Cuts `stroke` to the coordinate range (Liang-Barsky); false when nothing of it lies inside.
bool ClipToCoordinateRange(QLineF& stroke)
{
    const double dx = stroke.dx(), dy = stroke.dy();
    const std::array<std::pair<double, double>, 4> edges{{
        {-dx, stroke.x1() - CoordinateMin},
        {dx, CoordinateMax - stroke.x1()},
        {-dy, stroke.y1() - CoordinateMin},
        {dy, CoordinateMax - stroke.y1()},
    }};
    double enter = 0, leave = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return false;
        } else if (p < 0) {
            enter = std::max(enter, q / p);
        } else {
            leave = std::min(leave, q / p);
        }
    }
    if (enter > leave)
        return false;
    stroke = QLineF(stroke.pointAt(enter), stroke.pointAt(leave));
    return true;
}

// Draws each stroke as one two-point polyline with the pen of its entity; gaps of dotted lines
// stay transparent, as on screen.
void DrawStrokes(const ViewerEngine& engine, TDrawSelection selection, kredix::TCanvas& canvas)
{
    canvas.SetBkMode(kredix::TBkMode::bmTransparent);
    engine.ForEachStroke(selection, [&canvas](const EntityRecord& record, const QLine& stroke) {
        QLineF kept = stroke;
        if (!ClipToCoordinateRange(kept))
            return;
        canvas.SetPen({record.Colour, 1, PenStyleOf(record.LineType), kredix::TPenMode::pmCopy});
        const std::array<QPoint, 2> ends{kredix::RoundHalfEven(kept.p1()), kredix::RoundHalfEven(kept.p2())};
        canvas.Polyline(ends);
    });
}

QRect PictureBounds(int width, int height)
{
    return {0, 0, std::clamp(width, 1, int(CoordinateMax)), std::clamp(height, 1, int(CoordinateMax))};
}

} // namespace

QByteArray ViewToEmf(const ViewerEngine& engine, TDrawSelection selection, int width, int height, int dotsPerInch)
{
    kredix::TEmfCanvasBackend backend(PictureBounds(width, height), std::max(dotsPerInch, 1) / MillimetresPerInch,
                                      texts::kMetafileCreator);
    kredix::TCanvas canvas(&backend);
    DrawStrokes(engine, selection, canvas);
    return backend.Finish();
}

QByteArray ViewToWmf(const ViewerEngine& engine, TDrawSelection selection, int width, int height, int dotsPerInch)
{
    kredix::TWmfCanvasBackend backend(PictureBounds(width, height), std::max(dotsPerInch, 1));
    kredix::TCanvas canvas(&backend);
    DrawStrokes(engine, selection, canvas);
    return backend.Finish();
}

} // namespace frezik
