#pragma once
// The objectNames of the import controls on the Résultats board, declared once for their code,
// the window's tables and the tests.
namespace ImportButtonsNames {
inline constexpr char Controls[] = "ImportButtons";
inline constexpr char SizeGroup[] = "GroupBox12";
// The sizes 2..10, size k at k - 2.
inline constexpr const char* SizeButtons[9] = {"RadioButton15", "RadioButton16", "RadioButton17",
                                               "RadioButton18", "RadioButton19", "RadioButton20",
                                               "RadioButton21", "RadioButton22", "RadioButton23"};
inline constexpr char ImportGrillesButton[] = "Button89";
}  // namespace ImportButtonsNames
