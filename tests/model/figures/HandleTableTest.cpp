// The handle table on a small range: numbers kept out never become handles, whether the counter
// moves past them or skips them, a handle is never given out twice, and a used-up range throws
// instead of starting again.

#include "model/figures/THandleTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kredix {
namespace {

constexpr THandle kLast = 100; // the reserve ceiling is 50

struct TItem {};

// Adds items until the range is used up; the handles in the order given.
std::vector<THandle> AddUntilFull(THandleTable<TItem>& table, TItem& item)
{
    std::vector<THandle> handles;
    for (;;) {
        try {
            handles.push_back(table.Add(&item));
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), texts::HandlesExhausted);
            return handles;
        }
    }
}

TEST(HandleTable, KeptOutNumbersNeverBecomeHandles)
{
    THandleTable<TItem> table(kLast);
    ASSERT_EQ(table.ReserveCeiling(), 50u);
    TItem item;
    const THandle first = table.Add(&item);
    EXPECT_EQ(first, 1u);
    table.KeepOut(30); // at or below the ceiling: the counter moves past it
    table.KeepOut(70); // above it: skipped when the counter gets there
    table.KeepOut(99);
    table.KeepOut(100); // the last handle
    table.KeepOut(150); // beyond the range: nothing to keep out
    table.KeepOut(20);  // below the counter: nothing to keep out
    EXPECT_EQ(table.NextHandle(), 31u);

    const std::vector<THandle> handles = AddUntilFull(table, item);
    std::vector<THandle> expected;
    for (THandle h = 31; h <= 98; ++h)
        if (h != 70)
            expected.push_back(h);
    EXPECT_EQ(handles, expected);
    EXPECT_EQ(table.Count(), 1 + expected.size());
}

TEST(HandleTable, FreedHandlesStayGoneWhenTheRangeIsUsedUp)
{
    THandleTable<TItem> table(kLast);
    TItem item;
    TItem other;
    const THandle freed = table.Add(&item);
    table.Remove(freed);
    table.KeepOut(kLast - 1); // as a name ending in a number near the end would
    std::set<THandle> seen{freed};
    for (THandle h : AddUntilFull(table, other)) {
        EXPECT_TRUE(seen.insert(h).second) << h;
        table.Remove(h);
    }
    EXPECT_EQ(seen.size(), kLast - 1);
    EXPECT_EQ(seen.count(kLast - 1), 0u);
    // Nothing is left to give out: a link to a freed object finds nothing, and stays so.
    EXPECT_THROW(table.Add(&other), Exception);
    EXPECT_EQ(table.Find(freed), nullptr);
    EXPECT_EQ(table.Count(), 0u);
}

TEST(HandleTable, TheDefaultRangeStaysPositiveAsASignedInteger)
{
    THandleTable<TItem> table;
    EXPECT_EQ(table.LastHandle(), THandle(2147483647));
    TItem item;
    table.KeepOut(4294967295u);
    table.KeepOut(4294967294u);
    EXPECT_EQ(table.Add(&item), 1u);
    table.KeepOut(table.ReserveCeiling());
    EXPECT_EQ(table.Add(&item), table.ReserveCeiling() + 1);
}

} // namespace
} // namespace kredix
