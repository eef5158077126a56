#pragma once
// The rulers' subdivision: six tick modes per ruler system, the rule that picks one for a zoom
// factor, and the painting of both rulers through a canvas. Pure functions of their arguments,
// so that the panel's ruler painting can be checked on a recording canvas.

#include "document/TLMPanelTypes.h"
#include "platform/canvas/TCanvas.h"

#include <QSize>
#include <QString>

namespace kredix {

constexpr int kTickModeCount = 6;
constexpr int kMajorTickLength = 20;
constexpr int kMediumTickLength = 10;
constexpr int kMinorTickLength = 5;
// Ticks are drawn only when their step is at least this many pixels.
constexpr double kMinTickStepPx = 4.0;
// The top ruler draws nothing at or left of this x: it is the corner above the left ruler.
constexpr int kRulerCorner = 30;

struct TTickMode {
    double StepMM;     // distance of two ticks in millimetres
    int MediumEvery;   // tick index multiple that makes a medium tick
    int MajorEvery;    // tick index multiple that makes a major tick
    bool NumberMedium; // numbers on medium and major ticks (else on major ticks only)
    int Multiplier;    // the k-th numbered tick reads k * Multiplier
    const char* Caption;
};

// The mode's row for the ruler system; a mode outside 0..5 gives mode 0.
const TTickMode& TickMode(int mode, TRulerSystem system);

// Pixels between two ticks at zoom factor z (pixels per millimetre).
double TickStepPx(int mode, TRulerSystem system, double z);

// The first mode whose step is longer than 12 pixels; mode 0 when none is.
int ChooseTickMode(double z, TRulerSystem system);

// Length of tick i (counted from 1 outward from the zero) and its number (0: no number).
int TickLength(const TTickMode& mode, long long i);
long long TickNumber(const TTickMode& mode, long long i);

// Paints the top ruler of the given size with its zero at client x0: caption, zero mark,
// ticks and numbers. Sets the canvas font and uses its pen.
void PaintTopRuler(TCanvas& canvas, QSize size, int x0, double z, int mode, TRulerSystem system);
// Paints the left ruler with its zero at client y0 (no caption).
void PaintLeftRuler(TCanvas& canvas, QSize size, int y0, double z, int mode, TRulerSystem system);

} // namespace kredix
