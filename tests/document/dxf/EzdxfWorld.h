#pragma once
// What ezdxf makes of a DXF file in world coordinates (world_dxf.py beside this header), and how
// another reading of the same file is compared with it within kTolerance drawing units: curves as
// drawn point sets both ways, so that an arc may stand against an ellipse or a polyline against its
// pieces; texts and points one for one.

#include "document/dxf/DxfGeometry.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace kredix::test {

constexpr double kTolerance = 0.01;
constexpr double kFlattening = 0.001;
constexpr double kSampleStep = 0.02;
constexpr double kCell = 1.0;

using TCurve = std::vector<Point3D>;

struct TWorldText {
    double X, Y, AlignX, AlignY, Height, Angle;
    std::string Words;
};

struct TWorld {
    std::vector<TCurve> Curves;
    std::vector<TWorldText> Texts;
    std::vector<Point3D> Points;
    std::map<std::string, int> Skipped;
};

// ---- what ezdxf says ----

inline std::string HexToText(const QByteArray& hex)
{
    return hex == "-" ? std::string() : QByteArray::fromHex(hex).toStdString();
}

// ezdxf leaves "\U+XXXX" in a text as it stands; the reader turns it into the character.
inline std::string DecodeEscapes(const std::string& utf8)
{
    QString text = QString::fromStdString(utf8);
    for (qsizetype i = text.indexOf(QLatin1String("\\U+")); i >= 0; i = text.indexOf(QLatin1String("\\U+"), i + 1)) {
        bool ok = false;
        const uint code = text.mid(i + 3, 4).toUInt(&ok, 16);
        if (ok)
            text.replace(i, 7, QChar(static_cast<char16_t>(code)));
    }
    return text.toStdString();
}

inline TWorld ParseEzdxf(const QByteArray& output)
{
    TWorld world;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f[0] == "CURVE") {
            TCurve curve;
            for (qsizetype i = 1; i + 1 < f.size(); i += 2)
                curve.push_back({f[i].toDouble(), f[i + 1].toDouble(), 0});
            world.Curves.push_back(curve);
        } else if (f[0] == "TEXT") {
            world.Texts.push_back({f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble(),
                                   f[6].toDouble(), DecodeEscapes(HexToText(f[7]))});
        } else if (f[0] == "POINT") {
            world.Points.push_back({f[1].toDouble(), f[2].toDouble(), 0});
        } else if (f[0] == "SKIP") {
            ++world.Skipped[f[1].toStdString()];
        }
    }
    return world;
}

// ---- comparison ----

// The segments of a set of curves in cells of a grid, to find those near a point.
class TSegmentGrid {
public:
    explicit TSegmentGrid(const std::vector<TCurve>& curves)
    {
        for (const TCurve& c : curves)
            for (std::size_t i = 0; i + 1 < c.size(); ++i)
                Insert(c[i], c[i + 1]);
        for (const TCurve& c : curves)
            if (c.size() == 1)
                Insert(c[0], c[0]);
    }

    double Distance(const Point3D& p) const
    {
        const auto it = FCells.find(Key(Cell(p.x), Cell(p.y)));
        double best = 1e300;
        if (it != FCells.end())
            for (std::size_t s : it->second)
                best = std::min(best, SegmentDistance(p, FSegments[s].first, FSegments[s].second));
        return best;
    }

private:
    static long long Cell(double v) { return static_cast<long long>(std::floor(v / kCell)); }
    static long long Key(long long x, long long y) { return x * 1000003LL + y; }

    static double SegmentDistance(const Point3D& p, const Point3D& a, const Point3D& b)
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
    }

    void Insert(const Point3D& a, const Point3D& b)
    {
        const std::size_t index = FSegments.size();
        FSegments.emplace_back(a, b);
        for (long long x = Cell(std::min(a.x, b.x) - kTolerance); x <= Cell(std::max(a.x, b.x) + kTolerance); ++x)
            for (long long y = Cell(std::min(a.y, b.y) - kTolerance); y <= Cell(std::max(a.y, b.y) + kTolerance); ++y)
                FCells[Key(x, y)].push_back(index);
    }

    std::vector<std::pair<Point3D, Point3D>> FSegments;
    std::unordered_map<long long, std::vector<std::size_t>> FCells;
};

// Points along every curve of From that lie farther than the tolerance from every curve of To.
inline std::vector<Point3D> Uncovered(const std::vector<TCurve>& from, const std::vector<TCurve>& to)
{
    const TSegmentGrid grid(to);
    std::vector<Point3D> far;
    const auto check = [&](const Point3D& p) {
        if (grid.Distance(p) > kTolerance)
            far.push_back(p);
    };
    for (const TCurve& c : from) {
        for (std::size_t i = 0; i + 1 < c.size(); ++i) {
            const double length = std::hypot(c[i + 1].x - c[i].x, c[i + 1].y - c[i].y);
            const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
            for (int k = 0; k < steps; ++k)
                check({c[i].x + (c[i + 1].x - c[i].x) * k / steps, c[i].y + (c[i + 1].y - c[i].y) * k / steps, 0});
        }
        if (!c.empty())
            check(c.back());
    }
    return far;
}

inline double AngleDifference(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

inline bool SameText(const TWorldText& a, const TWorldText& b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y) <= kTolerance
           && std::hypot(a.AlignX - b.AlignX, a.AlignY - b.AlignY) <= kTolerance
           && std::fabs(a.Height - b.Height) <= kTolerance && AngleDifference(a.Angle, b.Angle) <= 0.01
           && a.Words == b.Words;
}

inline std::string Describe(const TWorldText& t)
{
    return "\"" + t.Words + "\" at " + std::to_string(t.X) + ", " + std::to_string(t.Y) + " height "
           + std::to_string(t.Height) + " angle " + std::to_string(t.Angle);
}

inline void ExpectSameTexts(std::vector<TWorldText> ours, const std::vector<TWorldText>& theirs)
{
    EXPECT_EQ(ours.size(), theirs.size());
    for (const TWorldText& t : theirs) {
        const auto it = std::find_if(ours.begin(), ours.end(), [&](const TWorldText& o) { return SameText(o, t); });
        if (it == ours.end()) {
            ADD_FAILURE() << "no text like " << Describe(t);
            continue;
        }
        ours.erase(it);
    }
    for (const TWorldText& t : ours)
        ADD_FAILURE() << "text of ours not in ezdxf's: " << Describe(t);
}

inline void ExpectSamePoints(std::vector<Point3D> ours, const std::vector<Point3D>& theirs)
{
    ASSERT_EQ(ours.size(), theirs.size());
    for (const Point3D& p : theirs) {
        const auto it = std::find_if(ours.begin(), ours.end(),
                                     [&](const Point3D& o) { return std::hypot(o.x - p.x, o.y - p.y) <= kTolerance; });
        ASSERT_NE(it, ours.end()) << p.x << ", " << p.y;
        ours.erase(it);
    }
}

inline void ExpectCovered(const std::vector<TCurve>& from, const std::vector<TCurve>& to, const char* what)
{
    const std::vector<Point3D> far = Uncovered(from, to);
    EXPECT_TRUE(far.empty()) << far.size() << " points " << what << ", the first at " << far.front().x << ", "
                             << far.front().y;
}

inline QByteArray RunEzdxf(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KREDIX_FIXTURES_DIR "/../document/dxf/world_dxf.py"), path});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        ADD_FAILURE() << "world_dxf.py: " << python.readAllStandardError().toStdString();
        return {};
    }
    return python.readAllStandardOutput();
}

} // namespace kredix::test
