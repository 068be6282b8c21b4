#pragma once

// Fixed texts of the Étude Écarts tab.
namespace GapStudyTexts {

// Dates of the gap table: read back by the date sort and the weekday hints.
inline constexpr char FormatDateAffichage[] = "dd/MM/yyyy";

inline constexpr const char* EnTetes[20] = {
    "Ecarts", "TE", "%E", "DateE", "Ea", "E>", "Em", "TB", "%B", "DateB",
    "Ra", "R>", "Rm", "Aa", "A>", "Am", "SA", "SR", "SP", "Descriptif"};

inline constexpr char SortiesItem[] = "Les sorties de l'item étudié";
inline constexpr char SortiesItemEcart[] = "Les sorties de l'item étudié; Ecart ";
inline constexpr char Ecart[] = "Ecart ";
inline constexpr char Separateur[] = ", ";
inline constexpr char Actuel[] = "actuel";
inline constexpr char PlusFavorable[] = "le plus favorable";
inline constexpr char MoinsFavorable[] = "le moins favorable";
inline constexpr char Moyen[] = "moyen";
inline constexpr char Median[] = "médian";
inline constexpr char Maximum[] = "maximum";
inline constexpr char MaximumBrise[] = "maximum brisé";
inline constexpr char MinimumBrise[] = "minimum brisé";

inline constexpr char NonBrise[] = "Non brisé";
inline constexpr char Nb[] = "nb";
inline constexpr char PourCent[] = "% ";

// Hints of the view buttons; %1 is the number of rows the view shows.
inline constexpr char HintTous[] = "Afficher tous les écarts (%1)";                               // BitBtnWithColor33
inline constexpr char HintBrisesSpeciaux[] = "Afficher seulement les écarts brisés et spéciaux (%1)";  // 35
inline constexpr char HintBrises[] = "Afficher seulement les écarts brisés (%1)";                 // 31
inline constexpr char HintSpeciaux[] = "Écart actuel, moyen, max, + ou - favorable (%1)";          // 32

inline constexpr char BalloonTitle[] = "ratio précis";

}  // namespace GapStudyTexts
