/*
 * Dialog texts and error messages for the ".slt" selection files and the ".sel" selection lists:
 * extensions, file-dialog filters, titles, and messages that callers read as UTF-8 and fill with
 * QString::arg.
 */
#pragma once

// Fixed texts of the number-selection files ".slt". UTF-8, filled with QString::arg.
namespace SelectionFileTexts {

inline constexpr char Extension[] = "slt";
// A filter is a description, then a '|', then the file pattern.
inline constexpr char Filter[] = "Fichiers de Sélections de numéros (*.slt)|*.slt";
inline constexpr char OpenTitle[] = "Ouvrir vos sélections personnelles";
inline constexpr char SaveTitle[] = "Enregistrer votre sélection";

// %1 takes the file name and %2 the reason the file could not be opened.
inline constexpr char CannotOpen[] = "Impossible d'ouvrir le fichier de sélection « %1 » : %2.";
inline constexpr char TooLarge[] = "Le fichier « %1 » est trop volumineux pour un fichier de sélection.";
// Ends in ": " so that a reason such as NotANumber or WrongCount can follow it directly.
inline constexpr char InvalidPrefix[] = "Fichier de sélection « %1 » invalide : ";
inline constexpr char NotANumber[] = "« %1 » n'est pas un nombre entier.";
inline constexpr char WrongCount[] = "il contient %1 valeurs au lieu de 71 (un nombre puis une valeur par numéro de 1 à 70).";
// Has only the file name slot; the save routine receives it already filled.
inline constexpr char CannotSave[] = "Impossible d'enregistrer la sélection dans le fichier « %1 »";

// The selections-list files ".sel".
inline constexpr char ListExtension[] = "sel";
inline constexpr char ListFilter[] = "Fichiers Listes Sélections (*.sel)|*.sel";
inline constexpr char ListOpenTitle[] = "Charger une liste (sélections)";
inline constexpr char ListSaveTitle[] = "Enregistrer la liste (sélections)";
inline constexpr char ListCannotOpen[] = "Impossible d'ouvrir la liste de sélections « %1 » : %2.";
inline constexpr char ListTooLarge[] = "Le fichier « %1 » est trop volumineux pour une liste de sélections.";
// %1 is the file name and %2 the 1-based line number; Parse appends the line's own reason after
// it.
inline constexpr char ListBadLine[] = "Liste de sélections « %1 » invalide, ligne %2 : ";
inline constexpr char ListCannotSave[] = "Impossible d'enregistrer la liste de sélections dans le fichier « %1 »";

}  // namespace SelectionFileTexts
