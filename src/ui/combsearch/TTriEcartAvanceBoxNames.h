#pragma once
// The objectNames of the gap-sort dialog and its controls, declared once for the dialog and the tests.
namespace TTriEcartAvanceBoxNames {
inline constexpr char Dialog[] = "TriEcartAvanceBox";
inline constexpr char SizeTitle[] = "Label1";
inline constexpr char SizeBox[] = "ComboBox3";
inline constexpr char RangTitle[] = "Label2";
inline constexpr char Rang[] = "RxSpinEditStats";
inline constexpr char EcartTitle[] = "Label3";
inline constexpr char Ecart[] = "RxSpinEdit1";
inline constexpr char ActiveBox[] = "CheckBoxTri";
inline constexpr char Ok[] = "BitBtnOK";
}  // namespace TTriEcartAvanceBoxNames
