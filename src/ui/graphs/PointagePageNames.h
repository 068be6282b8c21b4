/*
 * Gathers in one namespace the objectName strings of the Pointage page, its chart view, its
 * series, its two panels, its controls and its leave timer. The code that sets the names and the
 * code that finds widgets by name then share one spelling. Each name is an inline constexpr char
 * array, so every file that includes the header shares one definition without a separate source
 * file.
 */
#pragma once

// The objectNames of the Pointage page's controls and of its chart, declared once for the page,
// the window's tables and the tests.
namespace PointagePageNames {
// The page sits in the frame's chart page "Graphe2" (GraphesTabNames::PointageChartPage).
inline constexpr char Page[] = "PointagePage";
// The chart view's own name, distinct from the page's, so a lookup by name reaches either the page
// or the view inside it.
inline constexpr char Chart[] = "Chart2";
inline constexpr char Series[] = "Pointage1";
inline constexpr char Modes[] = "PointageModes";
inline constexpr char Controls[] = "PointageControls";
inline constexpr char HistorySyncLabel[] = "LabelH";
inline constexpr char HistorySyncCheck[] = "CheckBoxH";
inline constexpr char BoardSyncLabel[] = "LabelCL";
inline constexpr char BoardSyncCheck[] = "CheckBoxCL";
inline constexpr char SelectionColourLabel[] = "LabelG";
inline constexpr char SelectionColourCheck[] = "CheckBoxG";
inline constexpr char MarksCheck[] = "CheckBoxE";
inline constexpr char CrossLabel[] = "LabelC";
inline constexpr char CrossCheck[] = "CheckBoxC";
inline constexpr char PointsPerPageSlider[] = "ScrollBarPointsPerPage";
// Its value label.
inline constexpr char PointsPerPageValueLabel[] = "ScrollBarPointsPerPageValeur";
inline constexpr char NumberPageEdit[] = "RxNP";
inline constexpr char PreviousPageButton[] = "ButtonPrevious";
inline constexpr char NextPageButton[] = "ButtonNext";
inline constexpr char FirstPageButton[] = "BFirstPage";
inline constexpr char LastPageButton[] = "BLastPage";
inline constexpr char PageOkButton[] = "PageOK";
inline constexpr char AllNumbersButton[] = "ResetPage70";
inline constexpr char RangeLabel[] = "Label23";
inline constexpr char DrawCountEdit[] = "RxNT";
inline constexpr char UpperDrawLabel[] = "RxLabel1";
inline constexpr char UpperDrawEdit[] = "RxSpinEdit7";
inline constexpr char LastDrawButton[] = "BitBtnReset";
inline constexpr char RangeEdit[] = "RxPL";
inline constexpr char PreviousRangeButton[] = "PlagePrev";
inline constexpr char NextRangeButton[] = "PlageNext";
inline constexpr char FirstRangeButton[] = "FirstPlage";
inline constexpr char LastRangeButton[] = "LastPlage";
inline constexpr char AbsoluteColorCombo[] = "ColorComboBox1";
inline constexpr char NeutralColorCombo[] = "ColorComboBox4";
inline constexpr char SecondaryColorCombo[] = "ColorComboBox5";
// Names a QTimer, not a widget: objectName belongs to QObject, so a timer can be found by name
// like the controls.
inline constexpr char LeaveTimer[] = "TimerC";
}  // namespace PointagePageNames
