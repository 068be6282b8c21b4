/*
 * Pins how GapMap and GapMapMap treat missing keys: only operator[] inserts, with value 0 or an
 * empty inner map, while ValueOr, Find and Contains leave the map unchanged.
 */
#include "HistoryTestSupport.h"

#include "history/GapMap.h"

#include <gtest/gtest.h>

namespace {

// Later readers rely on a subscript read leaving the key behind with 0.
TEST(GapMap, SubscriptReadInsertsTheKeyOtherReadsDoNot) {
    GapMap m{{4, 7}};
    EXPECT_EQ(m.ValueOr(9, -1), -1);
    EXPECT_FALSE(m.Find(9));
    EXPECT_FALSE(m.Contains(9));
    EXPECT_EQ(m[9], 0);
    EXPECT_TRUE(m.Contains(9));
    EXPECT_EQ(m, (GapMap{{4, 7}, {9, 0}}));
    m[2] += 3;
    EXPECT_EQ(m.FirstKey(), 2);
    EXPECT_EQ(m.LastKey(), 9);
    // LowerBound gives the first key not below 5, here 9.
    EXPECT_EQ(m.LowerBound(5)->first, 9);
}

TEST(GapMapMap, SubscriptReadCreatesAnEmptyInnerMap) {
    GapMapMap m;
    EXPECT_EQ(m.Find(3), nullptr);
    EXPECT_TRUE(m[3].IsEmpty());
    EXPECT_TRUE(m.Contains(3));
    m[1][5] += 1;
    EXPECT_EQ(m, (GapMapMap{{1, {{5, 1}}}, {3, {}}}));
}

}  // namespace
