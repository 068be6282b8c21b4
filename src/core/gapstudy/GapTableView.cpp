/*
 * Turns the tab's view choices into index lists. The rows to hide come straight from the lists
 * BuildGapTable filled, and the column lists come from GapColumn ranges.
 */
#include "gapstudy/GapTableView.h"

#include "gapstudy/GapTable.h"

const std::vector<int>& GapHiddenRows(const GapTable& table, GapRowView view) {
    // A static empty list lets "Tous" return a reference too. The other references point into the
    // table and last only as long as it does.
    static const std::vector<int> none;
    switch (view) {
    case GapRowView::SpeciauxBrises: return table.FiltreSpeciauxBrises;
    case GapRowView::Speciaux: return table.FiltreSpeciaux;
    case GapRowView::Brises: return table.FiltreBrises;
    case GapRowView::Tous: break;
    }
    return none;
}

std::vector<int> GapShownColumns(bool descriptif, bool relatifs) {
    if (descriptif) return {GapColumn::Ecarts, GapColumn::Descriptif};
    std::vector<int> columns;
    for (int c = GapColumn::Ecarts; c <= GapColumn::DateB; ++c) columns.push_back(c);
    // Either Ra, RMax, Rm or Aa, AMax, Am; each trio's columns are consecutive in GapColumn.
    const int trio = relatifs ? GapColumn::Ra : GapColumn::Aa;
    for (int c = trio; c < trio + 3; ++c) columns.push_back(c);
    for (int c = GapColumn::SA; c <= GapColumn::SP; ++c) columns.push_back(c);
    return columns;
}

std::vector<int> GapExportColumns(bool relatifs) {
    // The 16 plain columns, then Descriptif as the 17th.
    std::vector<int> columns = GapShownColumns(false, relatifs);
    columns.push_back(GapColumn::Descriptif);
    return columns;
}
