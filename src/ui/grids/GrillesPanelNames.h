#pragma once
// The objectNames of the grids panel's controls on the Résultats board (the consultation, the grid
// files and grid entry), declared once for the panel, the window's tables and the tests.
namespace GrillesPanelNames {
inline constexpr char Panel[] = "GrillesPanel";
// The consultation and the grid files.
inline constexpr char ConsultationButton[] = "Consultation";
inline constexpr char OpenButton[] = "ChargerGrilles";
inline constexpr char SaveButton[] = "ButtonSauverGrilles";
inline constexpr char VerifyGainsButton[] = "VerifGains";
inline constexpr char SourceGroup[] = "GroupBoxConsultation";
inline constexpr char RecuSourceRadio[] = "RadioButtonJeu";
inline constexpr char ChoixSourceRadio[] = "RadioButtonSimple";
// The grid shown or being entered.
inline constexpr char GrilleCaption[] = "LabelGrilles";
inline constexpr char GrilleNumberEdit[] = "Edit1";
inline constexpr char GrilleNumberUpDown[] = "UpDown1";
inline constexpr char NumberCountCaption[] = "LabelNumeros";
inline constexpr char NumberCountLabel[] = "LabelNumComb";
inline constexpr char MatchedCaption[] = "LabelSortis";
inline constexpr char MatchedCountLabel[] = "LabelNumSortis";
inline constexpr char StakeCaption[] = "LabelMise";
inline constexpr char StakeLabel[] = "LabelMiseF";
inline constexpr char GainCaption[] = "LabelGain";
inline constexpr char GainLabel[] = "LabelGainF";
inline constexpr char AnnuityLabel[] = "LabelGainFE";
inline constexpr char GrilleNumbersPanel[] = "Panel3";
// The grid's numbers, in their order.
inline constexpr const char* GrilleNumberLabels[10] = {"LabelComb1", "LabelComb2", "LabelComb3", "LabelComb4",
                                                       "LabelComb5", "LabelComb6", "LabelComb7", "LabelComb8",
                                                       "LabelComb9", "LabelComb10"};
// Grid entry.
inline constexpr char EntryButton[] = "SelectGrilles";
inline constexpr char EndEntryButton[] = "NormalMode";
inline constexpr char AddGrilleButton[] = "AddGrille";
inline constexpr char DeleteGrilleButton[] = "SupprGrille";
inline constexpr char DeleteAllGrillesButton[] = "SupprAllGrilles";
inline constexpr char EntryTitleLabel[] = "LabelSelection";
inline constexpr char StakeGroup[] = "GroupBox1";
// The stake table's first five amounts, in their order.
inline constexpr const char* StakeButtons[5] = {"RadioButton1", "RadioButton2", "RadioButton55", "RadioButton6",
                                                "RadioButton7"};
inline constexpr char MultiplicateurCheck[] = "CheckBox6";
inline constexpr char RandomSizeGroup[] = "GroupBox2";
// The sizes of the random grids, 2 to 10 numbers: entry size - 2.
inline constexpr const char* RandomSizeButtons[9] = {
    "RadioButtonAleatoire2", "RadioButtonAleatoire3", "RadioButtonAleatoire4",
    "RadioButtonAleatoire5", "RadioButtonAleatoire6", "RadioButtonAleatoire7",
    "RadioButtonAleatoire8", "RadioButtonAleatoire9", "RadioButtonAleatoire10"};
inline constexpr char RandomGenerateCaption[] = "Label61";
inline constexpr char RandomGridCountEdit[] = "Edit24";
inline constexpr char RandomGridCountUpDown[] = "UpDown22";
inline constexpr char RandomGridsCaption[] = "Label62";
inline constexpr char RandomGridsButton[] = "ButtonAleatoire";
}  // namespace GrillesPanelNames
