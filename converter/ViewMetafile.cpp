#include "converter/ViewMetafile.h"

#include "converter/FrezikTexts.h"
#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TCoordinateCut.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TWmfCanvasBackend.h"
#include "platform/system/TRounding.h"

#include <QRectF>

#include <algorithm>
#include <array>

namespace frezik {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Strokes are cut to the coordinates a Windows metafile can hold, far beyond any control's size:
// a far end is moved along its stroke rather than clamped, which would turn the stroke.
constexpr double CoordinateMax = kredix::kInt16Range.Max;

kredix::TPenStyle PenStyleOf(int lineType)
{
    switch (lineType) {
    case 2: return kredix::TPenStyle::psDot;
    case 3: return kredix::TPenStyle::psDashDot;
    case 4: return kredix::TPenStyle::psDashDotDot;
    default: return kredix::TPenStyle::psSolid;
    }
}

// Draws each stroke as one two-point polyline with the pen of its entity; gaps of dotted lines
// stay transparent, as on screen.
void DrawStrokes(const ViewerEngine& engine, TDrawSelection selection, kredix::TCanvas& canvas)
{
    canvas.SetBkMode(kredix::TBkMode::bmTransparent);
    engine.ForEachStroke(selection, [&canvas](const EntityRecord& record, const QLine& stroke) {
        QLineF kept = stroke;
        if (!kredix::CutSegment(kept, kredix::kInt16Range))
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
