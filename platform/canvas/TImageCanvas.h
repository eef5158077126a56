#pragma once
// A canvas painting onto a QImage for the length of a scope: the painter ends when the object
// is destroyed, so the image is complete after it.

#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TPainterCanvasBackend.h"

namespace kredix {

struct TImageCanvas {
    TPainterCanvasBackend Backend;
    TCanvas Canvas;
    explicit TImageCanvas(QImage& image) : Backend(&image), Canvas(&Backend) {}
};

} // namespace kredix
