#pragma once

// The objectNames of the draw filter dialog and its controls, declared once for the dialog and the
// tests. The dialog is a window of its own: its names may repeat the main window's.
namespace TMontantJackpotBoxNames {
inline constexpr char FilterBox[] = "TMontantJackpotBox";
inline constexpr char Tirages[] = "RxCheckListBox1";
inline constexpr char Mois[] = "RxCheckListBox4";
inline constexpr char DecocherMois[] = "ButtonDecocher";
inline constexpr char Dates[] = "RxCheckListBox2";
inline constexpr char DecocherDates[] = "Button1";
inline constexpr char Jours[] = "RxCheckListBox3";
inline constexpr char DecocherJours[] = "Button2";
inline constexpr char Inf[] = "RxSpinEditStats";
inline constexpr char Sup[] = "RxSpinEditStats2";
inline constexpr char Entier[] = "Button5";
inline constexpr char Numeros[] = "Button3";
inline constexpr char Combinaisons[] = "Button4";
inline constexpr char Reinitialiser[] = "BitBtn3";
inline constexpr char Ouvrir[] = "ButtonOuvrirSlt";
inline constexpr char Sauver[] = "ButtonSauverSlt";
inline constexpr char BaseTotale[] = "BitBtnOK";
inline constexpr char Historique[] = "BitBtn1";
inline constexpr char Annuler[] = "BitBtn2";
}  // namespace TMontantJackpotBoxNames
