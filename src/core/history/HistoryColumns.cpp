#include "history/HistoryColumns.h"

#include <algorithm>
#include <cstddef>

namespace {

// Splits `room` evenly among the sharing columns, a column needing more than its part taking its
// need and leaving the rest to the others; the odd pixels go to the first columns.
void Share(const std::vector<HistoryColumnRoom>& columns, long long room, std::vector<int>& widths) {
    std::vector<std::size_t> open;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].Shares) open.push_back(c);
    bool settled = false;
    while (!settled && !open.empty()) {
        settled = true;
        const long long part = room / static_cast<long long>(open.size());
        for (auto it = open.begin(); it != open.end();)
            if (columns[*it].Need > part) {
                widths[*it] = columns[*it].Need;
                room -= columns[*it].Need;
                it = open.erase(it);
                settled = false;
            } else {
                ++it;
            }
    }
    if (open.empty()) return;
    const long long count = static_cast<long long>(open.size());
    const long long part = std::max(0LL, room) / count, odd = std::max(0LL, room) % count;
    for (long long i = 0; i < count; ++i)
        widths[open[static_cast<std::size_t>(i)]] = static_cast<int>(part + (i < odd ? 1 : 0));
}

}  // namespace

std::vector<int> HistoryColumnWidths(const std::vector<HistoryColumnRoom>& columns, int available) {
    std::vector<int> widths(columns.size(), 0);
    long long wished = 0, slack = 0, shareNeed = 0;
    for (const HistoryColumnRoom& c : columns) {
        if (c.Shares) {
            shareNeed += c.Need;
        } else {
            wished += std::max(c.Wish, c.Need);
            slack += std::max(0, c.Wish - c.Need);
        }
    }
    // What the others give up: their slack in proportion, rounded so that the parts add up.
    const long long lacking = std::max(0LL, shareNeed + wished - available);
    const long long given = std::min(lacking, slack);
    long long slackBefore = 0, givenBefore = 0, fixed = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const HistoryColumnRoom& col = columns[c];
        if (col.Shares) continue;
        const int own = std::max(0, col.Wish - col.Need);
        slackBefore += own;
        const long long upTo = slack > 0 ? (slackBefore * given + slack / 2) / slack : 0;
        widths[c] = std::max(col.Wish, col.Need) - static_cast<int>(upTo - givenBefore);
        givenBefore = upTo;
        fixed += widths[c];
    }
    Share(columns, available - fixed, widths);
    return widths;
}
