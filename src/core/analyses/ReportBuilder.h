#pragma once

#include "analyses/AnalysisPass.h"
#include "analyses/ReportDocument.h"

#include <QString>

class DrawTable;

// The date of a YYYYMMDD integer as the report's titles write it; empty for no calendar date.
QString DateTitres(int32_t date);

// The title of the statistics section: "Statistiques sur 1 tirage", or for more draws our
// lead-in, N and tail.
QString StatsTitle(int32_t nbTirages);

// The whole report of rows lowerRow..upperRow (0 <= lowerRow <= upperRow < table.Count()), the
// date texts being those of the two bounding draws.
ReportDocument BuildAnalysesReport(const DrawTable& table, int32_t lowerRow, int32_t upperRow,
                                   const QString& lowerDateText, const QString& upperDateText);
// The same with the date texts made by DateTitres.
ReportDocument BuildAnalysesReport(const DrawTable& table, int32_t lowerRow, int32_t upperRow);
