// The translations of files other programs wrote, against what those programs read from them.
// HPGL from pstoedit (text drawn as outlines), from Inkscape's HPGL export and two of hp2xx's
// packaged test files: the segments the translation draws against the segments hp2xx -t -n -m dxf
// reads, within 0.001 mm once the lower-left corners of both are aligned. DXF written by ezdxf:
// every entity the translation draws against what ezdxf reads. README.md in the fixtures' folder
// says how each file was made.

#include "tests/app/import/ImportTestSupport.h"

#include "app/import/DxfToMacro.h"
#include "app/import/PltToMacro.h"
#include "document/dxf/TDxfGroupReader.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace kdraw::test {
namespace {

using kredix::TDxfUnit;

constexpr double kTolerance = 0.001;

struct TSegment {
    TDoublePoint A;
    TDoublePoint B;
};

bool Same(TDoublePoint a, TDoublePoint b, double tolerance)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

bool SameSegment(const TSegment& s, const TSegment& t, double tolerance)
{
    return (Same(s.A, t.A, tolerance) && Same(s.B, t.B, tolerance))
           || (Same(s.A, t.B, tolerance) && Same(s.B, t.A, tolerance));
}

// Without dots (hp2xx draws the pen put down in place as a segment of 0.0002 mm; the translation
// draws nothing there) and without repeats; moved so that the least X and Y are 0.
std::vector<TSegment> Normalised(std::vector<TSegment> segments)
{
    std::erase_if(segments, [](const TSegment& s) { return Same(s.A, s.B, kTolerance); });
    double minX = INFINITY, minY = INFINITY;
    for (const TSegment& s : segments) {
        minX = std::min({minX, s.A.X, s.B.X});
        minY = std::min({minY, s.A.Y, s.B.Y});
    }
    std::vector<TSegment> unique;
    for (TSegment s : segments) {
        s.A = {s.A.X - minX, s.A.Y - minY};
        s.B = {s.B.X - minX, s.B.Y - minY};
        if (std::none_of(unique.begin(), unique.end(), [&](const TSegment& u) { return SameSegment(u, s, 1e-9); }))
            unique.push_back(s);
    }
    return unique;
}

std::vector<TSegment> SegmentsOf(const std::string& text)
{
    std::vector<TSegment> segments;
    for (const TTextShape& shape : ShapesOf(text)) {
        const TDoublePointArr& p = shape.Points;
        for (std::size_t i = 1; i < p.size(); ++i)
            segments.push_back({p[i - 1], p[i]});
        if (shape.Kind == "polygon")
            segments.push_back({p.back(), p.front()});
    }
    return segments;
}

// The LINE entities of the DXF file hp2xx writes for the HPGL file.
std::vector<TSegment> Hp2xxSegments(const QString& hpgl)
{
    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("hp2xx.dxf"));
    QProcess hp2xx;
    hp2xx.setProcessChannelMode(QProcess::MergedChannels);
    hp2xx.start(QStringLiteral("hp2xx"), {QStringLiteral("-t"), QStringLiteral("-n"), QStringLiteral("-m"),
                                          QStringLiteral("dxf"), QStringLiteral("-f"), dxf, hpgl});
    if (!hp2xx.waitForFinished(60000) || hp2xx.exitCode() != 0) {
        ADD_FAILURE() << "hp2xx: " << hp2xx.readAll().toStdString();
        return {};
    }
    QFile file(dxf);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    kredix::TDxfGroupReader reader(bytes);
    std::vector<TSegment> segments;
    TSegment* line = nullptr;
    for (int code = reader.NextGroupCode(); code != kredix::TDxfGroupReader::kNoGroup; code = reader.NextGroupCode()) {
        const double value = kredix::TDxfGroupReader::ParseDouble(reader.Value()).value_or(0.0);
        if (code == 0) {
            line = reader.ValueIs("LINE") ? &segments.emplace_back() : nullptr;
        } else if (line) {
            if (code == 10)
                line->A.X = value;
            else if (code == 20)
                line->A.Y = value;
            else if (code == 11)
                line->B.X = value;
            else if (code == 21)
                line->B.Y = value;
        }
    }
    return segments;
}

class HpglThirdPartyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HpglThirdPartyTest, DrawsTheSegmentsHp2xxReads)
{
    const QString path = kredix::test::FixturePath(QStringLiteral("import/") + QString::fromLatin1(GetParam()));
    const QByteArray bytes = kredix::test::ReadFixture(QStringLiteral("import/") + QString::fromLatin1(GetParam()));
    ASSERT_FALSE(bytes.isEmpty());
    const std::string text = PltToMacro(std::string_view(bytes.constData(), std::size_t(bytes.size())), 1016);
    ExpectOnlyGeneratedStatements(text);
    const std::vector<TSegment> ours = Normalised(SegmentsOf(text));
    const std::vector<TSegment> theirs = Normalised(Hp2xxSegments(path));
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(ours.size(), theirs.size());
    std::vector<bool> matched(theirs.size(), false);
    int missing = 0;
    for (const TSegment& s : ours) {
        std::size_t i = 0;
        while (i < theirs.size() && (matched[i] || !SameSegment(s, theirs[i], kTolerance)))
            ++i;
        if (i == theirs.size()) {
            if (++missing <= 5)
                ADD_FAILURE() << "drawn but not read by hp2xx: (" << s.A.X << ", " << s.A.Y << ") - (" << s.B.X << ", "
                              << s.B.Y << ")";
            continue;
        }
        matched[i] = true;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(std::count(matched.begin(), matched.end(), false), 0) << "read by hp2xx but not drawn";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HpglThirdPartyTest,
                         ::testing::Values("pstoedit-text.plt", "inkscape-shapes.plt", "colors.hp", "acad.hp"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// --- DXF written by ezdxf ---------------------------------------------------------------------------

const std::map<int, std::string> kColourNames = {
    {2, "$0000ffff"}, {20, "clred"},      {30, "$000080f4"},  {114, "clgreen"},
    {150, "clblue"},  {184, "$00710D34"}, {230, "$00722FEE"},
};

std::string ColourName(int number)
{
    const auto found = kColourNames.find(number);
    return found == kColourNames.end() ? "clBlack" : found->second;
}

// The lines read_import_dxf.py prints for the file.
QList<QByteArray> EzdxfReading(const QString& path, QStringList options = {})
{
    QProcess python;
    options.prepend(QStringLiteral(KREDIX_FIXTURES_DIR "/../app/import/read_import_dxf.py"));
    options.append(path);
    python.start(QStringLiteral("/usr/bin/python3"), options);
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "read_import_dxf.py: " << python.readAllStandardError().toStdString();
        return {};
    }
    return python.readAllStandardOutput().split('\n');
}

// ezdxf's reading as shapes: LINE, ARC and CIRCLE set their colour, polylines only their own.
std::vector<TTextShape> EzdxfShapes(const QString& path)
{
    std::vector<TTextShape> shapes;
    std::string colour = "clBlack";
    for (const QByteArray& line : EzdxfReading(path)) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 2)
            continue;
        const std::string kind = words[0].toStdString();
        const bool ownColour = words[1] != "-";
        if (kind != "POLYLINE" || ownColour)
            colour = ownColour ? ColourName(words[1].toInt()) : "clBlack";
        std::vector<double> n;
        for (qsizetype i = kind == "POLYLINE" ? 3 : 2; i < words.size(); ++i)
            n.push_back(words[i].toDouble());
        TTextShape shape;
        shape.Colour = colour;
        if (kind == "LINE") {
            shape.Kind = "line";
            shape.Points = {{n[0], n[1]}, {n[2], n[3]}};
        } else if (kind == "ARC" || kind == "CIRCLE") {
            shape.Kind = kind == "ARC" ? "arc" : "circle";
            shape.Points = {{n[0], n[1]}};
            shape.Radius = n[2];
            if (kind == "ARC") {
                shape.StartDegrees = n[3];
                shape.EndDegrees = n[4];
            }
        } else {
            shape.Kind = words[2] == "1" ? "polygon" : "polyline";
            for (std::size_t i = 0; i + 1 < n.size(); i += 2)
                shape.Points.push_back({n[i], n[i + 1]});
        }
        shapes.push_back(shape);
    }
    return shapes;
}

class DxfThirdPartyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DxfThirdPartyTest, DrawsWhatEzdxfReads)
{
    const QString name = QString::fromLatin1(GetParam());
    const QByteArray bytes = kredix::test::ReadFixture(name);
    ASSERT_FALSE(bytes.isEmpty());
    const std::string_view file(bytes.constData(), std::size_t(bytes.size()));
    const std::optional<TDxfUnit> units = DxfHeaderUnits(file);
    const std::string text = DxfToMacro(file, {TDxfUnit::duMillimetre, 100}).Text;
    ExpectOnlyGeneratedStatements(text);
    const std::vector<TTextShape> ours = ShapesOf(text);
    const std::vector<TTextShape> theirs = EzdxfShapes(kredix::test::FixturePath(name));
    ASSERT_FALSE(theirs.empty());
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "shape " << i << " " << theirs[i].Kind);
        EXPECT_EQ(ours[i].Kind, theirs[i].Kind);
        EXPECT_EQ(ours[i].Colour, theirs[i].Colour);
        ASSERT_EQ(ours[i].Points.size(), theirs[i].Points.size());
        for (std::size_t k = 0; k < ours[i].Points.size(); ++k)
            EXPECT_TRUE(Same(ours[i].Points[k], theirs[i].Points[k], kTolerance)) << "point " << k;
        EXPECT_NEAR(ours[i].Radius, theirs[i].Radius, kTolerance);
        EXPECT_NEAR(ours[i].StartDegrees, theirs[i].StartDegrees, kTolerance);
        EXPECT_NEAR(ours[i].EndDegrees, theirs[i].EndDegrees, kTolerance);
    }
    if (std::string_view(GetParam()) == "import/ezdxf-r2000.dxf") {
        EXPECT_EQ(units, TDxfUnit::duMillimetre);
    }
}

