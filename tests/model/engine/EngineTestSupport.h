#pragma once
// Converters for draw-engine tests: millimetres scaled by a zoom and shifted by an offset,
// without rounding, so the engine's own rounding shows in what it draws.

#include "model/engine/TLMDrawEngine.h"

namespace kredix::test {

inline TDrawConverters ScaledConverters(double zoom, double offsetX = 0.0, double offsetY = 0.0)
{
    return {
        [=](double& x, double& y) {
            x = x * zoom + offsetX;
            y = y * zoom + offsetY;
        },
        [=](double& l) { l *= zoom; },
        [=](double& x, double& y) {
            x = (x - offsetX) / zoom;
            y = (y - offsetY) / zoom;
        },
        [=](double& l) { l /= zoom; },
    };
}

} // namespace kredix::test
