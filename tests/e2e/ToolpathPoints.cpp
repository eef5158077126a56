#include "tests/e2e/ToolpathPoints.h"

#include <QRegularExpression>
#include <QString>

namespace kredix::e2e {

namespace {

constexpr double kHpglUnitsPerMillimetre = 40.0;

} // namespace

std::vector<TToolpathPoint> HpglPoints(const QByteArray& hpgl)
{
    static const QRegularExpression move(QStringLiteral("^P([UD])(-?\\d+)[ ,](-?\\d+);$"));
    std::vector<TToolpathPoint> points;
    for (const QByteArray& line : hpgl.split('\n')) {
        const QRegularExpressionMatch match = move.match(QString::fromLatin1(line.trimmed()));
        if (match.hasMatch())
            points.push_back({match.captured(2).toDouble() / kHpglUnitsPerMillimetre,
                              match.captured(3).toDouble() / kHpglUnitsPerMillimetre,
                              match.captured(1) == QLatin1String("D")});
    }
    return points;
}

std::vector<TToolpathPoint> GcodePoints(const QByteArray& gcode)
{
    static const QRegularExpression move(QStringLiteral("\\bG0?([01]) X(-?[\\d.]+) Y(-?[\\d.]+)"));
    std::vector<TToolpathPoint> points;
    for (const QByteArray& line : gcode.split('\n')) {
        const QRegularExpressionMatch match = move.match(QString::fromLatin1(line));
        if (match.hasMatch())
            points.push_back(
                {match.captured(2).toDouble(), match.captured(3).toDouble(), match.captured(1) == QLatin1String("1")});
    }
    return points;
}

} // namespace kredix::e2e
