#pragma once
// TClcPnt: finds the centre of a circular arc through two points with a given radius. The
// centre lies on the line through a reference point (the arc's present centre, on the chord's
// perpendicular bisector) and the chord's midpoint, at the radius from the chord's first end;
// there are two candidates, one on each side of the chord. A plain object.

#include "platform/system/Exception.h"

namespace kredix {

// Thirteen doubles: the chord's ends, the reference point and the radius in; the chord's midpoint
// and the two candidate centres out.
struct TClcPntData {
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    double RefX = 0.0;
    double RefY = 0.0;
    double Radius = 0.0;
    double MidX = 0.0;
    double MidY = 0.0;
    double Centre1X = 0.0;
    double Centre1Y = 0.0;
    double Centre2X = 0.0;
    double Centre2Y = 0.0;
};

// Raised when no circle of the radius passes through both ends (a radius below half the chord).
class EArcRadius : public Exception {
public:
    EArcRadius();
};

class TClcPnt {
public:
    void SetData(const TClcPntData& data) { FData = data; }
    // Computes the midpoint and both candidates (Centre1 from the smaller root of x, or of y on a
    // vertical line) and copies the whole record to data. A reference point on the midpoint gives
    // no line; the chord's perpendicular bisector is then taken (a vertical line when the chord's
    // ends coincide). Raises EArcRadius, leaving data unchanged, when the line misses the circle
    // or the radius is not a finite number.
    void Calculate(TClcPntData& data);

private:
    // The line x = RefX, or y = Slope * x + Intercept.
    void ChooseLine();
    void SolveVertical();
    void SolveSloped();

    TClcPntData FData;
    double FSlope = 0.0;
    double FIntercept = 0.0;
    double FLineX = 0.0;
    bool FVertical = false;
    double FA = 0.0;
    double FB = 0.0;
    double FC = 0.0;
};

} // namespace kredix
