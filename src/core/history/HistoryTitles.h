#pragma once

#include "numbers/HistoryStudyRequest.h"

#include <QString>
#include <cstdint>

class DrawTable;

// A draw's date as the title and the "Date" column write it, dd/MM/yyyy; empty for a date that
// does not exist.
QString HistoryDateText(int32_t date);

// The title of a study of draws inf..sup (1-based) of the table.
QString HistoryStudyTitle(const DrawTable& table, int inf, int sup);
// The title of the start-up example.
QString HistoryExampleTitle(int item);

// The heading of a study asked for by the user.
struct HistoryHeading {
    QString Heading;   // the description takes the same text
    QString HeaderN;   // header of column 26
    QString HeaderS;   // header of column 27: "E" in mode Écarts/Nums
    bool operator==(const HistoryHeading&) const = default;
};
// item: the value studied, a multiplier 10 included.
HistoryHeading BuildHistoryHeading(int item, const HistoryStudyRequest& request);
