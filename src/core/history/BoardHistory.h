#pragma once

#include "draws/BoardSources.h"
#include "history/HistoryStudy.h"

#include <QString>
#include <array>
#include <optional>

struct BoardState;

// The "Histo" area of the Résultats board: the position of the draw shown in the listing of the
// history, and the five labels that give the studied item's gaps at that draw, with the draws
// their clicks move to. Rows are 0-based draw rows; draws are numbered from 1.

// What the board's "His" copies: the item of the last study; nothing before the first one.
std::optional<HistorySelection> HistorySelectionOf(const HistoryStudy& study);

// The listing whose ascending keys the position field counts: the gap listed, else the outputs
// of the mode "Écarts/Nums", else every output; the "Brisés" listing instead while it is the
// one the position field was sized for.
const GapMap& HistoryListingInForce(const HistoryStudy& study);

// The position field follows the draw shown: only in the board's normal mode, once a study
// exists, for a row the study covers.
bool HistoryPositionApplies(const HistoryStudy& study, const BoardState& board, int row);
// The position (from 1) that the field shows for the draw of row.
int HistoryPositionOf(const HistoryStudy& study, int row);

// A position typed in the field, kept within 1 .. the field's maximum, and the draw it shows.
struct HistoryPositionMove {
    int Position = 1;
    int Draw = 0;
    bool operator==(const HistoryPositionMove&) const = default;
};
// Nothing before the first study or for an empty listing.
std::optional<HistoryPositionMove> HistoryDrawAtPosition(const HistoryStudy& study, int position);

// The labels are set for a row of the study interval, once a study exists.
bool HistoryLabelsApply(const HistoryStudy& study, int row);

enum class BoardHistoryLabel { RxEHisto = 0, RxBESRHisto, RxBRHisto, RxBAPAHisto, RxSPHisto };
inline constexpr int BoardHistoryLabelCount = 5;

// Font and shadow colours; Theme is the colour of labels in the theme in force.
enum class HistoryLabelColor { Theme, Black, Blue, Gold, Orange, SteelBlue, Yellow, Lime };

struct HistoryLabelLook {
    bool Visible = false;
    QString Caption;
    QString Hint;
    HistoryLabelColor Font = HistoryLabelColor::Black;
    HistoryLabelColor Shadow = HistoryLabelColor::Black;
    bool operator==(const HistoryLabelLook&) const = default;
};

struct HistoryLabels {
    std::array<HistoryLabelLook, BoardHistoryLabelCount> Labels;
    // A break row: a click on RxBESRHisto moves as one on RxBAPAHisto, else as one on RxEHisto.
    bool BreakRow = false;
    const HistoryLabelLook& operator[](BoardHistoryLabel l) const { return Labels[static_cast<size_t>(l)]; }
    bool operator==(const HistoryLabels&) const = default;
};
// The five labels for the draw of row (HistoryLabelsApply holds).
HistoryLabels ShowGapHistoryLabels(const HistoryStudy& study, int row);

// A click on a label (forward: right button) at the draw shown: the draw to show, or the message
// when there is nowhere to go.
struct HistoryMove {
    int Draw = 0;  // 0: stay
    QString Message;
    bool operator==(const HistoryMove&) const = default;
};
HistoryMove NavigateHistoryLabel(const HistoryStudy& study, int draw, BoardHistoryLabel label, bool forward);
