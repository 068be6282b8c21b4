#pragma once
// The objectNames of the Bulletins tab's controls, declared once for the tab, the window's tables and the tests.
namespace BulletinsTabNames {
inline constexpr char Page[] = "Keno7";
// The six grids of the slip shown, and their "Multiplicateur" boxes, in their order.
inline constexpr const char* Images[6] = {"Image3", "Image9", "Image10", "Image11", "Image12", "Image23"};
inline constexpr const char* MultiplicateurBoxes[6] = {"RxCheckListBox8",  "RxCheckListBox9",  "RxCheckListBox10",
                                                       "RxCheckListBox11", "RxCheckListBox12", "RxCheckListBox14"};
// The options of the slip shown.
inline constexpr char SlipNumberEdit[] = "Edit23";
inline constexpr char SlipNumberUpDown[] = "UpDown21";
inline constexpr char Jours[] = "RxCheckListBox2";
inline constexpr char Midi[] = "RxCheckListBoxMidi";
inline constexpr char Soir[] = "RxCheckListBoxSoir";
// The first JOKER+, then the second.
inline constexpr const char* Joker[2] = {"RxCheckListBox4", "RxCheckListBox5"};
// The tools for every slip.
inline constexpr char AllJoursCombo[] = "ComboBox4";
inline constexpr char ApplyJoursButton[] = "Button72";
inline constexpr char AllStakesCombo[] = "ComboBox5";
inline constexpr char ApplyStakeButton[] = "Button74";
inline constexpr char CopyJokersButton[] = "Button79";
inline constexpr char CopyMultiplicateursButton[] = "Button88";
inline constexpr char CopyTiragesButton[] = "Button90";
// The mark sizes 1 to 4: entry size - 1.
inline constexpr const char* MarkSizeButtons[4] = {"RadioButton11", "RadioButton12", "RadioButton13", "RadioButton14"};
// The printer.
inline constexpr char DecalageHaut[] = "RxSpinEditDecalageHaut";
inline constexpr char DecalageGauche[] = "RxSpinEditDecalageGauche";
inline constexpr char SauverParams[] = "ButtonSauverParams";
inline constexpr char Imprimer[] = "ButtonImprimer";
}  // namespace BulletinsTabNames