// Inkscape's R12 output and the ezdxf R12 file rewritten the same way write their group codes
// without padding ("0", not "  0").
INSTANTIATE_TEST_SUITE_P(Fixtures, DxfThirdPartyTest,
                         ::testing::Values("import/ezdxf-r12.dxf", "import/ezdxf-r2000.dxf",
                                           "import/ezdxf-r12-unpadded.dxf", "dxf/inkscape-r12.dxf"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// --- Polyline bulges, against ezdxf's arcs -----------------------------------------------------------

constexpr double kArcTolerance = 0.01;

// A line (Radius 0) or a counter-clockwise arc from StartDegrees to EndDegrees.
struct TOutlinePart {
    TDoublePoint A;
    TDoublePoint B;
    TDoublePoint Centre;
    double Radius = 0.0;
    double StartDegrees = 0.0;
    double EndDegrees = 0.0;
};

double Distance(TDoublePoint a, TDoublePoint b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

double DistanceToChord(TDoublePoint p, TDoublePoint a, TDoublePoint b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0.0;
    return Distance(p, {a.X + t * dx, a.Y + t * dy});
}

TDoublePoint OnCircle(TDoublePoint centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)};
}

double DistanceToPart(TDoublePoint p, const TOutlinePart& part)
{
    if (part.Radius == 0.0)
        return DistanceToChord(p, part.A, part.B);
    const double sweep = std::fmod(part.EndDegrees - part.StartDegrees + 720.0, 360.0);
    const double at = std::atan2(p.Y - part.Centre.Y, p.X - part.Centre.X) * 180.0 / std::numbers::pi;
    if (std::fmod(at - part.StartDegrees + 720.0, 360.0) <= sweep)
        return std::abs(Distance(p, part.Centre) - part.Radius);
    return std::min(Distance(p, OnCircle(part.Centre, part.Radius, part.StartDegrees)),
                    Distance(p, OnCircle(part.Centre, part.Radius, part.EndDegrees)));
}

// The lines and arcs ezdxf makes of the polylines' segments.
std::vector<TOutlinePart> EzdxfSegments(const QString& path)
{
    std::vector<TOutlinePart> parts;
    for (const QByteArray& line : EzdxfReading(path, {QStringLiteral("--segments")})) {
        const QList<QByteArray> words = line.split(' ');
        std::vector<double> n;
        for (qsizetype i = 2; i < words.size(); ++i)
            n.push_back(words[i].toDouble());
        if (words[0] == "LINE" && n.size() == 4)
            parts.push_back({{n[0], n[1]}, {n[2], n[3]}});
        else if (words[0] == "ARC" && n.size() == 5)
            parts.push_back({{}, {}, {n[0], n[1]}, n[2], n[3], n[4]});
    }
    return parts;
}

// The chords the text draws: each polyline's and polygon's segments, a polygon's closing one too.
std::vector<std::pair<TDoublePoint, TDoublePoint>> ChordsOf(const std::vector<TTextShape>& shapes)
{
    std::vector<std::pair<TDoublePoint, TDoublePoint>> chords;
    for (const TTextShape& shape : shapes) {
        const TDoublePointArr& p = shape.Points;
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            chords.push_back({p[i], p[i + 1]});
        if (shape.Kind == "polygon" && p.size() > 2)
            chords.push_back({p.back(), p.front()});
    }
    return chords;
}

// Every point and chord the translation draws lies within 0.01 mm of ezdxf's lines and arcs, and
// the middle of every arc ezdxf reads lies within 0.01 mm of a drawn chord: the arcs are drawn,
// not cut short by their chords.
TEST(DxfBulgeTest, PolylineArcsAreDrawnWithinAHundredthOfWhatEzdxfReads)
{
    const QString name = QStringLiteral("import/ezdxf-bulges.dxf");
    const QByteArray bytes = kredix::test::ReadFixture(name);
    const std::string text =
        DxfToMacro(std::string_view(bytes.constData(), std::size_t(bytes.size())), {TDxfUnit::duMillimetre, 100}).Text;
    ExpectOnlyGeneratedStatements(text);
    const std::vector<TTextShape> shapes = ShapesOf(text);
    ASSERT_EQ(shapes.size(), 4u);
    const std::vector<TOutlinePart> theirs = EzdxfSegments(kredix::test::FixturePath(name));
    ASSERT_EQ(std::count_if(theirs.begin(), theirs.end(), [](const TOutlinePart& p) { return p.Radius > 0; }), 8);
    const auto nearTheirs = [&](TDoublePoint p) {
        return std::any_of(theirs.begin(), theirs.end(),
                           [&](const TOutlinePart& part) { return DistanceToPart(p, part) <= kArcTolerance; });
    };
    const auto chords = ChordsOf(shapes);
    for (const auto& [a, b] : chords) {
        EXPECT_TRUE(nearTheirs(a)) << a.X << " " << a.Y;
        EXPECT_TRUE(nearTheirs({(a.X + b.X) / 2, (a.Y + b.Y) / 2})) << a.X << " " << a.Y << " to " << b.X << " " << b.Y;
    }
    for (const TOutlinePart& arc : theirs) {
        if (arc.Radius == 0.0)
            continue;
        const double sweep = std::fmod(arc.EndDegrees - arc.StartDegrees + 720.0, 360.0);
        const TDoublePoint middle = OnCircle(arc.Centre, arc.Radius, arc.StartDegrees + sweep / 2);
        EXPECT_TRUE(
            std::any_of(chords.begin(), chords.end(),
                        [&](const auto& c) { return DistanceToChord(middle, c.first, c.second) <= kArcTolerance; }))
            << "arc about " << arc.Centre.X << " " << arc.Centre.Y;
    }
}

// --- Outlines in world coordinates, against ezdxf's ------------------------------------------------

// The drawn points lie within 0.01 mm of the entities; ezdxf's within 0.001 mm.
constexpr double kOutlineTolerance = 0.012;

using TChain = std::vector<TDoublePoint>;

// What each shape draws as a chain of points: arcs and circles at every degree (their chords
// stray less than 0.001 mm at these radii), a polygon back to its first point.
std::vector<TChain> ChainsOf(const std::vector<TTextShape>& shapes)
{
    std::vector<TChain> chains;
    for (const TTextShape& shape : shapes) {
        TChain& chain = chains.emplace_back();
        if (shape.Kind == "arc" || shape.Kind == "circle") {
            const double start = shape.Kind == "arc" ? shape.StartDegrees : 0.0;
            const double sweep = shape.Kind == "arc" ? std::fmod(shape.EndDegrees - start + 720.0, 360.0) : 360.0;
            for (int k = 0; k <= int(std::ceil(sweep)); ++k)
                chain.push_back(OnCircle(shape.Points[0], shape.Radius, start + std::min<double>(k, sweep)));
            continue;
        }
        chain = shape.Points;
        if (shape.Kind == "polygon")
            chain.push_back(chain.front());
    }
    return chains;
}

std::vector<TChain> EzdxfOutlines(const QString& path)
{
    std::vector<TChain> chains;
    for (const QByteArray& line : EzdxfReading(path, {QStringLiteral("--outlines")})) {
        const QList<QByteArray> words = line.split(' ');
        if (words[0] != "OUTLINE")
            continue;
        TChain& chain = chains.emplace_back();
        for (qsizetype i = 1; i + 1 < words.size(); i += 2)
            chain.push_back({words[i].toDouble(), words[i + 1].toDouble()});
    }
    return chains;
}

bool NearChains(TDoublePoint p, const std::vector<TChain>& chains)
{
    for (const TChain& chain : chains) {
        if (chain.size() == 1 && Distance(p, chain[0]) <= kOutlineTolerance)
            return true;
        for (std::size_t i = 1; i < chain.size(); ++i)
            if (DistanceToChord(p, chain[i - 1], chain[i]) <= kOutlineTolerance)
                return true;
    }
    return false;
}

// Every point of one side, and the middle of each of its chords, lies on the other side's outlines.
int PointsOffTheOther(const std::vector<TChain>& from, const std::vector<TChain>& to, const char* side)
{
    int off = 0;
    for (const TChain& chain : from)
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const TDoublePoint p =
                i == 0 ? chain[0] : TDoublePoint{(chain[i - 1].X + chain[i].X) / 2, (chain[i - 1].Y + chain[i].Y) / 2};
            for (TDoublePoint q : {p, chain[i]})
                if (!NearChains(q, to) && ++off <= 5)
                    ADD_FAILURE() << side << " (" << q.X << ", " << q.Y << ") lies on no outline of the other";
        }
    return off;
}

