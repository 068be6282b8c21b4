#pragma once

#include <QString>
#include <cstdint>

// Comparators of the statistics tables' header sorts: each gives -1, 0 or 1 as its first text
// sorts below, level with or above its second; the table applies the direction.

// The sort key of a date or maximum cell. Each text is classified on its own, so one odd cell
// cannot stop or skew a sort: a text that reads as nothing sorts lowest (an empty cell of a row
// not yet filled), then the never-out cells, then the dates in calendar order; maximum cells
// "N  (t d)" order by N, then t, then d, compared as integers (counts past 99 at 29,500 draws).
struct StatsSortKey {
    enum Kind { Unreadable = 0, NeverOut = 1, Date = 2, Maximum = 3 };
    Kind Type = Unreadable;
    int64_t A = 0, B = 0, C = 0;  // year, month, day; or N, t, d
    auto operator<=>(const StatsSortKey&) const = default;
};
StatsSortKey CleTriStatsKey(const QString& text, const QString& neverOut);

// The custom comparison of the date and maximum columns. neverOut is the table's never-out text
// ("Pas encore sorti", "Jamais sorti"); blanks around the cells do not count.
int CleTriStats(const QString& str1, const QString& str2, const QString& neverOut);

// The alphanumeric style: two texts that both read as numbers compare as numbers (decimal comma
// or point, an optional trailing "%"), any other pair compares as case-sensitive text.
int CompareAlphaNumeric(const QString& str1, const QString& str2);
