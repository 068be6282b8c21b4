#pragma once

#include <vector>

// What a column of the Historiques table asks of the table's width: `Need` keeps its texts whole
// (its caption with the sort mark beside it when the table is sorted by it), `Wish` is the width it
// takes when the room allows (at least `Need`). The columns that share (the 20 numbers) take equal
// parts of what the others leave, each at least its need.
struct HistoryColumnRoom {
    int Need = 0;
    int Wish = 0;
    bool Shares = false;
};

// The widths of the columns in `available` pixels. The columns that do not share take their wish
// and the sharing ones split the rest evenly, a column needing more than its part taking its need;
// when the sharing columns lack room, the others give up what they wish beyond their need, in
// proportion, as far as the sharing ones lack; when even that is not enough every column keeps
// its need and the columns overrun the table. A hidden column is given as {0, 0, false}.
std::vector<int> HistoryColumnWidths(const std::vector<HistoryColumnRoom>& columns, int available);
