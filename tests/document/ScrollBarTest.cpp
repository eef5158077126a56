#include "document/TLMScrollBar.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace kredix;

TEST(ScrollBar, SetParamsClamps)
{
    struct Case {
        int position, min, max, page;
        int wantPosition, wantPage;
    };
    const Case cases[] = {
        {50, 0, 100, 0, 50, 0},
        {-5, 0, 100, 0, 0, 0},
        {150, 0, 100, 0, 100, 0}, // page <= 1: up to Max
        {150, 0, 100, 1, 100, 1},
        {95, 0, 100, 20, 81, 20},                    // Max - PageSize + 1
        {10, 0, 100, 500, 0, 101},                   // page larger than the range shrinks to it
        {0, -2147483647 - 1, 2147483647, 10, 0, 10}, // full 32-bit range without overflow
    };
    for (const Case& c : cases) {
        TLMScrollBar bar;
        bar.SetParams(c.position, c.min, c.max, c.page);
        EXPECT_EQ(bar.Position(), c.wantPosition) << c.position << " " << c.page;
        EXPECT_EQ(bar.PageSize(), c.wantPage);
    }
}

TEST(ScrollBar, MaximumBelowMinimumIsRefused)
{
    TLMScrollBar bar;
    bar.SetParams(10, 5, 50, 0);
    EXPECT_THROW(bar.SetMax(4), std::invalid_argument);
    EXPECT_EQ(bar.Max(), 50);
    EXPECT_EQ(bar.Position(), 10);
}

TEST(ScrollBar, ScrollCodesMoveAndClamp)
{
    struct Case {
        TScrollCode code;
        int track;
        int want;
    };
    const Case cases[] = {
        {TScrollCode::scLineUp, 0, 47},   {TScrollCode::scLineDown, 0, 53}, {TScrollCode::scPageUp, 0, 30},
        {TScrollCode::scPageDown, 0, 70}, {TScrollCode::scTop, 0, 0},       {TScrollCode::scBottom, 0, 91},
        {TScrollCode::scTrack, 77, 77},   {TScrollCode::scTrack, 5000, 91}, {TScrollCode::scEndScroll, 0, 50},
    };
    for (const Case& c : cases) {
        TLMScrollBar bar;
        bar.SetParams(50, 0, 100, 10);
        bar.SetSmallChange(3);
        bar.SetLargeChange(20);
        bar.DoScroll(c.code, c.track);
        EXPECT_EQ(bar.Position(), c.want) << int(c.code);
    }
}

TEST(ScrollBar, ScrollHandlerMayChangeThePositionAndChangeFiresOnce)
{
    TLMScrollBar bar;
    int changes = 0;
    bar.OnChange = [&] { ++changes; };
    bar.OnScroll = [](TScrollCode, int& pos) { pos = 42; };
    bar.DoScroll(TScrollCode::scLineDown);
    EXPECT_EQ(bar.Position(), 42);
    EXPECT_EQ(changes, 1);
    bar.SetPosition(42);
    EXPECT_EQ(changes, 1);
}

TEST(ScrollBar, IncrementsAreAtLeastOne)
{
    TLMScrollBar bar;
    bar.SetSmallChange(0);
    bar.SetLargeChange(-3);
    EXPECT_EQ(bar.SmallChange(), 1);
    EXPECT_EQ(bar.LargeChange(), 1);
}
