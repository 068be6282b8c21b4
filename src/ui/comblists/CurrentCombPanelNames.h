#pragma once
// The objectNames of the current combination's panel (the page "Stats" of the Combinaisons tab) and
// its controls, declared once for the panel, the window's tables and the tests.
namespace CurrentCombPanelNames {
inline constexpr char Panel[] = "CurrentCombPanel";
inline constexpr char Caption[] = "Label";
inline constexpr char Grid[] = "AdvStringGrid2";
inline constexpr char AllRanksBox[] = "CheckBoxRangs";
inline constexpr char RatioDisplayBox[] = "ComboBoxRN";
inline constexpr char PositionButton[] = "ButtonPosition";
inline constexpr char AddToGrillesButton[] = "Button71";
inline constexpr char PrintButton[] = "ImprimerStatsCombinaison";
inline constexpr char AddCombiButton[] = "AddCombi";
inline constexpr char AutoRankBox[] = "CBAutoR";
inline constexpr char PrinterSetupDialog[] = "PrinterSetupDialog1";
}  // namespace CurrentCombPanelNames
