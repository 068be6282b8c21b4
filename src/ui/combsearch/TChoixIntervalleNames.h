#pragma once
// The objectNames of the interval dialog and its controls, declared once for the dialog and the tests.
namespace TChoixIntervalleNames {
inline constexpr char Dialog[] = "TChoixIntervalle";
inline constexpr char LabelTirages[] = "LabelTirages";
inline constexpr char LowerLabel[] = "RxLabel4";
inline constexpr char UpperLabel[] = "RxLabel5";
inline constexpr char Lower[] = "RxSpinEditStats";
inline constexpr char LowerUpDown[] = "RxSpinEditStatsUpDown";
inline constexpr char Upper[] = "RxSpinEditStats2";
inline constexpr char UpperUpDown[] = "RxSpinEditStats2UpDown";
inline constexpr char Ok[] = "BitBtn1";
inline constexpr char Cancel[] = "BitBtn2";
inline constexpr char Rappel[] = "Label2";
inline constexpr char RappelText[] = "Label1";
}  // namespace TChoixIntervalleNames
