#pragma once

#include "history/HistoryStudy.h"

#include <QString>
#include <cstdint>
#include <optional>

// The look and the hints of the Historiques table, worked out from a row, the study and the
// options for each cell that is painted or hovered; the table only paints them.

// Colours as 0xBBGGRR values.
namespace HistoryColors {
constexpr uint32_t Rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}
inline constexpr uint32_t White = Rgb(255, 255, 255);
inline constexpr uint32_t Black = Rgb(0, 0, 0);
inline constexpr uint32_t Yellow = Rgb(255, 255, 0);
inline constexpr uint32_t Lime = Rgb(0, 255, 0);
inline constexpr uint32_t Navy = Rgb(0, 0, 128);
inline constexpr uint32_t RelativeLine = Rgb(252, 151, 88);
}  // namespace HistoryColors

struct HistoryGradient {
    uint32_t From = 0;
    uint32_t To = 0;
    bool operator==(const HistoryGradient&) const = default;
};

namespace HistoryColors {
inline constexpr HistoryGradient Highlight{Rgb(0, 0, 128), Rgb(53, 53, 255)};
inline constexpr HistoryGradient Code2{Rgb(0, 176, 234), Rgb(0, 102, 204)};
inline constexpr HistoryGradient Coupled2{Rgb(0, 117, 234), Rgb(43, 149, 255)};
inline constexpr HistoryGradient DateOneDraw{Rgb(209, 163, 255), Rgb(235, 214, 255)};
inline constexpr HistoryGradient DateFirst{Rgb(255, 255, 66), Rgb(255, 255, 204)};
inline constexpr HistoryGradient DateSecond{Rgb(255, 160, 66), Rgb(255, 230, 204)};
inline constexpr HistoryGradient Multiplier{Rgb(255, 0, 0), Rgb(255, 202, 202)};
}  // namespace HistoryColors

// The options of the Historiques tab that change the look.
struct HistoryViewOptions {
    bool EP = false;         // CheckBox8: "EctP" shown in place of "Ecart"
    bool SP = false;         // CheckBoxSP: perfect runs marked
    bool RP = false;         // CheckBoxBP: previous relative gaps
    bool NSEnabled = false;  // CheckBoxNS
    bool NSChecked = false;
};

// Nothing: the table's own look (white font, teal background, no extra line).
struct HistoryCellStyle {
    std::optional<uint32_t> Font{};
    std::optional<HistoryGradient> Background{};
    std::optional<uint32_t> BottomLine{};  // drawn Line pixels wide
    std::optional<uint32_t> RightLine{};   // drawn Line pixels wide
    std::optional<uint32_t> Band{};        // column 0: a band Line - 1 high at the bottom, BandInset in from each side
    bool operator==(const HistoryCellStyle&) const = default;
};

struct HistoryBorderWidths {
    int Line = 0;
    int BandInset = 0;
    bool operator==(const HistoryBorderWidths&) const = default;
};
HistoryBorderWidths HistoryBorders(double echelleEcran);

// A data cell of the table's column 0..28 (whatever is hidden).
HistoryCellStyle StyleHistoryCell(const HistoryStudy& study, const HistoryRow& row, int column,
                                  const HistoryViewOptions& options);

// The rows the listing shows.
int HistoryListingRowCount(const HistoryStudy& study, HistoryListing listing);

// Where the hovered row stands in the table as shown.
struct HistoryHintPlace {
    int Index = 1;       // 1 for the first data row
    int ShownRows = 1;   // data rows of the table
    HistoryListing Listing = HistoryListing::Sortis;
    int DrawAbove = 0;   // draw number of row Index - 1 (0 when there is none)
    int DrawBelow = 0;   // draw number of row Index + 1 (0 when there is none)
};

// The hint of a data cell of the table's column 0..28, "short|long" where it has two parts;
// empty for none.
QString HistoryCellHint(const HistoryStudy& study, const HistoryRow& row, int column, const HistoryHintPlace& place,
                        const HistoryViewOptions& options);
// The hint of the header cell at shown position 0..27 (one of "EctP" and "Ecart" is hidden).
QString HistoryHeaderHint(const HistoryStudy& study, int position, const HistoryViewOptions& options);