class DxfOutlineTest : public ::testing::TestWithParam<const char*> {};

// Entities of mirrored and tilted planes (circles, arcs, light-weight and old-style polylines with
// bulges and an elevation) and meshes draw where ezdxf places them, and nothing else.
TEST_P(DxfOutlineTest, DrawsTheOutlinesEzdxfPlaces)
{
    const QString name = QStringLiteral("import/") + QString::fromLatin1(GetParam());
    const QByteArray bytes = kredix::test::ReadFixture(name);
    ASSERT_FALSE(bytes.isEmpty());
    const TDxfTranslation translation =
        DxfToMacro(std::string_view(bytes.constData(), std::size_t(bytes.size())), {TDxfUnit::duMillimetre, 100});
    ExpectOnlyGeneratedStatements(translation.Text);
    EXPECT_TRUE(translation.Skipped.Notice(false).isEmpty()) << translation.Skipped.Notice(false).toStdString();
    const std::vector<TChain> ours = ChainsOf(ShapesOf(translation.Text));
    const std::vector<TChain> theirs = EzdxfOutlines(kredix::test::FixturePath(name));
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(PointsOffTheOther(ours, theirs, "drawn"), 0);
    EXPECT_EQ(PointsOffTheOther(theirs, ours, "ezdxf's"), 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DxfOutlineTest, ::testing::Values("ezdxf-extrusion.dxf", "ezdxf-meshes.dxf"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace kdraw::test
