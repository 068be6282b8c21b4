/*
 * Checks how HistoryColumnWidths splits a table's width among columns, each given by the pixels it
 * needs, the pixels it wishes for and whether it shares the leftover room. Columns of their own
 * get their wish, and the sharing ones split what remains. When room runs short, the columns of
 * their own give back pixels in proportion to what they wish beyond their need, and no column goes
 * below its need.
 */
#include "history/HistoryColumns.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// One table row: a label for failure messages, the width to share and the widths expected, one per
// column.
struct Case {
    const char* what;
    int available;
    std::vector<int> widths;
};

int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

}  // namespace

// Two columns of their own (needs 30 and 20, wishing 40 and 24) around three sharing columns that
// need 10 each, or 25 for the middle one (the sorted column, its mark beside its caption).
TEST(HistoryColumns, TheSharingColumnsTakeTheRestEachWhole) {
    // Needs total 30 + 10 + 10 + 10 + 20 = 80 and wishes 94, so 98 and 94 lie above the wishes, 90
    // between, and 80 and 70 at or below the needs.
    const std::vector<HistoryColumnRoom> plain = {
        {30, 40, false}, {10, 10, true}, {10, 10, true}, {10, 10, true}, {20, 24, false}};
    std::vector<HistoryColumnRoom> sorted = plain;
    // The sorted column raises the needs to 95 and the wishes to 109, so 110, 109 and 104 fall
    // above, at and below the wishes.
    sorted[2].Need = sorted[2].Wish = 25;
    const struct {
        const std::vector<HistoryColumnRoom>& columns;
        Case c;
    } cases[] = {
        {plain, {"room to spare: equal parts, the odd pixels first", 98, {40, 12, 11, 11, 24}}},
        {plain, {"just the needs of the sharing columns", 94, {40, 10, 10, 10, 24}}},
        {plain, {"the others give up 4 of their 14 pixels over their needs, in proportion", 90, {37, 10, 10, 10, 23}}},
        {plain, {"all given up", 80, {30, 10, 10, 10, 20}}},
        {plain, {"too narrow: every column its need, overrunning the table", 70, {30, 10, 10, 10, 20}}},
        {sorted, {"the sorted column its need, the two others the rest", 110, {40, 11, 25, 10, 24}}},
        {sorted, {"the sorted column's room taken from the others' spare pixels", 109, {40, 10, 25, 10, 24}}},
        {sorted, {"and from what the columns of their own wish beyond their needs", 104, {36, 10, 25, 10, 23}}},
    };
    for (const auto& [columns, c] : cases) {
        const std::vector<int> widths = HistoryColumnWidths(columns, c.available);
        EXPECT_EQ(widths, c.widths) << c.what;
        for (std::size_t i = 0; i < widths.size(); ++i)
            EXPECT_GE(widths[i], columns[i].Need) << c.what << ", colonne " << i;
        int needs = 0;
        for (const HistoryColumnRoom& r : columns) needs += r.Need;
        // Below the total of needs each column keeps its need and the sum overruns the room, as in
        // the 70 case, so the sum is checked only when the room covers every need.
        if (c.available >= needs) {
            EXPECT_EQ(Sum(widths), c.available) << c.what;
        }
    }
}

// A hidden column takes nothing; with no sharing column the others keep their wishes.
TEST(HistoryColumns, HiddenColumnsAndNoSharingColumns) {
    // The hidden column's need and wish are 0, so it takes nothing and the sharing column gets 60
    // - 40 = 20.
    EXPECT_EQ(HistoryColumnWidths({{30, 40, false}, {0, 0, false}, {10, 10, true}}, 60), (std::vector<int>{40, 0, 20}));
    // With no sharing column the room past the wishes (100 - 64) stays unused.
    EXPECT_EQ(HistoryColumnWidths({{30, 40, false}, {20, 24, false}}, 100), (std::vector<int>{40, 24}));
    // 60 is 4 short of the wishes; the spares 10 and 4 give back 3 and 1, which leaves 37 and 23.
    EXPECT_EQ(HistoryColumnWidths({{30, 40, false}, {20, 24, false}}, 60), (std::vector<int>{37, 23}));
    EXPECT_EQ(HistoryColumnWidths({}, 100), std::vector<int>{});
}
