/*
 * Builds and keeps the Analyses report for a 1-based interval, which is forced into the table's
 * range before it is turned into 0-based rows.
 */
#include "analyses/AnalysesState.h"

#include "analyses/ReportBuilder.h"
#include "draws/DrawTable.h"

#include <algorithm>

std::shared_ptr<const ReportDocument> AnalysesState::Rebuild(const DrawTable& table, int lower, int upper) {
    if (table.Count() == 0) return m_rapport = nullptr;
    // Upper is clamped first so that lower can follow it: on 50 draws, 0..99 becomes 1..50 and
    // 40..30 becomes 30..30.
    upper = std::clamp(upper, 1, table.Count());
    lower = std::clamp(lower, 1, upper);
    m_rapport = std::make_shared<const ReportDocument>(BuildAnalysesReport(table, lower - 1, upper - 1));
    return m_rapport;
}
