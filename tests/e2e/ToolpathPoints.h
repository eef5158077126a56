#pragma once
// The points a plotter or a mill goes through, read from the two texts the hand-off joins: the
// editor's HPGL (40 units to the millimetre, one "PUx y;" or "PDx y;" per line) and the
// converter's G-code ("G00" travel and "G01" cut moves with X and Y in millimetres; moves of Z
// alone are left out).

#include <QByteArray>

#include <vector>

namespace kredix::e2e {

struct TToolpathPoint {
    double X = 0;
    double Y = 0;
    // Reached with the pen down (cutting), not travelling.
    bool Down = false;
};

std::vector<TToolpathPoint> HpglPoints(const QByteArray& hpgl);
std::vector<TToolpathPoint> GcodePoints(const QByteArray& gcode);

} // namespace kredix::e2e
