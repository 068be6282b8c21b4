/*
 * Declares fixed object-name strings for the chart tab's widgets, timers and pages, so code that
 * creates a control and code that looks it up by name share one spelling. Each is an inline
 * constexpr char array, so every file that includes the header sees a single definition with no
 * separate source file.
 */
#pragma once

// The objectNames of the Graphes tab's controls, declared once for the tab, the window's tables and the tests.
namespace GraphesTabNames {
// A lookup by name matches the string value, not the constant's name, so editing a value renames
// the control for every user at once.
inline constexpr char Page[] = "Keno5";
inline constexpr char ChartPages[] = "Notebook1";
inline constexpr char StatsChartPage[] = "Graphe1";
inline constexpr char StatsChart[] = "Chart1";
inline constexpr char PointageChartPage[] = "Graphe2";
inline constexpr char Panel[] = "Notebook7";
inline constexpr char ChartChoice[] = "ComboBoxGraphe";
inline constexpr char View3DCheck[] = "CheckBox1";
inline constexpr char DepthSlider[] = "ScrollBar1";
// The value labels of the track bars.
inline constexpr char DepthValueLabel[] = "ScrollBar1Valeur";
inline constexpr char ZoomInButton[] = "BitBtn2";
inline constexpr char ZoomOutButton[] = "BitBtn3";
inline constexpr char ResetZoomButton[] = "ButtonResetZoom";
inline constexpr char CrossCheck[] = "CheckBoxC";
inline constexpr char PrintButton[] = "BitBtn1";
inline constexpr char SortLabel[] = "RxLabel8";
inline constexpr char SortCombo[] = "ComboBox2";
inline constexpr char AnimateCheck[] = "CheckBox2";
inline constexpr char SpeedSlider[] = "ScrollBar2";
// Built like DepthValueLabel: the slider's own name followed by "Valeur".
inline constexpr char SpeedValueLabel[] = "ScrollBar2Valeur";
inline constexpr char AnimationTimer[] = "Timer3";
inline constexpr char LeaveTimer[] = "LeaveTimer";
inline constexpr char ControlPages[] = "Notebook2";
inline constexpr char StatsControlsPage[] = "Statistiques";
inline constexpr char PointageControlsPage[] = "Pointage";
inline constexpr char UpperDrawEdit[] = "RxSpinEditGraphe";
inline constexpr char LowerDrawEdit[] = "RxSpinEditGraphe0";
inline constexpr char NotDrawnColorCombo[] = "ColorComboBox2";
inline constexpr char DrawnColorCombo[] = "ColorComboBox3";
inline constexpr char MarksCheck[] = "CheckBox4";
}  // namespace GraphesTabNames
