// Files written by other programs (ezdxf, pstoedit, Inkscape; see tests/fixtures/dxf/README.md):
// what the reader makes of each, in world coordinates, must be what ezdxf makes of the same file
// (world_dxf.py beside this test), within 0.01 drawing units. Curves are compared as drawn point
// sets both ways, so that an arc may stand against an ellipse or a polyline against its pieces;
// texts and points one for one; the entity types passed over by their counts.

#include "DxfTestSupport.h"
#include "document/dxf/DxfTexts.h"
#include "tests/TestSupport.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

using namespace kredix;
using namespace kredix::test;

namespace {

constexpr double kTolerance = 0.01;
constexpr double kFlattening = 0.001;
constexpr double kSampleStep = 0.02;
constexpr double kCell = 1.0;

using TPolyline = std::vector<Point3D>;

struct TText {
    double X, Y, AlignX, AlignY, Height, Angle;
    std::string Words;
};

struct TWorld {
    std::vector<TPolyline> Curves;
    std::vector<TText> Texts;
    std::vector<Point3D> Points;
    std::map<std::string, int> Skipped;
};

// ---- what ezdxf says ----

std::string HexToText(const QByteArray& hex)
{
    return hex == "-" ? std::string() : QByteArray::fromHex(hex).toStdString();
}

// ezdxf leaves "\U+XXXX" in a text as it stands; the reader turns it into the character.
std::string DecodeEscapes(const std::string& utf8)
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

TWorld ParseEzdxf(const QByteArray& output)
{
    TWorld world;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f[0] == "CURVE") {
            TPolyline curve;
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

// ---- what the reader says ----

TPolyline FlattenArc(const TDxfArcShape& arc)
{
    const double radius = std::max(std::hypot(arc.U.x, arc.U.y), std::hypot(arc.V.x, arc.V.y));
    const double step = radius > kFlattening ? 2.0 * std::acos(1.0 - kFlattening / radius) : arc.End - arc.Start;
    const int count = std::clamp(static_cast<int>(std::ceil((arc.End - arc.Start) / step)), 1, 100000);
    TPolyline points;
    for (int i = 0; i <= count; ++i)
        points.push_back(arc.PointAt(arc.Start + (arc.End - arc.Start) * i / count));
    return points;
}

TPolyline FlattenPath(const TDxfPathShape& path)
{
    TPolyline points;
    const std::size_t n = path.Points.size();
    const std::size_t segments = path.Closed ? n : (n > 0 ? n - 1 : 0);
    if (n > 0)
        points.push_back(path.Points[0]);
    for (std::size_t i = 0; i < segments; ++i) {
        if (!path.Arcs.empty() && path.Arcs[i]) {
            const TPolyline arc = FlattenArc(*path.Arcs[i]);
            points.insert(points.end(), arc.begin() + 1, arc.end());
        } else {
            points.push_back(path.Points[(i + 1) % n]);
        }
    }
    return points;
}

TWorld ReaderWorld(const std::vector<TRecordedShape>& shapes, const DXF_Reader& reader)
{
    TWorld world;
    for (const TRecordedShape& s : shapes) {
        switch (s.Kind) {
        case TRecordedShape::skLine: world.Curves.push_back({s.A, s.B}); break;
        case TRecordedShape::skArc: world.Curves.push_back(FlattenArc(s.Arc)); break;
        case TRecordedShape::skPath: world.Curves.push_back(FlattenPath(s.Path)); break;
        case TRecordedShape::skPoint: world.Points.push_back(s.A); break;
        case TRecordedShape::skText:
            world.Texts.push_back({s.Text.Insertion.x, s.Text.Insertion.y, s.Text.Alignment.x, s.Text.Alignment.y,
                                   s.Text.Height, s.Text.Angle * 180.0 / std::numbers::pi, S(s.Text.Text)});
            break;
        }
    }
    for (const auto& [name, count] : reader.SkippedEntities())
        world.Skipped[S(name)] = count;
    return world;
}

// ---- comparison ----

// The segments of a set of curves in cells of a grid, to find those near a point.
class TSegmentGrid {
public:
    explicit TSegmentGrid(const std::vector<TPolyline>& curves)
    {
        for (const TPolyline& c : curves)
            for (std::size_t i = 0; i + 1 < c.size(); ++i)
                Insert(c[i], c[i + 1]);
        for (const TPolyline& c : curves)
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
std::vector<Point3D> Uncovered(const std::vector<TPolyline>& from, const std::vector<TPolyline>& to)
{
    const TSegmentGrid grid(to);
    std::vector<Point3D> far;
    const auto check = [&](const Point3D& p) {
        if (grid.Distance(p) > kTolerance)
            far.push_back(p);
    };
    for (const TPolyline& c : from) {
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

double AngleDifference(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

bool SameText(const TText& a, const TText& b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y) <= kTolerance
           && std::hypot(a.AlignX - b.AlignX, a.AlignY - b.AlignY) <= kTolerance
           && std::fabs(a.Height - b.Height) <= kTolerance && AngleDifference(a.Angle, b.Angle) <= 0.01
           && a.Words == b.Words;
}

std::string Describe(const TText& t)
{
    return "\"" + t.Words + "\" at " + std::to_string(t.X) + ", " + std::to_string(t.Y) + " height "
           + std::to_string(t.Height) + " angle " + std::to_string(t.Angle);
}

void ExpectSameTexts(std::vector<TText> ours, const std::vector<TText>& theirs)
{
    EXPECT_EQ(ours.size(), theirs.size());
    for (const TText& t : theirs) {
        const auto it = std::find_if(ours.begin(), ours.end(), [&](const TText& o) { return SameText(o, t); });
        if (it == ours.end()) {
            ADD_FAILURE() << "no text like " << Describe(t);
            continue;
        }
        ours.erase(it);
    }
    for (const TText& t : ours)
        ADD_FAILURE() << "text of ours not in ezdxf's: " << Describe(t);
}

void ExpectSamePoints(std::vector<Point3D> ours, const std::vector<Point3D>& theirs)
{
    ASSERT_EQ(ours.size(), theirs.size());
    for (const Point3D& p : theirs) {
        const auto it = std::find_if(ours.begin(), ours.end(),
                                     [&](const Point3D& o) { return std::hypot(o.x - p.x, o.y - p.y) <= kTolerance; });
        ASSERT_NE(it, ours.end()) << p.x << ", " << p.y;
        ours.erase(it);
    }
}

void ExpectCovered(const std::vector<TPolyline>& from, const std::vector<TPolyline>& to, const char* what)
{
    const std::vector<Point3D> far = Uncovered(from, to);
    EXPECT_TRUE(far.empty()) << far.size() << " points " << what << ", the first at " << far.front().x << ", "
                             << far.front().y;
}

QByteArray RunEzdxf(const QString& path)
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

class ThirdPartyDxf : public ::testing::TestWithParam<const char*> {};

TEST_P(ThirdPartyDxf, ReadsWhatEzdxfReads)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    const QString path = FixturePath(QStringLiteral("dxf/") + QString::fromLatin1(GetParam()));
    const TWorld theirs = ParseEzdxf(RunEzdxf(path));
    ASSERT_FALSE(theirs.Curves.empty() && theirs.Skipped.empty());

    TScriptedPromptService prompts;
    if (!theirs.Skipped.empty())
        prompts.AnswerMessage(TModalResult::mrOk);
    const TReadResult read = ReadDxf(DXF_Reader::ReadBytes(path), prompts);
    EXPECT_TRUE(prompts.AllAnswered()) << ::testing::PrintToString(MessageTexts(prompts));
    for (const TPromptRecord& r : prompts.Requests())
        EXPECT_EQ(S(r.Caption), S(dxftext::SkippedCaption)) << S(r.Text);
    const TWorld ours = ReaderWorld(read.Shapes, *read.Reader);

    ExpectCovered(ours.Curves, theirs.Curves, "of ours off ezdxf's curves");
    ExpectCovered(theirs.Curves, ours.Curves, "of ezdxf's curves off ours");
    ExpectSameTexts(ours.Texts, theirs.Texts);
    ExpectSamePoints(ours.Points, theirs.Points);
    EXPECT_EQ(ours.Skipped, theirs.Skipped);
}

INSTANTIATE_TEST_SUITE_P(Dxf, ThirdPartyDxf,
                         ::testing::Values("ezdxf-r12.dxf", "ezdxf-r2000.dxf", "ezdxf-r2018.dxf", "pstoedit.dxf",
                                           "inkscape-r12.dxf", "inkscape-r14.dxf"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
