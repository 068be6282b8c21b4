#pragma once

#include "grids/GrilleFile.h"

#include <cstdint>

// `count` grids of two numbers at the smallest stake, each another: a grids file of a known size.
inline GrilleList Grilles(int count) {
    GrilleList list;
    for (int i = 0; i < count; ++i) {
        GrilleRecord g;
        g.StakeCode = 1;
        g.Count = 2;
        g.Numbers[0] = std::uint8_t(1 + i % 60);
        g.Numbers[1] = 70;
        list.Append(g);
    }
    return list;
}
