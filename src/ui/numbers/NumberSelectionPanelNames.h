#pragma once
// The objectNames of the number selection panel's controls (the Combinaisons tab's number
// selection), declared once for the panel, the window's tables and the tests.
namespace NumberSelectionPanelNames {
inline constexpr char Panel[] = "NumberSelectionPanel";
inline constexpr char CheckList[] = "RxCheckListBox1";
inline constexpr char ButtonSelect[] = "ButtonSelect";
inline constexpr char ButtonDecocher[] = "ButtonDecocher";
inline constexpr char Tirage[] = "BitBtnWithColor14";
inline constexpr char ChoixLibre[] = "BitBtnWithColor15";
inline constexpr char Ouvrir[] = "ButtonOuvrirSlt";
inline constexpr char Sauver[] = "ButtonSauverSlt";
inline constexpr char Aleatoire[] = "BitBtnWithColor23";
inline constexpr char RandomAbsoluteCountEdit[] = "Edit27";
inline constexpr char RandomAbsoluteCountUpDown[] = "UpDown25";
inline constexpr char RandomSecondaryCountEdit[] = "Edit28";
inline constexpr char RandomSecondaryCountUpDown[] = "UpDown26";
inline constexpr char LabelAbsolus[] = "LabelNumsSelects";
inline constexpr char LabelSecondaires[] = "LabelNumsSelects2";
}  // namespace NumberSelectionPanelNames
