// Cutting lines and filled outlines to a rectangle: pieces of a line that leaves and enters, a
// closed line whose first and last pieces join, a filled outline's area inside, and what lies
// wholly outside or on the edge.

#include "document/import/RectangleClip.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

constexpr TDoubleRect kClip{0.0, 0.0, 10.0, 10.0};

struct TLineCase {
    const char* Name;
    TDoublePointArr Points;
    bool Closed;
    std::vector<TDoublePointArr> Expected;
};

TEST(RectangleClip, LinesKeepTheirPiecesInside)
{
    const TLineCase cases[] = {
        {"inside", {{1, 1}, {9, 9}}, false, {{{1, 1}, {9, 9}}}},
        {"outside", {{11, 1}, {20, 9}}, false, {}},
        {"through", {{-5, 5}, {15, 5}}, false, {{{0, 5}, {10, 5}}}},
        {"out and back in", {{5, 5}, {15, 5}, {15, 8}, {5, 8}}, false, {{{5, 5}, {10, 5}}, {{10, 8}, {5, 8}}}},
        {"along the edge", {{0, 0}, {10, 0}}, false, {{{0, 0}, {10, 0}}}},
        {"closed, starting inside", {{5, 5}, {15, 5}, {15, 8}, {5, 8}}, true, {{{10, 8}, {5, 8}, {5, 5}, {10, 5}}}},
    };
    for (const TLineCase& c : cases)
        EXPECT_EQ(ClipLine(c.Points, c.Closed, kClip), c.Expected) << c.Name;
}

TEST(RectangleClip, FilledOutlinesKeepTheirAreaInside)
{
    const TDoublePointArr square{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}};
    EXPECT_EQ(PointsBounds(ClipPolygon(square, kClip)), kClip);
    const TDoublePointArr triangle{{5, 5}, {20, 5}, {5, 20}};
    const TDoublePointArr cut = ClipPolygon(triangle, kClip);
    EXPECT_EQ(PointsBounds(cut), (TDoubleRect{5, 5, 10, 10}));
    EXPECT_EQ(cut.size(), 4u);
    EXPECT_TRUE(ClipPolygon({{11, 11}, {20, 11}, {20, 20}}, kClip).empty());
}

TEST(RectangleClip, RectanglesMeetAndHoldAsTheirEdgesSay)
{
    EXPECT_TRUE(RectInside({0, 0, 10, 10}, kClip));
    EXPECT_FALSE(RectInside({0, 0, 10.5, 10}, kClip));
    EXPECT_TRUE(RectsMeet({10, 10, 20, 20}, kClip));
    EXPECT_FALSE(RectsMeet({10.5, 0, 20, 20}, kClip));
    EXPECT_EQ(NormalizedRect({10, 8, 2, 1}), (TDoubleRect{2, 1, 10, 8}));
}

} // namespace
} // namespace kredix
