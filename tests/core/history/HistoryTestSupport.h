#pragma once

#include "../../support/DrawTestSupport.h"
#include "history/GapHistoryScan.h"
#include "history/GapMap.h"
#include "history/HistoryStudy.h"

#include <QString>
#include <algorithm>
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

// The study of an item whose outputs follow the pattern over draws 1..n (mode Numéros: the last
// relative gap pending), as a study leaves it: every output in HistoMap1, "Sortis" of gap 0.
inline HistoryStudy StudyOf(const std::string& pattern) {
    HistoryStudy s;
    const int n = static_cast<int>(pattern.size());
    GapHistoryScan scan = ScanGapHistory(Outputs(pattern), 1, n);
    static_cast<GapHistoryMaps&>(s) = scan;
    s.EtudeTirageInf = 1;
    s.EtudeTirageSup = n;
    s.RelatifEnSuspens = 1;
    int gap = 0, run = 0;
    for (int d = 0; d < n; ++d) {
        gap = pattern[static_cast<size_t>(d)] == 'x' ? 0 : gap + 1;
        run = gap == 0 ? run + 1 : 0;
        s.EtudeEcartMax = std::max(s.EtudeEcartMax, gap);
        s.EtudeSuiteMax = std::max(s.EtudeSuiteMax, run);
        if (gap == 0) s.HistoMap1[d] = 1;
    }
    s.EtudeEcart = gap;
    s.EtudeSuite = run;
    s.UpDownHistoMax = s.HistoMap1.Count();
    return s;
}

}  // namespace historytest
