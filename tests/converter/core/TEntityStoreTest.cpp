#include "converter/core/TEntityStore.h"

#include <gtest/gtest.h>

using namespace frezik;

namespace {

TLineEntity Line(double x1, double y1, double z1, double x2, double y2, double z2, int layer = 1, int lineType = 0)
{
    return {{x1, y1, z1}, {x2, y2, z2}, kredix::clLime, layer, lineType};
}

} // namespace

TEST(TEntityStore, RangeChecksAndStoredValues)
{
    TEntityStore store;
    EXPECT_FALSE(store.AddLine(Line(0, 0, 0, 20000, 0, 0)));
    const std::optional<EntityRecord> kept = store.AddLine(Line(0, 0, 0, 0, 20000, 0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->V[4], 20000);
    const std::optional<EntityRecord> flat = store.AddLine(Line(1, 2, 50000, 3, 4, 5));
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->V[2], 0);
    EXPECT_FALSE(store.AddLine(Line(0, 0, 0, 1, std::nan(""), 0)));
    const std::optional<EntityRecord> odd = store.AddLine(Line(0, 0, 0, 1, 1, 0, 300, 20));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->Layer, 252);
    EXPECT_EQ(odd->LineType, 2);
}

TEST(TEntityStore, BoxGrowsWithEachAdditionButNotForLineTypes10And20)
{
    TEntityStore store;
    EXPECT_GT(store.Box().MinX, store.Box().MaxX); // reset box: the first entity sets it
    store.AddLine(Line(-5, 2, 0, 7, 30, 0));
    store.AddLine(Line(-100, -100, 0, 100, 100, 0, 1, 10));
    store.AddLine(Line(0, 0, 0, 0, 50000, 0));
    EXPECT_DOUBLE_EQ(store.Box().MinX, -5);
    EXPECT_DOUBLE_EQ(store.Box().MaxX, 7);
    EXPECT_DOUBLE_EQ(store.Box().MinY, 0);
    EXPECT_DOUBLE_EQ(store.Box().MaxY, 10000); // clamped
}

// A large drawing is stored whole: far more than ten thousand moves, each read back as added,
// chained lines sharing their end points or not. Past the bound, additions stop until a clear.
TEST(TEntityStore, GrowsWithTheDrawingAndOverflowsOnlyPastItsBound)
{
    TEntityStore store;
    constexpr int kCount = 150000;
    std::vector<TLineEntity> batch;
    for (int i = 0; i < kCount; ++i) {
        const double x = i % 1000, y = i / 1000;
        // Every seventh line starts away from the end of the line before it.
        const double startX = i % 7 == 0 ? x + 0.5 : (i == 0 ? 0 : (i - 1) % 1000);
        const double startY = i % 7 == 0 ? y : (i == 0 ? 0 : (i - 1) / 1000);
        batch.push_back(Line(startX, startY, -0.5, x, y, i % 3 ? -0.5 : 5, 1 + i % 2));
    }
    EXPECT_EQ(store.AddLines(batch), kCount);
    EXPECT_FALSE(store.Overflowed());
    EXPECT_EQ(store.Count(), kCount);
    for (const int slot : {1, 2, 7, 8, 65536, 65537, 99999, kCount}) {
        const std::optional<EntityRecord> record = store.Entity(slot);
        ASSERT_TRUE(record) << slot;
        const TLineEntity& line = batch[slot - 1];
        EXPECT_EQ(record->V,
                  (std::array<double, 6>{line.From.X, line.From.Y, line.From.Z, line.To.X, line.To.Y, line.To.Z}))
            << slot;
        EXPECT_EQ(record->Layer, line.Layer) << slot;
    }
    EXPECT_FALSE(store.Entity(kCount + 1));

    EXPECT_FALSE(store.AddEntity(TEntityStore::kMaxSlots + 1, TEntityType::etPoint, 0, {1, 1, 0}, 0, 1, 0, 1));
    EXPECT_TRUE(store.Overflowed());
    EXPECT_EQ(store.Count(), kCount);
    EXPECT_FALSE(store.AddLine(Line(0, 0, 0, 1, 1, 0)));

    store.Clear();
    EXPECT_FALSE(store.Overflowed());
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(store.Entity(1));
    EXPECT_GT(store.Box().MinX, store.Box().MaxX);
    ASSERT_TRUE(store.AddLine(Line(0, 0, 0, 1, 1, 0)));
    EXPECT_EQ(store.Count(), 1);
}

TEST(TEntityStore, ExplicitSlotsAndLowestFreeSlot)
{
    TEntityStore store;
    const std::array<double, 6> v{1, 1, 0, 2, 2, 0};
    ASSERT_TRUE(store.AddEntity(2, TEntityType::etLine, 0, v, 0, 1, 0, 1));
    EXPECT_EQ(store.Count(), 2);
    EXPECT_EQ(store.LowestFreeSlot(), 1);
    store.AddLine(Line(0, 0, 0, 1, 1, 0));
    EXPECT_EQ(store.LowestFreeSlot(), 3);
    EXPECT_FALSE(store.AddEntity(0, TEntityType::etLine, 0, v, 0, 1, 0, 1));
    const std::optional<EntityRecord> arc =
        store.AddEntity(5, TEntityType::etArc, 0, {0, 0, 0, 5, 30, 30.00001}, 0, 1, 0, -3);
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->V[4], 0);
    EXPECT_EQ(arc->V[5], 360);
}

TEST(TEntityStore, LayerVisibility)
{
    TEntityStore store;
    EXPECT_TRUE(store.IsLayerVisible(0));
    EXPECT_TRUE(store.IsLayerVisible(254));
    store.SetLayerVisible(2, false);
    store.SetLayerVisible(255, false); // ignored
    store.SetLayerVisible(-1, false);  // ignored
    EXPECT_FALSE(store.IsLayerVisible(2));
    EXPECT_TRUE(store.IsLayerVisible(1));
    EXPECT_FALSE(store.IsLayerVisible(255));
    store.Clear();
    EXPECT_FALSE(store.IsLayerVisible(2)); // a clear empties the store, not the layer flags
}
