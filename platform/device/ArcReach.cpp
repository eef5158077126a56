#include "platform/device/ArcReach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kredix {

TPlanePoint TurnedAbout(double centreX, double centreY, double dx, double dy, double radians)
{
    return {centreX + dx * std::cos(radians) - dy * std::sin(radians),
            centreY + dx * std::sin(radians) + dy * std::cos(radians)};
}

TPlanePoint ArcReach(double centreX, double centreY, double startX, double startY, double sweepDegrees)
{
    constexpr std::array<TPlanePoint, 4> kAxes{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const double dx = startX - centreX;
    const double dy = startY - centreY;
    const double radius = std::hypot(dx, dy);
    const double startDegrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    const TPlanePoint end = TurnedAbout(centreX, centreY, dx, dy, sweepDegrees * std::numbers::pi / 180);
    TPlanePoint reach{std::max(std::fabs(startX), std::fabs(end.X)), std::max(std::fabs(startY), std::fabs(end.Y))};
    for (std::size_t axis = 0; axis < kAxes.size(); ++axis) {
        const double towards = double(axis) * 90;
        const double turn = sweepDegrees >= 0 ? std::fmod(towards - startDegrees + 2 * kFullTurn, kFullTurn)
                                              : std::fmod(startDegrees - towards + 2 * kFullTurn, kFullTurn);
        if (turn > std::fabs(sweepDegrees))
            continue;
        reach.X = std::max(reach.X, std::fabs(centreX + radius * kAxes[axis].X));
        reach.Y = std::max(reach.Y, std::fabs(centreY + radius * kAxes[axis].Y));
    }
    return reach;
}

} // namespace kredix
