#pragma once
// The objectNames of the Combinaisons tab's controls, declared once for the tab, the window's tables
// and the tests. The rows of sizes k = 2..10 at k - 2.
namespace CombinaisonsTabNames {
inline constexpr char Page[] = "Keno3";

inline constexpr char IntervalCaption[] = "LabelTirages";
inline constexpr char StudyKindBox[] = "ComboBox1";
inline constexpr char SeriesBox[] = "CheckBoxSeries";
inline constexpr char IntervalButton[] = "BitBtnWithColor4";
inline constexpr char ElapsedLabel[] = "LabelTemps";
inline constexpr char DragBox[] = "CheckBoxDrag";

// The bound rows: the titles over the two columns, then each size's button, fields, up-downs and TEA mark.
inline constexpr const char* LowerBoundTitles[2] = {"LabelBorneInf", "LabelBorneInf2"};
inline constexpr const char* UpperBoundTitles[2] = {"LabelBorneSup", "LabelBorneSup2"};
inline constexpr const char* CombSearchButtons[9] = {"Comb2Search", "Comb3Search", "Comb4Search",
                                                     "Comb5Search", "Comb6Search", "Comb7Search",
                                                     "Comb8Search", "Comb9Search", "Comb10Search"};
inline constexpr const char* LowerBoundEdits[9] = {"Edit2",  "Edit3",  "Edit4",  "Edit5", "Edit12",
                                                   "Edit14", "Edit16", "Edit18", "Edit10"};
inline constexpr const char* UpperBoundEdits[9] = {"Edit6",  "Edit7",  "Edit8",  "Edit9", "Edit13",
                                                   "Edit15", "Edit17", "Edit19", "Edit11"};
inline constexpr const char* LowerBoundUpDowns[9] = {"UpDown3",  "UpDown4",  "UpDown5",  "UpDown6", "UpDown13",
                                                     "UpDown15", "UpDown17", "UpDown19", "UpDown11"};
inline constexpr const char* UpperBoundUpDowns[9] = {"UpDown7",  "UpDown8",  "UpDown9",  "UpDown10", "UpDown14",
                                                     "UpDown16", "UpDown18", "UpDown20", "UpDown12"};
inline constexpr const char* TeaLabels[9] = {"RxLabel22", "RxLabel25", "RxLabel13", "RxLabel14", "RxLabel15",
                                             "RxLabel16", "RxLabel17", "RxLabel18", "RxLabel19"};

// The sliding options panel.
inline constexpr char OptionsPanel[] = "OptionsPanel";
inline constexpr char OptionsPanelTitle[] = "Label22";
inline constexpr char SlideInArrow[] = "Image6";
inline constexpr char SlideOutArrow[] = "Image7";
inline constexpr char StorageModeBox[] = "RadioGroup1";
inline constexpr const char* StorageModeItems[3] = {"RadioGroup1Item0", "RadioGroup1Item1", "RadioGroup1Item2"};

// The main list's column.
inline constexpr char MainListBox[] = "ListBox";
inline constexpr char CountsTitle[] = "LabelComptes";
inline constexpr char CountsGroup[] = "GroupBoxComptes";
inline constexpr char CountInListLabel[] = "LabelCombEnListe";
inline constexpr char CountInMemoryLabel[] = "LabelCombEnMemoire";
inline constexpr char ProgressGauge[] = "CGauge1";
inline constexpr char DetailsButton[] = "BitBtnWithColor1";
inline constexpr char LineIndexLabel[] = "RxLabelIndice";

// The notebook and its pages: the current combination, the sort options, the buffer lists.
inline constexpr char ShowOptionsBox[] = "CheckBoxOptions";
inline constexpr char StatsNotebook[] = "NotebookStats";
inline constexpr const char* StatsNotebookPages[3] = {"Stats", "Options", "Manipulation"};
inline constexpr char NumbersGroup[] = "GroupBoxNumeros";

// The sort options.
inline constexpr char SortGroup[] = "GroupBoxTri";
inline constexpr char SortOnBox[] = "CheckBoxTri";
inline constexpr char SortCriterionBox[] = "RadioGroupTri";
inline constexpr const char* SortCriterionItems[5] = {"RadioGroupTriItem0", "RadioGroupTriItem1", "RadioGroupTriItem2",
                                                      "RadioGroupTriItem3", "RadioGroupTriItem4"};
inline constexpr char SortOrderBox[] = "RadioGroupOrdre";
inline constexpr const char* SortOrderItems[2] = {"RadioGroupOrdreItem0", "RadioGroupOrdreItem1"};
inline constexpr char SortButton[] = "ButtonTri";
inline constexpr char SortKindLabel[] = "Label39";
inline constexpr char DepthSortBox[] = "CheckBoxProfondeur";
inline constexpr char GainsSortBox[] = "CheckBoxGains";
inline constexpr char RankGroup[] = "GroupBoxRang";
inline constexpr char RankEdit[] = "EditRang";
inline constexpr char RankUpDown[] = "UpDownRang";
inline constexpr char RangsButton[] = "ButtonTriProfondeur";
inline constexpr char SortInForceGroup[] = "GroupBox5";
inline constexpr char SortInForceLabel[] = "Label25";
inline constexpr char TeaButton[] = "ButtonTEA";
}  // namespace CombinaisonsTabNames
