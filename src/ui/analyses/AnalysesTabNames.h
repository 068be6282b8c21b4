#pragma once

// The objectNames of the Analyses tab's controls and of its view's menu, declared once for the tab,
// the window's tables and the tests.
namespace AnalysesTabNames {
inline constexpr char Page[] = "Keno4";
inline constexpr char Heading[] = "RxLabel3";
inline constexpr char LowerDrawEdit[] = "RxSpinEditStats3";
inline constexpr char UpperDrawEdit[] = "RxSpinEditStats32";
inline constexpr char LowerDrawLabel[] = "RxLabelInf";
inline constexpr char UpperDrawLabel[] = "RxLabelSup";
inline constexpr char ReportView[] = "RichView1";
inline constexpr char ViewMenu[] = "PopupMenu2";
inline constexpr char ClickedWordAction[] = "motclique";
inline constexpr char CopyAction[] = "mitCopy";
inline constexpr char SelectAllAction[] = "mitSelectAll";
inline constexpr char FormatGroup[] = "GroupBox3";
inline constexpr char Style1Button[] = "RadioButtonStyle1";
inline constexpr char Style2Button[] = "RadioButtonStyle2";
inline constexpr char BackgroundCheck[] = "CheckBox5";
inline constexpr char HtmlButton[] = "BitBtnHtml";
inline constexpr char TextButton[] = "BitBtnTexte";
inline constexpr char PrintButton[] = "BitBtnImprimer";
}  // namespace AnalysesTabNames
