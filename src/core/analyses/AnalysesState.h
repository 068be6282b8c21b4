#pragma once

#include "analyses/ReportDocument.h"

#include <memory>

class DrawTable;

// The Analyses tab's state in the session: the report last built and the interval it covers.
// The interval itself lives in the tab's two edits; this keeps what was built from them.
class AnalysesState {
public:
    // Builds the report of draws lower..upper (counted from 1, 1 <= lower <= upper <= the table's
    // count) and keeps it; nothing is kept on an empty table.
    std::shared_ptr<const ReportDocument> Rebuild(const DrawTable& table, int lower, int upper);
    // The report last built, or null before the first build.
    std::shared_ptr<const ReportDocument> Rapport() const { return m_rapport; }

private:
    std::shared_ptr<const ReportDocument> m_rapport;
};
