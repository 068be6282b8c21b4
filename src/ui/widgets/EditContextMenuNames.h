#pragma once

// The objectNames of the edit fields' context menu and its items, declared once for the menu and
// the tests.
namespace EditContextMenuNames {
inline constexpr char EditContextMenu[] = "EditContextMenu";
inline constexpr char Menu[] = "PopupMenu1";
inline constexpr char Copier[] = "Copier1";
inline constexpr char Coller[] = "Coller1";
}  // namespace EditContextMenuNames
