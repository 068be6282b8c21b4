#pragma once
// The objectNames of the JOKER+ panel's controls on the Résultats board, declared once for the
// panel, the window's tables and the tests.
namespace JokerPanelNames {
inline constexpr char Panel[] = "JokerPanel";
// The count step.
inline constexpr char CountPanel[] = "Panel5";
inline constexpr char CountGroup[] = "GroupBox15";
// The counts 1 to 10: entry count - 1.
inline constexpr const char* CountButtons[10] = {"RBut1", "RBut2", "RBut3", "RBut4", "RBut5",
                                                 "RBut6", "RBut7", "RBut8", "RBut9", "RBut10"};
inline constexpr char NonParticipant[] = "RButNonParticipant";
inline constexpr char AuChoix[] = "RButAuChoix";
inline constexpr char OtherCountEdit[] = "Edit26";
inline constexpr char ValidateCountButton[] = "Button87";
inline constexpr char Door[] = "Door";
// The numbers typed one by one.
inline constexpr char LabelNumero[] = "LabelJokerNumero";
inline constexpr char JokerNumberEdit[] = "MaskEdit2Saisie";
inline constexpr const char* StakeButtons[2] = {"RxCheckListBox7_0", "RxCheckListBox7_1"};
inline constexpr char PlusOuMoinsCheck[] = "CheckBoxPM1";
inline constexpr char ValiderJack[] = "ButtonValiderJack";
inline constexpr char LabelJoker[] = "LabelJoker";
}  // namespace JokerPanelNames
