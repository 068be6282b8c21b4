#pragma once

#include "../../support/DrawTestSupport.h"
#include "history/GapMap.h"

#include <QString>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const GapMap& m, std::ostream* os) {
    *os << '{';
    const char* sep = "";
    for (const auto& [k, v] : m) {
        *os << sep << k << ':' << v;
        sep = ", ";
    }
    *os << '}';
}

inline void PrintTo(const GapMapMap& m, std::ostream* os) {
    *os << '{';
    const char* sep = "";
    for (const auto& [k, inner] : m) {
        *os << sep << k << ':';
        PrintTo(inner, os);
        sep = ", ";
    }
    *os << '}';
}

namespace historytest {

// "xx..x" -> the rows of the x marks, the first character being row first.
inline std::vector<int16_t> Outputs(const std::string& pattern, int first = 0) {
    std::vector<int16_t> rows;
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'x') rows.push_back(static_cast<int16_t>(first + static_cast<int>(i)));
    return rows;
}

}  // namespace historytest
