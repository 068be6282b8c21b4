#pragma once
// The objectNames of the Numéros tab's controls, declared once for the tab, the window's tables and the tests.
namespace NumerosTabNames {
inline constexpr char Page[] = "Keno2";
// The interval.
inline constexpr char LabelLower[] = "RxLabel4";
inline constexpr char Lower[] = "RxSpinEditStats";
inline constexpr char LabelUpper[] = "RxLabel5";
inline constexpr char Upper[] = "RxSpinEditStats2";
inline constexpr char Label[] = "RxLabelStats1";
// The mode and its options.
inline constexpr char ComboMulti[] = "ComboBoxMulti";
inline constexpr char ComboRatio[] = "ComboBoxRatio";
inline constexpr char InvNu[] = "CheckBoxInvNu";
inline constexpr char InvTu[] = "CheckBoxInvTu";
inline constexpr char InvAf[] = "CheckBoxInvAf";
inline constexpr char Multi[] = "CheckBox7";
inline constexpr char OldMultipliers[] = "CheckBox9";
inline constexpr char LabelAnnonce[] = "LabelNbAnnonce";
inline constexpr char Annonce[] = "RxSpinEditAnnonce";
inline constexpr char Annonciateur[] = "CheckBoxAnnonciateur";
inline constexpr char LabelEcart[] = "LabelChoixEcart";
inline constexpr char Ecart[] = "RxSpinEditEcart";
inline constexpr char Brises[] = "CheckBoxBrises";
inline constexpr char ResetCL[] = "ResetCL";
// The tables, each on its page (UTF-8).
inline constexpr char Notebook[] = "Notebook4";
inline constexpr char NumbersPage[] = "Défaut";
inline constexpr char NumbersGrid[] = "AdvStringGrid1";
inline constexpr char MultipliersPage[] = "Multi";
inline constexpr char MultipliersGrid[] = "AdvStringGrid4";
}  // namespace NumerosTabNames
