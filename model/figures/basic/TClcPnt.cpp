#include "model/figures/basic/TClcPnt.h"

#include "model/figures/basic/FigureTexts.h"

#include <cmath>

namespace kredix {

EArcRadius::EArcRadius() : Exception(texts::ArcRadiusTooSmall) {}

void TClcPnt::ChooseLine()
{
    const TClcPntData& d = FData;
    double dirX = d.MidX - d.RefX;
    double dirY = d.MidY - d.RefY;
    const bool onMidpoint = dirX == 0.0 && dirY == 0.0;
    if (onMidpoint) {
        // The perpendicular bisector runs across the chord.
        dirX = -(d.Y2 - d.Y1);
        dirY = d.X2 - d.X1;
    }
    FVertical = dirX == 0.0;
    FLineX = onMidpoint ? d.MidX : d.RefX;
    if (!FVertical) {
        FSlope = dirY / dirX;
        FIntercept = onMidpoint ? d.MidY - FSlope * d.MidX : d.RefY - FSlope * d.RefX;
    }
}

// x = FLineX: y² − 2·Y1·y + (Y1² + x² − 2·x·X1 + X1² − R²) = 0.
void TClcPnt::SolveVertical()
{
    const TClcPntData& d = FData;
    FA = 1.0;
    FB = -2.0 * d.Y1;
    FC = d.Y1 * d.Y1 + FLineX * FLineX - 2.0 * FLineX * d.X1 + d.X1 * d.X1 - d.Radius * d.Radius;
}

// y = k·x + m: (k² + 1)·x² + (2·k·m − 2·X1 − 2·k·Y1)·x + (X1² + m² − 2·m·Y1 + Y1² − R²) = 0.
void TClcPnt::SolveSloped()
{
    const TClcPntData& d = FData;
    const double k = FSlope;
    const double m = FIntercept;
    FA = k * k + 1.0;
    FB = 2.0 * k * m - 2.0 * d.X1 - 2.0 * k * d.Y1;
    FC = d.X1 * d.X1 + m * m - 2.0 * m * d.Y1 + d.Y1 * d.Y1 - d.Radius * d.Radius;
}

void TClcPnt::Calculate(TClcPntData& data)
{
    FData.MidX = (FData.X1 + FData.X2) / 2.0;
    FData.MidY = (FData.Y1 + FData.Y2) / 2.0;
    ChooseLine();
    if (FVertical)
        SolveVertical();
    else
        SolveSloped();
    const double discriminant = FB * FB - 4.0 * FA * FC;
    if (!(discriminant >= 0.0) || !std::isfinite(discriminant))
        throw EArcRadius();
    const double root = std::sqrt(discriminant);
    const double first = (-FB - root) / (2.0 * FA);
    const double second = (root - FB) / (2.0 * FA);
    if (FVertical) {
        FData.Centre1X = FData.Centre2X = FLineX;
        FData.Centre1Y = first;
        FData.Centre2Y = second;
    } else {
        FData.Centre1X = first;
        FData.Centre1Y = FSlope * first + FIntercept;
        FData.Centre2X = second;
        FData.Centre2Y = FSlope * second + FIntercept;
    }
    data = FData;
}

} // namespace kredix
