#include "converter/core/EntityStore.h"

#include <gtest/gtest.h>

using namespace frezik;

namespace {

TLineEntity Line(double x1, double y1, double z1, double x2, double y2, double z2, int layer = 1, int lineType = 0)
{
    return {{x1, y1, z1}, {x2, y2, z2}, kredix::clLime, layer, lineType};
}

} // namespace

TEST(EntityStore, RangeChecksAndStoredValues)
{
    EntityStore store;
    EXPECT_EQ(store.AddLine(Line(0, 0, 0, 20000, 0, 0)), nullptr);
    const EntityRecord* kept = store.AddLine(Line(0, 0, 0, 0, 20000, 0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->V[4], 20000);
    const EntityRecord* flat = store.AddLine(Line(1, 2, 50000, 3, 4, 5));
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->V[2], 0);
    EXPECT_EQ(store.AddLine(Line(0, 0, 0, 1, std::nan(""), 0)), nullptr);
    const EntityRecord* odd = store.AddLine(Line(0, 0, 0, 1, 1, 0, 300, 20));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Layer, 252);
    EXPECT_EQ(odd->LineType, 2);
}

TEST(EntityStore, BoxGrowsWithEachAdditionButNotForLineTypes10And20)
{
    EntityStore store;
    EXPECT_GT(store.Box().MinX, store.Box().MaxX); // reset box: the first entity sets it
    store.AddLine(Line(-5, 2, 0, 7, 30, 0));
    store.AddLine(Line(-100, -100, 0, 100, 100, 0, 1, 10));
    store.AddLine(Line(0, 0, 0, 0, 50000, 0));
    EXPECT_DOUBLE_EQ(store.Box().MinX, -5);
    EXPECT_DOUBLE_EQ(store.Box().MaxX, 7);
    EXPECT_DOUBLE_EQ(store.Box().MinY, 0);
    EXPECT_DOUBLE_EQ(store.Box().MaxY, 10000); // clamped
}

TEST(EntityStore, OverflowAtTheTenThousandthAdditionUntilClear)
{
    EntityStore store;
    std::vector<TLineEntity> batch(EntityStore::MaxSlots, Line(0, 0, 0, 1, 1, 0));
    EXPECT_EQ(store.AddLines(batch), EntityStore::MaxSlots);
    EXPECT_FALSE(store.Overflowed());
    EXPECT_EQ(store.AddLine(Line(0, 0, 0, 1, 1, 0)), nullptr);
    EXPECT_TRUE(store.Overflowed());
    EXPECT_EQ(store.Count(), EntityStore::MaxSlots);

    store.Clear();
    EXPECT_FALSE(store.Overflowed());
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.Entity(1), nullptr);
    EXPECT_GT(store.Box().MinX, store.Box().MaxX);
    ASSERT_NE(store.AddLine(Line(0, 0, 0, 1, 1, 0)), nullptr);
    EXPECT_EQ(store.Count(), 1);
}

TEST(EntityStore, ExplicitSlotsAndLowestFreeSlot)
{
    EntityStore store;
    const std::array<double, 6> v{1, 1, 0, 2, 2, 0};
    ASSERT_NE(store.AddEntity(2, TEntityType::etLine, 0, v, 0, 1, 0, 1), nullptr);
    EXPECT_EQ(store.Count(), 2);
    EXPECT_EQ(store.LowestFreeSlot(), 1);
    store.AddLine(Line(0, 0, 0, 1, 1, 0));
    EXPECT_EQ(store.LowestFreeSlot(), 3);
    EXPECT_EQ(store.AddEntity(0, TEntityType::etLine, 0, v, 0, 1, 0, 1), nullptr);
    const EntityRecord* arc = store.AddEntity(5, TEntityType::etArc, 0, {0, 0, 0, 5, 30, 30.00001}, 0, 1, 0, -3);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->V[4], 0);
    EXPECT_EQ(arc->V[5], 360);
}

TEST(EntityStore, LayerVisibility)
{
    EntityStore store;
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
