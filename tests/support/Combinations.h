#pragma once

#include <cstddef>
#include <vector>

// The next k-combination of 1..70 in increasing order; false after the last one.
inline bool NextCombination(std::vector<int>& c) {
    const int k = int(c.size());
    int i = k - 1;
    while (i >= 0 && c[size_t(i)] == 70 - (k - 1 - i)) --i;
    if (i < 0) return false;
    ++c[size_t(i)];
    for (int j = i + 1; j < k; ++j) c[size_t(j)] = c[size_t(j) - 1] + 1;
    return true;
}
