#pragma once

// The rank statistics of a selection computed number by number, as the definition reads: a
// cursor per number in its list of the interval's outputs, and for each draw, the numbers whose
// cursor stands on it counted and moved on, then one step of that rank's accumulator.

#include "draws/NumberStats.h"
#include "numbers/SelectionStats.h"

#include <algorithm>
#include <span>
#include <vector>

namespace selref {

inline SelectionStats ScanByNumbers(const NumberListSet& sortiesIntervalle, std::span<const int> numbers, int inf,
                                    int sup) {
    SelectionStats s;
    s.TirageInf = inf;
    s.TirageSup = sup;
    s.Size = static_cast<int>(numbers.size());
    std::vector<int> distinct(numbers.begin(), numbers.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<std::span<const int16_t>> lists;
    for (int x : distinct) lists.push_back(sortiesIntervalle.List(x - 1));
    std::vector<size_t> cursor(lists.size(), 0);
    for (int r = inf - 1; r <= sup - 1; ++r) {
        int m = 0;
        for (size_t i = 0; i < lists.size(); ++i) {
            if (cursor[i] < lists[i].size() && lists[i][cursor[i]] == r) {
                ++m;
                ++cursor[i];
            }
        }
        GapRunStep(s.Ranks[static_cast<size_t>(m)], r, inf);
    }
    for (GapRunState& a : s.Ranks) GapRunClose(a, sup, inf);
    return s;
}

}  // namespace selref
