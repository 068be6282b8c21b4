#pragma once

// The objectNames of the Historiques tab's controls, declared once for the tab, the window's tables and the tests.
namespace HistoriquesTabNames {
inline constexpr char Page[] = "Keno6";
inline constexpr char TitleLabel[] = "RxLabel20";
inline constexpr char HeadingLabel[] = "Label51";
inline constexpr char DescriptionLabel[] = "RichEdit2";
// The header figures of the listing (current gap, maximum gap, mean gap, current run, maximum run)
// and their captions above them.
inline constexpr char CurrentGapCaption[] = "Label40";
inline constexpr char MaxGapCaption[] = "Label42";
inline constexpr char MeanGapCaption[] = "Label44";
inline constexpr char CurrentRunCaption[] = "Label46";
inline constexpr char MaxRunCaption[] = "Label48";
inline constexpr char CurrentGapFigure[] = "Label41";
inline constexpr char MaxGapFigure[] = "Label43";
inline constexpr char MeanGapFigure[] = "Label45";
inline constexpr char CurrentRunFigure[] = "Label47";
inline constexpr char MaxRunFigure[] = "Label49";
inline constexpr const char* CaptionLabels[5] = {CurrentGapCaption, MaxGapCaption, MeanGapCaption, CurrentRunCaption,
                                                 MaxRunCaption};
inline constexpr const char* FigureLabels[5] = {CurrentGapFigure, MaxGapFigure, MeanGapFigure, CurrentRunFigure,
                                                MaxRunFigure};
inline constexpr char ListingGroup[] = "GroupBox4";
inline constexpr char SortisRadio[] = "RadioButton3";
inline constexpr char ToutRadio[] = "RadioButton4";
inline constexpr char BrisesRadio[] = "RadioButton5";
inline constexpr char GapToListEdit[] = "RxSpinEditEcartHisto";
inline constexpr char ListGapButton[] = "BitBtnWithColor36";
inline constexpr char PreviousGapCheck[] = "CheckBox8";
inline constexpr char PerfectRunsCheck[] = "CheckBoxSP";
inline constexpr char RelativePreviousCheck[] = "CheckBoxBP";
inline constexpr char SelectionCheck[] = "CheckBoxNS";
inline constexpr char FocusDrawEdit[] = "RxSpinEditTFocus";
inline constexpr char ValidateFocusButton[] = "BitBtnWithColor37";
inline constexpr char TirageButton[] = "BitBtnWithColor40";
inline constexpr char Table[] = "AdvStringGrid3";
}  // namespace HistoriquesTabNames
