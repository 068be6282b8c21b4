#pragma once
// The objectNames of the Systèmes tab's controls, declared once for the tab, the window's tables and the tests.
namespace SystemesTabNames {
inline constexpr char Page[] = "Keno8";
// The catalogue.
inline constexpr char CatalogueSizeGroup[] = "RadioGroup2";
// The grid sizes 2 to 10: entry size - 2.
inline constexpr const char* CatalogueSizeButtons[9] = {"RadioGroup2Item2", "RadioGroup2Item3", "RadioGroup2Item4",
                                                        "RadioGroup2Item5", "RadioGroup2Item6", "RadioGroup2Item7",
                                                        "RadioGroup2Item8", "RadioGroup2Item9", "RadioGroup2Item10"};
inline constexpr char CatalogueCountLabel[] = "Label63";
inline constexpr char CatalogueList[] = "ListBox4";
inline constexpr char ChosenSystemeLabel[] = "RxLabel24";
inline constexpr char GuaranteeLabel[] = "RxLabel23";
// The selection grid and its tools.
inline constexpr char SelectionGroup[] = "GroupBoxSelectionSysteme";
inline constexpr char SelectionGrid[] = "RxCheckListBox3";
inline constexpr char SelectionCountersLabel[] = "Label64";
inline constexpr char ClearSelectionButton[] = "Button80";
inline constexpr char RandomSelectionButton[] = "Button81";
inline constexpr char DrawSelectionButton[] = "BitBtnWithColor17";
inline constexpr char FreeChoiceSelectionButton[] = "BitBtnWithColor19";
inline constexpr char ActiveSelectionButton[] = "BitBtnWithColor27";
inline constexpr char OpenSelectionButton[] = "BitBtn5";
inline constexpr char SaveSelectionButton[] = "BitBtn6";
// The system in memory.
inline constexpr char MemoryGroup[] = "GroupBoxSystemeMemoire";
inline constexpr char GenerateButton[] = "Generer";
inline constexpr char OpenSystemeButton[] = "BitBtn7";
inline constexpr char SaveSystemeButton[] = "BitBtn8";
inline constexpr char SystemeSummaryLabel[] = "Label67";
inline constexpr char SystemeGridList[] = "ListBox5";
inline constexpr char FinalisationCaption[] = "LabelFinalisation";
inline constexpr char FinalisationGauge[] = "CGauge5";
inline constexpr char VisualisationCaption[] = "LabelVisualisation";
inline constexpr char ShownGridEdit[] = "Edit25";
inline constexpr char ShownGridArrows[] = "UpDown23";
inline constexpr char ShownGridLabel[] = "Label79";
inline constexpr char ImportToGrillesButton[] = "Button83";
inline constexpr char ImportToStatsButton[] = "Button84";
}  // namespace SystemesTabNames
