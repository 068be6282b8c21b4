#pragma once

// The objectNames of the Étude Écarts tab's controls, declared once for the tab, the window's tables and the tests.
namespace EtudeEcartsTabNames {
inline constexpr char Page[] = "Keno10";
inline constexpr char Title[] = "RxLabel32";
inline constexpr char Note[] = "RichEdit3";
inline constexpr char Table[] = "AdvStringGrid6";
inline constexpr char Relatifs[] = "CheckBox10";
inline constexpr char Tous[] = "BitBtnWithColor33";
inline constexpr char SpeciauxBrises[] = "BitBtnWithColor35";
inline constexpr char Speciaux[] = "BitBtnWithColor32";
inline constexpr char Brises[] = "BitBtnWithColor31";
inline constexpr char DescriptifButton[] = "BitBtnWithColor34";
inline constexpr char Ratio[] = "ComboBoxRatioE";
inline constexpr char Save[] = "BitBtnWithColor29";
inline constexpr char Print[] = "BitBtnWithColor30";
}  // namespace EtudeEcartsTabNames
