// Files written by other programs (ezdxf, pstoedit, Inkscape; see tests/fixtures/dxf/README.md):
// what the reader makes of each, in world coordinates, must be what ezdxf makes of the same file
// (world_dxf.py beside this test), within 0.01 drawing units. Curves are compared as drawn point
// sets both ways, so that an arc may stand against an ellipse or a polyline against its pieces;
// texts and points one for one; the entity types passed over by their counts.

#include "DxfTestSupport.h"
#include "EzdxfWorld.h"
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

// ---- what the reader says ----

TCurve FlattenArc(const TDxfArcShape& arc)
{
    const double radius = std::max(std::hypot(arc.U.x, arc.U.y), std::hypot(arc.V.x, arc.V.y));
    const double step = radius > kFlattening ? 2.0 * std::acos(1.0 - kFlattening / radius) : arc.End - arc.Start;
    const int count = std::clamp(static_cast<int>(std::ceil((arc.End - arc.Start) / step)), 1, 100000);
    TCurve points;
    for (int i = 0; i <= count; ++i)
        points.push_back(arc.PointAt(arc.Start + (arc.End - arc.Start) * i / count));
    return points;
}

TCurve FlattenPath(const TDxfPathShape& path)
{
    TCurve points;
    const std::size_t n = path.Points.size();
    const std::size_t segments = path.Closed ? n : (n > 0 ? n - 1 : 0);
    if (n > 0)
        points.push_back(path.Points[0]);
    for (std::size_t i = 0; i < segments; ++i) {
        if (!path.Arcs.empty() && path.Arcs[i]) {
            const TCurve arc = FlattenArc(*path.Arcs[i]);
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
    const TReadResult read =
        ReadDxf(test::ReadFixture(QStringLiteral("dxf/") + QString::fromLatin1(GetParam())), prompts);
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
                                           "inkscape-r12.dxf", "inkscape-r14.dxf", "pstoedit-mm.dxf",
                                           "ezdxf-block-colours.dxf", "ezdxf-wrong-extents.dxf"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
