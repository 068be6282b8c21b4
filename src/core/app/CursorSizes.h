#pragma once

// The program's own cursors, by their index in the cursor table.
namespace CursorIndex {
inline constexpr int GlisserUn = 35;         // dragging one item of a list
inline constexpr int GlisserPlusieurs = 36;  // dragging several
inline constexpr int Main = 37;              // pointing hand over what a click or double-click acts on
inline constexpr int Hand = 38;              // the system hand: the check lists
inline constexpr int Theme = 42;             // the theme button
}  // namespace CursorIndex

// The size in pixels (width = height) of a custom cursor on a screen of the given size: 35 and 36
// are always 32; 37 and 42 follow the smaller side of the screen.
int CustomCursorSize(int cursorIndex, int screenWidth, int screenHeight);
