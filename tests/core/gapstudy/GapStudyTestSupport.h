/*
 * Builds fixtures for the gap-study tests: a table of consecutive dated draws, and a study of one
 * item whose outputs follow a pattern string. Occurs turns the pattern into flags, StudyOf scans
 * those flags into gap history and study input, and Study.Source passes the scan and the draw
 * range to BuildGapTable.
 */
#pragma once

#include "../../support/DrawTestSupport.h"
#include "gapstudy/GapTable.h"
#include "history/GapHistoryScan.h"
#include "history/HistoryStudy.h"

#include <QDate>
#include <string>
#include <vector>

namespace gaptest {

// count draws, two a day from `first` (draw-of-the-day 1 then 2), or one a day before 20030901.
inline DrawTable DatedTable(int count, QDate first = QDate(2010, 1, 1)) {
    DrawTable table;
    QDate day = first;
    int tirage = 1;
    // Example from 30 August 2003 with four draws: 20030830/1, 20030831/1, 20030901/1, 20030901/2.
    for (int i = 0; i < count; ++i) {
        const int32_t date = day.year() * 10000 + day.month() * 100 + day.day();
        const bool twice = date >= 20030901;
        table.Append(drawtest::MakeDraw(date, twice ? tirage : 1));
        if (!twice || tirage == 2) {
            day = day.addDays(1);
            tirage = 1;
        } else {
            tirage = 2;
        }
    }
    return table;
}

// A study of the item whose outputs are the 'x' of pattern, over draws inf .. inf + size - 1.
struct Study {
    GapHistoryScan Scan;
    GapStudyInput Input;
    int Inf = 1;
    int Sup = 0;
    bool RelatifEnSuspens = false;

    GapTableSource Source() const { return GapTableSource{Scan, Inf, Sup, RelatifEnSuspens}; }
};

inline Study StudyOf(const std::vector<bool>& occurs, int inf = 1) {
    Study s;
    s.Inf = inf;
    s.Sup = inf + static_cast<int>(occurs.size()) - 1;
    std::vector<int16_t> rows;
    int last = inf - 1;
    for (size_t i = 0; i < occurs.size(); ++i)
        if (occurs[i]) {
            // Rows are zero-based draw indexes, so draw inf + i is row inf - 1 + i; last keeps the
            // one-based draw number of the latest output.
            rows.push_back(static_cast<int16_t>(inf - 1 + static_cast<int>(i)));
            last = inf + static_cast<int>(i);
        }
    s.Scan = ScanGapHistory(rows, s.Inf, s.Sup);
    s.Input.NbS = static_cast<int>(rows.size());
    // For "x..x..x.", outputs on draws 1, 4 and 7 give last = 7 and Ecart = 8 - 7 = 1; with no
    // output, the gap is the whole length.
    s.Input.Ecart = rows.empty() ? static_cast<int>(occurs.size()) : s.Sup - last;
    s.Input.BrisesParEcart = s.Scan.BrisesParEcart;
    return s;
}

inline std::vector<bool> Occurs(const std::string& pattern) {
    std::vector<bool> v;
    for (char c : pattern) v.push_back(c == 'x');
    return v;
}

}  // namespace gaptest
