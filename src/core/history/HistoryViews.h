#pragma once

#include "history/HistoryStudy.h"

#include <QString>
#include <cstdint>
#include <optional>

// The views of the Historiques table ("Sortis", "Brisés", "Tout") for the gap listed, the
// figures of their header, and the draws that the header's double clicks put in relief.

// init plus the sum of key × value over [first, last) in ascending key order.
int32_t SumKeyTimesCount(GapMap::const_iterator first, GapMap::const_iterator last, int32_t init);

// A mean as the header writes it: "4" when whole, else two decimals ("4,50").
QString HistoryMeanText(double mean);

// The captions of the "Sortis" and "Brisés" buttons after the row filter.
struct HistoryListingCaptions {
    QString SortisCaption;
    QString BrisesCaption;
    bool BrisesEnabled = false;
    bool operator==(const HistoryListingCaptions&) const = default;
};
// Rebuilds the row lists of the two views, HistoMap3 and HistoMap4 for the gap EcartHisto.
HistoryListingCaptions FilterHistoriqueByEcart(HistoryStudy& study);

// What the header of a "Sortis" or "Brisés" view shows. Captions hold one bare line feed.
struct HistoryHeader {
    std::optional<QString> GroupTitle;  // the listing group's title; nothing: it stays ("Brisés")
    QString GroupHint;
    QString CurrentGapCaption, MaxGapCaption, MeanGapCaption, CurrentRunCaption, MaxRunCaption;
    QString CurrentGapHint;         // the current gap's caption and figure
    bool CurrentGapCursor = false;  // cursor 37 on them
    QString RunHint;                // the current run's caption and figure
    QString MaxRunHint;             // the maximum run's caption and figure
    QString CurrentGap, MaxGap, MeanGap;
    std::optional<QString> CurrentRun;  // nothing: the figure stays
    QString MaxRun;
    std::optional<int> UpDownHistoMax;  // nothing: the board's position field keeps its maximum
    bool operator==(const HistoryHeader&) const = default;
};
// The header of view ("Sortis" or "Brisés") for the gap EcartHisto.
HistoryHeader BuildHistoryHeader(const HistoryStudy& study, HistoryListing view);

// The view becomes the one shown; "Sortis" and "Brisés" also write their header, whose figures
// are returned ("Tout" keeps the header of the view before it and returns nothing).
std::optional<HistoryHeader> SetHistoryView(HistoryStudy& study, HistoryListing view);

// "RP": the relative gap of the break on the draw row, 0 for a row without a break.
int RelatifPrecedent(const HistoryStudy& study, int row);

// A double click on the current gap of the header: the gap to list, when the header shows the
// "Sortis" view of gap 0; nothing otherwise.
std::optional<int> CurrentGapToList(const HistoryStudy& study);

// A double click on the maximum gap of the header: the draw (from 1) of the maximum it shows.
std::optional<int> MaxGapJumpTarget(const HistoryStudy& study);

// A double click on the maximum run of the header: the last draw of the latest longest run, or
// the message when the gap listed never broke.
struct HistoryJump {
    int Draw = 0;  // 0: no jump
    QString Message;
    bool operator==(const HistoryJump&) const = default;
};
HistoryJump MaxRunJumpTarget(const HistoryStudy& study);
