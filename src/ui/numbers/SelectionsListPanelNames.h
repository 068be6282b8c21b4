#pragma once
// The objectNames of the selections list panel's controls (on the Combinaisons tab), declared once
// for the panel, the window's tables and the tests.
namespace SelectionsListPanelNames {
inline constexpr char Panel[] = "SelectionsPanel";
inline constexpr char List[] = "ListBox7";
inline constexpr char IndexCaption[] = "Label215";
inline constexpr char CurrentLineLabel[] = "Label216";
inline constexpr char CountCaption[] = "Label217";
inline constexpr char LineCountLabel[] = "Label218";
inline constexpr char AddAbsoluteButton[] = "AdvGlowButton1";
inline constexpr char DeleteLineButton[] = "AdvGlowButton7";
inline constexpr char EmptyListButton[] = "AdvGlowButton3";
inline constexpr char OpenListButton[] = "AdvGlowButton4";
inline constexpr char SaveListButton[] = "AdvGlowButton5";
inline constexpr char StatsButton[] = "SpeedButton5";
inline constexpr char ModeButton[] = "AdvGlowButton6";
inline constexpr char FontUpButton[] = "AdvGlowButton139";
inline constexpr char FontDownButton[] = "AdvGlowButton140";
inline constexpr char FontResetButton[] = "AdvGlowButton141";
// The strip that stays in view.
inline constexpr char OutHandle[] = "Image19";
inline constexpr char InHandle[] = "Image20";
inline constexpr char TitleStrip[] = "Label208";
}  // namespace SelectionsListPanelNames
