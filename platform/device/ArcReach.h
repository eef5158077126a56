#pragma once
// Plane geometry that Frezik's conversion and the check before a send share: turning a point about a
// centre, and how far an arc reaches along the axes.

namespace kredix {

inline constexpr double kFullTurn = 360; // degrees

struct TPlanePoint {
    double X = 0, Y = 0;
};

// The centre plus the offset (dx, dy) turned by `radians`, counter-clockwise for a positive angle.
TPlanePoint TurnedAbout(double centreX, double centreY, double dx, double dy, double radians);

// The largest |x| and |y| the arc about the centre reaches from the start point, turning
// `sweepDegrees` (counter-clockwise when positive): at its ends, or where it passes one of the
// four directions along the axes from the centre.
TPlanePoint ArcReach(double centreX, double centreY, double startX, double startY, double sweepDegrees);

} // namespace kredix
