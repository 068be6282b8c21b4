#pragma once
// The objectNames of the Sélections tab's controls, declared once for the tab, the window's tables and the tests.
namespace SelectionsTabNames {
inline constexpr char Page[] = "Keno9";
inline constexpr char SelectionText[] = "RichEdit1";
inline constexpr char IntervalLabel[] = "RxLabel21";
inline constexpr char StatsPage[] = "Notebook8";
inline constexpr char Grid[] = "AdvStringGrid5";
inline constexpr char ToolBar[] = "Notebook9";
inline constexpr char ComboBoxRNS[] = "ComboBoxRNS";
inline constexpr char Copy[] = "BitBtnWithColor26";
inline constexpr char ListIndexSpin[] = "RxSpinEdit6";
}  // namespace SelectionsTabNames
