#pragma once

#include "history/BoardHistory.h"

// The objectNames of the history controls on the Résultats board, declared once for their maker,
// the window's tables and the tests.
namespace BoardHistoryLabelsNames {
inline constexpr char Helper[] = "BoardHistoryLabels";
inline constexpr char LabelHisto[] = "LabelHisto";
inline constexpr char EditHisto[] = "EditHisto";
inline constexpr char UpDown[] = "UpDownHisto";
inline constexpr char Infos[] = "CheckBoxInfosH";
inline constexpr char TversH[] = "TversH";
// The five figure labels of the draw shown, in the order of BoardHistoryLabel.
inline constexpr char EHisto[] = "RxEHisto";
inline constexpr char BESRHisto[] = "RxBESRHisto";
inline constexpr char BRHisto[] = "RxBRHisto";
inline constexpr char BAPAHisto[] = "RxBAPAHisto";
inline constexpr char SPHisto[] = "RxSPHisto";
inline constexpr const char* Labels[BoardHistoryLabelCount] = {EHisto, BESRHisto, BRHisto, BAPAHisto, SPHisto};
}  // namespace BoardHistoryLabelsNames
